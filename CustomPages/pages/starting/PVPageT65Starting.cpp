/*
 * Lets the user pick a preset or custom starting profile, edit the custom one in three spins, and
 * see it as a graph. Readings from the device are cached in the page values, and the current
 * profile in m_points, which both the preset texts and the graph use. RefreshData reads the
 * device, updates the controls and compares CurrentGraphState with m_drawn, the state recorded by
 * the last paint; only a difference asks for a new paint. A preset is computed from the selection
 * and the rated frequency, while the custom profile is taken from the spins' texts.
 */
#include "CustomPages/pages/starting/PVPageT65Starting.h"

#include "CustomPages/pages/starting/StartingParameters.h"
#include "device/values/PVGetSetIntegerValue2.h"
#include "include/host/ICorrelateMdlExt.h"
#include "include/host/IModule.h"
#include "platform/classlib/Dc.h"
#include "platform/classlib/ModuleState.h"
#include "platform/classlib/owners/Bstr.h"
#include "platform/logger/QevLog.h"
#include "pvconfigcomponents/prompts/PromptInfo.h"
#include "pvconfigcomponents/server/PropPageClassFactory.h"
#include "pvconfigcomponents/values/CnvTextToFloat.h"
#include "pvconfigcomponents/values/PVGetEnumStrings.h"
#include "pvconfigcomponents/values/PVGetSetIntegerValue.h"
#include "pvconfigcomponents/values/PVGetSetValue.h"
#include "resources/resource.h"

#include <algorithm>
#include <new>

namespace {

namespace P = StartingParameter;

constexpr LONG kCaptionHeight = 18;
constexpr int kProfileDecimalPlaces = 1;
// What the page lets be typed into the profile spins; the device's own ranges are checked at Set.
constexpr float kMaxTypedBoost = 25.0F;
constexpr float kMaxTypedKneeVolts = 100.0F;
constexpr float kMaxTypedKneeFrequency = 400.0F;
// The knee voltage goes no higher than 50.0 %, in the device's tenths.
constexpr long kKneeVoltsMaximum = 500;
// The knee frequency's limit in the device's tenths of a hertz: half the rated frequency.
constexpr long kTenthsPerHalfHertz = 5;

const TPropPageRegistration<CPVPageT65Starting> g_registration(CPVPageT65Starting::kPageName);

// The result of the load is dropped, so a failure is not reported to the caller.
CString LoadText(UINT id) {
    CString text;
    (void)text.LoadString(id);
    return text;
}

CString ProfileText(float value) {
    CString text;
    CCnvTextToFloat::GetInstance()->FormatFloat(value, kProfileDecimalPlaces, text);
    return text;
}

} // namespace

CPVPageT65Starting::CPVPageT65Starting()
    : CPVPageVelquorBase(IDD_T65_STARTING, kCaption, kDefaultPeriodSeconds),
      m_startSource(IDC_STARTING_SOURCE, IDC_STARTING_SOURCE_LABEL),
      m_restartTries(IDC_STARTING_RESTART_TRIES, IDC_STARTING_RESTART_TRIES_SPIN,
                     IDC_STARTING_RESTART_TRIES_LABEL),
      m_restartDelay(IDC_STARTING_RESTART_DELAY, IDC_STARTING_RESTART_DELAY_SPIN,
                     IDC_STARTING_RESTART_DELAY_LABEL),
      m_boost(IDC_STARTING_BOOST, IDC_STARTING_BOOST_SPIN, IDC_STARTING_BOOST_LABEL, IDC_STARTING_BOOST_UNIT),
      m_kneeVolts(IDC_STARTING_KNEE_VOLTS, IDC_STARTING_KNEE_VOLTS_SPIN, IDC_STARTING_KNEE_VOLTS_LABEL,
                  IDC_STARTING_KNEE_VOLTS_UNIT),
      m_kneeFrequency(IDC_STARTING_KNEE_FREQ, IDC_STARTING_KNEE_FREQ_SPIN, IDC_STARTING_KNEE_FREQ_LABEL,
                      IDC_STARTING_KNEE_FREQ_UNIT) {
    // A profile spin's label goes with the spin when a preset hides it, but stays readable while the
    // spin is disabled; its unit stays for the preset's value too.
    for (CProfileSpin* spin : {&m_boost, &m_kneeVolts, &m_kneeFrequency}) {
        spin->m_keepLabelEnabled = TRUE;
        spin->m_keepUnitLabelEnabled = TRUE;
        spin->m_keepUnitLabelVisible = TRUE;
    }
    // Of the controls listed here, m_profile is the one that gets no control ids in the
    // initializer list above; DoDataExchange ties it to its window.
    AddControlsToList({&m_startSource, &m_restartTries, &m_restartDelay, &m_profile, &m_boost, &m_kneeVolts,
                       &m_kneeFrequency});
}

CPVPageT65Starting::~CPVPageT65Starting() = default;

// Ties the members to their dialog items. Other methods can run before this has happened, which is
// why they test GetSafeHwnd before they use a control.
void CPVPageT65Starting::DoDataExchange(CDataExchange* dx) {
    CPVPageVelquorBase::DoDataExchange(dx);
    const ControlTie ties[] = {
        {IDC_PAGE_HEADING, m_heading},
        {IDC_STARTING_FREQ_CAPTION, m_frequencyCaption},
        {IDC_STARTING_VOLTS_CAPTION, m_voltsCaption},
        {IDC_STARTING_SOURCE, m_startSource},
        {IDC_STARTING_RESTART_TRIES, m_restartTries},
        {IDC_STARTING_RESTART_DELAY, m_restartDelay},
        {IDC_STARTING_PROFILE_SELECT, m_profile},
        {IDC_STARTING_BOOST_LABEL, m_boostLabel},
        {IDC_STARTING_KNEE_VOLTS_LABEL, m_kneeVoltsLabel},
        {IDC_STARTING_KNEE_FREQ_LABEL, m_kneeFrequencyLabel},
        {IDC_STARTING_PRESET_BOOST_LABEL, m_presetBoostLabel},
        {IDC_STARTING_PRESET_KNEE_VOLTS_LABEL, m_presetKneeVoltsLabel},
        {IDC_STARTING_PRESET_KNEE_FREQ_LABEL, m_presetKneeFrequencyLabel},
        {IDC_STARTING_BOOST, m_boost},
        {IDC_STARTING_KNEE_VOLTS, m_kneeVolts},
        {IDC_STARTING_KNEE_FREQ, m_kneeFrequency},
        {IDC_PAGE_SUBHEADING, m_profileHeading},
    };
    ExchangeControls(dx, ties);
}

BOOL CPVPageT65Starting::OnInitDialog() {
    CModuleStateScope state;
    const BOOL result = CPVPageVelquorBase::OnInitDialog();
    SetLooks();
    BindControls();
    // Disabled in vector control, they still say why when the pointer rests on them.
    for (CWnd* window : std::initializer_list<CWnd*>{&m_profile, &m_boost, &m_kneeVolts, &m_kneeFrequency}) {
        m_tooltipRelay.push_back(window);
    }
    InvalidateGraph();
    SetProvidesHelp(TRUE);
    return result;
}

void CPVPageT65Starting::SetLooks() {
    for (CFontCtrlEx<CStatic, 0, 0>* heading : {&m_heading, &m_profileHeading}) {
        heading->m_nSetFlags = kFontBold;
        heading->ApplyFont(TRUE);
    }
    for (CCaption* caption : {&m_voltsCaption, &m_frequencyCaption}) {
        caption->m_nHeight = kCaptionHeight;
        caption->m_nSetFlags = kFontBold;
        caption->ApplyFont(TRUE);
    }
    // The label beside a spin and the label beside the matching preset value share a colour, so a
    // quantity keeps its colour when UpdateProfileControls swaps one for the other.
    const struct {
        CColorCtrl<CStatic>& label;
        COLORREF color;
    } labels[] = {
        {m_boostLabel, kBoostColor},
        {m_presetBoostLabel, kBoostColor},
        {m_kneeVoltsLabel, kKneeVoltsColor},
        {m_presetKneeVoltsLabel, kKneeVoltsColor},
        {m_kneeFrequencyLabel, kKneeFrequencyColor},
        {m_presetKneeFrequencyLabel, kKneeFrequencyColor},
    };
    for (const auto& entry : labels) {
        entry.label.m_crText = entry.color;
        if (entry.label.GetSafeHwnd()) {
            entry.label.Invalidate(TRUE);
        }
    }
}

void CPVPageT65Starting::BindControls() {
    IPVGetSetAdapter* adapter = GetGetSetAdapter();
    IPVVelquorParamAdapter* paramAdapter = GetParamAdapter();
    const struct {
        CPageValue& page;
        const wchar_t* member;
    } pageValues[] = {
        {m_catchSpinGain, P::kCatchSpinGain},
        {m_maximumFrequency, P::kMaximumFrequency},
        {m_ratedVolts, P::kRatedVolts},
        {m_ratedFrequency, P::kRatedFrequency},
    };
    // These four values have no control on the page. ReadPageValues fetches them, and it fails
    // with E_FAIL as long as one of the value objects is missing.
    for (const auto& entry : pageValues) {
        entry.page.value = MakeValue<CPVGetSetQuenmarkUnsignedInt2>(entry.member, adapter);
    }

    (void)m_startSource.BindValue(MakeValue<CPVGetSetEnum2>(P::kStartSource, adapter).Get(),
                                  MakeValue<CPVGetEnumStrings>(P::kStartSource, adapter).Get());
    (void)m_restartTries.BindValue(LoadText(IDS_RESTART_TRIES),
                                   MakeValue<CPVGetSetQuenmarkUnsignedInt2>(P::kRestartTries, adapter).Get(),
                                   3);
    (void)m_restartDelay.BindValue(
        LoadText(IDS_RESTART_DELAY),
        MakeValue<CPVGetSetIntFloat>(P::kRestartDelay, adapter, kProfileDecimalPlaces).Get(), 3,
        kProfileDecimalPlaces);

    (void)m_profile.BindValue(MakeValue<CPVGetSetEnum2>(P::kProfile, adapter).Get(),
                              MakeValue<CPVGetEnumStrings>(P::kProfile, adapter).Get());
    m_profile.SetParamAdapter(paramAdapter);

    // The text limits fit the longest values that CtrlModified lets stand: 25.0 takes four
    // characters, 100.0 and 400.0 take five.
    const struct {
        CProfileSpin& spin;
        const wchar_t* member;
        UINT labelTextId;
        int textLimit;
        long maximum; // 0: the device's
    } profileSpins[] = {
        {m_boost, P::kStartBoost, IDS_START_BOOST, 4, 0},
        {m_kneeVolts, P::kKneeVolts, IDS_KNEE_VOLTS, 5, kKneeVoltsMaximum},
        {m_kneeFrequency, P::kKneeFrequency, IDS_KNEE_FREQ, 5, 0},
    };
    for (const auto& entry : profileSpins) {
        // The raw pointer is kept so that the maximum can be set before the spin sees the value.
        // Attach then takes over the reference that came with new, and the temporary gives it up
        // at the end of the BindValue statement.
        auto* value = new (std::nothrow) CPVGetSetIntFloat(entry.member, adapter, kProfileDecimalPlaces);
        if (value && entry.maximum != 0) {
            value->SetMaxOverride(entry.maximum);
        }
        (void)entry.spin.BindValue(LoadText(entry.labelTextId), TComPtr<IPVGetSetValue>::Attach(value).Get(),
                                   entry.textLimit, kProfileDecimalPlaces);
        entry.spin.SetParamAdapter(paramAdapter);
    }
    for (CSpinEdit* spin : std::initializer_list<CSpinEdit*>{&m_restartTries, &m_restartDelay, &m_boost,
                                                             &m_kneeVolts, &m_kneeFrequency}) {
        spin->m_llStep = 1;
    }
}

// Gives CB_ERR while the combo box has no window, the same value a combo box reports when nothing
// is selected. Callers compare the result with kCustomProfileSelection and treat anything else as
// a preset.
int CPVPageT65Starting::ProfileSelection() const {
    return m_profile.GetSafeHwnd() ? m_profile.GetCurSel() : CB_ERR;
}

// The window test comes first, so the other two are not asked of a control without a window.
// DrawPage works out the same conditions itself because it needs locked and enabled apart.
bool CPVPageT65Starting::IsProfileActive() {
    return m_profile.GetSafeHwnd() && !m_profile.IsLocked() && m_profile.IsWindowEnabled();
}

// The profile is both input and output: a spin without a window, or with a text that does not
// convert, leaves its field as the caller filled it. If boost was 3.0 and the text is unreadable
// in the middle of an edit, boost stays 3.0 and the graph does not jump.
void CPVPageT65Starting::GetProfilePoints(StartingProfile* profile) {
    const int selection = ProfileSelection();
    if (selection != kCustomProfileSelection) {
        (void)PresetProfile(selection, m_ratedFrequency.reading, profile);
        return;
    }
    // The spins' texts as they stand: the refresh keeps them current, and a drag or an edit in
    // progress is what the graph must follow.
    const struct {
        CProfileSpin& spin;
        float& value;
    } spins[] = {
        {m_boost, profile->boost},
        {m_kneeVolts, profile->kneeVolts},
        {m_kneeFrequency, profile->kneeFrequency},
    };
    for (const auto& entry : spins) {
        float value = 0.0F;
        if (entry.spin.GetSafeHwnd() && SUCCEEDED(entry.spin.GetFloatValue(&value, nullptr))) {
            entry.value = value;
        }
    }
}

// Reads in table order and stops at the first failure, so readings before it are new and those
// after it are old. If the rated volts fail, for example, the rated frequency and the knee
// frequency limit have already been updated.
HRESULT CPVPageT65Starting::ReadPageValues(CPromptInfo* prompt) {
    // The rated frequency and volts report why they failed; the other two fail quietly.
    const struct {
        CPageValue& page;
        bool reportsFailure;
    } reads[] = {
        {m_maximumFrequency, false},
        {m_catchSpinGain, false},
        {m_ratedFrequency, true},
        {m_ratedVolts, true},
    };
    for (const auto& read : reads) {
        if (!read.page.value) {
            return E_FAIL;
        }
        // Read into a local first, so a failed read leaves the cached reading untouched.
        long reading = 0;
        const HRESULT hr = read.page.value->GetValueLong(&reading, read.reportsFailure ? prompt : nullptr);
        if (FAILED(hr)) {
            // Asks the adapter for the error text only if the read itself left the prompt empty,
            // so a more specific message is not overwritten.
            if (read.reportsFailure && prompt && prompt->m_text.IsEmpty() && GetParamAdapter()) {
                (void)GetParamAdapter()->GetLastErrorInfo(prompt);
            }
            return hr;
        }
        read.page.reading = reading;
        if (&read.page == &m_ratedFrequency) {
            // The spin's limit follows the rated frequency on every successful read. A reading of
            // 60 gives 5 * 60 = 300 tenths, or 30.0 Hz.
            m_kneeFrequency.OverrideMaxValue(kTenthsPerHalfHertz * reading);
        }
    }
    return S_OK;
}

void CPVPageT65Starting::ShowItem(UINT id, bool show) {
    const HWND item = PageItem(id);
    // IsWindowVisible may return any nonzero value for true, so it is turned into a bool before
    // the comparison. DrawPage calls this on painting, and an item already in the wanted state is
    // left alone.
    if (item && (::IsWindowVisible(item) != FALSE) != show) {
        ::ShowWindow(item, show ? SW_SHOW : SW_HIDE);
    }
}

// Also brings m_points up to date, which RefreshData relies on when it copies the preset into the
// hidden spins right after this call.
void CPVPageT65Starting::ShowPresetValues() {
    GetProfilePoints(&m_points);
    const struct {
        UINT id;
        float value;
    } statics[] = {
        {IDC_STARTING_PRESET_BOOST, m_points.boost},
        {IDC_STARTING_PRESET_KNEE_VOLTS, m_points.kneeVolts},
        {IDC_STARTING_PRESET_KNEE_FREQ, m_points.kneeFrequency},
    };
    for (const auto& entry : statics) {
        if (const HWND item = PageItem(entry.id)) {
            ::SetWindowTextW(item, ProfileText(entry.value).GetString());
        }
    }
}

// The combo box is refreshed before its selection is read, so the choice between spins and preset
// texts rests on its current state. Recording the selection in m_shownSelection keeps the next
// RefreshData from switching the controls again.
void CPVPageT65Starting::UpdateProfileControls() {
    if (!HasLiveWindow()) {
        return;
    }
    (void)static_cast<IXNRConfigCtrl&>(m_profile).Refresh();
    const int selection = ProfileSelection();
    m_shownSelection = selection;
    const bool custom = selection == kCustomProfileSelection;
    for (UINT id : {IDC_STARTING_PRESET_BOOST, IDC_STARTING_PRESET_KNEE_VOLTS, IDC_STARTING_PRESET_KNEE_FREQ,
                    IDC_STARTING_PRESET_BOOST_LABEL, IDC_STARTING_PRESET_KNEE_VOLTS_LABEL,
                    IDC_STARTING_PRESET_KNEE_FREQ_LABEL}) {
        ShowItem(id, !custom);
    }
    for (CProfileSpin* spin : {&m_boost, &m_kneeVolts, &m_kneeFrequency}) {
        if (spin->GetSafeHwnd()) {
            spin->ShowWindow(custom ? SW_SHOW : SW_HIDE);
        }
        // Back on the custom profile the spins show the device's values again; an edit survives.
        if (custom) {
            (void)static_cast<IPVCtrl&>(*spin).Refresh();
        }
    }
    if (!custom) {
        ShowPresetValues();
    }
}

void CPVPageT65Starting::OnSelChangeProfile() {
    UpdateProfileControls();
    InvalidateGraph();
}

BOOL CPVPageT65Starting::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == IDC_STARTING_PROFILE_SELECT && HIWORD(wParam) == CBN_SELCHANGE) {
        OnSelChangeProfile();
        return TRUE;
    }
    return CPVPageVelquorBase::OnCommand(wParam, lParam);
}

// The mode is read before the cached mode is tested, and only an online module is asked for its
// correlation. In the special state the page returns S_OK without reading anything or activating
// the base. An exception is logged and ends here, and the caller still gets S_OK.
HRESULT CPVPageT65Starting::OnActivate() {
    CModuleStateScope state;
    if (!IsInitialized()) {
        return E_UNEXPECTED;
    }
    try {
        if (IsModuleSpecialStateSet()) {
            return S_OK;
        }
        ReadTarvelMode();
        if (IsCachedModeOnline()) {
            const auto correlation = QueryAs<ICorrelateMdlExt>(GetModule());
            long correlationState = 0;
            HRESULT correlationResult = S_OK;
            CBstr text;
            // A failed correlation, or none to ask, is the page base's to show; nothing is read.
            if (!correlation ||
                FAILED(correlation->GetCorrelationState(&correlationState, &correlationResult, text.Put())) ||
                FAILED(correlationResult)) {
                return CPVPageVelquorBase::OnActivate();
            }
        }
        // A value that cannot be read leaves the graph as it was; the base's activation shows why
        // in the banner and retries from there.
        (void)ReadPageValues(nullptr);
        UpdateProfileControls();
        InvalidateGraph();
        (void)CPVPageVelquorBase::OnActivate();
    } catch (...) {
        QEV_LOG_ERROR(L"Error: Starting page activation failed.");
    }
    return S_OK;
}

// A drag is ended before the base deactivates, so it does not outlast the page's active time.
HRESULT CPVPageT65Starting::OnDeactivate() {
    CModuleStateScope state;
    EndDrag();
    return CPVPageVelquorBase::OnDeactivate();
}

// The page values come first because the knee frequency limit and the presets depend on the rated
// frequency. A failure in either of the first two steps returns at once, leaving the preset texts
// and the graph as they were.
HRESULT CPVPageT65Starting::RefreshData(CPromptInfo* prompt) {
    HRESULT hr = ReadPageValues(prompt);
    if (FAILED(hr)) {
        return hr;
    }
    hr = RefreshCtrls(prompt);
    if (FAILED(hr)) {
        return hr;
    }
    // A profile chosen at the device shows its own controls.
    if (ProfileSelection() != m_shownSelection) {
        UpdateProfileControls();
    }
    if (ProfileSelection() != kCustomProfileSelection) {
        ShowPresetValues();
        // The hidden spins take the preset's values, except where an edit waits: Set writes what was typed.
        const struct {
            CProfileSpin& spin;
            float value;
        } spins[] = {
            {m_boost, m_points.boost},
            {m_kneeVolts, m_points.kneeVolts},
            {m_kneeFrequency, m_points.kneeFrequency},
        };
        for (const auto& entry : spins) {
            if (!entry.spin.HasPendingEdit()) {
                entry.spin.SetText(ProfileText(entry.value), true);
            }
        }
    }
    // Compares against what the last paint recorded, so a refresh that changes nothing causes no
    // repaint. A new rated frequency counts as a change even if the profile stays the same.
    if (!(CurrentGraphState() == m_drawn)) {
        InvalidateGraph();
    }
    return hr;
}

// Clamps a typed profile value and repaints the graph. The base handles the change first, and its
// result is returned whatever happens here. With a preset selected there is nothing to check,
// since the spins are hidden. The graph is repainted even when the text is no number.
HRESULT CPVPageT65Starting::CtrlModified(CWnd* control, UINT controlId, VARIANT_BOOL makesDirty) {
    CModuleStateScope state;
    const HRESULT hr = CPVPageVelquorBase::CtrlModified(control, controlId, makesDirty);
    if (ProfileSelection() != kCustomProfileSelection) {
        return hr;
    }
    const struct {
        CProfileSpin& spin;
        float maximum;
    } ranges[] = {
        {m_boost, kMaxTypedBoost},
        {m_kneeVolts, kMaxTypedKneeVolts},
        {m_kneeFrequency, kMaxTypedKneeFrequency},
    };
    try {
        for (const auto& range : ranges) {
            if (range.spin.GetCtrlId() != controlId) {
                continue;
            }
            float value = 0.0F;
            if (SUCCEEDED(range.spin.GetFloatValue(&value, nullptr))) {
                const float clamped = std::clamp(value, 0.0F, range.maximum);
                // The text is rewritten only when the value was out of range: 30 typed as boost
                // becomes 25, whereas 12 keeps the text exactly as typed.
                if (clamped != value) {
                    range.spin.SetText(ProfileText(clamped), true);
                    // Typing goes on at the end of the corrected text.
                    range.spin.SetSel(-1, -1);
                }
            }
            InvalidateGraph();
        }
    } catch (...) {
        QEV_LOG_ERROR(L"Error: The Starting page could not check a typed profile value.");
    }
    return hr;
}

// Repaints after a message that the base consumed while a profile spin has the focus. The boost
// repaints the axis strip as well as the plot area, the knee values only the plot area.
BOOL CPVPageT65Starting::PreTranslateMessage(MSG* msg) {
    const BOOL handled = CPVPageVelquorBase::PreTranslateMessage(msg);
    if (handled) {
        // Without the null test, no focus at all would compare equal to a spin that has no window
        // yet.
        const HWND focus = ::GetFocus();
        if (focus && focus == m_boost.GetSafeHwnd()) {
            InvalidateAxisStrip();
            InvalidatePlotArea();
        } else if (focus && (focus == m_kneeVolts.GetSafeHwnd() || focus == m_kneeFrequency.GetSafeHwnd())) {
            InvalidatePlotArea();
        }
    }
    return handled;
}

// Collects everything that decides how the graph looks. The profile starts as a copy of m_points,
// so unreadable spins fall back to the last known values while m_points itself stays unchanged.
CPVPageT65Starting::CGraphState CPVPageT65Starting::CurrentGraphState() {
    CGraphState state;
    state.selection = ProfileSelection();
    state.active = IsProfileActive();
    state.ratedFrequency = m_ratedFrequency.reading;
    StartingProfile profile = m_points;
    GetProfilePoints(&profile);
    state.profile = profile;
    return state;
}

// Runs with every paint, so an unchanged colour returns early and the captions are not invalidated
// each time.
void CPVPageT65Starting::SetCaptionColor(COLORREF color) {
    if (color == m_captionColor) {
        return;
    }
    m_captionColor = color;
    for (CCaption* caption : {&m_voltsCaption, &m_frequencyCaption}) {
        caption->m_crText = color;
        if (caption->GetSafeHwnd()) {
            caption->Invalidate(TRUE);
        }
    }
}

// Distinguishes three cases. Locked, or without a combo box window, it draws inactive axes and
// leaves the notes alone. Unlocked but disabled, it shows the vector note in place of the rated
// notes and draws no profile. Active, it adds the guides and then the profile on top, except that
// the special state leaves the profile out.
void CPVPageT65Starting::DrawPage(CDC* dc) {
    if (!dc) {
        return;
    }
    const bool locked = !m_profile.GetSafeHwnd() || m_profile.IsLocked();
    const bool enabled = m_profile.GetSafeHwnd() && m_profile.IsWindowEnabled();
    const bool active = !locked && enabled;
    // Recorded before the early return below, so that RefreshData also has a valid state to
    // compare with after a paint that drew no profile.
    m_drawn = CurrentGraphState();
    const CStartingProfileGraph graph(m_ratedFrequency.reading);
    SetCaptionColor(active ? RGB(0, 0, 0) : kInactiveGraphColor);
    graph.DrawAxes(*dc, active);
    if (!locked) {
        ShowItem(IDC_STARTING_VECTOR_NOTE, !enabled);
        ShowItem(IDC_STARTING_RATED_VOLTS_NOTE, enabled);
        ShowItem(IDC_STARTING_RATED_FREQ_NOTE, enabled);
    }
    if (active) {
        graph.DrawRatedGuides(*dc);
    }
    if (locked || IsModuleSpecialStateSet()) {
        return;
    }
    // Updated even when the profile is not drawn, so m_points stays usable as the fallback for
    // unreadable spins.
    GetProfilePoints(&m_points);
    if (enabled) {
        graph.DrawProfile(*dc, m_points);
    }
}

// The window test matters in all three invalidate methods: given a null handle, InvalidateRect
// invalidates every window on the desktop, not none.
void CPVPageT65Starting::InvalidateAxisStrip() {
    if (HasLiveWindow()) {
        ::InvalidateRect(m_hWnd, &kAxisStripRect, TRUE);
    }
}

void CPVPageT65Starting::InvalidatePlotArea() {
    if (HasLiveWindow()) {
        ::InvalidateRect(m_hWnd, &kPlotAreaRect, TRUE);
    }
}

// Repaints the whole graph, as a change of selection or rated frequency calls for. It only marks
// the area; DrawPage does the work when the paint message arrives.
void CPVPageT65Starting::InvalidateGraph() {
    if (HasLiveWindow()) {
        ::InvalidateRect(m_hWnd, &kGraphRect, TRUE);
    }
}
