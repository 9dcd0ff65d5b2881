#include "CustomPages/pages/status/PVPageT61Status.h"

#include "CustomPages/pages/status/RunStatus.h"
#include "platform/classlib/HResultGuard.h"
#include "platform/classlib/ModuleState.h"
#include "pvconfigcomponents/server/PropPageClassFactory.h"
#include "resources/resource.h"

namespace {

using enum StatusWordTarget;
using enum ReadoutScale;

constexpr long kModeChangedFlag = 0x1;

constexpr StatusWordRead kWordReads[] = {
    {{15, 5, 1, L"WORD"}, Status},       {{15, 1, 1, L"WORD"}, Indicators},    {{15, 7, 1, L"WORD"}, Status2},
    {{15, 62, 1, L"WORD"}, Parameter62}, {{782, 1, 1, L"BOOL"}, LogicEnabled},
};

// clang-format off
constexpr StatusReadout kReadouts[] = {
    {.controlId = IDC_T61_THERMAL_USED, .attribute = {15, 105, 1, L"USINT"}, .scale = Count, .format = L"%d",
     .digitCount = 4},
    {.controlId = IDC_T61_AVERAGE_CURRENT, .attribute = {15, 104, 1, L"UINT"}, .scale = DevicePrecision,
     .format = L"%.2f"},
    {.controlId = IDC_T61_L1_CURRENT, .attribute = {15, 101, 1, L"UINT"}, .scale = Fixed, .format = L"%.2f",
     .decimals = 2, .precisionAsExtra = true},
    {.controlId = IDC_T61_L2_CURRENT, .attribute = {15, 102, 1, L"UINT"}, .scale = Fixed, .format = L"%.2f",
     .decimals = 2, .precisionAsExtra = true},
    {.controlId = IDC_T61_L3_CURRENT, .attribute = {15, 103, 1, L"UINT"}, .scale = Fixed, .format = L"%.2f",
     .decimals = 2, .precisionAsExtra = true},
};
// clang-format on

constexpr long kReportParameters[] = {1, 5, 7, 101, 102, 103, 104, 105};

constexpr StatusPageTraits kTraits = {
    .templateId = IDD_T61_STATUS,
    .wordReads = kWordReads,
    .readouts = kReadouts,
    .reportParameters = kReportParameters,
    .readoutsMayBeUnavailable = false,
    .noDataUnlitColour = RGB(0xD2, 0xD2, 0xD2),
    .zeroRevisionUnknown = false,
    .clearsSecondTextWithoutData = false,
};

const TPropPageRegistration<CPVPageT61Status> g_registration(CPVPageT61Status::kPageName);

} // namespace

CPVPageT61Status::CPVPageT61Status() : CPVPageStatusBase(kTraits) {}

CPVPageT61Status::~CPVPageT61Status() = default;

RunStatus CPVPageT61Status::DecodeRunStatus() const {
    return DecodeT61RunStatus(StatusWord());
}

HRESULT CPVPageT61Status::TarvelStateChanged(long flags) {
    CModuleStateScope state;
    const HRESULT hr = GuardHResult([&] {
        if ((flags & kModeChangedFlag) == 0) {
            return;
        }
        const bool wasOnline = IsCachedModeOnline();
        ReadTarvelMode();
        if (wasOnline == IsCachedModeOnline()) {
            return;
        }
        ResetRefreshCounter();
        if (!IsCachedModeOnline()) {
            // The base sees no change once the mode is read here, so the page leaves the device itself.
            UpdateCommunicationsBanner(S_OK, nullptr);
            ShowNoDeviceData();
            StopPeriodicEvent();
            return;
        }
        if (HasLiveWindow() && ::IsWindowEnabled(m_hWnd) && !IsModuleSpecialStateSet()) {
            (void)OnActivate();
        }
    });
    if (FAILED(hr)) {
        return hr;
    }
    return CPVPageVelquorBase::TarvelStateChanged(flags);
}
