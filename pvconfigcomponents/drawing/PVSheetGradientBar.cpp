#include "pvconfigcomponents/drawing/PVSheetGradientBar.h"

#include "platform/logger/QevLog.h"

#include "platform/classlib/Dc.h"
#include "platform/classlib/owners/SelectObject.h"

namespace {

int Channel(COLORREF color, int shift) {
    return static_cast<int>((color >> shift) & 0xFF);
}

} // namespace

CPVSheetGradientBar::CPVSheetGradientBar()
    : m_middleColor(::GetSysColor(COLOR_ACTIVECAPTION)), m_edgeColor(RGB(0, 0, 255)) {}

COLORREF CPVSheetGradientBar::RowColor(int row, int height, int steps, COLORREF edge, COLORREF middle) {
    // The middle row is drawn last, so it wins over an edge row in a band of one or two rows.
    const int half = height / 2;
    if (row == half) {
        return middle;
    }
    if (row == 0 || row == height - 1) {
        return edge;
    }
    const int i = row < half ? row : height - 1 - row;
    auto shade = [&](int shift) {
        const int e = Channel(edge, shift);
        return e + (i * (Channel(middle, shift) - e)) / steps;
    };
    return RGB(shade(0), shade(8), shade(16));
}

LRESULT CPVSheetGradientBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SETTEXT) {
        // The caption is kept apart from the window text and shows at the next paint.
        m_caption = reinterpret_cast<LPCWSTR>(lParam);
        return TRUE;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

BOOL CPVSheetGradientBar::CreateBand(CWnd* parent, const CRect& band, UINT id, const CString& caption,
                                     COLORREF edgeColor) {
    if (!Create(nullptr, caption, WS_CHILD | WS_VISIBLE | WS_BORDER, band, parent, id)) {
        QEV_LOG_ERROR(L"Error: Unable to create the title bar.");
        return FALSE;
    }
    SetMiddleColor(::GetSysColor(COLOR_ACTIVECAPTION));
    SetEdgeColor(edgeColor);
    SetWindowText(caption);
    return TRUE;
}

BOOL CPVSheetGradientBar::CreatePageBand(CWnd* page, UINT id, const CString& caption) {
    constexpr int kRightMargin = 5;
    constexpr int kHeight = 20;
    CRect client;
    page->GetClientRect(&client);
    return CreateBand(page, CRect(0, 0, client.right - kRightMargin, kHeight), id, caption,
                      ::GetSysColor(COLOR_INACTIVECAPTION));
}

void CPVSheetGradientBar::CreateCaptionFont() {
    CWnd* parent = GetParent();
    if (!parent || m_captionFont.GetSafeHandle()) {
        return;
    }
    const HFONT parentFont = reinterpret_cast<HFONT>(parent->SendMessage(WM_GETFONT, 0, 0));
    LOGFONTW logFont = {};
    if (!parentFont || !::GetObjectW(parentFont, sizeof(logFont), &logFont)) {
        return;
    }
    const int points = logFont.lfHeight * 72 / 96;
    logFont.lfWeight = FW_BOLD;
    logFont.lfHeight = -::MulDiv(2 - points, 96, 72);
    m_captionFont.CreateFontIndirect(&logFont);
}

void CPVSheetGradientBar::OnPaint() {
    CPaintDC dc(this);
    CreateCaptionFont();
    const CSelectObject font(dc.GetSafeHdc(), m_captionFont.GetSafeHandle());

    CRect client;
    GetClientRect(&client);
    const int height = client.Height();
    const int width = client.Width();
    const bool palette = ::GetDeviceCaps(dc.GetSafeHdc(), NUMCOLORS) != -1;
    const int steps = palette ? width : height / 2;
    // Each row once, in the order of the shading: edges, the shaded pairs, the middle last.
    auto fillRow = [&](int row) {
        const COLORREF color = RowColor(row, height, steps > 0 ? steps : 1, m_edgeColor, m_middleColor);
        CBrush brush;
        brush.CreateSolidBrush(color);
        const CSelectObject selected(dc.GetSafeHdc(), brush.GetSafeHandle());
        ::PatBlt(dc.GetSafeHdc(), 0, row, width, 1, PATCOPY);
    };
    if (height > 0) {
        fillRow(0);
        fillRow(height - 1);
    }
    for (int i = 1; i <= height / 2 - 1; ++i) {
        fillRow(i);
        fillRow(height - 1 - i);
    }
    if (height > 0) {
        fillRow(height / 2);
    }

    dc.SetTextColor(::GetSysColor(COLOR_CAPTIONTEXT));
    dc.SetBkMode(TRANSPARENT);
    // Captions are written as menu texts ("&&" for one ampersand); a title underlines nothing.
    dc.DrawText(m_caption, &client, DT_VCENTER | DT_EXPANDTABS | DT_HIDEPREFIX);
}
