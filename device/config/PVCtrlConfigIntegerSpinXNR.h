// Parameter-bound integer spins: the plain one, one that shows the device value divided by a scale,
// and the brake level, whose range follows the brake mode chosen in a combo box.
#pragma once

#include "device/config/PVConfigSpin.h"
#include "pvconfigcomponents/edits/IntegerSpin.h"

class CComboBox;

class CPVCtrlConfigIntegerSpinXNR : public TPVConfigSpin<CIntegerSpin> {
public:
    CPVCtrlConfigIntegerSpinXNR(UINT controlId, UINT spinId, UINT labelId);

    // The label text goes into validation messages. S_OK for the first binding of a usable value.
    [[nodiscard]] HRESULT BindValue(const CString& labelText, IPVGetSetValue* value, int textLimit);

protected:
    // Until bound the edit takes one character.
    static constexpr int kUnboundTextLimit = 1;

    CPVCtrlConfigIntegerSpinXNR(UINT controlId, UINT spinId, UINT labelId, UINT unitLabelId);
};

// The edit shows s = trunc((d - offset) / scale) of a device value d and writes trunc(scale * s + offset).
class CPVCtrlConfigScaledIntegerSpinXNR : public CPVCtrlConfigIntegerSpinXNR {
public:
    using CPVCtrlConfigIntegerSpinXNR::CPVCtrlConfigIntegerSpinXNR;

    void SetValue(long value, BOOL unused = FALSE) override;
    [[nodiscard]] HRESULT GetValue(long* out, CPromptInfo* prompt) override;
    void SetRange(long a, long b) override;

    // Set by the page before binding.
    float m_scale = 1.0F;
    long m_offset = 0;

private:
    [[nodiscard]] long ToShown(long device) const;
};

class CPVCtrlRelayOutLevel : public CPVCtrlConfigIntegerSpinXNR {
public:
    // Selections of the brake-mode combo that limit the level.
    static constexpr int kSelectionFirstLimit = 2;
    static constexpr int kSelectionSecondLimit = 3;
    static constexpr long kUnlimitedMaximum = 9999;

    CPVCtrlRelayOutLevel();

    // The device is not asked: the brake mode decides.
    HRESULT UpdateRangeFromValue() override;

    // Set by the page before binding.
    long m_maxForSelection2 = 0;
    long m_maxForSelection3 = 0;
    CComboBox* m_pLinkedCombo = nullptr;
};
