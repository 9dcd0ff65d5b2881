/*
 * Ties a numeric edit and its spin button to a bound value object and carries a user's edit from
 * typing to saving. Refreshing and activating read the range and then the value into the edit;
 * typing arrives as EN_UPDATE and ends in OnUserEdit. While an edit is pending, a refresh leaves
 * the typed text alone, and a lock keeps a copy of it that unlocking puts back. Text that the
 * control sets itself is guarded by CMakesDirtyOff, so that it does not count as an edit.
 */
#include "device/config/PVConfigSpin.h"

#include "pvconfigcomponents/edits/IntegerDecimalSpin.h"
#include "pvconfigcomponents/edits/IntegerSpin.h"
#include "pvconfigcomponents/prompts/PromptInfo.h"

namespace {

constexpr wchar_t kLockedText[] = L"??";
constexpr UINT kRedrawNow = RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW;

} // namespace

template <class TSpin>
TPVConfigSpin<TSpin>::TPVConfigSpin(UINT controlId, UINT spinId, UINT labelId, UINT unitLabelId,
                                    int textLimit)
    : TPVConfigCtrl<TSpin>(controlId, labelId, spinId), m_unitLabelId(unitLabelId), m_textLimit(textLimit) {}

template <class TSpin> TPVConfigSpin<TSpin>::~TPVConfigSpin() = default;

// Succeeds only for the first binding, because TakeValue reports failure for later ones. The text
// limit is merely stored here and reaches the window in PreSubclassWindow.
template <class TSpin>
HRESULT TPVConfigSpin<TSpin>::BindCommon(const CString& labelText, IPVGetSetValue* value, int textLimit) {
    m_labelText = labelText;
    m_textLimit = textLimit;
    const HRESULT hr = this->TakeValue(value);
    return SUCCEEDED(hr) && IsBindingUsable() ? S_OK : E_FAIL;
}

template <class TSpin> void TPVConfigSpin<TSpin>::PlaceAfterSpinButton() {
    // Keeps the edit and its button next to each other in the dialog's tab order.
    if (this->m_hWnd && this->m_wndSpin.GetSafeHwnd()) {
        ::SetWindowPos(this->m_hWnd, this->m_wndSpin.GetSafeHwnd(), 0, 0, 0, 0,
                       SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

template <class TSpin> CString TPVConfigSpin<TSpin>::MemberName() const {
    CString name;
    if (this->m_spValue) {
        static_cast<void>(this->m_spValue->GetMemberName(0U, &name));
    }
    return name;
}

// Both limits are read before either is applied, so a failed read leaves the old range in place.
template <class TSpin> HRESULT TPVConfigSpin<TSpin>::UpdateRangeFromValue() {
    if (!IsBindingUsable()) {
        return E_FAIL;
    }
    long minimum = 0;
    long maximum = 0;
    if (FAILED(this->m_spValue->GetMinValueLong(&minimum, nullptr))) {
        return E_FAIL;
    }
    const HRESULT hr = this->m_spValue->GetMaxValueLong(&maximum, nullptr);
    if (FAILED(hr)) {
        return E_FAIL;
    }
    SetRange(minimum, maximum);
    return hr;
}

template <class TSpin> void TPVConfigSpin<TSpin>::SetRange(long a, long b) {
    TSpin::SetRange(a, b);
    // The range takes part in IsEnabled, so a new range can enable or disable the control.
    static_cast<void>(this->UpdateEnableState());
}

template <class TSpin> void TPVConfigSpin<TSpin>::OnTextChanged() {
    if (this->m_hWnd && this->m_makesDirty) {
        this->OnUserEdit();
    }
}

template <class TSpin> BOOL TPVConfigSpin<TSpin>::OnReflectCommand(UINT code) {
    if (code == EN_UPDATE) {
        // Replaces the edit base's change detection: the locked text is never an edit.
        CString text;
        this->GetWindowText(text);
        if (text != m_lastSeenText && text != kLockedText) {
            // Recorded before the handler runs, so another EN_UPDATE with the same text raises no
            // second edit.
            m_lastSeenText = text;
            OnTextChanged();
        }
        return CEdit::OnReflectCommand(code);
    }
    return TPVConfigCtrl<TSpin>::OnReflectCommand(code);
}

template <class TSpin> HRESULT TPVConfigSpin<TSpin>::RefreshValue() {
    if (!IsBindingUsable()) {
        return E_FAIL;
    }
    const typename TPVConfigCtrl<TSpin>::CMakesDirtyOff quiet(*this);
    // A pending edit wins over the bound value: the value is not read, and at most the lock is
    // lifted, which brings the typed text back.
    if (this->m_dirty) {
        if (this->m_locked) {
            SetLocked(FALSE);
        }
        return S_OK;
    }
    long value = 0;
    if (FAILED(this->m_spValue->GetValueLong(&value, nullptr))) {
        // Without a readable value there is nothing to edit, so the control locks until a later
        // refresh succeeds.
        SetLocked(TRUE);
        return E_FAIL;
    }
    this->SetValue(value, FALSE);
    // Controls start out locked, so the first successful read is what opens them for editing.
    SetLocked(FALSE);
    return S_OK;
}

template <class TSpin> HRESULT TPVConfigSpin<TSpin>::OnFrameworkRefresh() {
    const typename TPVConfigCtrl<TSpin>::CMakesDirtyOff quiet(*this);
    if (!IsBindingUsable()) {
        return E_FAIL;
    }
    // The range comes first, so the value is set against current limits. With an edit pending,
    // only the range is renewed.
    HRESULT hr = UpdateRangeFromValue();
    if (SUCCEEDED(hr) && !this->m_dirty) {
        hr = RefreshValue();
    }
    return hr;
}

template <class TSpin> HRESULT TPVConfigSpin<TSpin>::OnActivate() {
    if (!IsBindingUsable()) {
        return E_FAIL;
    }
    const HRESULT hr = UpdateRangeFromValue();
    if (FAILED(hr) || this->m_dirty) {
        return hr;
    }
    return RefreshValue();
}

template <class TSpin> void TPVConfigSpin<TSpin>::SetLocked(BOOL lock) {
    const bool wasLocked = this->m_locked != FALSE;
    // Set ahead of the window check, so the state is kept even without a window, and ahead of
    // EnableWindow, because OnEnable reads it.
    this->m_locked = lock;
    if (!this->m_hWnd) {
        return;
    }
    const typename TPVConfigCtrl<TSpin>::CMakesDirtyOff quiet(*this);
    if (lock) {
        // The edit is kept as typed: a text that does not parse, or reads -1, is an edit like any other.
        if (!wasLocked) {
            // Copied only on the change to locked, so a repeated lock does not replace the kept
            // text.
            m_hasSavedEdit = this->m_dirty != FALSE;
            if (m_hasSavedEdit) {
                this->GetWindowText(m_savedEdit);
                this->UpdateModifiedMarker(false);
            }
        }
        this->EnableWindow(FALSE);
        // OnEnable leaves the dependent windows alone during a lock, so the spin button is
        // disabled here.
        if (this->m_wndSpin.GetSafeHwnd()) {
            this->m_wndSpin.EnableWindow(FALSE);
        }
    } else {
        if (m_hasSavedEdit) {
            CString shown;
            this->GetWindowText(shown);
            // Setting an equal text again would still move the caret.
            if (shown != m_savedEdit) {
                this->SetWindowText(m_savedEdit);
            }
            // The saved copy stays after this; ClearDirty drops it, and the next lock decides anew
            // from the dirty flag.
            this->UpdateModifiedMarker(true);
        }
        const BOOL enable = IsEnabled();
        // EnableWindow sends nothing when the state stays, and the dependent windows must follow anyway.
        if ((enable != FALSE) == (this->IsWindowEnabled() != FALSE)) {
            UpdateDependentEnabled(enable);
        }
        this->EnableWindow(enable);
        if (this->m_wndSpin.GetSafeHwnd()) {
            this->m_wndSpin.EnableWindow(enable);
            this->m_wndSpin.RedrawWindow(nullptr, nullptr, kRedrawNow);
        }
    }
    this->RedrawWindow(nullptr, nullptr, kRedrawNow);
}

template <class TSpin> void TPVConfigSpin<TSpin>::DropSavedEdit() {
    m_hasSavedEdit = false;
    m_savedEdit.Empty();
}

template <class TSpin> void TPVConfigSpin<TSpin>::SetText(const CString& text, bool quiet) {
    if (!this->m_hWnd) {
        return;
    }
    // Quiet text raises no edit; otherwise the change can run through OnTextChanged and mark the
    // control as edited by the user.
    if (quiet) {
        const typename TPVConfigCtrl<TSpin>::CMakesDirtyOff off(*this);
        this->SetWindowText(text);
    } else {
        this->SetWindowText(text);
    }
}

template <class TSpin> HRESULT TPVConfigSpin<TSpin>::Validate(CPromptInfo* prompt) {
    if (!IsBindingUsable()) {
        return E_FAIL;
    }
    // InsertLabel needs the text exactly as typed to tell a "%s" of the message from one that the
    // user entered. A failed conversion and a refused value both get the label.
    CString typed;
    this->GetWindowText(typed);
    long value = 0;
    HRESULT hr = this->GetValue(&value, prompt);
    if (SUCCEEDED(hr)) {
        hr = this->m_spValue->TestValueLong(value, prompt);
        if (SUCCEEDED(hr)) {
            return hr;
        }
    }
    if (prompt) {
        prompt->m_text = InsertLabel(prompt->m_text, typed, m_labelText);
    }
    return hr;
}

template <class TSpin> HRESULT TPVConfigSpin<TSpin>::SaveValue(CPromptInfo* prompt) {
    if (!IsBindingUsable()) {
        return E_FAIL;
    }
    long value = 0;
    HRESULT hr = this->GetValue(&value, prompt);
    const bool converted = SUCCEEDED(hr);
    if (converted) {
        hr = this->m_spValue->SetValueLong(value, prompt);
    }
    // Text that did not convert gets the member name in front in every case, a refusal by the
    // value object only where PrefixesRefusals allows it. Failures without a prompt code leave the
    // prompt as it is.
    if (prompt && IsPromptCode(hr) && (!converted || PrefixesRefusals())) {
        PrefixPromptText(prompt, MemberName());
    }
    return hr;
}

// Leaves showing the message to the caller. After a failure the control stays dirty, so the edit
// is still there to correct and save again.
template <class TSpin> HRESULT TPVConfigSpin<TSpin>::Save(CPromptInfo* prompt) {
    if (!this->m_dirty) {
        return S_OK;
    }
    const HRESULT hr = SaveValue(prompt);
    if (SUCCEEDED(hr)) {
        this->ClearDirty();
    }
    return hr;
}

// Shows the message itself when the failure has a prompt code, and still returns that code.
template <class TSpin> HRESULT TPVConfigSpin<TSpin>::Save() {
    CPromptInfo prompt;
    if (!this->m_dirty) {
        return S_OK;
    }
    const HRESULT hr = SaveValue(&prompt);
    if (SUCCEEDED(hr)) {
        this->ClearDirty();
    } else if (IsPromptCode(hr)) {
        static_cast<void>(this->PromptMsgHandler(&prompt));
    }
    return hr;
}

// S_OK says that the property belongs to this control and the error was passed to the default
// handler, whose own result is dropped.
template <class TSpin>
HRESULT TPVConfigSpin<TSpin>::HandleValidationError(long value, LPCWSTR propertyName,
                                                    IErrorInfo** errorInfo) {
    if (!IsBindingUsable() || !this->OwnsMember(propertyName)) {
        return E_FAIL;
    }
    static_cast<void>(this->DefaultValidationErrorHandler(value, propertyName, errorInfo));
    return S_OK;
}

template <class TSpin> BOOL TPVConfigSpin<TSpin>::IsEnabled() {
    long a = 0;
    long b = 0;
    this->GetRange(&a, &b);
    // Equal limits leave nothing to choose: a range of 5 to 5 disables the control even where the
    // framework rule allows it.
    return a != b && CPVCtrl::IsEnabled() ? TRUE : FALSE;
}

template <class TSpin> void TPVConfigSpin<TSpin>::PreSubclassWindow() {
    const typename TPVConfigCtrl<TSpin>::CMakesDirtyOff quiet(*this);
    TSpin::PreSubclassWindow();
    this->SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(m_textLimit));
    // The text present at attachment is the baseline, so an update that leaves it unchanged is not
    // taken for an edit.
    this->GetWindowText(m_lastSeenText);
}

template <class TSpin> void TPVConfigSpin<TSpin>::OnSetFocus(CWnd* oldFocus) {
    TSpin::OnSetFocus(oldFocus);
    this->OnCtrlSetFocus();
}

template <class TSpin> void TPVConfigSpin<TSpin>::PaintLocked(CDC& dc) {
    RECT box = {};
    this->GetClientRect(&box);
    ::InflateRect(&box, 2, 2);
    if (this->m_wndSpin.GetSafeHwnd()) {
        RECT button = {};
        this->m_wndSpin.GetClientRect(&button);
        // A client area 100 wide first gives a box from -2 to 102; a button 17 wide moves the
        // right edge to 117, so edit and button look like one box.
        box.right += button.right - button.left - 2;
    }
    PaintLockedLook(dc, box, ParentFont(this->m_hWnd), this->GetValueText());
}

template <class TSpin> void TPVConfigSpin<TSpin>::OnPaint() {
    if (!this->IsLocked()) {
        TSpin::OnPaint();
        return;
    }
    CPaintDC dc(this);
    PaintLocked(dc);
}

template <class TSpin> BOOL TPVConfigSpin<TSpin>::OnEraseBkgnd(CDC* dc) {
    if (!this->IsLocked() || !dc) {
        return TSpin::OnEraseBkgnd(dc);
    }
    PaintLocked(*dc);
    // TRUE reports the background as done, so no default erasing follows the locked look.
    return TRUE;
}

template <class TSpin> void TPVConfigSpin<TSpin>::ShowItem(UINT id, bool show) {
    const HWND parent = this->m_hWnd ? ::GetParent(this->m_hWnd) : nullptr;
    // An id of 0 stands for no item, so a control without a unit label passes through here
    // unharmed.
    if (const HWND item = parent && id ? ::GetDlgItem(parent, static_cast<int>(id)) : nullptr) {
        ::ShowWindow(item, show ? SW_SHOW : SW_HIDE);
    }
}

template <class TSpin> void TPVConfigSpin<TSpin>::EnableItem(UINT id, BOOL enable) {
    const HWND parent = this->m_hWnd ? ::GetParent(this->m_hWnd) : nullptr;
    if (const HWND item = parent && id ? ::GetDlgItem(parent, static_cast<int>(id)) : nullptr) {
        ::EnableWindow(item, enable);
    }
}

template <class TSpin> void TPVConfigSpin<TSpin>::OnShowWindow(BOOL show, UINT status) {
    TSpin::OnShowWindow(show, status);
    // Status 0: ShowWindow on the edit itself, not a parent being shown or minimised.
    if (status != 0) {
        return;
    }
    // The keep flags exempt the two labels; the spin button follows the edit regardless.
    if (!m_keepLabelVisible) {
        ShowItem(this->m_labelId, show != FALSE);
    }
    if (this->m_wndSpin.GetSafeHwnd()) {
        this->m_wndSpin.ShowWindow(show ? SW_SHOW : SW_HIDE);
    }
    if (!m_keepUnitLabelVisible) {
        ShowItem(m_unitLabelId, show != FALSE);
    }
}

template <class TSpin> void TPVConfigSpin<TSpin>::OnEnable(BOOL enable) {
    TSpin::OnEnable(enable);
    // During a lock the labels keep their state, and SetLocked brings them back in line when it
    // unlocks.
    if (!this->IsLocked()) {
        UpdateDependentEnabled(enable);
    }
}

template <class TSpin> void TPVConfigSpin<TSpin>::UpdateDependentEnabled(BOOL enable) {
    if (!m_keepLabelEnabled) {
        EnableItem(this->m_labelId, enable);
    }
    if (this->m_wndSpin.GetSafeHwnd()) {
        this->m_wndSpin.EnableWindow(enable);
    }
    if (!m_keepUnitLabelEnabled) {
        EnableItem(m_unitLabelId, enable);
    }
}

// The member definitions are in this source file, so a further spin type needs its own
// instantiation here or its users will not link.
template class TPVConfigSpin<CIntegerSpin>;
template class TPVConfigSpin<CIntegerDecimalSpin>;
