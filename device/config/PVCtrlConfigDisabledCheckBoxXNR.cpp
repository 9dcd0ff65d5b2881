#include "device/config/PVCtrlConfigDisabledCheckBoxXNR.h"

void CPVCtrlConfigDisabledCheckBoxXNR::SetLocked(BOOL lock) {
    m_locked = lock;
    if (!m_hWnd) {
        return;
    }
    CString caption;
    GetWindowText(caption);
    if (lock) {
        const CMakesDirtyOff quiet(*this);
        SetCheck(BST_INDETERMINATE);
    }
    EnableWindow(FALSE);
    // Set again so that the box is redrawn.
    SetWindowText(caption);
}

HRESULT CPVCtrlConfigDisabledCheckBoxXNR::TarvelStateChanged(long /*state*/) {
    return S_OK;
}

void CPVCtrlConfigDisabledCheckBoxXNR::PreSubclassWindow() {
    CPVCtrlConfigCheckBoxXNR::PreSubclassWindow();
    EnableWindow(FALSE);
}
