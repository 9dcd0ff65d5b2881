/*
 * Runs the Stopping page by letting the brake mode's selection steer the rest. Init looks up the
 * drive's rating, and BindControls then ties each control to its device value. Every refresh and
 * every change of the brake mode ends in UpdateBrakeModeLayout, which shows the rows of that mode
 * and shifts the DC brake section to fit. The brake level goes round a loop of its own:
 * OnCtrlSaved stores its text under the mode's property, and CtrlModified fetches it back when
 * that mode is chosen again.
 */
#include "CustomPages/pages/stopping/PVPageT65Stopping.h"

#include "CustomPages/pages/stopping/StoppingParameters.h"
#include "device/values/BrakeRules.h"
#include "device/values/PVGetPreloadedEnumStrings.h"
#include "device/values/PVGetSetEmBrakeMode.h"
#include "device/values/PVGetSetIntegerValue2.h"
#include "device/values/PVGetSetIntRelayOutLevel.h"
#include "device/values/PVGetSetStopMode.h"
#include "include/host/IModule.h"
#include "platform/classlib/ModuleState.h"
#include "platform/classlib/owners/Bstr.h"
#include "platform/classlib/owners/Variant.h"
#include "platform/logger/QevLog.h"
#include "pvconfigcomponents/server/PropPageClassFactory.h"
#include "pvconfigcomponents/values/PVGetEnumStrings.h"
#include "pvconfigcomponents/values/PVGetSetIntegerValue.h"
#include "pvconfigcomponents/values/PVGetSetValue.h"
#include "resources/resource.h"

#include <cwchar>
#include <new>

namespace {

namespace P = StoppingParameter;

// The drive's rated current by module code, and how far above it the current mode's level may go.
struct DriveRating {
    long moduleCode;
    float ratedCurrent;
    long percentLimit;
};
constexpr DriveRating kDriveRatings[] = {
    {370, 1.4F, 180}, {372, 2.3F, 180}, {374, 4.0F, 180}, {375, 6.0F, 180}, {376, 10.5F, 130},
};

// The frequency mode's level in hertz, and the limit of the level in the modes that ignore it.
constexpr long kMaxFrequencyLevel = 400;
constexpr long kMaxOtherLevel = 9999;
constexpr int kDecimalTextLimit = 5;
constexpr int kDelayTextLimit = 4;
constexpr int kLevelTextLimit = 4;
constexpr int kDelayDecimalPlaces = 2;

const TPropPageRegistration<CPVPageT65Stopping> g_registration(CPVPageT65Stopping::kPageName);

CString LoadText(UINT id) {
    CString text;
    (void)text.LoadString(id);
    return text;
}

// The brake modes, each followed by "\n". Any other combination of the device's values shows as the
// list's extra item.
CString BrakeModeTexts() {
    // The order must match kBrakeModeNone to kBrakeModeCurrent, 0 to 3, because the page compares
    // the list's selected index with those constants.
    CString texts;
    for (UINT id :
         {IDS_BRAKE_MODE_NONE, IDS_BRAKE_MODE_DRIVE, IDS_BRAKE_MODE_FREQUENCY, IDS_BRAKE_MODE_CURRENT}) {
        texts += LoadText(id);
        texts += L"\n";
    }
    return texts;
}

// Does nothing while the control has no window, so the layout can be updated at any time.
void ShowWindowOf(CWnd& window, bool show) {
    if (window.GetSafeHwnd()) {
        window.ShowWindow(show ? SW_SHOW : SW_HIDE);
    }
}

} // namespace

CPVPageT65Stopping::CPVPageT65Stopping()
    : CPVPageVelquorBase(IDD_T65_STOPPING, kCaption, kDefaultPeriodSeconds),
      m_stopMode(IDC_STOPPING_STOP_MODE, IDC_STOPPING_STOP_MODE_LABEL),
      m_busLimiter(IDC_STOPPING_BUS_LIMITER, IDC_STOPPING_BUS_LIMITER_LABEL),
      m_dcBrakeTime(IDC_STOPPING_DC_TIME, IDC_STOPPING_DC_TIME_SPIN, IDC_STOPPING_DC_TIME_LABEL),
      m_dcBrakeLevel(IDC_STOPPING_DC_LEVEL, IDC_STOPPING_DC_LEVEL_SPIN, IDC_STOPPING_DC_LEVEL_LABEL),
      m_brakeResistor(IDC_STOPPING_RESISTOR, IDC_STOPPING_RESISTOR_LABEL),
      m_chopperLevel(IDC_STOPPING_CHOPPER_LEVEL, IDC_STOPPING_CHOPPER_LEVEL_SPIN,
                     IDC_STOPPING_CHOPPER_LEVEL_LABEL),
      m_brakeMode(IDC_STOPPING_BRAKE_MODE, IDC_STOPPING_BRAKE_MODE_LABEL),
      m_liftDelay(IDC_STOPPING_LIFT_DELAY, IDC_STOPPING_LIFT_DELAY_SPIN, IDC_STOPPING_LIFT_DELAY_LABEL,
                  IDC_STOPPING_LIFT_DELAY_UNIT),
      m_setDelay(IDC_STOPPING_SET_DELAY, IDC_STOPPING_SET_DELAY_SPIN, IDC_STOPPING_SET_DELAY_LABEL,
                 IDC_STOPPING_SET_DELAY_UNIT) {
    AddControlsToList({&m_stopMode, &m_busLimiter, &m_dcBrakeTime, &m_dcBrakeLevel, &m_brakeResistor,
                       &m_chopperLevel, &m_brakeMode, &m_brakeLevel, &m_liftDelay, &m_setDelay});
}

CPVPageT65Stopping::~CPVPageT65Stopping() = default;

// The limit found here is handed on by BindControls, so Init has to run before the dialog is set
// up for it to take effect there. Only a failure of the base class fails the page: if the module
// is absent or does not give its code, the default rating stays and the base result is returned.
HRESULT CPVPageT65Stopping::Init(IPVParent* parent) {
    CModuleStateScope state;
    const HRESULT hr = CPVPageVelquorBase::Init(parent);
    if (FAILED(hr)) {
        QEV_LOG_ERROR(L"Error: CPVPageT65Stopping::Init Failed");
        return hr;
    }
    IModule* module = GetModule();
    long moduleCode = 0;
    if (module) {
        (void)module->get_UserName(m_moduleText.Put());
    }
    if (module && SUCCEEDED(module->get_ModuleCode(&moduleCode))) {
        for (const DriveRating& rating : kDriveRatings) {
            if (rating.moduleCode == moduleCode) {
                m_ratedCurrent = rating.ratedCurrent;
                m_percentLimit = rating.percentLimit;
            }
        }
    }
    return hr;
}

void CPVPageT65Stopping::DoDataExchange(CDataExchange* dx) {
    CPVPageVelquorBase::DoDataExchange(dx);
    // IDC_STOPPING_BRAKE_HEADING belongs to the DC brake's heading, while the motor brake's
    // heading has IDC_PAGE_SUBHEADING. MoveLowerSection measures and moves the section by the
    // former.
    const ControlTie ties[] = {
        {IDC_PAGE_HEADING, m_stopHeading},
        {IDC_PAGE_SUBHEADING, m_brakeHeading},
        {IDC_STOPPING_BRAKE_HEADING, m_dcBrakeHeading},
        {IDC_STOPPING_STOP_MODE, m_stopMode},
        {IDC_STOPPING_BUS_LIMITER, m_busLimiter},
        {IDC_STOPPING_DC_TIME, m_dcBrakeTime},
        {IDC_STOPPING_DC_LEVEL, m_dcBrakeLevel},
        {IDC_STOPPING_RESISTOR, m_brakeResistor},
        {IDC_STOPPING_CHOPPER_LEVEL, m_chopperLevel},
        {IDC_STOPPING_BRAKE_LEVEL, m_brakeLevel},
        {IDC_STOPPING_BRAKE_MODE, m_brakeMode},
        {IDC_STOPPING_LIFT_DELAY, m_liftDelay},
        {IDC_STOPPING_SET_DELAY, m_setDelay},
    };
    ExchangeControls(dx, ties);
}

// The fonts and the bindings work on the control windows, so they follow the base class's set-up
// of the dialog.
BOOL CPVPageT65Stopping::OnInitDialog() {
    CModuleStateScope state;
    const BOOL result = CPVPageVelquorBase::OnInitDialog();
    for (CHeading* heading : {&m_stopHeading, &m_brakeHeading, &m_dcBrakeHeading}) {
        heading->m_nSetFlags = kFontBold;
        heading->ApplyFont(TRUE);
    }
    BindControls();
    // Disabled while the motor runs, they still say why when the pointer rests on them.
    m_tooltipRelay.push_back(&m_brakeResistor);
    m_tooltipRelay.push_back(&m_brakeMode);
    SetProvidesHelp(TRUE);
    return result;
}

// Gives each control its value object. The stop mode and the brake mode refer to each other's
// combo box, and the brake level refers to the brake mode's, so these members must stay alive
// together.
void CPVPageT65Stopping::BindControls() {
    IPVGetSetAdapter* adapter = GetGetSetAdapter();
    IPVVelquorParamAdapter* paramAdapter = GetParamAdapter();

    // The stop mode checks itself against the brake mode shown, and the brake mode against the stop
    // mode shown: both are validated before either is written.
    const TComPtr<IPVGetSetValue> stopMode = MakeValue<CPVGetSetStopMode>(&m_brakeMode, paramAdapter);
    // The two stop modes with brake are shown as their counterparts without it. The stop mode list
    // therefore does not tell whether the brake takes part; the brake mode, whose value is built
    // on the stop mode parameter as well, is the place for that.
    m_stopMode.ShowValueAs(kStopRampBrake, static_cast<int>(kStopRamp));
    m_stopMode.ShowValueAs(kStopRampClearFaultBrake, static_cast<int>(kStopRampClearFault));
    m_stopMode.m_validate = true;
    (void)m_stopMode.BindValue(stopMode.Get(), stopMode.Get());

    (void)m_busLimiter.BindValue(MakeValue<CPVGetSetEnum2>(P::kBusLimiter, adapter).Get(),
                                 MakeValue<CPVGetEnumStrings>(P::kBusLimiter, adapter).Get());

    // Each row's decimal places go both to the value object and to the spin control, so the two
    // cannot disagree about where the decimal point stands.
    const struct {
        CPVCtrlIntegerDecimalSpinXNR& spin;
        const wchar_t* member;
        UINT labelTextId;
        int textLimit;
        int decimalPlaces;
    } spins[] = {
        {m_dcBrakeTime, P::kDcBrakeTime, IDS_DC_BRAKE_TIME, kDecimalTextLimit, 1},
        {m_dcBrakeLevel, P::kDcBrakeLevel, IDS_DC_BRAKE_LEVEL, kDecimalTextLimit, 1},
        {m_chopperLevel, P::kChopperLevel, IDS_CHOPPER_LEVEL, kDecimalTextLimit, 1},
        {m_liftDelay, P::kLiftDelay, IDS_LIFT_DELAY, kDelayTextLimit, kDelayDecimalPlaces},
        {m_setDelay, P::kSetDelay, IDS_SET_DELAY, kDelayTextLimit, kDelayDecimalPlaces},
    };
    for (const auto& row : spins) {
        (void)row.spin.BindValue(LoadText(row.labelTextId),
                                 MakeValue<CPVGetSetIntFloat>(row.member, adapter, row.decimalPlaces).Get(),
                                 row.textLimit, row.decimalPlaces);
        row.spin.m_llStep = 1;
    }

    (void)m_brakeResistor.BindValue(MakeValue<CPVGetSetEnum2>(P::kBrakeResistor, adapter).Get(),
                                    MakeValue<CPVGetEnumStrings>(P::kBrakeResistor, adapter).Get());
    m_brakeResistor.SetParamAdapter(paramAdapter, P::kBrakeResistor, /*enableWhenOffline=*/true);

    // A failed allocation gives null, and the control is then bound to a null value. Attach takes
    // over the reference that the new object starts with, so nothing releases it by hand; the raw
    // pointer is for use before the BindValue call only.
    auto* level = new (std::nothrow) CPVGetSetIntRelayOutLevel(P::kBrakeLevel, adapter);
    if (level) {
        level->SetLimits(kMaxFrequencyLevel, m_percentLimit);
        level->SetModeCombo(&m_brakeMode);
    }
    // Selections 2 and 3 are kBrakeModeFrequency and kBrakeModeCurrent. The limits repeat those
    // given to the value object above and must stay equal to them; with module code 376 they are
    // 400 and 130.
    m_brakeLevel.m_maxForSelection2 = kMaxFrequencyLevel;
    m_brakeLevel.m_maxForSelection3 = m_percentLimit;
    m_brakeLevel.m_pLinkedCombo = &m_brakeMode;
    (void)m_brakeLevel.BindValue(LoadText(IDS_BRAKE_LEVEL), TComPtr<IPVGetSetValue>::Attach(level).Get(),
                                 kLevelTextLimit);
    m_brakeLevel.m_llStep = 1;

    // The brake mode is no single parameter: it is worked out from the brake source, the first
    // input's function and the stop mode. The texts are therefore supplied by the page in its own
    // order.
    const TComPtr<IPVGetSetValue> brakeMode = MakeValue<CPVGetSetEmBrakeMode>(
        &m_stopMode, P::kBrakeSource, P::kFirstInputFunction, P::kStopMode, paramAdapter);
    const TComPtr<IPVGetSetValue> brakeModeTexts =
        MakeValue<CPVGetPreloadedEnumStrings>(P::kBrakeSource, adapter, BrakeModeTexts());
    m_brakeMode.m_extraItemStringId = IDS_COMBO_OTHER_VALUE;
    m_brakeMode.m_validate = true;
    (void)m_brakeMode.BindValue(brakeMode.Get(), brakeModeTexts.Get());
    // The brake source can only be written while the motor stands.
    m_brakeMode.SetParamAdapter(paramAdapter, P::kBrakeSource, /*enableWhenOffline=*/true);
}

// CB_ERR equals none of the kBrakeMode constants, so a missing window is handled like an empty
// selection: the layout stays as it is and SaveCtrls passes on its whole list.
int CPVPageT65Stopping::BrakeModeSelection() const {
    return m_brakeMode.GetSafeHwnd() ? m_brakeMode.GetCurSel() : CB_ERR;
}

// Turns the percentage now in the edit field, saved or not, into amperes. The loaded format text
// must take exactly one floating-point argument.
CString CPVPageT65Stopping::RatedCurrentText() const {
    CString level;
    if (m_brakeLevel.GetSafeHwnd()) {
        m_brakeLevel.GetWindowText(level);
    }
    // The number the text starts with; a text that starts with none is 0 %.
    const double percent = std::wcstod(level.GetString(), nullptr);
    // A text of "150" on a drive rated 4.0 A gives 6.0 A. Without a known rating the result is 0
    // whatever the text says.
    const float amperes = m_ratedCurrent * static_cast<float>(percent / 100.0);
    CString text;
    text.Format(LoadText(IDS_BRAKE_LEVEL_RATED_AMPS), static_cast<double>(amperes));
    return text;
}

void CPVPageT65Stopping::SetLevelUnit(const CString& text) {
    if (const HWND unit = PageItem(IDC_STOPPING_BRAKE_LEVEL_UNIT)) {
        ::SetWindowTextW(unit, text.GetString());
    }
}

// Can be called repeatedly for the same mode, since it sets absolute states: visibility is
// switched outright, and MoveLowerSection measures the distance still to go. The drive's brake
// takes two rows, for the two delays; each relay mode takes one, for the level.
void CPVPageT65Stopping::UpdateBrakeModeLayout() {
    switch (BrakeModeSelection()) {
    case kBrakeModeNone:
        ShowWindowOf(m_brakeLevel, false);
        ShowWindowOf(m_liftDelay, false);
        ShowWindowOf(m_setDelay, false);
        MoveLowerSection(LowerSectionRow::NoBrakeRow);
        break;
    case kBrakeModeDrive:
        ShowWindowOf(m_brakeLevel, false);
        ShowWindowOf(m_liftDelay, true);
        ShowWindowOf(m_setDelay, true);
        MoveLowerSection(LowerSectionRow::TwoBrakeRows);
        break;
    case kBrakeModeFrequency:
        SetLevelUnit(LoadText(IDS_BRAKE_LEVEL_HERTZ));
        ShowWindowOf(m_liftDelay, false);
        ShowWindowOf(m_setDelay, false);
        ShowWindowOf(m_brakeLevel, true);
        MoveLowerSection(LowerSectionRow::OneBrakeRow);
        break;
    case kBrakeModeCurrent:
        // The unit is itself a computed value here, so it has to be set again whenever the level's
        // text changes.
        SetLevelUnit(RatedCurrentText());
        ShowWindowOf(m_liftDelay, false);
        ShowWindowOf(m_setDelay, false);
        ShowWindowOf(m_brakeLevel, true);
        MoveLowerSection(LowerSectionRow::OneBrakeRow);
        break;
    default:
        // No selection, or a combination of values that no mode stands for: the rows stay as they are.
        break;
    }
}

// Three anchor items mark the possible places of the section, and the heading is brought level
// with the chosen one. The anchors are not moved, so they stay valid as marks for every later
// call. If the anchor or the heading is missing, nothing moves.
void CPVPageT65Stopping::MoveLowerSection(LowerSectionRow row) {
    UINT anchorId = IDC_STOPPING_DC_ANCHOR_NO_ROW;
    if (row == LowerSectionRow::OneBrakeRow) {
        anchorId = IDC_STOPPING_DC_ANCHOR_ONE_ROW;
    } else if (row == LowerSectionRow::TwoBrakeRows) {
        anchorId = IDC_STOPPING_DC_ANCHOR_TWO_ROWS;
    }
    const HWND anchor = PageItem(anchorId);
    const HWND heading = PageItem(IDC_STOPPING_BRAKE_HEADING);
    RECT anchorRect = {};
    RECT headingRect = {};
    if (!anchor || !heading || !::GetWindowRect(anchor, &anchorRect) ||
        !::GetWindowRect(heading, &headingRect)) {
        return;
    }
    // Both tops are screen coordinates, and their difference holds in the page as well. An anchor
    // at 300 and a heading at 260 give 40, so every item goes down by 40; a second call then finds
    // 0 and returns without a repaint.
    const int dy = anchorRect.top - headingRect.top;
    if (dy == 0) {
        return;
    }
    const auto move = [this, dy](UINT id) {
        MoveCtrlVertically(dy, CWnd::FromHandle(PageItem(id)), this);
    };
    // An edit field and its spin button move only if both exist, so that one is never shifted away
    // from the other.
    const auto moveSpin = [this, &move](UINT editId, UINT spinId) {
        if (PageItem(editId) && PageItem(spinId)) {
            move(editId);
            move(spinId);
        }
    };
    move(IDC_STOPPING_DC_TIME_UNIT);
    move(IDC_STOPPING_DC_TIME_LABEL);
    moveSpin(IDC_STOPPING_DC_TIME, IDC_STOPPING_DC_TIME_SPIN);
    move(IDC_STOPPING_DC_LEVEL_UNIT);
    move(IDC_STOPPING_DC_LEVEL_LABEL);
    moveSpin(IDC_STOPPING_DC_LEVEL, IDC_STOPPING_DC_LEVEL_SPIN);
    move(IDC_STOPPING_DC_LINE);
    // The heading has to move with the rest, because the next call measures from it; left behind,
    // it would make the same distance be added again.
    move(IDC_STOPPING_BRAKE_HEADING);
    // Repaints at once and erases the background, so that the items leave no traces at their old
    // places.
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// Counterpart of OnCtrlSaved, which stores the text under the same property. The output is written
// only on success.
bool CPVPageT65Stopping::ReadRememberedLevel(const wchar_t* property, CString* level) {
    IPVVelquorParamAdapter* adapter = GetParamAdapter();
    if (!adapter) {
        return false;
    }
    CBstr name(property);
    CVariant value;
    // A BSTR may be null to mean an empty string, so the pointer is tested before its first
    // character is read. An empty text counts as no saved level.
    if (FAILED(adapter->GetExtendedProperty(name.Get(), value.Put())) || value.Type() != VT_BSTR ||
        !value.Get().bstrVal || *value.Get().bstrVal == L'\0') {
        return false;
    }
    *level = value.Get().bstrVal;
    return true;
}

HRESULT CPVPageT65Stopping::CtrlModified(CWnd* control, UINT controlId, VARIANT_BOOL makesDirty) {
    CModuleStateScope state;
    const HRESULT hr = CPVPageVelquorBase::CtrlModified(control, controlId, makesDirty);
    // An exception in this follow-up work is logged here instead of crossing the COM call, and the
    // caller still gets the base class's result.
    try {
        const int selection = BrakeModeSelection();
        if (controlId == IDC_STOPPING_BRAKE_MODE) {
            UpdateBrakeModeLayout();
            const wchar_t* property = selection == kBrakeModeFrequency ? P::kFrequencyLevelProperty
                                      : selection == kBrakeModeCurrent ? P::kCurrentLevelProperty
                                                                       : nullptr;
            // A mode that never saved a level of its own keeps the one shown.
            CString level;
            if (property && ReadRememberedLevel(property, &level)) {
                m_brakeLevel.SetText(level, false);
            }
            // The layout update above computed the unit from the level shown before the recall, so
            // it is set again. On a 6.0 A drive, coming from 50 Hz, the unit first reads 3.0 A for
            // "50"; after a recalled "120" it must read 7.2 A.
            if (selection == kBrakeModeFrequency) {
                SetLevelUnit(LoadText(IDS_BRAKE_LEVEL_HERTZ));
            } else if (selection == kBrakeModeCurrent) {
                SetLevelUnit(RatedCurrentText());
            }
        } else if (controlId == IDC_STOPPING_BRAKE_LEVEL && selection == kBrakeModeCurrent) {
            // Each edit of the percentage changes the amperes beside it. In the frequency mode the
            // unit is the fixed hertz text and needs no update.
            SetLevelUnit(RatedCurrentText());
        }
    } catch (...) {
        QEV_LOG_ERROR(L"Error: The Stopping page could not follow the brake mode.");
    }
    return hr;
}

// Fits the level's range to the mode: 0 to 400 for the frequency, and 0 to 130 for the current
// with module code 376. The other modes, and no selection, get the wide range, in which a level
// left from either relay mode still fits.
void CPVPageT65Stopping::OnSelChangeBrakeMode() {
    switch (BrakeModeSelection()) {
    case kBrakeModeFrequency:
        m_brakeLevel.SetRange(0, kMaxFrequencyLevel);
        break;
    case kBrakeModeCurrent:
        m_brakeLevel.SetRange(0, m_percentLimit);
        break;
    default:
        m_brakeLevel.SetRange(0, kMaxOtherLevel);
        break;
    }
}

BOOL CPVPageT65Stopping::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Windows sends CBN_SELCHANGE after the list has taken the new selection, so the handler
    // already reads the new mode.
    if (LOWORD(wParam) == IDC_STOPPING_BRAKE_MODE && HIWORD(wParam) == CBN_SELCHANGE) {
        OnSelChangeBrakeMode();
        return TRUE;
    }
    return CPVPageVelquorBase::OnCommand(wParam, lParam);
}

HRESULT CPVPageT65Stopping::RefreshData(CPromptInfo* prompt) {
    const HRESULT hr = RefreshCtrls(prompt);
    // Has to follow the refresh of the controls, since it reads the brake mode that they now show.
    // It runs even if the refresh failed, so that the rows still match the list.
    UpdateBrakeModeLayout();
    return hr;
}

HRESULT CPVPageT65Stopping::Refresh() {
    CModuleStateScope state;
    // In this state neither the values nor the layout are touched, and the call counts as a
    // success.
    if (IsModuleSpecialStateSet()) {
        return S_OK;
    }
    const HRESULT hr = CPVPageVelquorBase::Refresh();
    UpdateBrakeModeLayout();
    return hr;
}

// The filter applies to the mode without a motor brake alone. It builds a new list, so the
// caller's list keeps all its entries.
HRESULT CPVPageT65Stopping::SaveCtrls(const std::vector<IXNRConfigCtrl*>& controls, CPromptInfo* prompt) {
    if (BrakeModeSelection() != kBrakeModeNone) {
        return CPVPageVelquorBase::SaveCtrls(controls, prompt);
    }
    std::vector<IXNRConfigCtrl*> shown;
    for (IXNRConfigCtrl* control : controls) {
        // The level is marked as unchanged as well as left out; otherwise the edit that is not
        // written would remain pending on a hidden control.
        if (control->GetCtrlId() == IDC_STOPPING_BRAKE_LEVEL) {
            (void)m_brakeLevel.ClearDirty();
        } else {
            shown.push_back(control);
        }
    }
    return CPVPageVelquorBase::SaveCtrls(shown, prompt);
}

// Remembers a level once it has been saved, under the property of the mode selected at that
// moment. The modes without a relay level have no property, so nothing is stored for them.
void CPVPageT65Stopping::OnCtrlSaved(UINT controlId) {
    if (controlId != IDC_STOPPING_BRAKE_LEVEL) {
        return;
    }
    const int selection = BrakeModeSelection();
    const wchar_t* property = selection == kBrakeModeFrequency ? P::kFrequencyLevelProperty
                              : selection == kBrakeModeCurrent ? P::kCurrentLevelProperty
                                                               : nullptr;
    IPVVelquorParamAdapter* adapter = GetParamAdapter();
    if (!property || !adapter || !m_brakeLevel.GetSafeHwnd()) {
        return;
    }
    CString level;
    // The text is kept as shown, not as a number, because ReadRememberedLevel accepts a string
    // only and puts it back into the field unchanged.
    m_brakeLevel.GetWindowText(level);
    CBstr name(property);
    // The level is written already; a project that cannot remember it only loses the recall.
    if (FAILED(
            adapter->SetExtendedProperty(name.Get(), CVariant::FromString(level.GetString()).Get(), true))) {
        QEV_LOG_ERROR(L"Error: The brake level could not be kept for its mode.");
    }
}
