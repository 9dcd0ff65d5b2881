/*
 * Offers a parameter's enumeration texts as a drop-down list and exchanges the chosen entry with a
 * value object as a number. FillList builds the items, RefreshValue turns the device value into a
 * selection, and SelectedValue turns the selection back into a number for SaveValue and Validate.
 * While the list is open, the notification handlers track the choice in m_dropSelection and
 * m_pendingSelection, and OnCloseUp applies the result. Opening removes the extra last item and
 * closing restores it, so m_extraItemPresent must be checked before the last index is interpreted.
 * A lock keeps a pending choice in m_savedSelection.
 */
#include "device/config/PVCtrlConfigComboBoxXNR.h"

#include "platform/classlib/Dc.h"
#include "pvconfigcomponents/prompts/PromptInfo.h"

#include <algorithm>

namespace {

constexpr UINT kRedrawNow = RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW;
// The combo type is a two-bit number: CBS_DROPDOWNLIST (3) shares bits with CBS_SIMPLE (1) and
// CBS_DROPDOWN (2), so the whole field has to be compared.
constexpr DWORD kComboTypeMask = 0x3;
constexpr wchar_t kEntryEnd = L'\n';
// Keys that move the focus or modify others: they never choose an item, so the list stays closed.
constexpr UINT kFirstChoosingKey = 0x20;

} // namespace

CPVCtrlConfigComboBoxXNR::CPVCtrlConfigComboBoxXNR(UINT controlId, UINT labelId)
    : TPVConfigCtrl(controlId, labelId) {}

HRESULT CPVCtrlConfigComboBoxXNR::BindValue(IPVGetSetValue* value, IPVGetSetValue* enumTexts) {
    m_spEnumTexts = TComPtr<IPVGetSetValue>(enumTexts);
    const HRESULT hr = TakeValue(value);
    if (FAILED(hr) || !IsBindingValid()) {
        return E_FAIL;
    }
    // The binding counts as made even if the texts cannot be listed yet, for instance because the
    // window does not exist.
    static_cast<void>(FillList());
    return S_OK;
}

void CPVCtrlConfigComboBoxXNR::ExcludeValue(long value) {
    // The rebuild below empties the list, so nothing is selected until a refresh or a call of
    // SelectItem.
    m_excluded[value] = -1;
    if (m_spEnumTexts && m_hWnd) {
        static_cast<void>(FillList());
    }
}

BOOL CPVCtrlConfigComboBoxXNR::IsBindingValid() {
    return HasUsableValue() && m_spEnumTexts ? TRUE : FALSE;
}

bool CPVCtrlConfigComboBoxXNR::IsExtraItem(int index) const {
    return m_extraItemPresent && index >= 0 && index == GetCount() - 1;
}

void CPVCtrlConfigComboBoxXNR::AddExtraItem() {
    CString text;
    if (m_extraItemPresent || !text.LoadString(m_extraItemStringId)) {
        return;
    }
    // AddString answers a negative number on failure; the flag must be set only if the item really
    // is in the list, since other methods take the last item for the extra one.
    m_extraItemPresent = AddString(text) >= 0;
}

HRESULT CPVCtrlConfigComboBoxXNR::FillList() {
    if (!m_spEnumTexts) {
        return S_OK;
    }
    if (!m_hWnd) {
        return E_FAIL;
    }
    ResetContent();
    // Emptying the list took the extra item with it. With the flag still set, AddExtraItem would
    // return without adding it again.
    m_extraItemPresent = false;
    CString texts;
    const HRESULT hr = m_spEnumTexts->GetValueText(texts, kValueKindEnumStrings, nullptr);
    if (FAILED(hr)) {
        return hr;
    }
    if (texts.IsEmpty()) {
        return E_FAIL;
    }
    const std::wstring& all = texts.str();
    // The number counts hidden entries too, so it stays the parameter's value. From
    // "Off\nOn\nAuto\n" with 1 excluded, the list gets Off at index 0 with data 0 and Auto at
    // index 1 with data 2. A last piece without a line end is not listed.
    long entry = 0;
    for (size_t start = 0, end = all.find(kEntryEnd); end != std::wstring::npos;
         start = end + 1, end = all.find(kEntryEnd, start), ++entry) {
        if (m_excluded.count(entry) != 0) {
            continue;
        }
        const int index = AddString(CString(all.substr(start, end - start)));
        if (index >= 0) {
            SetItemData(index, static_cast<DWORD_PTR>(entry));
        }
    }
    if (HasExtraItem()) {
        AddExtraItem();
    }
    return hr;
}

void CPVCtrlConfigComboBoxXNR::SelectItem(int index) {
    if (index == GetCurSel()) {
        return;
    }
    SetCurSel(index);
    if (m_makesDirty) {
        OnUserEdit();
    }
}

void CPVCtrlConfigComboBoxXNR::MarkModified() {
    if (m_hWnd && m_makesDirty) {
        OnUserEdit();
    }
}

// Without exclusions the index is the value. With them the indexes have shifted, so the item data
// is used: in a list of Off and Auto where entry 1 is hidden, index 1 gives the value 2.
bool CPVCtrlConfigComboBoxXNR::SelectedValue(long* value) const {
    const int selection = GetCurSel();
    // The extra item stands for a value that the list cannot show: there is nothing to write for it.
    if (selection == CB_ERR || IsExtraItem(selection)) {
        return false;
    }
    *value = m_excluded.empty() ? selection : static_cast<long>(GetItemData(selection));
    return true;
}

HRESULT CPVCtrlConfigComboBoxXNR::SaveValue(CPromptInfo* prompt) {
    if (!IsBindingValid()) {
        return E_FAIL;
    }
    long value = 0;
    if (!SelectedValue(&value)) {
        // S_FALSE is a success code, so Save clears the dirty state after it just as after a
        // write.
        return S_FALSE;
    }
    const HRESULT hr = m_spValue->SetValueLong(value, prompt);
    return FAILED(hr) ? E_FAIL : hr;
}

HRESULT CPVCtrlConfigComboBoxXNR::Save(CPromptInfo* prompt) {
    if (!m_dirty) {
        return S_OK;
    }
    const HRESULT hr = SaveValue(prompt);
    if (SUCCEEDED(hr)) {
        ClearDirty();
    }
    return hr;
}

HRESULT CPVCtrlConfigComboBoxXNR::Save() {
    return Save(nullptr);
}

HRESULT CPVCtrlConfigComboBoxXNR::Validate(CPromptInfo* prompt) {
    if (!m_validate) {
        return S_OK;
    }
    if (!m_spValue) {
        return E_FAIL;
    }
    long value = 0;
    // A selection without a value passes, as there is nothing to test.
    return SelectedValue(&value) ? m_spValue->TestValueLong(value, prompt) : S_OK;
}

HRESULT CPVCtrlConfigComboBoxXNR::RefreshValue() {
    if (!IsBindingValid() || !m_hWnd) {
        return E_FAIL;
    }
    const CMakesDirtyOff quiet(*this);
    // The combo keeps a pending edit, and a choice being made in the open list, itself.
    if (m_dirty || GetDroppedState()) {
        // Unlocking puts the saved choice back. The device is not read on this path, as its value
        // would replace what the user is choosing.
        if (m_locked) {
            SetLocked(FALSE);
        }
        return S_OK;
    }
    long value = 0;
    const HRESULT hr = m_spValue->GetValueLong(&value, nullptr);
    if (FAILED(hr)) {
        // The value object refuses to give a value outside its range with this code; the extra
        // item then stands for it, and the combo stays usable.
        if (hr == E_INVALIDARG && m_extraItemPresent) {
            SetLocked(FALSE);
            SetCurSel(GetCount() - 1);
            return S_OK;
        }
        // Here both the selection and the lock stay as they were.
        if (hr == E_NOTIMPL) {
            return S_OK;
        }
        SetLocked(TRUE);
        return E_FAIL;
    }
    // With three texts and the extra item, count is 4 and listed is 3: without exclusions the
    // value 2 selects the third text, 3 the extra item, and 4 nothing.
    const int count = GetCount();
    const int listed = m_extraItemPresent ? count - 1 : count;
    // Without exclusions the value is its item's index, the extra item's included; a value that no
    // item shows selects nothing.
    int index = value >= 0 && value < count ? static_cast<int>(value) : CB_ERR;
    // A hidden value has no item of its own. A stored -1 leads to the last item, so the extra item
    // has to be in the list for it.
    if (const auto excluded = m_excluded.find(value); excluded != m_excluded.end()) {
        index = excluded->second >= 0 ? excluded->second : count - 1;
    } else if (!m_excluded.empty()) {
        index = CB_ERR;
        // The search stops before the extra item, whose item data was never set to an entry
        // number.
        for (int i = 0; i < listed; ++i) {
            if (static_cast<long>(GetItemData(i)) == value) {
                index = i;
                break;
            }
        }
    }
    SetCurSel(index);
    SetLocked(FALSE);
    return S_OK;
}

HRESULT CPVCtrlConfigComboBoxXNR::OnActivate() {
    return RefreshValue();
}

HRESULT CPVCtrlConfigComboBoxXNR::OnFrameworkRefresh() {
    return RefreshValue();
}

HRESULT CPVCtrlConfigComboBoxXNR::HandleValidationError(long value, LPCWSTR propertyName,
                                                        IErrorInfo** errorInfo) {
    if (!IsBindingValid() || !OwnsMember(propertyName)) {
        return E_FAIL;
    }
    static_cast<void>(DefaultValidationErrorHandler(value, propertyName, errorInfo));
    return S_OK;
}

void CPVCtrlConfigComboBoxXNR::DropSavedEdit() {
    m_savedSelection = CB_ERR;
}

void CPVCtrlConfigComboBoxXNR::SetLocked(BOOL lock) {
    const bool wasLocked = m_locked != FALSE;
    m_locked = lock;
    if (!m_hWnd) {
        return;
    }
    const CMakesDirtyOff quiet(*this);
    CString text;
    GetWindowText(text);
    if (lock) {
        // A second lock keeps the edit that the first one saved.
        if (!wasLocked) {
            // Without an edit CB_ERR is saved, and unlocking then leaves the selection alone.
            m_savedSelection = m_dirty ? GetCurSel() : CB_ERR;
            if (m_dirty) {
                UpdateModifiedMarker(false);
            }
        }
        EnableWindow(FALSE);
    } else {
        if (m_savedSelection != CB_ERR) {
            SetCurSel(m_savedSelection);
            UpdateModifiedMarker(true);
        }
        const BOOL enable = IsEnabled();
        // Windows sends WM_ENABLE only when the enabled state changes. If it already fits,
        // OnEnable will not run, so the label has to be updated here.
        if ((enable != FALSE) == (IsWindowEnabled() != FALSE)) {
            UpdateLabel(enable != FALSE, false, false);
        }
        EnableWindow(enable);
    }
    RedrawWindow(nullptr, nullptr, kRedrawNow);
    // A drop-down list has no text of its own to restore; an edit field would have.
    if ((GetStyle() & kComboTypeMask) != CBS_DROPDOWNLIST) {
        SetWindowText(text);
    }
}

void CPVCtrlConfigComboBoxXNR::UpdateLabel(bool enable, bool show, bool byShow) {
    const HWND label = LabelWindow();
    if (!label) {
        return;
    }
    if (byShow) {
        ::ShowWindow(label, show ? SW_SHOW : SW_HIDE);
    } else {
        ::EnableWindow(label, enable ? TRUE : FALSE);
    }
}

void CPVCtrlConfigComboBoxXNR::PaintLocked() {
    // The base's OnPaint is skipped while locked, so CPaintDC must validate the window; otherwise
    // WM_PAINT would keep coming.
    CPaintDC dc(this);
    RECT client = {};
    GetClientRect(&client);
    PaintLockedLook(dc, client, ParentFont(m_hWnd), GetValueText());
}

void CPVCtrlConfigComboBoxXNR::OnPaint() {
    if (!IsLocked()) {
        TPVConfigCtrl::OnPaint();
        return;
    }
    PaintLocked();
}

void CPVCtrlConfigComboBoxXNR::OnSetFocus(CWnd* oldFocus) {
    TPVConfigCtrl::OnSetFocus(oldFocus);
    OnCtrlSetFocus();
}

void CPVCtrlConfigComboBoxXNR::OnShowWindow(BOOL show, UINT status) {
    TPVConfigCtrl::OnShowWindow(show, status);
    // A status of 0 means that ShowWindow was called for the combo itself. Other values come from
    // changes to a parent window, which need no separate action for the label.
    if (status == 0) {
        UpdateLabel(false, show != FALSE, true);
    }
}

void CPVCtrlConfigComboBoxXNR::OnEnable(BOOL enable) {
    TPVConfigCtrl::OnEnable(enable);
    // A lock disables the combo but leaves its label as it is; SetLocked(FALSE) brings the two
    // into line again.
    if (!IsLocked()) {
        UpdateLabel(enable != FALSE, false, false);
    }
}

void CPVCtrlConfigComboBoxXNR::OnKeyDown(UINT key, UINT repeat, UINT flags) {
    // In a closed list these keys would change the selection without opening it.
    if (key == VK_LEFT || key == VK_RIGHT) {
        return;
    }
    // Every choice by keyboard goes through the open list, and so through the drop-down sequence.
    if (key >= kFirstChoosingKey && key != VK_DELETE && !GetDroppedState()) {
        ShowDropDown(TRUE);
    }
    TPVConfigCtrl::OnKeyDown(key, repeat, flags);
}

BOOL CPVCtrlConfigComboBoxXNR::OnReflectCommand(UINT code) {
    switch (code) {
    case CBN_DROPDOWN:
        OnDropDown();
        return TRUE;
    case CBN_CLOSEUP:
        OnCloseUp();
        return TRUE;
    case CBN_SELCHANGE:
        OnSelChange();
        // The pages react to the change too.
        return FALSE;
    case CBN_SELENDOK:
        OnSelEndOk();
        return TRUE;
    case CBN_SELENDCANCEL:
        OnSelEndCancel();
        return TRUE;
    default:
        return TPVConfigCtrl::OnReflectCommand(code);
    }
}

void CPVCtrlConfigComboBoxXNR::OnDropDown() {
    // The selection has to be read before the extra item is deleted. If that item is selected at
    // index 3, both members hold 3, and OnCloseUp can select it again.
    m_dropSelection = GetCurSel();
    m_pendingSelection = m_dropSelection;
    // The extra item cannot be picked: it leaves the list while the list is open.
    if (m_extraItemPresent) {
        DeleteString(static_cast<UINT>(GetCount() - 1));
        m_extraItemPresent = false;
    }
    SizeDroppedList();
}

void CPVCtrlConfigComboBoxXNR::SizeDroppedList() {
    const HDC dc = ::GetDC(m_hWnd);
    if (!dc) {
        return;
    }
    const HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessage(WM_GETFONT));
    // A fresh device context has the system font, so the combo's own font must be selected for the
    // measurements to fit the items.
    const HGDIOBJ old = font ? ::SelectObject(dc, font) : nullptr;
    TEXTMETRICW metrics = {};
    ::GetTextMetricsW(dc, &metrics);
    const DWORD style = GetStyle();
    // This leaves room for six lines of text and the borders: a text height of 16 and an edge of 2
    // give 2 * (3 * 16 + 2) + 2 = 102 pixels.
    int height = 2 * (3 * metrics.tmHeight + ::GetSystemMetrics(SM_CYEDGE)) + 2;
    if (style & WS_HSCROLL) {
        height += ::GetSystemMetrics(SM_CYHSCROLL);
    }
    int widest = 0;
    for (int i = 0; i < GetCount(); ++i) {
        CString text;
        GetLBText(i, text);
        SIZE extent = {};
        ::GetTextExtentPoint32W(dc, text.GetString(), text.GetLength(), &extent);
        widest = std::max(widest, static_cast<int>(extent.cx));
    }
    int width = widest + 2 * ::GetSystemMetrics(SM_CXEDGE) + 2;
    if (style & WS_VSCROLL) {
        width += ::GetSystemMetrics(SM_CXVSCROLL);
    }
    if (old) {
        ::SelectObject(dc, old);
    }
    ::ReleaseDC(m_hWnd, dc);
    RECT client = {};
    GetClientRect(&client);
    // For a drop-down combo the window height includes the opened list, so the list height is
    // added to that of the closed field.
    SetWindowPos(static_cast<HWND>(nullptr), 0, 0, client.right, client.bottom + height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The list may be wider than the combo to fit its longest text, but not narrower.
    SetDroppedWidth(static_cast<UINT>(std::max(static_cast<int>(client.right), width)));
}

void CPVCtrlConfigComboBoxXNR::OnSelChange() {
    // With this style the user can look through the list, but each move is put back to the
    // selection from the opening.
    if (GetStyle() & kFixedSelectionStyle) {
        SetCurSel(m_dropSelection);
    } else if (GetDroppedState()) {
        m_pendingSelection = GetCurSel();
    }
}

void CPVCtrlConfigComboBoxXNR::OnSelEndOk() {
    if (GetStyle() & kFixedSelectionStyle) {
        SetCurSel(m_dropSelection);
        return;
    }
    m_pendingSelection = GetCurSel();
    // Picking the item that was already selected is not an edit.
    if (m_pendingSelection != m_dropSelection) {
        OnUserEdit();
        // The accepted choice becomes the new starting point, so a repeated notification for it is
        // not taken as a second edit.
        m_dropSelection = m_pendingSelection;
    }
}

void CPVCtrlConfigComboBoxXNR::OnSelEndCancel() {
    if (GetDroppedState()) {
        // This discards the items passed over in the open list; OnCloseUp then selects the
        // starting item again.
        m_pendingSelection = m_dropSelection;
    }
}

void CPVCtrlConfigComboBoxXNR::OnCloseUp() {
    // The extra item must be back before the selection is set. If the pending index is 3 and only
    // three texts are listed, SetCurSel would clear the selection.
    if (HasExtraItem()) {
        AddExtraItem();
    }
    SetCurSel(m_pendingSelection);
}
