// The dialog's frame: the title band, the communications banner with the hint row that moves with
// it, and the module picture.
#include "device/configdialog/PVConfigDialogXNR.h"

#include "device/configdialog/ConfigDialogIds.h"
#include "platform/classlib/Dc.h"
#include "platform/classlib/ModuleState.h"
#include "platform/classlib/owners/SelectObject.h"
#include "platform/logger/QevLog.h"
#include "pvconfigcomponents/drawing/MemDC.h"

#include <algorithm>

namespace {

namespace Ids = ConfigDialogItem;

// The title band, in client pixels.
constexpr int kTitleBarInset = 5;
// The band runs from the inset of 5 down to 25, so it is 20 pixels high whatever the dialog's
// size; its width follows the client area.
constexpr int kTitleBarBottom = 25;
// The offline notice stands where an error does: the hint row follows it at the long banner's place.
constexpr UINT kOfflineAnchor = Ids::kAnchorLongBanner;
// The error text must hold two lines of this width.
constexpr wchar_t kSampleErrorText[] = L"Communications Error Data Line 1.  Communications Error Data Line 1";

// Measures in the font that the window itself reports, since the dialog's own font could give
// another width. Answers 0 without a window or a DC, and the caller's std::max then keeps the
// template's width.
int TextWidthIn(HWND window, const wchar_t* text) {
    const HDC dc = window ? ::GetDC(window) : nullptr;
    if (!dc) {
        return 0;
    }
    SIZE size = {};
    {
        // The inner block ends the font selection before ReleaseDC gives the DC back.
        const CSelectObject font(dc, reinterpret_cast<HGDIOBJ>(::SendMessageW(window, WM_GETFONT, 0, 0)));
        ::GetTextExtentPoint32W(dc, text, static_cast<int>(::wcslen(text)), &size);
    }
    ::ReleaseDC(window, dc);
    return size.cx;
}

// Gives the item's rectangle in the dialog's client coordinates, the ones MoveWindow takes for a
// child. A null item answers false, so callers can pass the result of Item() unchecked.
bool ItemRect(HWND dialog, HWND item, RECT* rect) {
    if (!item || !::GetWindowRect(item, rect)) {
        return false;
    }
    ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(rect), 2);
    return true;
}

// The picture with the colour of its top-left pixel left out.
void DrawTransparentPicture(HDC target, POINT topLeft, HBITMAP picture) {
    // The size comes from the bitmap and serves as both source and target size, so the picture is
    // never stretched.
    BITMAP info = {};
    if (!target || !picture || !::GetObjectW(picture, sizeof info, &info)) {
        return;
    }
    const HDC source = ::CreateCompatibleDC(target);
    if (!source) {
        return;
    }
    {
        const CSelectObject selected(source, picture);
        // Every pixel of this colour is left out, also those inside the picture, so the corner's
        // colour must not occur in the parts that should be seen.
        const COLORREF transparent = ::GetPixel(source, 0, 0);
        ::GdiTransparentBlt(target, topLeft.x, topLeft.y, info.bmWidth, info.bmHeight, source, 0, 0,
                            info.bmWidth, info.bmHeight, transparent);
    }
    ::DeleteDC(source);
}

} // namespace

void CPVConfigDialogXNR::DoDataExchange(CDataExchange* dx) {
    TPeriodicEventControl3<CPVDialog>::DoDataExchange(dx);
    // An item that the template lacks is not bound. Its member keeps a null handle, which
    // OnInitDialog and UpdateBanner test before they use it.
    const auto bind = [this, dx](UINT id, CWnd& member) {
        if (Item(id)) {
            DDX_Control(dx, static_cast<int>(id), member);
        }
    };
    bind(Ids::kWarningIcon, m_warningIcon);
    bind(Ids::kCommErrorText, m_commErrorText);
    bind(Ids::kOfflineText, m_offlineText);
}

BOOL CPVConfigDialogXNR::OnInitDialog() {
    CModuleStateScope state;
    const BOOL result = TPeriodicEventControl3<CPVDialog>::OnInitDialog();
    CRect client;
    GetClientRect(&client);
    const CRect band(kTitleBarInset, kTitleBarInset, client.right - kTitleBarInset, kTitleBarBottom);
    (void)m_titleBar.CreateBand(this, band, Ids::kTitleBar, m_title, kTitleBarEdgeColor);
    if (const HWND errorText = m_commErrorText.GetSafeHwnd()) {
        RECT rect = {};
        if (ItemRect(m_hWnd, errorText, &rect)) {
            const int wanted = TextWidthIn(errorText, kSampleErrorText);
            const int room = client.right - kTitleBarInset - rect.left;
            // Widens the template's item to fit the sample but never past the band's right end.
            // With client.right 400, rect.left 40, a template width of 200 and a wanted width of
            // 420, room is 355 and the width becomes 355.
            const int width = std::min(std::max<int>(rect.right - rect.left, wanted), room);
            ::MoveWindow(errorText, rect.left, rect.top, width, rect.bottom - rect.top, FALSE);
        }
    }
    // The placeholder only marks a place: it is hidden, and OnPaint draws the picture at its
    // top-left corner.
    if (const HWND placeholder = Item(Ids::kBackground)) {
        ::ShowWindow(placeholder, SW_HIDE);
        RECT rect = {};
        if (ItemRect(m_hWnd, placeholder, &rect)) {
            m_backgroundRects.push_back(rect);
        }
    }
    if (!m_background.GetSafeHandle() && !m_backgroundRects.empty()) {
        (void)m_background.LoadBitmap(IDB_CONFIG_DIALOG_BACKGROUND);
    }
    if (m_warningIcon.GetSafeHwnd()) {
        // A system icon loaded this way is shared, so nothing here destroys it.
        m_warningIcon.SetIcon(::LoadIconW(nullptr, IDI_WARNING));
    }
    ReadTarvelMode();
    return result;
}

void CPVConfigDialogXNR::ShowItem(UINT id, bool show) {
    if (const HWND item = Item(id)) {
        ::ShowWindow(item, show ? SW_SHOW : SW_HIDE);
    }
}

// The mode is weighed before the result: offline, even a failed result shows the offline notice
// and its text is not used. The mode is the one ReadTarvelMode last stored.
void CPVConfigDialogXNR::UpdateBanner(HRESULT result, const CString& text) {
    if (!m_hWnd) {
        return;
    }
    if (!IsOnline()) {
        // The warning icon joins the notice only when a save has failed offline (ShowOfflineBanner).
        ShowItem(Ids::kCommErrorText, false);
        ShowItem(Ids::kOfflineText, true);
        ShowItem(Ids::kWarningIcon, false);
        LayoutBanner(kOfflineAnchor);
        return;
    }
    if (SUCCEEDED(result)) {
        ShowItem(Ids::kCommErrorText, false);
        ShowItem(Ids::kOfflineText, false);
        ShowItem(Ids::kWarningIcon, false);
        LayoutBanner(Ids::kAnchorShortBanner);
        return;
    }
    // A failure may come without words; a general message then fills the line that would stand
    // empty beside the warning icon.
    CString message = text;
    if (message.IsEmpty()) {
        (void)message.LoadString(IDS_CONFIG_DIALOG_NO_ANSWER);
    }
    // The text is set before the item is shown, so an earlier message does not appear first.
    if (m_commErrorText.GetSafeHwnd()) {
        m_commErrorText.SetWindowText(message);
    }
    ShowItem(Ids::kCommErrorText, true);
    ShowItem(Ids::kOfflineText, false);
    ShowItem(Ids::kWarningIcon, true);
    LayoutBanner(Ids::kAnchorLongBanner);
}

// Used by OnOK after a failed save. Unlike the offline case of UpdateBanner, it shows the warning
// icon and makes the hint row visible too.
void CPVConfigDialogXNR::ShowOfflineBanner() {
    if (IsOnline() || !m_hWnd) {
        return;
    }
    ShowItem(Ids::kCommErrorText, false);
    ShowItem(Ids::kMovingText, true);
    ShowItem(Ids::kMovingLine, true);
    ShowItem(Ids::kWarningIcon, true);
    ShowItem(Ids::kOfflineText, true);
    LayoutBanner(kOfflineAnchor);
}

void CPVConfigDialogXNR::LayoutBanner(UINT anchorId) {
    RECT anchor = {};
    RECT moving = {};
    RECT line = {};
    const HWND movingText = Item(Ids::kMovingText);
    const HWND movingLine = Item(Ids::kMovingLine);
    // A template without its anchors or the row keeps its layout as drawn.
    if (!ItemRect(m_hWnd, Item(anchorId), &anchor) || !ItemRect(m_hWnd, movingText, &moving)) {
        return;
    }
    const bool hasLine = ItemRect(m_hWnd, movingLine, &line);
    // The shift is measured from where the row stands now, so a repeated call with the same anchor
    // gives 0 and repaints nothing. With the anchor at 60, the text at 40 and the line at 52,
    // delta is 20: they go to 60 and 72 and keep their distance of 12.
    const int delta = anchor.top - moving.top;
    if (delta == 0) {
        return;
    }
    // Starts from the rectangle read before the move, so the place that the row leaves is
    // repainted as well.
    RECT area = moving;
    ::MoveWindow(movingText, moving.left, moving.top + delta, moving.right - moving.left,
                 moving.bottom - moving.top, TRUE);
    if (hasLine) {
        ::MoveWindow(movingLine, line.left, line.top + delta, line.right - line.left, line.bottom - line.top,
                     TRUE);
        ::UnionRect(&area, &area, &line);
    }
    // Both places of the row are repainted: where it was and where it is.
    RECT moved = area;
    ::OffsetRect(&moved, 0, delta);
    ::UnionRect(&area, &area, &moved);
    ::RedrawWindow(m_hWnd, &area, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void CPVConfigDialogXNR::OnPaint() {
    CPaintDC paint(this);
    // Declared after the paint DC, so it is destroyed first, while that DC still exists.
    CMemDC memory(&paint);
    if (const HBITMAP picture = m_background) {
        for (const RECT& rect : m_backgroundRects) {
            DrawTransparentPicture(memory.GetSafeHdc(), {rect.left, rect.top}, picture);
        }
    }
    // Comes after the pictures and into the same memory DC, so a derived dialog's drawing lies on
    // top of them.
    DrawPage(&memory);
}

void CPVConfigDialogXNR::DrawPage(CDC*) {}
