/*
 * Shows one boolean of a value object in a three-state button and writes it back when the page
 * saves. A refresh reads the value, a click only marks the box as edited, and SaveValue does the
 * write. While m_dirty is set, refreshes leave the user's choice alone. A lock replaces the
 * visible check with the indeterminate state, so a pending choice waits in m_checkState until
 * SetLocked(FALSE) shows it again or PendingCheck hands it to a save.
 */
#include "device/config/PVCtrlConfigCheckBoxXNR.h"

#include "pvconfigcomponents/prompts/PromptInfo.h"

namespace {

constexpr long kTarvelModeChangedFlag = 0x1;
constexpr long kTarvelModeProgram = 4;
constexpr LONG_PTR kButtonTypeMask = 0xF;

} // namespace

CPVCtrlConfigCheckBoxXNR::CPVCtrlConfigCheckBoxXNR(UINT controlId) : TPVConfigCtrl(controlId, controlId) {}

// The button window must exist by now, because IsBindingValid reads its style.
HRESULT CPVCtrlConfigCheckBoxXNR::BindValue(IPVGetSetValue* value) {
    const HRESULT hr = TakeValue(value);
    return SUCCEEDED(hr) && IsBindingValid() ? S_OK : E_FAIL;
}

BOOL CPVCtrlConfigCheckBoxXNR::IsBindingValid() {
    if (!HasUsableValue() || !m_hWnd) {
        return FALSE;
    }
    // The button type is a number in the low four bits, not a set of flags, so the whole field is
    // compared: BS_AUTO3STATE (6), which toggles itself, does not pass for BS_3STATE (5).
    return (::GetWindowLongPtrW(m_hWnd, GWL_STYLE) & kButtonTypeMask) == BS_3STATE ? TRUE : FALSE;
}

int CPVCtrlConfigCheckBoxXNR::PendingCheck() const {
    return m_locked && m_checkState != BST_INDETERMINATE ? m_checkState : GetCheck();
}

HRESULT CPVCtrlConfigCheckBoxXNR::SaveValue(CPromptInfo* prompt) {
    if (!m_dirty) {
        return S_OK;
    }
    if (!IsBindingValid()) {
        return E_FAIL;
    }
    // Anything but BST_CHECKED is written as FALSE. A failed write leaves the box dirty, so the
    // edit can be saved again.
    const HRESULT hr = m_spValue->SetValueBool(PendingCheck() == BST_CHECKED ? TRUE : FALSE, prompt);
    if (FAILED(hr)) {
        return E_FAIL;
    }
    ClearDirty();
    return hr;
}

void CPVCtrlConfigCheckBoxXNR::SetLocked(BOOL lock) {
    const bool wasLocked = m_locked != FALSE;
    m_locked = lock;
    if (!m_hWnd) {
        return;
    }
    const CMakesDirtyOff quiet(*this);
    // The caption comes out as it went in: a pending edit keeps its marker on it through the lock.
    CString caption;
    GetWindowText(caption);
    if (lock) {
        // A second lock must not take the locked look for the user's edit.
        if (!wasLocked) {
            if (m_dirty) {
                m_checkState = GetCheck();
                UpdateModifiedMarker(false);
            } else {
                // Indeterminate records that there was no edit, so unlocking neither sets a check
                // nor adds the marker.
                m_checkState = BST_INDETERMINATE;
            }
        }
        SetCheck(BST_INDETERMINATE);
        EnableWindow(FALSE);
    } else {
        if (m_checkState != BST_INDETERMINATE) {
            SetCheck(m_checkState);
            UpdateModifiedMarker(true);
        }
        EnableWindow(IsEnabled());
    }
    SetWindowText(caption);
}

HRESULT CPVCtrlConfigCheckBoxXNR::Validate(CPromptInfo* /*prompt*/) {
    return S_OK;
}

HRESULT CPVCtrlConfigCheckBoxXNR::Save(CPromptInfo* prompt) {
    return SaveValue(prompt);
}

HRESULT CPVCtrlConfigCheckBoxXNR::RefreshValue() {
    if (!IsBindingValid()) {
        return E_FAIL;
    }
    const CMakesDirtyOff quiet(*this);
    // A pending edit wins over the device: the value is not read, and releasing the lock brings
    // the edit back into view.
    if (m_dirty) {
        if (m_locked) {
            SetLocked(FALSE);
        }
        return S_OK;
    }
    BOOL value = FALSE;
    if (FAILED(m_spValue->GetValueBool(&value, nullptr))) {
        SetLocked(TRUE);
        return E_FAIL;
    }
    // The check is set before the unlock, which leaves it alone when no edit is kept.
    SetCheck(value ? BST_CHECKED : BST_UNCHECKED);
    SetLocked(FALSE);
    return S_OK;
}

HRESULT CPVCtrlConfigCheckBoxXNR::OnActivate() {
    // Unlike RefreshValue, this leaves a lock in place when an edit is pending.
    return m_dirty ? S_OK : RefreshValue();
}

HRESULT CPVCtrlConfigCheckBoxXNR::OnFrameworkRefresh() {
    return m_dirty ? S_OK : RefreshValue();
}

HRESULT CPVCtrlConfigCheckBoxXNR::Save() {
    return SaveValue(nullptr);
}

HRESULT CPVCtrlConfigCheckBoxXNR::HandleValidationError(long value, LPCWSTR propertyName,
                                                        IErrorInfo** errorInfo) {
    if (!OwnsMember(propertyName)) {
        return E_FAIL;
    }
    static_cast<void>(DefaultValidationErrorHandler(value, propertyName, errorInfo));
    return S_OK;
}

HRESULT CPVCtrlConfigCheckBoxXNR::UpdateEnableState() {
    return S_OK;
}

HRESULT CPVCtrlConfigCheckBoxXNR::TarvelStateChanged(long state) {
    // This only disables the box; it is enabled again through SetLocked(FALSE).
    if ((state & kTarvelModeChangedFlag) && m_hWnd && GetTarvelMode() == kTarvelModeProgram) {
        EnableWindow(FALSE);
    }
    return S_OK;
}

void CPVCtrlConfigCheckBoxXNR::DropSavedEdit() {
    m_checkState = BST_INDETERMINATE;
}

BOOL CPVCtrlConfigCheckBoxXNR::OnReflectCommand(UINT code) {
    if (code == BN_CLICKED) {
        OnClicked();
        return TRUE;
    }
    return TPVConfigCtrl::OnReflectCommand(code);
}

void CPVCtrlConfigCheckBoxXNR::OnClicked() {
    // A BS_3STATE box does not toggle itself.
    const int next = GetCheck() == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
    m_checkState = next;
    SetCheck(next);
    OnUserEdit();
}

void CPVCtrlConfigCheckBoxXNR::OnSetFocus(CWnd* oldFocus) {
    TPVConfigCtrl::OnSetFocus(oldFocus);
    OnCtrlSetFocus();
}
