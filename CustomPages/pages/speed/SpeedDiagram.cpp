/*
 * Turns an S-curve percentage into ramp geometry and paints the ramps, axes and top line with GDI.
 * RampShapeFor comes first: its shape feeds the two ramp end functions, whose points then place
 * the captions, the axes and the top line. No state is kept between calls. Since y grows
 * downwards, a rising ramp subtracts from y. Each drawing function selects its own pen, and the
 * dash helpers use whichever pen is selected at the time.
 */
#include "CustomPages/pages/speed/SpeedDiagram.h"

#include "platform/classlib/Dc.h"
#include "platform/classlib/GdiObject.h"
#include "platform/classlib/owners/SelectObject.h"

#include <algorithm>

namespace {

constexpr long kMaxSCurvePercent = 100;
// Half a ramp: its narrowest width, what a full S-curve adds to it, and its height.
constexpr int kMinHalfWidth = 37;
constexpr double kSCurveHalfWidth = 37.5;
constexpr float kHalfHeight = 60.0F;
// Has to stay twice kHalfHeight: the control points are worked out from the 60, the middle and end
// points from this height.
constexpr int kRampHeight = 120;
constexpr int kLineWidth = 2;
// Dashes of 9 pixels, one every 14.
constexpr int kDashLength = 9;
constexpr int kDashPitch = 14;
// The ticks under the time axis, and the captions below them.
constexpr int kTickTop = 4;
constexpr int kTickBottom = 15;
constexpr int kCaptionGap = 20;
// The arrows: how far the vertical axis reaches above the top line and the time axis beyond the
// falling ramp, and the size of their heads.
constexpr int kAxisAboveTop = 20;
constexpr int kAxisBeyondEnd = 10;
constexpr int kTimeCaptionGap = 25;
constexpr int kTimeCaptionRise = 10;
// The zero and top-speed marks left of the vertical axis.
constexpr int kAxisMarkLength = 14;

// The last dash is cut at bottom. Along a ramp of 120 pixels the dashes start at 0, 14 and so on
// up to 112, and that last one ends at 120 instead of 121.
void DrawDashedVerticalLine(CDC& dc, int x, int top, int bottom) {
    for (int y = top; y < bottom; y += kDashPitch) {
        dc.MoveTo(x, y);
        dc.LineTo(x, std::min(y + kDashLength, bottom));
    }
}

void DrawDashedHorizontalLine(CDC& dc, int y, int left, int right) {
    for (int x = left; x < right; x += kDashPitch) {
        dc.MoveTo(x, y);
        dc.LineTo(std::min(x + kDashLength, right), y);
    }
}

// The 11 pixels between the two offsets hold a single dash, from y + 4 to y + 13, because the next
// would start at y + 18. The ticks take the colour of the ramp being drawn.
void DrawTicks(CDC& dc, int y, int firstX, int secondX) {
    DrawDashedVerticalLine(dc, firstX, y + kTickTop, y + kTickBottom);
    DrawDashedVerticalLine(dc, secondX, y + kTickTop, y + kTickBottom);
}

} // namespace

// The casts cut fractions off. At 0 % the width is 37, third 12 and rise 19, with no flattening or
// shift, so the ramp is almost straight. At 50 % the fields are 55, 18, 19, 9 and 4; at 100 % they
// are 74, 24, 19, 19 and 12.
SpeedRampShape RampShapeFor(long sCurvePercent) {
    const long percent = std::clamp(sCurvePercent, 0L, kMaxSCurvePercent);
    const float fraction = static_cast<float>(percent) / static_cast<float>(kMaxSCurvePercent);
    SpeedRampShape shape;
    shape.width = kMinHalfWidth + static_cast<int>(kSCurveHalfWidth * fraction);
    shape.third = shape.width / 3;
    const float slope = kHalfHeight / static_cast<float>(shape.width);
    shape.rise = static_cast<int>(static_cast<float>(shape.third) * slope);
    shape.flattening = static_cast<int>(static_cast<float>(shape.rise) * fraction);
    shape.shift = static_cast<int>(0.5 * fraction * shape.third);
    return shape;
}

POINT RisingRampEnd(POINT start, const SpeedRampShape& shape) {
    return {start.x + 2 * shape.width, start.y - kRampHeight};
}

POINT FallingRampEnd(POINT start, const SpeedRampShape& shape) {
    return {start.x + 2 * shape.width, start.y + kRampHeight};
}

POINT RisingRampCaption(POINT start, POINT end, int captionWidth) {
    return {start.x + (end.x - start.x) / 2 - captionWidth / 2, start.y + kCaptionGap};
}

POINT FallingRampCaption(POINT start, POINT end, int captionWidth) {
    return {start.x + (end.x - start.x) / 2 - captionWidth / 2, end.y + kCaptionGap};
}

POINT TimeAxisCaption(POINT origin, POINT fallingEnd) {
    return {fallingEnd.x + kTimeCaptionGap, origin.y - kTimeCaptionRise};
}

// The shaft of the time axis lies at origin.y but its head at fallingEnd.y, so the falling ramp
// must end level with the origin. It does if it starts at the height of risingEnd.
void DrawSpeedAxes(CDC& dc, POINT origin, POINT risingEnd, POINT fallingEnd) {
    const int top = risingEnd.y - kAxisAboveTop;
    const int right = fallingEnd.x + kAxisBeyondEnd;
    {
        CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
        CBrush brush(RGB(0, 0, 0));
        const CSelectObject selectedPen(dc, pen);
        const CSelectObject selectedBrush(dc, brush);
        // The heads reach 5 pixels past the ends of the axes.
        const POINT up[] = {
            {origin.x, top - 5}, {origin.x - 5, top + 5}, {origin.x + 6, top + 5}, {origin.x, top - 5}};
        dc.Polygon(up, 4);
        const int y = fallingEnd.y;
        const POINT ahead[] = {{right + 5, y}, {right - 5, y - 4}, {right - 5, y + 6}, {right + 5, y + 1}};
        dc.Polygon(ahead, 4);
    }
    CPen axis(PS_SOLID, kLineWidth, RGB(0, 0, 0));
    const CSelectObject selected(dc, axis);
    dc.MoveTo(origin);
    dc.LineTo(origin.x, top);
    dc.MoveTo(origin);
    dc.LineTo(right, origin.y);
}

void DrawRisingRamp(CDC& dc, POINT start, const SpeedRampShape& shape) {
    const POINT middle = {start.x + shape.width, start.y - kRampHeight / 2};
    const POINT end = RisingRampEnd(start, shape);
    const int w3 = shape.third;
    const int d = shape.shift;
    const int h1 = shape.rise;
    const int h2 = shape.flattening;
    // Seven points make two cubic curves that share middle. The control points on either side of
    // middle mirror each other through it, so the halves join without a kink. At 100 % rise equals
    // flattening, which puts the first control point level with start.
    const POINT curve[] = {
        start,  {start.x + w3 + d, start.y - h1 + h2},     {start.x + 2 * w3 + d, start.y - 2 * h1 + h2},
        middle, {end.x - 2 * w3 - d, end.y + 2 * h1 - h2}, {end.x - w3 - d, end.y + h1 - h2},
        end,
    };
    CPen pen(PS_SOLID, kLineWidth, kAccelRampColor);
    const CSelectObject selected(dc, pen);
    ::PolyBezier(dc, curve, static_cast<DWORD>(std::size(curve)));
    DrawDashedVerticalLine(dc, end.x, start.y - kRampHeight, start.y);
    DrawTicks(dc, start.y, start.x, end.x);
}

void DrawFallingRamp(CDC& dc, POINT start, const SpeedRampShape& shape) {
    const POINT middle = {start.x + shape.width, start.y + kRampHeight / 2};
    const POINT end = FallingRampEnd(start, shape);
    const int w3 = shape.third;
    const int d = shape.shift;
    const int h1 = shape.rise;
    const int h2 = shape.flattening;
    const POINT curve[] = {
        start,  {start.x + w3 + d, start.y + h1 - h2},     {start.x + 2 * w3 + d, start.y + 2 * h1 - h2},
        middle, {end.x - 2 * w3 - d, end.y - 2 * h1 + h2}, {end.x - w3 - d, end.y - h1 + h2},
        end,
    };
    CPen pen(PS_SOLID, kLineWidth, kDecelRampColor);
    const CSelectObject selected(dc, pen);
    ::PolyBezier(dc, curve, static_cast<DWORD>(std::size(curve)));
    DrawDashedVerticalLine(dc, start.x, start.y, start.y + kRampHeight);
    DrawTicks(dc, end.y, start.x, end.x);
}

void DrawTopSpeedLine(CDC& dc, POINT risingEnd, POINT origin) {
    {
        CPen pen(PS_SOLID, kLineWidth, kTopSpeedColor);
        const CSelectObject selected(dc, pen);
        // The mark is exactly one dash pitch long, so the dashes that continue from the axis keep
        // the same rhythm.
        DrawDashedHorizontalLine(dc, risingEnd.y, origin.x - kAxisMarkLength, origin.x);
        DrawDashedHorizontalLine(dc, risingEnd.y, origin.x, risingEnd.x);
        dc.MoveTo(risingEnd);
        dc.LineTo(risingEnd.x + kTopSpeedLength, risingEnd.y);
    }
    CPen zero(PS_SOLID, kLineWidth, RGB(0, 0, 0));
    const CSelectObject selected(dc, zero);
    DrawDashedHorizontalLine(dc, origin.y, origin.x - kAxisMarkLength, origin.x);
}
