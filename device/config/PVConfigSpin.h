// The one body of the integer and the decimal configuration spins: an edit with a buddy up-down
// button whose range is the parameter's, a label that carries the marker and an optional unit label.
// TSpin is CIntegerSpin or CIntegerDecimalSpin; the two differ only where a virtual below says so.
#pragma once

#include "device/config/PVConfigCtrl.h"
#include "platform/classlib/Dc.h"

class CPromptInfo;

template <class TSpin> class TPVConfigSpin : public TPVConfigCtrl<TSpin> {
public:
    // A text limit of 0 means none.
    TPVConfigSpin(UINT controlId, UINT spinId, UINT labelId, UINT unitLabelId, int textLimit);
    ~TPVConfigSpin() override;

    // Sets the spin's range from the value object's minimum and maximum.
    virtual HRESULT UpdateRangeFromValue();
    virtual void PaintLocked(CDC& dc);
    virtual HRESULT SaveValue(CPromptInfo* prompt);

    // The range is the base's, then the enable rule is applied again.
    void SetRange(long a, long b) override;
    void OnTextChanged() override;

    // IXNRConfigCtrl
    void STDMETHODCALLTYPE SetLocked(BOOL lock) override;
    void STDMETHODCALLTYPE SetText(const CString& text, bool quiet) override;
    void STDMETHODCALLTYPE GetLabelText(CString& out) override { out = m_labelText; }
    HRESULT STDMETHODCALLTYPE Validate(CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE Save(CPromptInfo* prompt) override;

    // IPVCtrl
    HRESULT STDMETHODCALLTYPE OnActivate() override;
    HRESULT STDMETHODCALLTYPE Save() override;
    HRESULT STDMETHODCALLTYPE HandleValidationError(long value, LPCWSTR propertyName,
                                                    IErrorInfo** errorInfo) override;
    // The framework's rule, and a range of more than one value.
    BOOL IsEnabled() override;

    // Settings of the page, made before the dialog is shown: the labels keep their own state.
    BOOL m_keepLabelEnabled = FALSE;
    BOOL m_keepUnitLabelEnabled = FALSE;
    BOOL m_keepLabelVisible = FALSE;
    BOOL m_keepUnitLabelVisible = FALSE;

protected:
    [[nodiscard]] virtual bool IsBindingUsable() { return this->HasUsableValue(); }
    // Whether a refusal of the value object also gets the parameter number in front of its message.
    [[nodiscard]] virtual bool PrefixesRefusals() const { return true; }
    // Stores what every binding stores; S_OK when the value may be used.
    [[nodiscard]] HRESULT BindCommon(const CString& labelText, IPVGetSetValue* value, int textLimit);
    void PlaceAfterSpinButton();

    HRESULT RefreshValue() override;
    HRESULT OnFrameworkRefresh() override;
    void DropSavedEdit() override;

    void PreSubclassWindow() override;
    void OnSetFocus(CWnd* oldFocus) override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnEnable(BOOL enable) override;
    BOOL OnReflectCommand(UINT code) override;

    // Label, spin button and unit label take the edit's enabled state, unless they keep their own.
    void UpdateDependentEnabled(BOOL enable);
    void EnableItem(UINT id, BOOL enable);
    void ShowItem(UINT id, bool show);
    [[nodiscard]] CString MemberName() const;

    UINT m_unitLabelId;
    CString m_labelText;
    int m_textLimit;
    // The edit text when a change was last seen; "??" is never taken as one.
    CString m_lastSeenText;
    // The pending edit as typed, kept through a lock.
    CString m_savedEdit;
    bool m_hasSavedEdit = false;
};
