// The graph of the Starting page: output voltage over frequency, from the start boost (SB) on the
// vertical axis through the knee (BF, BV) to the motor's rated point. The vertical scale is fixed,
// 1.6 pixels per percent of the rated volts; the horizontal one puts the rated frequency 210 pixels
// from the axis. Everything is in page client pixels.
#pragma once

#include <windows.h>

class CDC;

// The three values of a starting profile: boost and knee voltage in % of the rated volts, knee
// frequency in hertz.
struct StartingProfile {
    float boost = 0.0F;
    float kneeVolts = 0.0F;
    float kneeFrequency = 0.0F;

    bool operator==(const StartingProfile&) const = default;
};

// The profile combo's first entry; the others are presets.
inline constexpr int kCustomProfileSelection = 0;

// The profile of a preset (1 to 14); false for any other selection, which leaves the profile alone.
[[nodiscard]] bool PresetProfile(int selection, long ratedFrequency, StartingProfile* profile);

enum class ProfilePoint { None, Boost, KneeVolts, KneeFrequency };

inline constexpr COLORREF kBoostColor = RGB(255, 0, 0);
inline constexpr COLORREF kKneeVoltsColor = RGB(0, 175, 0);
inline constexpr COLORREF kKneeFrequencyColor = RGB(4, 4, 255);
inline constexpr COLORREF kInactiveGraphColor = RGB(192, 192, 192);

// The areas that the page repaints: the strip left of the vertical axis, where the boost's marker
// sits, the plot, and the whole graph with its captions.
inline constexpr RECT kAxisStripRect = {260, 185, 309, 415};
inline constexpr RECT kPlotAreaRect = {312, 185, 630, 363};
inline constexpr RECT kGraphRect = {260, 125, 630, 415};

// The highest values that a drag sets, the limits that the page gives the two spins.
inline constexpr float kMaxDraggedBoost = 25.0F;
inline constexpr float kMaxDraggedKneeVolts = 50.0F;

class CStartingProfileGraph {
public:
    // A rated frequency of 0 or less gives a graph without a horizontal scale: axes only.
    explicit CStartingProfileGraph(long ratedFrequency);

    [[nodiscard]] bool HasScale() const { return m_ratedFrequency > 0; }
    [[nodiscard]] long RatedFrequency() const { return m_ratedFrequency; }
    // The knee frequency may go up to half the rated frequency.
    [[nodiscard]] float MaxKneeFrequency() const { return 0.5F * static_cast<float>(m_ratedFrequency); }

    [[nodiscard]] int BoostY(float boost) const;
    [[nodiscard]] int KneeX(float kneeFrequency) const;
    [[nodiscard]] int KneeY(float kneeVolts) const;

    // The point a press at the position takes hold of; the boost first, then the knee's voltage, then
    // its frequency.
    [[nodiscard]] ProfilePoint HitTest(POINT position, const StartingProfile& profile) const;
    // The value that a drag of the point to the position sets, within the drag's limits.
    [[nodiscard]] float DraggedValue(ProfilePoint point, POINT position) const;

    void DrawAxes(CDC& dc, bool active) const;
    // The two guides to the rated point, drawn while the profile can be shown.
    void DrawRatedGuides(CDC& dc) const;
    void DrawProfile(CDC& dc, const StartingProfile& profile) const;

private:
    long m_ratedFrequency;
    double m_pixelsPerHertz;
};
