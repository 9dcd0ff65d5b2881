// The switch of the current-trip level: checked, its partner spin may be edited; unchecked, the spin
// shows 0.0 and is disabled. The box writes nothing itself: the spin saves the level, 0 for off.
#pragma once

#include "device/config/PVCtrlConfigCheckBoxXNR.h"

class CPVCtrlIntegerDecimalSpinXNR;

class CPVCtrlSwCurentTripCheckBoxXNR : public CPVCtrlConfigCheckBoxXNR {
public:
    // The level that means "off", as the partner shows it.
    static constexpr wchar_t kOffText[] = L"0.0";

    explicit CPVCtrlSwCurentTripCheckBoxXNR(UINT controlId);

    // Set by the page: the spin whose level the box switches.
    void SetPartner(CPVCtrlIntegerDecimalSpinXNR* partner) { m_pPartner = partner; }
    // The partner's text changed; a level of 0.0 switches the trip off.
    void OnPartnerTextChanged();

    HRESULT SaveValue(CPromptInfo* prompt) override;
    void STDMETHODCALLTYPE SetLocked(BOOL lock) override;
    HRESULT STDMETHODCALLTYPE ClearDirty() override;
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

protected:
    HRESULT RefreshValue() override;
    void OnClicked() override;
    void EnablePartner(bool enable);
    [[nodiscard]] bool PartnerIsOff() const;

    CPVCtrlIntegerDecimalSpinXNR* m_pPartner = nullptr;
    // The state shown before the lock put up the indeterminate look.
    int m_checkBeforeLock = BST_INDETERMINATE;
};
