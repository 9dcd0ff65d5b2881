#include "pvconfigcomponents/enetaddress/PVAggregateCtrl.h"

#include "platform/logger/QevLog.h"

CPVAggregateCtrl::~CPVAggregateCtrl() = default;

void CPVAggregateCtrl::CtrlModified(CWnd* part, UINT partId) {
    IPVPropPageEnum* page = GetIPVPropPageEnum();
    if (!page) {
        return;
    }
    if (FAILED(page->CtrlModified(part, partId, m_makesDirty ? VARIANT_TRUE : VARIANT_FALSE))) {
        QEV_LOG_ERROR(L"CtrlModified failed");
    }
    if (m_makesDirty) {
        m_dirty = TRUE;
    }
}

void CPVAggregateCtrl::OnCtrlSetFocus(CWnd* part) {
    if (IPVPropPageEnum* page = GetIPVPropPageEnum()) {
        (void)page->OnFocusChange(part);
    }
}
