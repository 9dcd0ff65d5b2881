/*
 * Converts starting profiles between their values and page pixels, and paints them. Hit testing
 * and drawing share the same value-to-pixel conversions, so a point is grabbed where its marker is
 * painted, and a drag runs the conversion backwards. A graph object holds only the rated frequency
 * and the horizontal scale derived from it; the profile comes in with each call, and the page
 * keeps the values and the drag state. Without a scale nothing can be hit and no profile is drawn,
 * but the axes still can be. The presets are worked out separately, from the selection and the
 * rated frequency.
 */
#include "CustomPages/pages/starting/StartingProfileGraph.h"

#include "platform/classlib/Dc.h"
#include "platform/classlib/GdiObject.h"
#include "platform/classlib/owners/SelectObject.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The axes meet at (310, 365); the profile's zero line is one pixel above the time axis.
constexpr int kAxisX = 310;
constexpr int kAxisY = 365;
constexpr int kAxisTop = 175;
constexpr int kAxisRight = 550;
constexpr int kZeroVoltsY = 364;
// One pixel is 0.625 %. The drag's upper limits of 25 % and 50 % lie 40 and 80 pixels above the
// zero line, at y 324 and 284.
constexpr float kPixelsPerPercent = 1.6F;
// The rated point: 100 % near the top, the rated frequency 210 pixels out.
constexpr POINT kRatedPoint = {520, 205};
constexpr double kRatedFrequencyPixels = 210.0;
// A press this close to a point, in both directions, takes hold of it.
constexpr int kHitDistance = 6;
// The knee frequency's marker sits on the time axis.
constexpr int kKneeFrequencyMarkerY = 363;
constexpr int kDashLength = 9;
// Start to start, so a dash of 9 pixels is followed by a gap of 5.
constexpr int kDashPitch = 14;

// Drops the fraction toward zero, so a positive value never lands beyond its exact position.
constexpr int Truncated(double value) {
    return static_cast<int>(value);
}

bool Hits(POINT position, int x, int y) {
    return std::abs(position.x - x) <= kHitDistance && std::abs(position.y - y) <= kHitDistance;
}

void DrawTriangle(CDC& dc, COLORREF color, const POINT (&corners)[3]) {
    CPen pen(PS_SOLID, 1, color);
    CBrush brush(color);
    const CSelectObject selectedPen(dc, pen);
    const CSelectObject selectedBrush(dc, brush);
    dc.Polygon(corners, 3);
}

void DrawMarkerText(CDC& dc, const CFont& font, COLORREF color, int x, int y, const wchar_t* text) {
    const CSelectObject selected(dc, font);
    const COLORREF oldColor = dc.SetTextColor(color);
    // On the DC's background colour, whatever the page's: the label stands out from the guides it covers.
    const int oldMode = dc.SetBkMode(OPAQUE);
    dc.TextOut(x, y, text, static_cast<int>(::wcslen(text)));
    dc.SetBkMode(oldMode);
    dc.SetTextColor(oldColor);
}

} // namespace

bool PresetProfile(int selection, long ratedFrequency, StartingProfile* profile) {
    // Variable-torque presets 1 to 4 start from no boost; constant-torque presets 7 to 14 boost in
    // steps of 2.5 %; 5 and 6 apply no profile at all.
    constexpr float kVariableTorqueKnee[] = {30.0F, 35.0F, 40.0F, 45.0F};
    constexpr int kFirstConstantTorque = 7;
    constexpr int kLastPreset = 14;
    constexpr float kBoostStep = 2.5F;
    constexpr float kConstantTorqueKnee = 50.0F;
    // Keeps the table index below within 0 to 3 as well. The custom selection, 0, is refused here,
    // so its caller has to get the values elsewhere.
    if (!profile || selection < 1 || selection > kLastPreset) {
        return false;
    }
    const float halfRated = 0.5F * static_cast<float>(ratedFrequency);
    // At a rated 60 Hz, selection 2 gives 0 % boost and a knee of 35 % at 30 Hz; selection 7 gives
    // 2.5 % boost and selection 14 gives 20 %, both with a knee of 50 % at 30 Hz.
    if (selection <= 4) {
        *profile = {0.0F, kVariableTorqueKnee[selection - 1], halfRated};
    } else if (selection < kFirstConstantTorque) {
        *profile = {};
    } else {
        *profile = {kBoostStep * static_cast<float>(selection - kFirstConstantTorque + 1),
                    kConstantTorqueKnee, halfRated};
    }
    return true;
}

// At 60 Hz the scale is 3.5 pixels per hertz, which puts a 30 Hz knee at x 415. Zero or less
// stores a scale of 0 instead of dividing by it.
CStartingProfileGraph::CStartingProfileGraph(long ratedFrequency)
    : m_ratedFrequency(ratedFrequency),
      m_pixelsPerHertz(ratedFrequency > 0 ? kRatedFrequencyPixels / static_cast<double>(ratedFrequency)
                                          : 0.0) {}

int CStartingProfileGraph::BoostY(float boost) const {
    return kZeroVoltsY - Truncated(static_cast<double>(kPixelsPerPercent) * boost);
}

int CStartingProfileGraph::KneeY(float kneeVolts) const {
    return kZeroVoltsY - Truncated(static_cast<double>(kPixelsPerPercent) * kneeVolts);
}

int CStartingProfileGraph::KneeX(float kneeFrequency) const {
    return kAxisX + Truncated(m_pixelsPerHertz * kneeFrequency);
}

ProfilePoint CStartingProfileGraph::HitTest(POINT position, const StartingProfile& profile) const {
    if (!HasScale()) {
        return ProfilePoint::None;
    }
    if (Hits(position, kAxisX, BoostY(profile.boost))) {
        return ProfilePoint::Boost;
    }
    const int kneeY = KneeY(profile.kneeVolts);
    // The two voltage markers are a pixel apart horizontally, so their hit areas overlap when the
    // values are close. With both at the same height the boost wins up to x 316, and only x 317
    // still reaches the knee voltage.
    if (Hits(position, kAxisX + 1, kneeY)) {
        return ProfilePoint::KneeVolts;
    }
    if (Hits(position, KneeX(profile.kneeFrequency), kKneeFrequencyMarkerY)) {
        return ProfilePoint::KneeFrequency;
    }
    return ProfilePoint::None;
}

float CStartingProfileGraph::DraggedValue(ProfilePoint point, POINT position) const {
    // Inverse of the vertical conversion: y 300 is 64 pixels up, or 40 %, which the boost then
    // limits to 25 %. Positions below the zero line come out negative and are clamped to 0.
    const float volts = static_cast<float>(kZeroVoltsY - position.y) / kPixelsPerPercent;
    switch (point) {
    case ProfilePoint::Boost:
        return std::clamp(volts, 0.0F, kMaxDraggedBoost);
    case ProfilePoint::KneeVolts:
        return std::clamp(volts, 0.0F, kMaxDraggedKneeVolts);
    case ProfilePoint::KneeFrequency:
        // Must come before the clamp: without a scale the division would be by zero, and a
        // negative rated frequency would put the upper limit below the lower one, which std::clamp
        // does not allow.
        if (!HasScale()) {
            return 0.0F;
        }
        return std::clamp(static_cast<float>((position.x - kAxisX) / m_pixelsPerHertz), 0.0F,
                          MaxKneeFrequency());
    case ProfilePoint::None:
        break;
    }
    return 0.0F;
}

void CStartingProfileGraph::DrawAxes(CDC& dc, bool active) const {
    const COLORREF color = active ? RGB(0, 0, 0) : kInactiveGraphColor;
    {
        CPen pen(PS_SOLID, 1, color);
        CBrush brush(color);
        const CSelectObject selectedPen(dc, pen);
        const CSelectObject selectedBrush(dc, brush);
        const POINT up[] = {{309, kAxisTop}, {304, kAxisTop + 10}, {315, kAxisTop + 10}, {309, kAxisTop}};
        dc.Polygon(up, 4);
        const POINT ahead[] = {{kAxisRight, 364}, {540, 360}, {540, 370}, {kAxisRight, kAxisY}};
        dc.Polygon(ahead, 4);
    }
    // The arrowheads above keep a one-pixel outline in either state; only the axis lines grow
    // thicker when active.
    CPen axis(PS_SOLID, active ? 2 : 1, color);
    const CSelectObject selected(dc, axis);
    const POINT lines[] = {{kAxisX, kAxisTop}, {kAxisX, kAxisY}, {kAxisRight, kAxisY}};
    dc.Polyline(lines, 3);
}

void CStartingProfileGraph::DrawRatedGuides(CDC& dc) const {
    CPen pen(PS_SOLID, 2, RGB(0, 0, 0));
    const CSelectObject selected(dc, pen);
    for (int x = kRatedPoint.x; x > kAxisX; x -= kDashPitch) {
        dc.MoveTo(x, kRatedPoint.y);
        dc.LineTo(std::max(x - kDashLength, kAxisX), kRatedPoint.y);
    }
    for (int y = kRatedPoint.y; y < kAxisY; y += kDashPitch) {
        dc.MoveTo(kRatedPoint.x, y);
        // The last dash starts at y 359 and would run to 368, so it is cut off at the time axis.
        dc.LineTo(kRatedPoint.x, std::min(y + kDashLength, kAxisY));
    }
}

void CStartingProfileGraph::DrawProfile(CDC& dc, const StartingProfile& profile) const {
    // With a scale of 0 every knee frequency would fall on the vertical axis and draw a false
    // curve.
    if (!HasScale()) {
        return;
    }
    const int boostY = BoostY(profile.boost);
    const int kneeX = KneeX(profile.kneeFrequency);
    const int kneeY = KneeY(profile.kneeVolts);
    {
        CPen pen(PS_SOLID, 2, RGB(0, 0, 0));
        const CSelectObject selected(dc, pen);
        const POINT line[] = {{kAxisX, boostY}, {kneeX, kneeY}, kRatedPoint};
        dc.Polyline(line, 3);
    }
    {
        // The knee's voltage, left to the vertical axis, stopping a pixel short of it.
        CPen pen(PS_SOLID, 2, kKneeVoltsColor);
        const CSelectObject selected(dc, pen);
        constexpr int kStop = kAxisX + 1;
        // Starts 5 pixels, one gap, away from the knee. For a knee at x 415 the dashes start at
        // 410, 396 and so on to 312, where the last is shortened to end at 311. A knee on the axis
        // draws none.
        for (int x = kneeX - 5; x > kStop; x -= kDashPitch) {
            dc.MoveTo(x, kneeY);
            dc.LineTo(x < kStop + kDashLength ? kStop : x - kDashLength, kneeY);
        }
    }
    {
        // The knee's frequency, down to the time axis.
        CPen pen(PS_SOLID, 2, kKneeFrequencyColor);
        const CSelectObject selected(dc, pen);
        constexpr int kStop = kKneeFrequencyMarkerY;
        for (int y = kneeY + 5; y < kStop; y += kDashPitch) {
            dc.MoveTo(kneeX, y);
            dc.LineTo(kneeX, y > kStop - kDashLength ? kStop : y + kDashLength);
        }
    }
    CFont font;
    font.CreateFont(13, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, L"Tahoma");
    // The boost's marker points right at the axis and the knee voltage's points left from the
    // other side, so equal values leave both visible.
    DrawTriangle(dc, kBoostColor, {{302, boostY - 6}, {308, boostY}, {302, boostY + 6}});
    DrawMarkerText(dc, font, kBoostColor, 286, boostY - 6, L"SB");
    DrawTriangle(dc, kKneeVoltsColor, {{317, kneeY - 6}, {311, kneeY}, {317, kneeY + 6}});
    // Sits 10 pixels higher against its marker than the boost's label does.
    DrawMarkerText(dc, font, kKneeVoltsColor, 319, kneeY - 16, L"BV");
    DrawTriangle(dc, kKneeFrequencyColor, {{kneeX, 366}, {kneeX - 6, 372}, {kneeX + 6, 372}});
    DrawMarkerText(dc, font, kKneeFrequencyColor, kneeX - 6, 374, L"BF");
}
