#include "pvconfigcomponents/identity/PVCtrlStatic.h"

#include "platform/classlib/Dc.h"
#include "platform/classlib/owners/SelectObject.h"
#include "platform/logger/QevLog.h"

namespace {

// Below this many text lines a label counts as one line.
constexpr double kMultiLineThreshold = 1.75;
constexpr int kShowForever = 32767;
// The tool goes to the host's tooltip described in full, as 48 bytes in the 32-bit product.
static_assert(sizeof(void*) != 4 || sizeof(TOOLINFOW) == 48);

} // namespace

CPVCtrlStatic::CPVCtrlStatic(UINT controlId, std::initializer_list<LPCWSTR> ownedProperties)
    : CPVCtrl(controlId), m_owned(ownedProperties) {}

CPVCtrlStatic::~CPVCtrlStatic() = default;

HRESULT CPVCtrlStatic::HandleValidationError(long value, LPCWSTR propertyName, IErrorInfo** errorInfo) {
    return m_owned.HandleValidationError(*this, value, propertyName, errorInfo);
}

void CPVCtrlStatic::PreSubclassWindow() {
    CStatic::PreSubclassWindow();
    CWnd* parent = GetParent();
    if (!m_hWnd) {
        QEV_LOG_ERROR(L"Pointer to control is NULL, hence ToolTips not Added.");
        return;
    }
    if (!parent) {
        QEV_LOG_ERROR(L"Pointer to parent is NULL, hence ToolTips not Added.");
        return;
    }
    parent->GetClientRect(&m_parentRect);
    GetWindowRect(&m_labelRect);
    parent->ScreenToClient(&m_labelRect);
    if (!m_toolTip.Create(parent, TTS_ALWAYSTIP)) {
        return;
    }
    m_toolTip.SetDelayTime(TTDT_INITIAL, 0);
    m_toolTip.SetDelayTime(TTDT_AUTOPOP, kShowForever);
    m_toolTip.SetDelayTime(TTDT_RESHOW, 0);
    m_toolInfo = TOOLINFOW{};
    m_toolInfo.cbSize = sizeof(m_toolInfo);
    m_toolInfo.uFlags = TTF_SUBCLASS;
    m_toolInfo.hwnd = parent->m_hWnd;
    m_toolInfo.uId = static_cast<UINT_PTR>(GetDlgCtrlID());
    m_toolInfo.rect = m_labelRect;
}

void CPVCtrlStatic::ShowHostText(const CString& text) {
    SetMakesDirty(FALSE);
    SetStaticWindowText(text);
    SetMakesDirty(TRUE);
}

void CPVCtrlStatic::SetStaticWindowText(const CString& text) {
    SetWindowText(text);
    if (text.IsEmpty() || !m_toolTip.GetSafeHwnd()) {
        return;
    }
    CSize extent;
    {
        CClientDC dc(this);
        const CSelectObject font(dc.GetSafeHdc(), reinterpret_cast<HGDIOBJ>(SendMessage(WM_GETFONT)));
        extent = dc.GetTextExtent(text);
    }
    const CRect label = m_labelRect;
    const double lines = extent.cy > 0 ? static_cast<double>(label.Height()) / extent.cy : 0.0;
    const bool oneLine = lines < kMultiLineThreshold;
    if (oneLine && extent.cx <= label.Width()) {
        ModifyStyle(SS_ENDELLIPSIS, 0);
        m_toolTip.Activate(FALSE);
        m_toolTipActive = false;
        Invalidate();
        return;
    }
    m_toolText = text;
    m_toolInfo.lpszText = const_cast<LPWSTR>(m_toolText.GetString());
    m_toolTip.SendMessage(m_toolAdded ? TTM_UPDATETIPTEXTW : TTM_ADDTOOLW, 0,
                          reinterpret_cast<LPARAM>(&m_toolInfo));
    m_toolAdded = true;
    m_toolTip.SetMaxTipWidth(label.Width());
    if (oneLine) {
        ModifyStyle(0, SS_ENDELLIPSIS);
        Invalidate();
    }
    m_toolTip.Activate(TRUE);
    m_toolTipActive = true;
}
