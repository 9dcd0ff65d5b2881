#include "CustomPages/pages/status/StaticCounter.h"

#include "platform/classlib/owners/SelectObject.h"

#include <algorithm>
#include <cmath>

namespace {

// Segment bits of a glyph.
constexpr unsigned kTop = 0x80;
constexpr unsigned kUpperRight = 0x40;
constexpr unsigned kLowerRight = 0x20;
constexpr unsigned kBottom = 0x10;
constexpr unsigned kLowerLeft = 0x08;
constexpr unsigned kUpperLeft = 0x04;
constexpr unsigned kMiddle = 0x02;
// Glyphs that are not made of segments, and every segment at once for the unlit pass.
constexpr unsigned kDecimalPoint = 256;
constexpr unsigned kColon = 257;
constexpr unsigned kQuestionMark = 258;
constexpr unsigned kAllSegments = 999;
constexpr unsigned kNoGlyph = 0;

constexpr unsigned kDigitGlyphs[] = {0xFC, 0x60, 0xDA, 0xF2, 0x66, 0xB6, 0xBE, 0xE0, 0xFE, 0xF6};

// Stroke sizes as fractions of the glyph height.
constexpr double kMarginPerHeight = 0.06;
constexpr double kSegmentPerHeight = 0.35;
constexpr int kMostPaddingBlanks = 40;

// A click steps the value by one, or by a hundredth in float mode; a drag moves it by its pixels, or
// by a hundredth of them with the right button.
constexpr float kFloatStep = 0.01F;
constexpr float kIntegerStep = 1.0F;
constexpr float kRightDragDivisor = 100.0F;

unsigned GlyphOf(wchar_t ch) {
    if (ch >= L'0' && ch <= L'9') {
        return kDigitGlyphs[ch - L'0'];
    }
    switch (ch) {
    case L'-':
        return kMiddle;
    case L'.':
        return kDecimalPoint;
    case L':':
        return kColon;
    case L'?':
        return kQuestionMark;
    default:
        return kNoGlyph;
    }
}

// A size as a fraction of the height, never below one pixel.
int StrokeSize(double fraction, int height) {
    const double size = fraction * height;
    return size < 1.0 ? 1 : static_cast<int>(size);
}

void Stroke(CDC& dc, int x1, int y1, int x2, int y2) {
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}

} // namespace

CStaticCounter::CStaticCounter() = default;

void CStaticCounter::SetDisplayText(const CString& text) {
    m_text = text;
    Redraw();
}

void CStaticCounter::Redraw() {
    if (!GetSafeHwnd()) {
        return;
    }
    // The window keeps the text too, for whoever reads the screen by its windows' texts.
    CString shown;
    GetWindowText(shown);
    if (shown != m_text) {
        SetWindowText(m_text);
    }
    InvalidateRect(nullptr, FALSE);
}

BOOL CStaticCounter::OnEraseBkgnd(CDC*) {
    // The paint covers the whole control.
    return TRUE;
}

void CStaticCounter::SetColours(COLORREF lit, COLORREF background) {
    m_litColour = lit;
    m_backgroundColour = background;
    Redraw();
}

void CStaticCounter::SetUnlitColour(COLORREF colour) {
    m_explicitUnlitColour = true;
    m_unlitColour = colour;
    Redraw();
}

void CStaticCounter::SetRange(float minimum, float maximum) {
    m_minimum = minimum;
    m_maximum = maximum;
}

void CStaticCounter::DisplayInt(int value, const CString& format) {
    m_floatMode = false;
    m_text.Format(format, value);
    Redraw();
}

void CStaticCounter::DisplayFloat(float value, const CString& format) {
    m_floatMode = true;
    m_text.Format(format, static_cast<double>(value));
    Redraw();
}

COLORREF CStaticCounter::UnlitColour() const {
    if (m_explicitUnlitColour) {
        return m_unlitColour;
    }
    return RGB(GetRValue(m_litColour) / 3, GetGValue(m_litColour) / 3, GetBValue(m_litColour) / 3);
}

void CStaticCounter::WorkOutGeometry() {
    int height = m_clientRect.bottom;
    if (m_bottomBar) {
        height = height + 2 - m_barHeight;
    }
    m_margin = StrokeSize(kMarginPerHeight, height);
    m_segmentLength = StrokeSize(kSegmentPerHeight, height);
    m_penWidth = m_margin + 1;
    m_geometryReady = true;
}

void CStaticCounter::OnPaint() {
    GetClientRect(&m_clientRect);
    CPaintDC paint(this);
    CStaticDC dc(&paint, m_clientRect);
    dc.FillSolidRect(&m_clientRect, m_backgroundColour);
    if (!m_geometryReady) {
        WorkOutGeometry();
    }
    CString shown = m_text;
    if (m_digitCount > 0 && shown.GetLength() < m_digitCount) {
        const int blanks = std::min(m_digitCount - shown.GetLength(), kMostPaddingBlanks);
        shown = CString(L' ', blanks) + shown;
    }
    const int L = m_segmentLength;
    const int m = m_margin;
    int x = 0;
    for (int i = 0; i < shown.GetLength(); ++i) {
        const wchar_t ch = shown[i];
        if (i > 0) {
            x += ch == L':' ? L + m : shown[i - 1] == L':' ? L + 1 : L + 4 * m;
        }
        DrawCharacter(dc, x, ch);
    }
    if (m_bottomBar) {
        const CRect bar(m_clientRect.left, m_clientRect.bottom - m_barHeight,
                        m_clientRect.left + m_clientRect.right, m_clientRect.bottom);
        dc.FillSolidRect(&bar, ::GetSysColor(COLOR_BTNFACE));
        dc.Draw3dRect(&bar, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
    }
}

void CStaticCounter::DrawCharacter(CDC& dc, int x, wchar_t ch) {
    if (m_drawUnlitSegments && ch != L':') {
        DrawGlyph(dc, x, kAllSegments, UnlitColour());
    }
    DrawGlyph(dc, x, GlyphOf(ch), m_litColour);
}

void CStaticCounter::DrawGlyph(CDC& dc, int x, unsigned code, COLORREF colour) {
    if (code == kNoGlyph) {
        return;
    }
    CPen pen(PS_SOLID, m_penWidth, colour);
    const CSelectObject selected(dc.GetSafeHdc(), pen.GetSafeHandle());
    const int L = m_segmentLength;
    const int m = m_margin;
    if (code == kDecimalPoint) {
        Stroke(dc, x + 2 * m, 2 * L + 4 * m, x + L / 2, 2 * L + 4 * m);
        return;
    }
    if (code == kColon) {
        Stroke(dc, x + 4 * m, L, x + L / 2 + 2 * m, L);
        Stroke(dc, x + 4 * m, 2 * L + m, x + L / 2 + 2 * m, 2 * L + m);
        return;
    }
    if (code == kQuestionMark) {
        const int a = static_cast<int>(0.33 * L);
        const int b = static_cast<int>(0.5 * L);
        const int c = static_cast<int>(1.5 * L);
        Stroke(dc, x + 2 * m, m, x + L, m);
        Stroke(dc, x + L + m, 2 * m, x + L + m, L + 2 * m);
        Stroke(dc, x + L, L + 3 * m, x + 2 * m + a, L + 3 * m);
        Stroke(dc, x + m, 2 * m, x + m, 2 * m + b);
        Stroke(dc, x + 2 * m + a, L + 3 * m, x + 2 * m + a, 4 * m + c);
        Stroke(dc, x + 3 * m, 2 * L + 5 * m, x + 4 * m, 2 * L + 4 * m);
        return;
    }
    const unsigned segments = code == kAllSegments ? 0xFE : code;
    if ((segments & kTop) != 0) {
        Stroke(dc, x + 2 * m, m, x + L, m);
    }
    if ((segments & kUpperRight) != 0) {
        Stroke(dc, x + L + m, 2 * m, x + L + m, L + 2 * m);
    }
    if ((segments & kLowerRight) != 0) {
        Stroke(dc, x + L + m, L + 4 * m, x + L + m, 2 * L + 4 * m);
    }
    if ((segments & kBottom) != 0) {
        Stroke(dc, x + 2 * m, 2 * L + 5 * m, x + L, 2 * L + 5 * m);
    }
    if ((segments & kLowerLeft) != 0) {
        Stroke(dc, x + m, L + 4 * m, x + m, 2 * L + 4 * m);
    }
    if ((segments & kUpperLeft) != 0) {
        Stroke(dc, x + m, 2 * m, x + m, L + 2 * m);
    }
    if ((segments & kMiddle) != 0) {
        Stroke(dc, x + 2 * m, L + 3 * m, x + L, L + 3 * m);
    }
}

void CStaticCounter::OnLButtonDown(UINT, CPoint point) {
    m_leftButtonDown = true;
    m_lastMouseX = point.x;
    SetCapture();
}

void CStaticCounter::OnRButtonDown(UINT, CPoint point) {
    m_rightButtonDown = true;
    m_lastMouseX = point.x;
    SetCapture();
}

void CStaticCounter::OnMouseMove(UINT, CPoint point) {
    if (!(m_leftButtonDown || m_rightButtonDown) || !m_mouseEditing) {
        return;
    }
    const int delta = point.x - m_lastMouseX;
    m_lastMouseX = point.x;
    m_movement = delta;
    m_value += m_leftButtonDown ? static_cast<float>(delta) : static_cast<float>(delta / kRightDragDivisor);
    ClampAndShow();
}

void CStaticCounter::OnLButtonUp(UINT, CPoint) {
    EndPress(true);
}

void CStaticCounter::OnRButtonUp(UINT, CPoint) {
    EndPress(false);
}

void CStaticCounter::EndPress(bool left) {
    ::ReleaseCapture();
    if (m_movement == 0 && m_mouseEditing) {
        const float step = m_floatMode ? kFloatStep : kIntegerStep;
        m_value += left ? -step : step;
        ClampAndShow();
    }
    (left ? m_leftButtonDown : m_rightButtonDown) = false;
    m_movement = 0;
}

void CStaticCounter::ClampAndShow() {
    if (m_value < m_minimum) {
        m_value = m_minimum;
    }
    if (m_value > m_maximum) {
        m_value = m_maximum;
    }
    if (m_floatMode) {
        DisplayFloat(m_value, L"%.2f");
    } else {
        DisplayInt(static_cast<int>(std::trunc(m_value)), L"%.3d");
    }
}
