#include "device/config/PVCtrlSwCurentTripCheckBoxXNR.h"

#include "device/config/PVCtrlIntegerDecimalSpinXNR.h"

CPVCtrlSwCurentTripCheckBoxXNR::CPVCtrlSwCurentTripCheckBoxXNR(UINT controlId)
    : CPVCtrlConfigCheckBoxXNR(controlId) {
    m_locked = FALSE;
}

bool CPVCtrlSwCurentTripCheckBoxXNR::PartnerIsOff() const {
    if (!m_pPartner || !m_pPartner->GetSafeHwnd()) {
        return false;
    }
    CString text;
    m_pPartner->GetWindowText(text);
    return text == kOffText;
}

void CPVCtrlSwCurentTripCheckBoxXNR::EnablePartner(bool enable) {
    // A locked partner shows no value to edit.
    if (m_pPartner && m_pPartner->GetSafeHwnd() && !m_pPartner->IsLocked()) {
        m_pPartner->EnableWindow(enable ? TRUE : FALSE);
    }
}

void CPVCtrlSwCurentTripCheckBoxXNR::OnClicked() {
    const bool check = GetCheck() != BST_CHECKED;
    SetCheck(check ? BST_CHECKED : BST_UNCHECKED);
    m_checkState = check ? BST_CHECKED : BST_UNCHECKED;
    if (!check && m_pPartner) {
        // A user edit of the spin: it writes the 0 at the next save.
        m_pPartner->SetText(CString(kOffText), false);
    }
    EnablePartner(check);
    OnUserEdit();
}

void CPVCtrlSwCurentTripCheckBoxXNR::OnPartnerTextChanged() {
    if (m_hWnd && PartnerIsOff() && !m_locked) {
        SetCheck(BST_UNCHECKED);
        EnablePartner(false);
    }
}

HRESULT CPVCtrlSwCurentTripCheckBoxXNR::RefreshValue() {
    if (!m_pPartner || !IsBindingValid()) {
        return E_FAIL;
    }
    const CMakesDirtyOff quiet(*this);
    if (m_dirty || m_pPartner->HasPendingEdit()) {
        if (m_locked) {
            SetLocked(FALSE);
        }
        return S_OK;
    }
    long level = 0;
    if (FAILED(m_spValue->GetValueLong(&level, nullptr))) {
        return E_FAIL;
    }
    // A fresh value replaces whatever the lock kept.
    m_locked = FALSE;
    m_checkBeforeLock = BST_INDETERMINATE;
    SetCheck(level != 0 ? BST_CHECKED : BST_UNCHECKED);
    if (level == 0) {
        m_pPartner->SetText(CString(kOffText), true);
    }
    EnablePartner(level != 0);
    EnableWindow(IsEnabled());
    return S_OK;
}

void CPVCtrlSwCurentTripCheckBoxXNR::SetLocked(BOOL lock) {
    const bool wasLocked = m_locked != FALSE;
    m_locked = lock;
    if (!m_hWnd) {
        return;
    }
    const CMakesDirtyOff quiet(*this);
    if (lock) {
        if (!wasLocked) {
            m_checkBeforeLock = GetCheck();
        }
        SetCheck(BST_INDETERMINATE);
        EnableWindow(FALSE);
        if (m_pPartner && m_pPartner->GetSafeHwnd()) {
            m_pPartner->EnableWindow(FALSE);
        }
        return;
    }
    if (wasLocked && m_checkBeforeLock != BST_INDETERMINATE) {
        SetCheck(m_checkBeforeLock);
        EnableWindow(IsEnabled());
        EnablePartner(m_checkBeforeLock == BST_CHECKED);
    }
    m_checkBeforeLock = BST_INDETERMINATE;
}

HRESULT CPVCtrlSwCurentTripCheckBoxXNR::SaveValue(CPromptInfo* /*prompt*/) {
    if (!m_dirty) {
        return S_OK;
    }
    ClearDirty();
    if (PartnerIsOff()) {
        SetCheck(BST_UNCHECKED);
        EnablePartner(false);
    }
    return S_OK;
}

HRESULT CPVCtrlSwCurentTripCheckBoxXNR::ClearDirty() {
    // The caption is also the partner's label: its marker stays while the partner holds an edit.
    if (m_pPartner && m_pPartner->HasPendingEdit()) {
        m_modified = FALSE;
        DropSavedEdit();
        return CPVCtrlBase::ClearDirty();
    }
    return CPVCtrlConfigCheckBoxXNR::ClearDirty();
}
