/*
 * Binds the speed parameters to a combo and seven spins and draws a speed diagram whose ramps
 * follow the S-curve value. OnInitDialog sets fonts and colors and then binds the controls, and
 * the first activation switches the drawing on. A change to the S-curve invalidates the diagram's
 * area, and DrawPage works out the ramp shape from the spin's current value whenever it runs. It
 * also moves the captions, which are child windows, to fit the ramps it draws.
 */
#include "CustomPages/pages/speed/PVPageT65SpeedLimits.h"

#include "CustomPages/pages/speed/SpeedDiagram.h"
#include "CustomPages/pages/speed/SpeedParameters.h"
#include "device/values/PVGetSetIntegerValue2.h"
#include "platform/classlib/Dc.h"
#include "platform/classlib/ModuleState.h"
#include "platform/logger/QevLog.h"
#include "pvconfigcomponents/server/PropPageClassFactory.h"
#include "pvconfigcomponents/values/PVGetEnumStrings.h"
#include "pvconfigcomponents/values/PVGetSetIntegerValue.h"
#include "pvconfigcomponents/values/PVGetSetValue.h"
#include "resources/resource.h"

#include <new>

namespace {

namespace P = SpeedParameter;

// Speed reference values that this page does not offer: they show as the extra item.
constexpr long kReferenceKeypadKnob = 0;
constexpr long kReferencePresetSpeeds = 4;
// The captions of the two axes: larger than the dialog font, bold and italic.
constexpr LONG kAxisCaptionHeight = 18;

// One spin of the page, in binding order; 0 decimal places marks a whole-number spin.
struct SpeedSpinBinding {
    UINT controlId;
    const wchar_t* member;
    UINT labelTextId;
    int textLimit;
    int decimalPlaces;
};

// A row's decimal places also decide which group of spins BindControls searches for its id. They
// must therefore agree with the control's type: a whole-number spin listed with 1 place would be
// looked for among the decimal spins and stay unbound.
constexpr SpeedSpinBinding kSpins[] = {
    {IDC_SPEED_MAX_FREQ, P::kMaximumFrequency, IDS_MAXIMUM_FREQ, 3, 0},
    {IDC_SPEED_MIN_FREQ, P::kMinimumFrequency, IDS_MINIMUM_FREQ, 5, 1},
    {IDC_SPEED_ACCEL_TIME, P::kAccelTime, IDS_ACCEL_TIME, 5, 1},
    {IDC_SPEED_DECEL_TIME, P::kDecelTime, IDS_DECEL_TIME, 5, 1},
    {IDC_SPEED_S_CURVE, P::kSCurve, IDS_S_CURVE, 3, 0},
    {IDC_SPEED_JOG_FREQ, P::kJogFrequency, IDS_JOG_FREQ, 5, 1},
    {IDC_SPEED_JOG_RAMP, P::kJogRampTime, IDS_JOG_RAMP, 5, 1},
};

// Its constructor runs during static initialization, and no other code here names it.
const TPropPageRegistration<CPVPageT65SpeedLimits> g_registration(CPVPageT65SpeedLimits::kPageName);

void SetLabelColor(CColorCtrl<CStatic>& label, COLORREF color) {
    label.m_crText = color;
    // The color is stored in any case; a label without a window has nothing to repaint yet.
    if (label.GetSafeHwnd()) {
        label.Invalidate(TRUE);
    }
}

// Gives an empty text when the string cannot be loaded.
CString LoadText(UINT id) {
    CString text;
    (void)text.LoadString(id);
    return text;
}

} // namespace

CPVPageT65SpeedLimits::CPVPageT65SpeedLimits()
    : CPVPageVelquorBase(IDD_T65_SPEED_LIMITS, kCaption, kDefaultPeriodSeconds),
      m_speedReference(IDC_SPEED_REFERENCE, IDC_SPEED_REFERENCE_LABEL),
      m_maximumFrequency(IDC_SPEED_MAX_FREQ, IDC_SPEED_MAX_FREQ_SPIN, IDC_SPEED_MAX_FREQ_LABEL),
      m_minimumFrequency(IDC_SPEED_MIN_FREQ, IDC_SPEED_MIN_FREQ_SPIN, IDC_SPEED_MIN_FREQ_LABEL),
      m_accelTime(IDC_SPEED_ACCEL_TIME, IDC_SPEED_ACCEL_TIME_SPIN, IDC_SPEED_ACCEL_TIME_LABEL),
      m_decelTime(IDC_SPEED_DECEL_TIME, IDC_SPEED_DECEL_TIME_SPIN, IDC_SPEED_DECEL_TIME_LABEL),
      m_sCurve(IDC_SPEED_S_CURVE, IDC_SPEED_S_CURVE_SPIN, IDC_SPEED_S_CURVE_LABEL),
      m_jogFrequency(IDC_SPEED_JOG_FREQ, IDC_SPEED_JOG_FREQ_SPIN, IDC_SPEED_JOG_FREQ_LABEL),
      m_jogRampTime(IDC_SPEED_JOG_RAMP, IDC_SPEED_JOG_RAMP_SPIN, IDC_SPEED_JOG_RAMP_LABEL) {
    // The combo comes first and the spins follow in the order of kSpins.
    AddControlsToList({&m_speedReference, &m_maximumFrequency, &m_minimumFrequency, &m_accelTime,
                       &m_decelTime, &m_sCurve, &m_jogFrequency, &m_jogRampTime});
}

CPVPageT65SpeedLimits::~CPVPageT65SpeedLimits() = default;

void CPVPageT65SpeedLimits::DoDataExchange(CDataExchange* dx) {
    CPVPageVelquorBase::DoDataExchange(dx);
    // Ties ids to members. The captions and labels listed here are the ones that get a font, a
    // color or a new position from this code, along with the units and the bound controls.
    const ControlTie ties[] = {
        {IDC_PAGE_HEADING, m_heading},
        {IDC_PAGE_SUBHEADING, m_profileHeading},
        {IDC_SPEED_TIME_CAPTION, m_timeCaption},
        {IDC_SPEED_AXIS_CAPTION, m_axisCaption},
        {IDC_SPEED_MAX_FREQ_LABEL, m_maximumFrequencyLabel},
        {IDC_SPEED_ACCEL_RAMP_CAPTION, m_accelRampCaption},
        {IDC_SPEED_ACCEL_NOTE, m_accelNote},
        {IDC_SPEED_ACCEL_TIME_LABEL, m_accelTimeLabel},
        {IDC_SPEED_DECEL_RAMP_CAPTION, m_decelRampCaption},
        {IDC_SPEED_DECEL_NOTE, m_decelNote},
        {IDC_SPEED_DECEL_TIME_LABEL, m_decelTimeLabel},
        {IDC_SPEED_MAX_FREQ_UNIT, m_maximumFrequencyUnit},
        {IDC_SPEED_MIN_FREQ_LABEL, m_minimumFrequencyLabel},
        {IDC_SPEED_MIN_FREQ_UNIT, m_minimumFrequencyUnit},
        {IDC_SPEED_ACCEL_TIME_UNIT, m_accelTimeUnit},
        {IDC_SPEED_DECEL_TIME_UNIT, m_decelTimeUnit},
        {IDC_SPEED_S_CURVE_LABEL, m_sCurveLabel},
        {IDC_SPEED_S_CURVE_UNIT, m_sCurveUnit},
        {IDC_SPEED_REFERENCE, m_speedReference},
        {IDC_SPEED_MAX_FREQ, m_maximumFrequency},
        {IDC_SPEED_MIN_FREQ, m_minimumFrequency},
        {IDC_SPEED_ACCEL_TIME, m_accelTime},
        {IDC_SPEED_DECEL_TIME, m_decelTime},
        {IDC_SPEED_S_CURVE, m_sCurve},
        {IDC_SPEED_JOG_FREQ, m_jogFrequency},
        {IDC_SPEED_JOG_RAMP, m_jogRampTime},
    };
    ExchangeControls(dx, ties);
}

BOOL CPVPageT65SpeedLimits::OnInitDialog() {
    CModuleStateScope state;
    const BOOL result = CPVPageVelquorBase::OnInitDialog();
    // Follows the base's OnInitDialog, since fonts can be applied only to windows that exist.
    SetLooks();
    BindControls();
    // Disabled while the motor runs, the edit still tells why when the pointer rests on it.
    m_tooltipRelay.push_back(&m_maximumFrequency);
    SetProvidesHelp(TRUE);
    return result;
}

void CPVPageT65SpeedLimits::SetLooks() {
    for (CCaptionStatic* heading : {&m_heading, &m_profileHeading}) {
        heading->m_nSetFlags = kFontBold;
        heading->ApplyFont(TRUE);
    }
    for (CCaptionStatic* caption : {&m_timeCaption, &m_axisCaption}) {
        // Height and flags are just stored; ApplyFont then puts them to use, so it has to come
        // last.
        caption->m_nHeight = kAxisCaptionHeight;
        caption->m_nSetFlags = kFontBold | kFontItalic;
        caption->ApplyFont(TRUE);
    }
    // Each ramp's captions and time label share one color, and the top speed's label has its own.
    SetLabelColor(m_maximumFrequencyLabel, kTopSpeedColor);
    for (CColorStatic* label : {&m_accelRampCaption, &m_accelNote, &m_accelTimeLabel}) {
        SetLabelColor(*label, kAccelRampColor);
    }
    for (CColorStatic* label : {&m_decelRampCaption, &m_decelNote, &m_decelTimeLabel}) {
        SetLabelColor(*label, kDecelRampColor);
    }
}

// Binds the combo, then each row of kSpins to the spin with the same control id, and last gives
// the maximum frequency its running rule.
void CPVPageT65SpeedLimits::BindControls() {
    IPVGetSetAdapter* adapter = GetGetSetAdapter();
    const TComPtr<IPVGetSetValue> reference = MakeValue<CPVGetSetEnum2>(P::kSpeedReference, adapter);
    const TComPtr<IPVGetSetValue> referenceTexts = MakeValue<CPVGetEnumStrings>(P::kSpeedReference, adapter);
    m_speedReference.m_extraItemStringId = IDS_COMBO_OTHER_VALUE;
    // Both exclusions are set before the combo is given its value and its texts.
    m_speedReference.ExcludeValue(kReferenceKeypadKnob);
    m_speedReference.ExcludeValue(kReferencePresetSpeeds);
    (void)m_speedReference.BindValue(reference.Get(), referenceTexts.Get());

    // Split by type, because the two kinds of spin take different values and a different BindValue
    // call.
    CPVCtrlConfigIntegerSpinXNR* const wholeSpins[] = {&m_maximumFrequency, &m_sCurve};
    CPVCtrlIntegerDecimalSpinXNR* const decimalSpins[] = {&m_minimumFrequency, &m_accelTime, &m_decelTime,
                                                          &m_jogFrequency, &m_jogRampTime};
    for (const SpeedSpinBinding& row : kSpins) {
        const CString label = LoadText(row.labelTextId);
        // The S-curve row has 0 places and takes this path; the acceleration time has 1 and goes
        // on to the decimal spins.
        if (row.decimalPlaces == 0) {
            for (CPVCtrlConfigIntegerSpinXNR* spin : wholeSpins) {
                if (spin->GetCtrlId() != row.controlId) {
                    continue;
                }
                // A failed allocation gives a null pointer here and not an exception.
                const TComPtr<IPVGetSetValue> value = TComPtr<IPVGetSetValue>::Attach(
                    new (std::nothrow) CPVGetSetQuenmarkUnsignedInt2(row.member, adapter));
                (void)spin->BindValue(label, value.Get(), row.textLimit);
                spin->m_llStep = 1;
            }
            continue;
        }
        for (CPVCtrlIntegerDecimalSpinXNR* spin : decimalSpins) {
            if (spin->GetCtrlId() != row.controlId) {
                continue;
            }
            // The value gets the same number of places as the spin below, so that a count of 125
            // with 1 place means 12.5 to both.
            const TComPtr<IPVGetSetValue> value = TComPtr<IPVGetSetValue>::Attach(
                new (std::nothrow) CPVGetSetIntFloat(row.member, adapter, row.decimalPlaces));
            (void)spin->BindValue(label, value.Get(), row.textLimit, row.decimalPlaces);
            spin->m_llStep = 1;
        }
    }
    // Only this spin has a running rule on the page; enableWhenOffline keeps it editable when
    // there is no controller to ask.
    m_maximumFrequency.SetParamAdapter(GetParamAdapter(), P::kMaximumFrequency, /*enableWhenOffline=*/true);
}

HRESULT CPVPageT65SpeedLimits::OnActivate() {
    CModuleStateScope state;
    // An activation before initialization is refused, so nothing below runs without a set-up page.
    if (!IsInitialized()) {
        return E_UNEXPECTED;
    }
    try {
        (void)CPVPageVelquorBase::OnActivate();
        // Until this flag is set DrawPage draws nothing. The first activation sets it and repaints
        // at once, so the diagram appears without waiting for another paint; later activations
        // skip the forced redraw.
        if (!m_diagramEnabled) {
            m_diagramEnabled = true;
            if (HasLiveWindow()) {
                RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
            }
        }
        if (IsModuleSpecialStateSet()) {
            if (const HWND advanced = PageItem(IDC_SPEED_ADVANCED)) {
                ::EnableWindow(advanced, FALSE);
            }
        }
    } catch (...) {
        QEV_LOG_ERROR(L"Error: Speed Limits page activation failed.");
    }
    return S_OK;
}

HRESULT CPVPageT65SpeedLimits::CtrlModified(CWnd* control, UINT controlId, VARIANT_BOOL makesDirty) {
    CModuleStateScope state;
    const HRESULT hr = CPVPageVelquorBase::CtrlModified(control, controlId, makesDirty);
    // The S-curve is the one parameter that shapes the drawing, so other changes cause no repaint.
    // Invalidating just the diagram's rectangle leaves the rest of the page alone.
    if (controlId == IDC_SPEED_S_CURVE && HasLiveWindow()) {
        ::InvalidateRect(m_hWnd, &kDiagramRect, TRUE);
    }
    return hr;
}

BOOL CPVPageT65SpeedLimits::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == IDC_SPEED_ADVANCED && HIWORD(wParam) == BN_CLICKED) {
        OnBnClickedAdvanced();
        return TRUE;
    }
    return CPVPageVelquorBase::OnCommand(wParam, lParam);
}

// Reads the control and not the device, so the diagram can follow an edit before it is saved. A
// missing window or a failed read counts as 0, which lets drawing go on.
long CPVPageT65SpeedLimits::TypedSCurve() {
    long value = 0;
    if (!m_sCurve.GetSafeHwnd() || FAILED(m_sCurve.GetValue(&value, nullptr))) {
        return 0;
    }
    return value;
}

// Measures the caption's window, not its text, and gives 0 while there is no window.
int CPVPageT65SpeedLimits::CaptionWidth(CWnd& caption) const {
    if (!caption.GetSafeHwnd()) {
        return 0;
    }
    CRect rect;
    caption.GetWindowRect(&rect);
    return rect.Width();
}

// Moves a caption to a point in the page's client coordinates and keeps its size.
void CPVPageT65SpeedLimits::PlaceCaption(CWnd& caption, POINT topLeft) {
    if (!caption.GetSafeHwnd()) {
        return;
    }
    CRect rect;
    caption.GetWindowRect(&rect);
    // GetWindowRect works in screen coordinates, while topLeft and MoveWindow use the page's
    // client coordinates.
    ScreenToClient(&rect);
    // A caption already in place is left alone, so drawing the same shape again does not cause
    // further moves and repaints.
    if (rect.left == topLeft.x && rect.top == topLeft.y) {
        return;
    }
    caption.MoveWindow(topLeft.x, topLeft.y, rect.Width(), rect.Height(), TRUE);
}

// Draws from left to right, each part starting where the one before ends: the rising ramp, the
// level stretch at top speed, then the falling ramp. The end points are worked out first, because
// the axes and captions depend on them.
void CPVPageT65SpeedLimits::DrawPage(CDC* dc) {
    if (!m_diagramEnabled || !dc) {
        return;
    }
    // Saved so that the pens, modes and other settings chosen by the drawing calls do not remain
    // in the caller's device context.
    const int saved = dc->SaveDC();
    const SpeedRampShape shape = RampShapeFor(TypedSCurve());
    const POINT origin = kSpeedDiagramOrigin;
    const POINT risingEnd = RisingRampEnd(origin, shape);
    PlaceCaption(m_accelRampCaption, RisingRampCaption(origin, risingEnd, CaptionWidth(m_accelRampCaption)));
    // The level stretch has a fixed length, so a ramp that ends further right moves the falling
    // ramp by the same amount.
    const POINT fallingStart = {risingEnd.x + kTopSpeedLength, risingEnd.y};
    const POINT fallingEnd = FallingRampEnd(fallingStart, shape);
    PlaceCaption(m_decelRampCaption,
                 FallingRampCaption(fallingStart, fallingEnd, CaptionWidth(m_decelRampCaption)));
    // The axes come before the ramps, so that the ramps are painted over them where they meet.
    DrawSpeedAxes(*dc, origin, risingEnd, fallingEnd);
    PlaceCaption(m_timeCaption, TimeAxisCaption(origin, fallingEnd));
    DrawRisingRamp(*dc, origin, shape);
    DrawFallingRamp(*dc, fallingStart, shape);
    DrawTopSpeedLine(*dc, risingEnd, origin);
    // Restores exactly the state saved above, even if a drawing call left further saved states
    // behind.
    dc->RestoreDC(saved);
}

void CPVPageT65SpeedLimits::OnBnClickedAdvanced() {
    OpenAdvancedDialog();
}
