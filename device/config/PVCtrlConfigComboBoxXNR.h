// A parameter-bound drop-down list: its items are the parameter's enumeration texts and its selection is
// the value. Values may be hidden from the list, and an extra last item, which the user can never
// pick, stands for a device value that the list cannot show.
#pragma once

#include "device/config/PVConfigCtrl.h"
#include "platform/classlib/Controls.h"

#include <map>

class CDC;

class CPVCtrlConfigComboBoxXNR : public TPVConfigCtrl<CComboBox> {
public:
    // A combo with this style bit shows its list but keeps the selection it had when the list opened.
    static constexpr DWORD kFixedSelectionStyle = 0x0800;

    CPVCtrlConfigComboBoxXNR(UINT controlId, UINT labelId);

    // value reads and writes the position in the list of texts; enumTexts gives the texts (value kind 6).
    // S_OK for the first binding of usable objects; the list is then built.
    [[nodiscard]] HRESULT BindValue(IPVGetSetValue* value, IPVGetSetValue* enumTexts);
    // Hides the value; the extra item stands in for it.
    void ExcludeValue(long value);

    [[nodiscard]] virtual BOOL IsBindingValid();
    // Selects by program; a user edit only while makes-dirty is on.
    virtual void SelectItem(int index);
    // Takes a change made by program as a user edit.
    virtual void MarkModified();
    virtual void PaintLocked();
    virtual HRESULT SaveValue(CPromptInfo* prompt);
    virtual HRESULT FillList();

    // IXNRConfigCtrl
    void STDMETHODCALLTYPE SetLocked(BOOL lock) override;
    HRESULT STDMETHODCALLTYPE Validate(CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE Save(CPromptInfo* prompt) override;

    // IPVCtrl
    HRESULT STDMETHODCALLTYPE OnActivate() override;
    HRESULT STDMETHODCALLTYPE Save() override;
    HRESULT STDMETHODCALLTYPE HandleValidationError(long value, LPCWSTR propertyName,
                                                    IErrorInfo** errorInfo) override;

    // Settings of the page, made before binding: the resource string of the extra item (0: none), and
    // whether Validate asks the value object.
    UINT m_extraItemStringId = 0;
    bool m_validate = false;

protected:
    HRESULT RefreshValue() override;
    HRESULT OnFrameworkRefresh() override;
    void DropSavedEdit() override;

    void OnPaint() override;
    void OnSetFocus(CWnd* oldFocus) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnEnable(BOOL enable) override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    BOOL OnReflectCommand(UINT code) override;

    void OnDropDown();
    void OnCloseUp();
    void OnSelChange();
    void OnSelEndOk();
    void OnSelEndCancel();
    void SizeDroppedList();

    [[nodiscard]] bool HasExtraItem() const { return m_extraItemStringId != 0; }
    // Whether the item is the extra one: the last, while it is in the list.
    [[nodiscard]] bool IsExtraItem(int index) const;
    // The value of the selection; false when nothing that has a value is selected.
    [[nodiscard]] bool SelectedValue(long* value) const;
    void AddExtraItem();
    // The label follows the combo: its enabled state, or with byShow its visibility.
    void UpdateLabel(bool enable, bool show, bool byShow);

    TComPtr<IPVGetSetValue> m_spEnumTexts;
    int m_dropSelection = CB_ERR;
    int m_pendingSelection = CB_ERR;
    int m_savedSelection = CB_ERR;
    // The extra item is out of the list while the list is open.
    bool m_extraItemPresent = false;
    // Value -> item shown instead; a negative item means the extra one.
    std::map<long, int> m_excluded;
};
