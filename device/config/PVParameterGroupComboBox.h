// The drop-down list of the Parameters page that chooses which parameter group the grid shows, in
// the host's order of the groups.
#pragma once

#include "include/IPVVelquorParamAdapter.h"
#include "platform/classlib/Controls.h"
#include "pvconfigcomponents/controls/PVCtrl.h"

class AFilterableGrid;
struct IVelquorInfo;

class CPVParameterGroupComboBox : public CComboBox, public CPVCtrl {
public:
    static constexpr UINT kCtrlId = 4028;
    // The list shows at most this many rows before it scrolls.
    static constexpr int kMaxVisibleRows = 16;

    explicit CPVParameterGroupComboBox(AFilterableGrid* filterTarget);
    ~CPVParameterGroupComboBox() override;

    HRESULT SetVelquorInfo(IVelquorInfo* info);

    // IPVCtrl
    HRESULT STDMETHODCALLTYPE PreInitialActivate() override;
    HRESULT STDMETHODCALLTYPE OnActivate() override;
    HRESULT STDMETHODCALLTYPE OnDeactivate() override;
    HRESULT STDMETHODCALLTYPE Save() override;
    HRESULT STDMETHODCALLTYPE Refresh() override;
    HRESULT STDMETHODCALLTYPE HandleValidationError(long, LPCWSTR, IErrorInfo**) override { return E_FAIL; }
    HRESULT STDMETHODCALLTYPE Flush() override;

    [[nodiscard]] bool IsValid();
    HRESULT UpdateChoices();
    HRESULT SetDefaultSelection();
    HRESULT DoSave();
    HRESULT DoRefresh();
    void SizeDropDown();
    [[nodiscard]] const CString& GetCurrentFilterText() const { return m_currentFilterText; }

protected:
    BOOL OnReflectCommand(UINT code) override;
    void OnSetFocus(CWnd* oldFocus) override;
    void PreSubclassWindow() override;
    void OnDropDown();

private:
    IPVVelquorParamAdapter* m_adapter = nullptr;
    AFilterableGrid* m_filterTarget;
    CString m_currentFilterText;
};
