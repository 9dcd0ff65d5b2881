// The speed diagram of the Speed Limits page: a rising ramp from standstill up to the maximum
// frequency, a level top line and a falling ramp back down, between two arrowed axes. Both ramps are
// pairs of cubic Beziers whose curvature follows the S-curve. Everything is in page client pixels.
#pragma once

#include <windows.h>

class CDC;

// The lines share their colours with the labels of the values they stand for.
inline constexpr COLORREF kTopSpeedColor = RGB(4, 4, 255);
inline constexpr COLORREF kAccelRampColor = RGB(0, 175, 0);
inline constexpr COLORREF kDecelRampColor = RGB(255, 0, 0);

// The foot of the vertical axis, where the rising ramp starts.
inline constexpr POINT kSpeedDiagramOrigin = {215, 257};
// The length of the top line between the two ramps.
inline constexpr int kTopSpeedLength = 100;

// Each half of a ramp is width pixels wide and 60 high. Its control points sit a third of the width
// in; the S-curve pushes them out along the time axis and flattens them, so that a ramp leaves and
// reaches the level lines gently.
struct SpeedRampShape {
    int width = 0;
    int third = 0;
    int rise = 0;
    int flattening = 0;
    int shift = 0;
};

// The shape for an S-curve of 0 to 100 %; values outside are taken as the nearer limit.
[[nodiscard]] SpeedRampShape RampShapeFor(long sCurvePercent);

[[nodiscard]] POINT RisingRampEnd(POINT start, const SpeedRampShape& shape);
[[nodiscard]] POINT FallingRampEnd(POINT start, const SpeedRampShape& shape);

// Top-left corners of the captions that the diagram carries along: each ramp's caption centred under
// its ramp, the time caption beyond the arrow of the time axis.
[[nodiscard]] POINT RisingRampCaption(POINT start, POINT end, int captionWidth);
[[nodiscard]] POINT FallingRampCaption(POINT start, POINT end, int captionWidth);
[[nodiscard]] POINT TimeAxisCaption(POINT origin, POINT fallingEnd);

// Each leaves the DC with the pen and brush it found.
void DrawSpeedAxes(CDC& dc, POINT origin, POINT risingEnd, POINT fallingEnd);
void DrawRisingRamp(CDC& dc, POINT start, const SpeedRampShape& shape);
void DrawFallingRamp(CDC& dc, POINT start, const SpeedRampShape& shape);
void DrawTopSpeedLine(CDC& dc, POINT risingEnd, POINT origin);
