// The T65 Starting page: start source and automatic restarts, and the starting profile, either a
// preset or the custom one of start boost, knee voltage and knee frequency. The page draws the profile
// as a graph; the custom profile's three points can be dragged there, which edits their spins.
#pragma once

#include "CustomPages/base/PVPageVelquorBase.h"
#include "CustomPages/pages/ConfigControls.h"
#include "CustomPages/pages/starting/StartingProfileGraph.h"
#include "device/config/TPVCtrlEnabledWhileVoltsPerHertz.h"
#include "platform/classlib/Controls.h"
#include "pvconfigcomponents/labels/ColorCtrl.h"
#include "pvconfigcomponents/labels/FontCtrl.h"

class CPVPageT65Starting final : public CPVPageVelquorBase {
public:
    static constexpr wchar_t kClsidText[] = L"{C2671EA4-BBFF-45E1-926A-19E1F8C174B9}";
    static constexpr wchar_t kPageName[] = L"CPVPageT65Starting Page";
    static constexpr wchar_t kCaption[] = L" Motor Protection && Control - Starting";

    CPVPageT65Starting();
    ~CPVPageT65Starting() override;

    // IPVChild: reads the rated frequency, limits the knee frequency by it and shows the profile.
    HRESULT STDMETHODCALLTYPE OnActivate() override;
    HRESULT STDMETHODCALLTYPE OnDeactivate() override;
    // IPVPropPageEnum: typed profile values are kept within their ranges and redraw the graph.
    HRESULT STDMETHODCALLTYPE CtrlModified(CWnd* control, UINT controlId, VARIANT_BOOL makesDirty) override;

protected:
    HRESULT RefreshData(CPromptInfo* prompt) override;
    void DrawPage(CDC* dc) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnCaptureChanged(CWnd* newCapture) override;
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;

private:
    using CProfileSpin = TPVCtrlEnabledWhileVoltsPerHertz<CPVCtrlIntegerDecimalSpinXNR>;
    using CCaption = CColorCtrl<CFontCtrlEx<CStatic, 0, 0>>;

    // What the graph shows; a refresh that changes it repaints the graph.
    struct CGraphState {
        int selection = CB_ERR;
        StartingProfile profile;
        long ratedFrequency = 0;
        bool active = false;

        bool operator==(const CGraphState&) const = default;
    };

    // A value of the device that the page reads for itself.
    struct CPageValue {
        TComPtr<IPVGetSetValue> value;
        long reading = 0;
    };

    void BindControls();
    void SetLooks();
    void OnSelChangeProfile();
    void UpdateProfileControls();
    // The preset's values in the statics that stand in for the spins.
    void ShowPresetValues();
    [[nodiscard]] CGraphState CurrentGraphState();
    // The profile of the selection: the spins' texts for the custom profile, else the preset's values.
    // Values that cannot be read stay as they are.
    void GetProfilePoints(StartingProfile* profile);
    // Reads the four values in turn, the first failure ends the reads and is answered. A new rated
    // frequency becomes the knee frequency's limit.
    [[nodiscard]] HRESULT ReadPageValues(CPromptInfo* prompt);
    [[nodiscard]] int ProfileSelection() const;
    // The profile is drawn, and can be dragged, while its combo shows a value and may be edited.
    [[nodiscard]] bool IsProfileActive();
    [[nodiscard]] bool CanDragProfile();
    [[nodiscard]] CProfileSpin* SpinOf(ProfilePoint point);
    void UpdateDragCursor(POINT point);
    void EndDrag();
    void ShowItem(UINT id, bool show);
    void SetCaptionColor(COLORREF color);
    void InvalidateAxisStrip();
    void InvalidatePlotArea();
    void InvalidateGraph();

    CFontCtrlEx<CStatic, 0, 0> m_heading;
    CFontCtrlEx<CStatic, 0, 0> m_profileHeading;
    CCaption m_voltsCaption;
    CCaption m_frequencyCaption;
    CPageValue m_maximumFrequency;
    CPageValue m_catchSpinGain;
    CPageValue m_ratedFrequency;
    CPageValue m_ratedVolts;

    CPVCtrlConfigComboBoxXNR m_startSource;
    CPVCtrlConfigIntegerSpinXNR m_restartTries;
    CPVCtrlIntegerDecimalSpinXNR m_restartDelay;
    TPVCtrlEnabledWhileVoltsPerHertz<CPVCtrlConfigComboBoxXNR> m_profile;
    CColorCtrl<CStatic> m_boostLabel;
    CColorCtrl<CStatic> m_presetBoostLabel;
    CProfileSpin m_boost;
    CColorCtrl<CStatic> m_kneeVoltsLabel;
    CColorCtrl<CStatic> m_presetKneeVoltsLabel;
    CProfileSpin m_kneeVolts;
    CColorCtrl<CStatic> m_kneeFrequencyLabel;
    CColorCtrl<CStatic> m_presetKneeFrequencyLabel;
    CProfileSpin m_kneeFrequency;

    // The last profile read; a value that cannot be read keeps its place in the graph.
    StartingProfile m_points;
    // The selection that the spins and the preset statics were last shown for.
    int m_shownSelection = CB_ERR;
    CGraphState m_drawn;
    ProfilePoint m_dragged = ProfilePoint::None;
    LPCWSTR m_cursor = IDC_ARROW;
    COLORREF m_captionColor = kDefaultColor;
};
