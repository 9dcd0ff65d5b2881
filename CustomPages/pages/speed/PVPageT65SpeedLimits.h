// The T65 Speed Limits page: frequency limits, ramp times, S-curve, jog and the speed reference, with
// a speed diagram whose ramps follow the S-curve as it is typed. Its Advanced button opens the Speed
// Control Advanced dialog.
#pragma once

#include "CustomPages/base/PVPageVelquorBase.h"
#include "CustomPages/pages/ConfigControls.h"
#include "device/config/TPVCtrlEnabledWhileVelquorRunning.h"
#include "platform/classlib/Controls.h"
#include "pvconfigcomponents/labels/ColorCtrl.h"
#include "pvconfigcomponents/labels/FontCtrl.h"

class CPVPageT65SpeedLimits final : public CPVPageVelquorBase {
public:
    static constexpr wchar_t kClsidText[] = L"{C1D40431-1BAE-4DB8-9FAD-51A26ECDE5F6}";
    static constexpr wchar_t kPageName[] = L"CPVPageT65SpeedLimits Page";
    static constexpr wchar_t kCaption[] = L" Motor Protection && Control - Speed Control";
    // Where the diagram is drawn: what a change of the S-curve repaints.
    static constexpr RECT kDiagramRect = {115, 120, 725, 370};

    CPVPageT65SpeedLimits();
    ~CPVPageT65SpeedLimits() override;

    // IPVChild: the first activation shows the diagram.
    HRESULT STDMETHODCALLTYPE OnActivate() override;
    // IPVPropPageEnum: an edit of the S-curve redraws the diagram.
    HRESULT STDMETHODCALLTYPE CtrlModified(CWnd* control, UINT controlId, VARIANT_BOOL makesDirty) override;

protected:
    HRESULT RefreshData(CPromptInfo* prompt) override { return RefreshCtrls(prompt); }
    void DrawPage(CDC* dc) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    using CMaximumFrequencySpin = TPVCtrlEnabledWhileVelquorRunning<CPVCtrlConfigIntegerSpinXNR>;
    using CColorStatic = CColorCtrl<CStatic>;
    using CCaptionStatic = CFontCtrlEx<CStatic, 0, 0>;

    void BindControls();
    void SetLooks();
    void OnBnClickedAdvanced();
    // Modal, as the Motor Protection pages open theirs; the page keeps its timer and controls as they are.
    void OpenAdvancedDialog();
    // The S-curve as typed, 0 when the text is no number.
    [[nodiscard]] long TypedSCurve();
    // Moves a caption that the diagram carries along; a caption already in place is left alone.
    void PlaceCaption(CWnd& caption, POINT topLeft);
    [[nodiscard]] int CaptionWidth(CWnd& caption) const;

    CCaptionStatic m_heading;
    CCaptionStatic m_profileHeading;
    CCaptionStatic m_timeCaption;
    CCaptionStatic m_axisCaption;
    CColorStatic m_maximumFrequencyLabel;
    CColorStatic m_accelRampCaption;
    CColorStatic m_accelNote;
    CColorStatic m_accelTimeLabel;
    CColorStatic m_decelRampCaption;
    CColorStatic m_decelNote;
    CColorStatic m_decelTimeLabel;
    CStatic m_maximumFrequencyUnit;
    CStatic m_minimumFrequencyLabel;
    CStatic m_minimumFrequencyUnit;
    CStatic m_accelTimeUnit;
    CStatic m_decelTimeUnit;
    CStatic m_sCurveLabel;
    CStatic m_sCurveUnit;

    CPVCtrlConfigComboBoxXNR m_speedReference;
    CMaximumFrequencySpin m_maximumFrequency;
    CPVCtrlIntegerDecimalSpinXNR m_minimumFrequency;
    CPVCtrlIntegerDecimalSpinXNR m_accelTime;
    CPVCtrlIntegerDecimalSpinXNR m_decelTime;
    CPVCtrlConfigIntegerSpinXNR m_sCurve;
    CPVCtrlIntegerDecimalSpinXNR m_jogFrequency;
    CPVCtrlIntegerDecimalSpinXNR m_jogRampTime;

    // Off until the first activation: before it the page shows no diagram.
    bool m_diagramEnabled = false;
};
