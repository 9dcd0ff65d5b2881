#include "CustomPages/pages/status/PVPageT65Status.h"

#include "CustomPages/pages/status/RunStatus.h"
#include "device/params/VariantNumbers.h"
#include "platform/classlib/HResultGuard.h"
#include "platform/classlib/ModuleState.h"
#include "pvconfigcomponents/server/PropPageClassFactory.h"
#include "resources/resource.h"

namespace {

using enum StatusWordTarget;
using enum ReadoutScale;

constexpr long kModeChangedFlag = 0x1;

constexpr StatusWordRead kWordReads[] = {
    {{15, 5, 1, L"WORD"}, Status},        {{15, 7, 1, L"WORD"}, Status2},
    {{15, 1, 1, L"WORD"}, Indicators},    {{15, 62, 1, L"WORD"}, Parameter62},
    {{782, 1, 1, L"BOOL"}, LogicEnabled},
};

// clang-format off
constexpr StatusReadout kReadouts[] = {
    {.controlId = IDC_T65_OUTPUT_FREQ, .attribute = {15, 101, 1, L"UINT"}, .scale = Fixed, .format = L"%.1f",
     .decimals = 1},
    {.controlId = IDC_T65_OUTPUT_CURRENT, .attribute = {15, 103, 1, L"UINT"}, .scale = Fixed, .format = L"%.2f",
     .decimals = 2},
    {.controlId = IDC_T65_OUTPUT_VOLTAGE, .attribute = {15, 104, 1, L"UINT"}, .scale = Fixed, .format = L"%.2f",
     .decimals = 1},
    {.controlId = IDC_T65_THERMAL_USED, .attribute = {15, 105, 1, L"UINT"}, .scale = Count, .format = L"%d"},
    {.controlId = IDC_T65_TORQUE_CURRENT, .attribute = {15, 129, 1, L"UINT"}, .scale = Fixed, .format = L"%.2f",
     .decimals = 2},
    {.controlId = IDC_T65_OUTPUT_POWER, .attribute = {15, 122, 1, L"UINT"}, .scale = Fixed, .format = L"%.2f",
     .decimals = 2},
    {.controlId = IDC_T65_DC_BUS_VOLTAGE, .attribute = {15, 123, 1, L"UINT"}, .scale = Count, .format = L"%d"},
    // The device counts tens of hours.
    {.controlId = IDC_T65_RUN_TIME, .attribute = {15, 118, 1, L"UINT"}, .scale = Count, .format = L"%d",
     .multiplier = 10},
    {.controlId = IDC_T65_DRIVE_TEMP, .attribute = {15, 124, 1, L"UINT"}, .scale = Count, .format = L"%d"},
    // A drive without its temperature has no fan control either.
    {.controlId = IDC_T65_FAN_SPEED, .attribute = {180, 1, 103, L"UINT"}, .scale = Count, .format = L"%d",
     .needsPrevious = true},
};
// clang-format on

constexpr long kReportParameters[] = {1, 5, 7, 101, 103, 104, 105, 118, 122, 123, 124, 129};

constexpr StatusPageTraits kTraits = {
    .templateId = IDD_T65_STATUS,
    .wordReads = kWordReads,
    .readouts = kReadouts,
    .reportParameters = kReportParameters,
    .readoutsMayBeUnavailable = true,
    .noDataUnlitColour = RGB(0xC3, 0xC3, 0xC3),
    .zeroRevisionUnknown = true,
    .clearsSecondTextWithoutData = true,
};

// Parameter 60, the option status: bit 2 tells a brake option.
constexpr LiveAttribute kOptionStatus = {15, 60, 1, L"WORD"};
constexpr long kBrakeOptionBit = 0x0004;
// Status word bit 14: the brake is released.
constexpr WORD kBrakeReleasedBit = 0x4000;
constexpr wchar_t kBrakeReleased[] = L"Released";
constexpr wchar_t kBrakeEngaged[] = L"Engaged";

const TPropPageRegistration<CPVPageT65Status> g_registration(CPVPageT65Status::kPageName);

} // namespace

CPVPageT65Status::CPVPageT65Status() : CPVPageStatusBase(kTraits) {}

CPVPageT65Status::~CPVPageT65Status() = default;

BOOL CPVPageT65Status::OnInitDialog() {
    CModuleStateScope state;
    const BOOL result = CPVPageStatusBase::OnInitDialog();
    ArrangeStatusItems();
    return result;
}

RunStatus CPVPageT65Status::DecodeRunStatus() const {
    return DecodeT65RunStatus(StatusWord(), Status2Word());
}

HRESULT CPVPageT65Status::ReadLayoutData() {
    CVariant value;
    HRESULT hr = ReadAttribute(kOptionStatus, value);
    long options = 0;
    if (SUCCEEDED(hr) && FAILED(IntegerAnswerOfVariant(value.Get(), &options))) {
        hr = DISP_E_TYPEMISMATCH;
    }
    if (FAILED(hr)) {
        return hr;
    }
    // The second layout stays once made; the brake's state is followed only while the option is reported.
    const bool brakeOption = (options & kBrakeOptionBit) != 0;
    if (brakeOption && !m_brakeLayout) {
        m_brakeLayout = true;
        ArrangeStatusItems();
    } else if (!brakeOption) {
        m_brakeLayout = false;
    }
    return hr;
}

void CPVPageT65Status::OnRunStatusShown() {
    if (!m_brakeLayout) {
        return;
    }
    if (const HWND brake = PageItem(IDC_T65_BRAKE_STATE)) {
        CWnd* state = CWnd::FromHandle(brake);
        UpdateStaticText(*state, (StatusWord() & kBrakeReleasedBit) != 0 ? kBrakeReleased : kBrakeEngaged);
    }
}

void CPVPageT65Status::ArrangeStatusItems() {
    if (!HasLiveWindow()) {
        return;
    }
    const auto rectOf = [this](UINT id) {
        RECT rect = {};
        ::GetWindowRect(PageItem(id), &rect);
        ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    };
    RECT picture = rectOf(IDC_RUN_STATUS_PICTURE);
    const int dx1 =
        rectOf(m_brakeLayout ? IDC_T65_BRAKE_LAYOUT_GROUP : IDC_T65_PLAIN_LAYOUT_GROUP).left - picture.left;
    const int dx2 = rectOf(m_brakeLayout ? IDC_T65_BRAKE_LAYOUT_FREQ : IDC_T65_PLAIN_LAYOUT_FREQ).left -
                    rectOf(IDC_T65_OUTPUT_FREQ).left;
    const auto move = [this](int dx, UINT id) {
        if (const HWND item = PageItem(id)) {
            MoveCtrlHorizontally(dx, CWnd::FromHandle(item), this);
        }
    };
    move(dx1, IDC_RUN_STATUS_TEXT);
    move(dx1, IDC_RUN_STATUS_PICTURE);
    InvalidateIndicator(RunGroup(), *this);
    move(dx1, IDC_RUN_STATUS_TEXT2);
    // The link sits under the run group's texts on this page.
    move(dx1, IDC_FAULT_STATUS_LINK);
    for (const UINT id : {IDC_T65_OUTPUT_FREQ_LABEL, IDC_T65_OUTPUT_FREQ, IDC_T65_OUTPUT_FREQ_UNIT}) {
        move(dx2, id);
    }
    ShowItem(IDC_T65_BRAKE_LABEL, m_brakeLayout);
    ShowItem(IDC_T65_BRAKE_STATE, m_brakeLayout);
    // The picture is drawn on the page: its old place is painted over too.
    if (dx1 > 0) {
        picture.right += dx1;
    } else {
        picture.left += dx1;
    }
    ::InvalidateRect(m_hWnd, &picture, TRUE);
}

HRESULT CPVPageT65Status::TarvelStateChanged(long flags) {
    CModuleStateScope state;
    return GuardHResult([&]() -> HRESULT {
        if (IsModuleSpecialStateSet()) {
            return S_OK;
        }
        if ((flags & kModeChangedFlag) != 0) {
            const bool wasOnline = IsCachedModeOnline();
            ReadTarvelMode();
            const bool isOnline = IsCachedModeOnline();
            if (!wasOnline && isOnline) {
                ShowNoDeviceData();
                HRESULT failure = S_OK;
                CString failureText;
                if (QueryCorrelationReady(&failure, &failureText)) {
                    if (IsPageVisible()) {
                        (void)CPVPanelEnum::Refresh();
                        (void)StartPeriodicEvent(true);
                    }
                } else if (FAILED(failure)) {
                    UpdateCommunicationsBanner(failure, failureText);
                }
            } else if (wasOnline && !isOnline) {
                UpdateCommunicationsBanner(S_OK, nullptr);
                ShowNoDeviceData();
                StopPeriodicEvent();
            }
        }
        return CPVPanelEnum::TarvelStateChanged(flags);
    });
}
