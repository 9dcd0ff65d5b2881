/*
 * Keeps the texts and pictures of status statics in step with the codes set on them. The setters
 * store a code and at most invalidate the static's area of the page; the bitmap is drawn later,
 * when DrawStatusIndicator loads it by the code held at that moment. Both steps get the area from
 * ItemRectOnPage, so what is invalidated is also where the picture lands.
 */
#include "CustomPages/pages/status/StatusIndicator.h"

#include "platform/classlib/DataExchange.h"
#include "platform/classlib/Dc.h"
#include "platform/classlib/GdiObject.h"
#include "pvconfigcomponents/drawing/TransparentBitmap.h"

namespace {

// Up to this many characters a static keeps one line, centred vertically.
constexpr int kOneLineTextLength = 20;
constexpr wchar_t kNoDataText[] = L"??";

// The window rectangle of a page item in the page's client coordinates.
RECT ItemRectOnPage(const CWnd& item, const CWnd& page) {
    // MapWindowPoints takes the rectangle as two points, and its null source window means screen
    // coordinates, which is what GetWindowRect delivers.
    RECT rect = {};
    ::GetWindowRect(item.GetSafeHwnd(), &rect);
    ::MapWindowPoints(nullptr, page.GetSafeHwnd(), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

} // namespace

void StatusIndicator::BindGroup(CDataExchange* dx, UINT textId, UINT pictureId, UINT text2Id) {
    controlId = static_cast<WORD>(pictureId);
    DDX_Control(dx, static_cast<int>(textId), first);
    DDX_Control(dx, static_cast<int>(pictureId), indicator);
    DDX_Control(dx, static_cast<int>(text2Id), third);
}

// Binds by controlId without setting it, so the row's dialog id must be stored there first.
void StatusIndicator::BindRow(CDataExchange* dx) {
    DDX_Control(dx, controlId, indicator);
}

void UpdateStaticText(CWnd& control, const CString& text) {
    if (!control.GetSafeHwnd()) {
        return;
    }
    CString current;
    control.GetWindowText(current);
    if (current == text) {
        return;
    }
    // In a text static SS_CENTERIMAGE also prevents wrapping: 20 characters keep it, 21 lose it.
    // The style changes before the text, so the new text is painted with the right one.
    if (text.GetLength() > kOneLineTextLength) {
        control.ModifyStyle(SS_CENTERIMAGE, 0);
    } else {
        control.ModifyStyle(0, SS_CENTERIMAGE);
    }
    control.SetWindowText(text);
}

void InvalidateIndicator(const StatusIndicator& indicator, CWnd& page) {
    if (!indicator.indicator.GetSafeHwnd() || !page.GetSafeHwnd()) {
        return;
    }
    const RECT area = ItemRectOnPage(indicator.indicator, page);
    // TRUE erases the background first; otherwise the old picture would show through the new one's
    // transparent pixels.
    page.InvalidateRect(&area, TRUE);
}

void SetIndicatorCode(StatusIndicator& indicator, WORD code, CWnd& page) {
    if (code == kIndicatorRunNoData) {
        UpdateStaticText(indicator.first, kNoDataText);
    }
    indicator.code = code;
    InvalidateIndicator(indicator, page);
}

void SetIndicatorState(StatusIndicator& indicator, WORD code, CWnd& page) {
    if (indicator.code == code) {
        return;
    }
    indicator.code = code;
    InvalidateIndicator(indicator, page);
}

bool SetRunStatus(StatusIndicator& group, const RunStatus& status, CWnd& page) {
    // Compared before the assignment below overwrites the old code.
    const bool changed = group.code != status.code;
    group.code = status.code;
    UpdateStaticText(group.first, status.text1);
    UpdateStaticText(group.third, status.text2);
    if (changed) {
        InvalidateIndicator(group, page);
    }
    return changed;
}

void DrawStatusIndicator(CDC& dc, const StatusIndicator& indicator, CWnd& page) {
    if (!indicator.indicator.GetSafeHwnd()) {
        return;
    }
    const int saved = dc.SaveDC();
    const RECT area = ItemRectOnPage(indicator.indicator, page);
    CBitmap picture;
    // A code with no bitmap behind it draws nothing and leaves the page's background.
    if (picture.LoadBitmap(indicator.code)) {
        DrawTransparentBitmap({area.left, area.top}, &dc, picture);
        picture.DeleteObject();
    }
    dc.RestoreDC(saved);
}
