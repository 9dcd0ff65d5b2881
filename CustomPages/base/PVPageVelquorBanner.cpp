// The page's frame: title bar, communications banner and the row that moves with the banner.
#include "CustomPages/base/PVPageVelquorBase.h"

#include "platform/classlib/Dc.h"
#include "platform/classlib/owners/SelectObject.h"
#include "platform/logger/QevLog.h"
#include "resources/resource.h"

namespace {

// Text no wider than this line is centred vertically in the error static; a longer one may wrap.
constexpr wchar_t kSampleErrorLine[] = L"Communications Error Data Line 1.  Communications Error Data Line 1";

// The width of a text in the font of a window.
int TextWidthIn(HWND window, const wchar_t* text) {
    if (!window || !text) {
        return 0;
    }
    const HDC dc = ::GetDC(window);
    if (!dc) {
        return 0;
    }
    const auto font = reinterpret_cast<HGDIOBJ>(::SendMessageW(window, WM_GETFONT, 0, 0));
    SIZE size = {};
    {
        const CSelectObject selected(dc, font);
        ::GetTextExtentPoint32W(dc, text, static_cast<int>(::wcslen(text)), &size);
    }
    ::ReleaseDC(window, dc);
    return size.cx;
}

// The window rectangle of a page item in the page's client coordinates.
bool ItemRect(HWND page, HWND item, RECT* rect) {
    if (!item || !::GetWindowRect(item, rect)) {
        return false;
    }
    ::MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(rect), 2);
    return true;
}

} // namespace

void CPVPageVelquorBase::DoDataExchange(CDataExchange* dx) {
    TPeriodicEventControl2<CPVPanelEnum>::DoDataExchange(dx);
    // A template without an item leaves its member unattached; the banner then passes it over.
    const auto bind = [this, dx](UINT id, CWnd& member) {
        if (PageItem(id)) {
            DDX_Control(dx, static_cast<int>(id), member);
        }
    };
    bind(IDC_BANNER_COLOR_TEXT, m_bannerColorText);
    bind(IDC_BANNER_WARNING_ICON, m_warningIcon);
    bind(IDC_COMM_ERROR_TEXT, m_commErrorText);
    bind(IDC_COMM_RETRY_LINK, m_retryLink);
    bind(IDC_BANNER_OFFLINE_TEXT, m_offlineText);
    bind(IDC_FAULT_STATUS_LINK, m_faultStatusLink);
}

BOOL CPVPageVelquorBase::OnInitDialog() {
    // The links take the system's hand; one that gets none loads its own when it is attached.
    const HCURSOR hand = ::LoadCursorW(nullptr, IDC_HAND);
    m_retryLink.m_hHandCursor = m_retryLink.m_hHandCursor ? m_retryLink.m_hHandCursor : hand;
    m_faultStatusLink.m_hHandCursor =
        m_faultStatusLink.m_hHandCursor ? m_faultStatusLink.m_hHandCursor : hand;

    const BOOL result = TPeriodicEventControl2<CPVPanelEnum>::OnInitDialog();

    if (PageItem(IDC_FAULT_STATUS_LINK)) {
        (void)AddControlToList(&m_faultStatusLink);
    }
    if (!PageItem(IDC_BANNER_WARNING_ICON)) {
        QEV_LOG_ERROR(L"Error: Dialog contains no warning icon.");
    }
    if (!PageItem(IDC_COMM_ERROR_TEXT)) {
        QEV_LOG_ERROR(L"Error: Dialog contains no communications error text control.");
    }
    if (!PageItem(IDC_COMM_RETRY_LINK)) {
        QEV_LOG_ERROR(L"Error: Dialog contains no retry communications control.");
    }

    (void)m_titleBar.CreatePageBand(this, IDC_PAGE_TITLE_BAR, m_caption);

    if (m_warningIcon.GetSafeHwnd()) {
        m_warningIcon.SetIcon(::LoadIconW(nullptr, IDI_WARNING));
    }
    if (const HWND placeholder = PageItem(IDC_PAGE_BACKGROUND)) {
        ::ShowWindow(placeholder, SW_HIDE);
        RECT rect = {};
        if (ItemRect(m_hWnd, placeholder, &rect)) {
            m_backgroundRects.push_back(rect);
        }
    }
    if (m_bannerColorText.GetSafeHwnd()) {
        m_bannerColorText.m_crText = kBannerTextColor;
        m_bannerColorText.RedrawWindow();
    }
    m_sampleTextWidth = TextWidthIn(m_commErrorText.GetSafeHwnd(), kSampleErrorLine);
    ShowOfflineNotice();
    return result;
}

void CPVPageVelquorBase::ShowBannerItem(UINT id, bool show) {
    if (const HWND item = PageItem(id)) {
        ::ShowWindow(item, show ? SW_SHOW : SW_HIDE);
    }
}

void CPVPageVelquorBase::ShowOfflineNotice() {
    ShowBannerItem(IDC_FAULT_STATUS_LINK, false);
    ShowBannerItem(IDC_COMM_ERROR_TEXT, false);
    ShowBannerItem(IDC_COMM_RETRY_LINK, false);
    ShowBannerItem(IDC_BANNER_OFFLINE_TEXT, true);
    ShowBannerItem(IDC_BANNER_WARNING_ICON, true);
    LayoutBannerItems(false);
}

void CPVPageVelquorBase::UpdateCommunicationsBanner(HRESULT result, const wchar_t* text) {
    if (!HasLiveWindow()) {
        return;
    }
    if (!IsCachedModeOnline()) {
        ShowOfflineNotice();
        return;
    }
    if (FAILED(result)) {
        // A failure without words of its own still says that the device was not reached.
        CString message(text ? text : L"");
        if (message.IsEmpty()) {
            (void)message.LoadString(IDS_COMM_ERROR_NO_TEXT);
        }
        ShowBannerItem(IDC_FAULT_STATUS_LINK, false);
        SetCommunicationsErrorText(message);
        ShowBannerItem(IDC_COMM_RETRY_LINK, true);
        ShowBannerItem(IDC_BANNER_OFFLINE_TEXT, false);
        ShowBannerItem(IDC_BANNER_WARNING_ICON, true);
        LayoutBannerItems(false);
        return;
    }
    CString deviceMessage;
    if (m_spVelquorParamAdapter && m_spVelquorParamAdapter->GetDeviceStatusMessage(&deviceMessage)) {
        ShowBannerItem(IDC_FAULT_STATUS_LINK, true);
        SetCommunicationsErrorText(deviceMessage);
        ShowBannerItem(IDC_COMM_RETRY_LINK, false);
        ShowBannerItem(IDC_BANNER_OFFLINE_TEXT, false);
        ShowBannerItem(IDC_BANNER_WARNING_ICON, true);
        LayoutBannerItems(false);
        return;
    }
    ShowBannerItem(IDC_FAULT_STATUS_LINK, false);
    ShowBannerItem(IDC_COMM_ERROR_TEXT, false);
    ShowBannerItem(IDC_COMM_RETRY_LINK, false);
    ShowBannerItem(IDC_BANNER_OFFLINE_TEXT, false);
    ShowBannerItem(IDC_BANNER_WARNING_ICON, false);
    LayoutBannerItems(true);
}

void CPVPageVelquorBase::SetCommunicationsErrorText(const wchar_t* text) {
    const HWND errorText = m_commErrorText.GetSafeHwnd();
    if (!text || !errorText) {
        return;
    }
    if (TextWidthIn(errorText, text) > m_sampleTextWidth) {
        m_commErrorText.ModifyStyle(SS_CENTERIMAGE, 0);
    } else {
        m_commErrorText.ModifyStyle(0, SS_CENTERIMAGE);
    }
    m_commErrorText.SetWindowText(text);
    m_commErrorText.ShowWindow(SW_SHOW);
}

void CPVPageVelquorBase::LayoutBannerItems(bool bannerHidden) {
    RECT shown = {};
    RECT hidden = {};
    RECT moving = {};
    RECT line = {};
    const HWND movingText = PageItem(IDC_BANNER_MOVING_TEXT);
    const HWND movingLine = PageItem(IDC_BANNER_MOVING_LINE);
    // Without its anchors or the row that moves, a template keeps its layout as drawn.
    if (!ItemRect(m_hWnd, PageItem(IDC_BANNER_ANCHOR_SHOWN), &shown) ||
        !ItemRect(m_hWnd, PageItem(IDC_BANNER_ANCHOR_HIDDEN), &hidden) ||
        !ItemRect(m_hWnd, movingText, &moving)) {
        return;
    }
    const bool hasLine = ItemRect(m_hWnd, movingLine, &line);
    const int delta = (bannerHidden ? hidden.top : shown.top) - moving.top;
    if (delta != 0) {
        ::MoveWindow(movingText, moving.left, moving.top + delta, moving.right - moving.left,
                     moving.bottom - moving.top, TRUE);
        ::OffsetRect(&moving, 0, delta);
        if (hasLine) {
            ::MoveWindow(movingLine, line.left, line.top + delta, line.right - line.left,
                         line.bottom - line.top, TRUE);
            ::OffsetRect(&line, 0, delta);
        }
    }
    const RECT area = {moving.left, moving.top, hasLine ? line.right : moving.right, moving.bottom};
    ::RedrawWindow(m_hWnd, &area, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}
