// Pins the slot of every operation that crosses between the host and the pages: each slot is called
// through the raw table, as the host's compiler lays it out, and the operation named for it must run.

#include "SlotCall.h"

#include "host/HostClassIds.h"
#include "host/HostServices.h"
#include "host/IVelquorInfo.h"
#include "host/objects/HostEnvironment.h"
#include "host/services/HostServiceRegistration.h"
#include "PVFrameworkInterfaces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <span>
#include <string>

namespace {

using vq::test::CallSlot;
using vq::test::CallSlotAs;

using Invoke = void (*)(void* object, int slot);

// Calls the slot with value-initialised arguments of the declared types: null pointers, zero
// numbers, empty variants. The host objects must record the call and refuse the nulls cleanly.
template <class... Args> void Zero(void* object, int slot) {
    (void)CallSlot<Args...>(object, slot, Args{}...);
}

void VoidSlot(void* object, int slot) {
    CallSlotAs<void>(object, slot);
}

struct CSlotCase {
    int slot;
    const wchar_t* operation;
    Invoke invoke;
};

void ExpectSlots(CCallLog& log, IUnknown* object, REFIID iid, std::span<const CSlotCase> cases) {
    void* face = nullptr;
    ASSERT_EQ(S_OK, object->QueryInterface(iid, &face));
    for (const CSlotCase& slotCase : cases) {
        const size_t before = log.Records().size();
        slotCase.invoke(face, slotCase.slot);
        ASSERT_EQ(before + 1, log.Records().size()) << "slot " << slotCase.slot;
        EXPECT_EQ(std::wstring(slotCase.operation), log.Records().back().operation)
            << "slot " << slotCase.slot;
    }
    static_cast<IUnknown*>(face)->Release();
}

#define SLOT(n, name, ...)                                                                                   \
    { n, L"" #name, Zero<__VA_ARGS__> }
#define SLOT0(n, name)                                                                                       \
    { n, L"" #name, Zero<> }

constexpr CSlotCase kModuleSlots[] = {
    SLOT0(3, Reserved3),
    SLOT0(4, Reserved4),
    SLOT0(5, Reserved5),
    SLOT0(6, Reserved6),
    SLOT0(7, Reserved7),
    SLOT0(8, Reserved8),
    SLOT0(9, Reserved9),
    SLOT(10, get_CatalogNumber, BSTR*),
    SLOT(11, get_ModuleTypeDescription, BSTR*),
    SLOT(12, get_VendorName, BSTR*),
    SLOT0(13, Reserved13),
    SLOT(14, get_ModuleCode, long*),
    SLOT0(15, Reserved15),
    SLOT(16, get_UserName, BSTR*),
    SLOT(17, put_UserName, BSTR),
    SLOT(18, get_CanChangeUserName, VARIANT_BOOL*),
    SLOT(19, get_MajorRevision, long*),
    SLOT(20, get_MinorRevision, long*),
    SLOT(21, get_UserDescription, BSTR*),
    SLOT(22, put_UserDescription, BSTR),
    SLOT(23, GetSeriesTable, SAFEARRAY**, SAFEARRAY**),
    SLOT(24, get_Keying, long*),
    SLOT0(25, Reserved25),
    SLOT0(26, Reserved26),
    SLOT0(27, Reserved27),
    SLOT0(28, Reserved28),
    SLOT0(29, Reserved29),
    SLOT(30, GetModuleDefinitionFields, SAFEARRAY**, SAFEARRAY**),
    SLOT(31, GetModuleDefinitionChoice, BSTR, BSTR*),
    SLOT0(32, Reserved32),
    SLOT0(33, Reserved33),
    SLOT0(34, Reserved34),
    SLOT0(35, Reserved35),
    SLOT0(36, Reserved36),
    SLOT0(37, Reserved37),
    SLOT0(38, Reserved38),
    SLOT0(39, Reserved39),
    SLOT0(40, Reserved40),
    SLOT0(41, Reserved41),
    SLOT0(42, Reserved42),
    SLOT0(43, Reserved43),
    SLOT0(44, Reserved44),
    SLOT(45, get_SpecialState, VARIANT_BOOL*),
};

constexpr CSlotCase kModule3Slots[] = {SLOT(3, get_UserDescriptionDirtyState, VARIANT_BOOL*)};
constexpr CSlotCase kTopologySlots[] = {SLOT(3, get_ParentName, BSTR*), SLOT(4, GetPort, IUnknown**)};
constexpr CSlotCase kFeatureSlots[] = {SLOT(3, GetFeatureState, long, VARIANT_BOOL*)};
constexpr CSlotCase kSafetySlots[] = {SLOT(3, get_SafetyFlag, VARIANT_BOOL*)};

constexpr CSlotCase kProgramSlots[] = {
    SLOT0(3, Reserved3),        SLOT0(7, Reserved7),   SLOT(8, get_ProgramSize, long*),
    SLOT(9, get_Author, BSTR*), SLOT0(10, Reserved10), SLOT(11, get_Description, BSTR*),
    SLOT0(12, Reserved12),      SLOT0(27, Reserved27), SLOT(28, GetRevision, BSTR*, BSTR*, BSTR*, LONGLONG*),
};

constexpr CSlotCase kPortSlots[] = {
    SLOT(3, get_Address, BSTR*),
    SLOT(4, put_Address, BSTR),
    SLOT(5, IsValidAddress, BSTR, VARIANT_BOOL*),
    SLOT(6, IsValidHostName, BSTR, VARIANT_BOOL*),
};
constexpr CSlotCase kPrivateNetworkSlots[] = {SLOT(3, IsValidPrivateNetworkAddress, BSTR, VARIANT_BOOL*)};

constexpr CSlotCase kCorrelationSlots[] = {
    SLOT(3, IsReadyToCorrelate, VARIANT_BOOL*),
    SLOT0(4, Reserved4),
    SLOT0(5, Correlate),
    SLOT0(6, ControllerWentOffline),
    SLOT(7, RegisterSink, BSTR, DWORD),
    SLOT(8, UnregisterSink, BSTR),
    SLOT(9, ReportResult, BSTR, HRESULT, BSTR),
    SLOT(10, GetCorrelationState, long*, HRESULT*, BSTR*),
    SLOT(11, ReportRefreshFailure, HRESULT, BSTR),
    SLOT(12, IsPollNeeded, VARIANT_BOOL*),
    SLOT(13, RegisterCorrelationName, BSTR, BSTR),
};

constexpr CSlotCase kParentSlots[] = {
    SLOT0(3, ChangeModuleDefinition),
    SLOT0(4, SetProfileDirty),
    SLOT(5, OnChildModified, IUnknown*),
    SLOT(6, RequestInputFocus, IUnknown*),
    SLOT(7, ShowError, LPCWSTR, LPCWSTR, DWORD),
    SLOT(8, QueryState, BOOL*, DWORD),
    SLOT(9, OnFocusChange, IUnknown*),
    SLOT(10, GetIModule, IModule**),
    SLOT(11, GetIPVDialogManager, IPVDialogManager**),
    SLOT(12, HostRequest, INT_PTR, INT_PTR, INT_PTR, INT_PTR, INT_PTR),
    SLOT(13, HostNotify, INT_PTR, INT_PTR),
};
constexpr CSlotCase kTarvelSlots[] = {SLOT(3, GetTarvelMode, long*), SLOT(4, GetRedundancyState, long*)};

constexpr CSlotCase kDialogManagerSlots[] = {
    SLOT(3, GetDialogCount, long*),
    SLOT0(4, CloseAllDialogs),
    SLOT(5, DialogCreated, HWND),
    SLOT(6, DialogDestroyed, HWND),
};

constexpr CSlotCase kPromptSlots[] = {SLOT0(3, Reserved3), SLOT0(6, Reserved6),
                                      SLOT(7, GetPrompt, long, BSTR*, long*, BSTR*)};
constexpr CSlotCase kStringSlots[] = {SLOT0(3, Reserved3), SLOT0(6, Reserved6),
                                      SLOT(7, GetString, long, BSTR*), SLOT(8, SetOption, VARIANT_BOOL)};
constexpr CSlotCase kLocaleSlots[] = {SLOT0(3, Reserved3), SLOT0(7, Reserved7), SLOT(8, SetLCID, LCID)};

// IVelquorInfo as the host lays it out. Its two implementations, the simulated starter's device-access
// object that the module lends and this test's recording one, log a reserved slot under names of their own.
struct CReservedNames {
    const wchar_t* slot3;
    const wchar_t* slot6;
    const wchar_t* slot25;
    const wchar_t* slot37;
};

constexpr auto VelquorInfoSlots(const CReservedNames& reserved) {
    const CSlotCase slots[] = {
        {3, reserved.slot3, Zero<>},
        {6, reserved.slot6, Zero<>},
        SLOT(7, GetNumParameters, long*),
        SLOT(8, GetParameterData, long, BSTR, VARIANT*),
        SLOT(9, GetCurrentValue, long, VARIANT*),
        SLOT(10, GetValue, long, BSTR, VARIANT*),
        SLOT(11, SetValue, long, BSTR, VARIANT),
        SLOT(12, GetCurrentRawValue, long, VARIANT*),
        SLOT(13, GetRawValue, long, BSTR, VARIANT*),
        SLOT(14, SetRawValue, long, BSTR, VARIANT),
        SLOT(15, TestValue, long, BSTR, VARIANT),
        SLOT(16, GetNumParameterEnums, long, long*),
        SLOT(17, GetParameterEnumValue, long, long, long*),
        SLOT(18, GetParameterEnumText, long, long, BSTR*),
        SLOT(19, CheckValue, long, BSTR, VARIANT),
        SLOT(20, GetNumGroups, long*),
        SLOT(21, GetGroupName, long, BSTR*),
        SLOT(22, GetGroupMembers, long, VARIANT*),
        SLOT(23, GetExtendedProperty, BSTR, VARIANT*),
        SLOT(24, SetExtendedProperty, BSTR, VARIANT),
        {25, reserved.slot25, Zero<>},
        SLOT0(26, Commit),
        SLOT0(27, InitializeExtendedProperties),
        SLOT(28, GetDeviceStrings, BSTR*, BSTR*, BSTR*, BSTR*, BSTR*),
        SLOT(29, SetOnline, VARIANT_BOOL),
        SLOT(30, IsDeviceAvailable, VARIANT_BOOL*),
        SLOT(31, IsDeviceRunning, VARIANT_BOOL*),
        SLOT(32, GetDeviceStatusMessage, VARIANT_BOOL*, BSTR*),
        SLOT(33, GetDeviceStateFlag, VARIANT_BOOL*),
        SLOT(34, IsDeviceWriteEnabled, VARIANT_BOOL*),
        SLOT(35, ReadAttribute, long, long, long, BSTR, long, VARIANT*),
        SLOT(36, WriteAttribute, long, long, long, BSTR, VARIANT),
        {37, reserved.slot37, Zero<>},
        SLOT(38, WriteReport, long, BSTR, BSTR),
    };
    std::array<CSlotCase, sizeof(slots) / sizeof(slots[0])> table{};
    std::copy(std::begin(slots), std::end(slots), table.begin());
    return table;
}

constexpr auto kSimVelquorInfoSlots = VelquorInfoSlots({L"Reserved", L"Reserved", L"Reserved", L"Reserved"});
constexpr auto kVelquorInfoSlots =
    VelquorInfoSlots({L"Reserved3", L"Reserved6", L"Reserved25", L"Reserved37"});

class SlotTable : public testing::Test {
protected:
    CHostEnvironment m_host{Family::T65};
    IUnknown* Module() { return m_host.Module().Unknown(); }
};

TEST_F(SlotTable, ModuleAndItsFaces) {
    ExpectSlots(m_host.Log(), Module(), __uuidof(IModule), kModuleSlots);
    ExpectSlots(m_host.Log(), Module(), __uuidof(IModule3), kModule3Slots);
    ExpectSlots(m_host.Log(), Module(), __uuidof(ITopology), kTopologySlots);
    ExpectSlots(m_host.Log(), Module(), __uuidof(IModuleFeatureQuery), kFeatureSlots);
    ExpectSlots(m_host.Log(), Module(), __uuidof(IModuleSafetyFlag), kSafetySlots);
    ExpectSlots(m_host.Log(), Module(), __uuidof(IMvnProgramInfo), kProgramSlots);
    ExpectSlots(m_host.Log(), Module(), __uuidof(ICorrelateMdlExt), kCorrelationSlots);
    ExpectSlots(m_host.Log(), Module(), __uuidof(IVelquorInfo), kSimVelquorInfoSlots);
}

TEST_F(SlotTable, Port) {
    ExpectSlots(m_host.Log(), m_host.Module().Port().Unknown(), __uuidof(IPort2), kPortSlots);
    ExpectSlots(m_host.Log(), m_host.Module().Port().Unknown(), __uuidof(IPortPrivateNetwork),
                kPrivateNetworkSlots);
}

TEST_F(SlotTable, ParentAndDialogManager) {
    const TComPtr<CHostParent> parent = m_host.CreateParent();
    ExpectSlots(m_host.Log(), parent->Unknown(), __uuidof(IPVParent), kParentSlots);
    ExpectSlots(m_host.Log(), parent->Unknown(), __uuidof(IPVTarvelProperties), kTarvelSlots);
    ExpectSlots(m_host.Log(), m_host.DialogManager().Unknown(), __uuidof(IPVDialogManager),
                kDialogManagerSlots);
}

TEST_F(SlotTable, ServicesCreatedThroughCom) {
    CHostServices services(m_host.State());
    ASSERT_EQ(S_OK, services.Result());
    TComPtr<IUnknown> prompts;
    ASSERT_EQ(S_OK, CoCreateInstance(CLSID_HostPromptService, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                                     prompts.PutVoid()));
    ExpectSlots(m_host.Log(), prompts.Get(), __uuidof(IHostPromptService), kPromptSlots);
    ExpectSlots(m_host.Log(), prompts.Get(), __uuidof(IHostLocale), kLocaleSlots);

    TComPtr<IUnknown> strings;
    ASSERT_EQ(S_OK, CoCreateInstance(CLSID_HostKeyingStrings, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                                     strings.PutVoid()));
    ExpectSlots(m_host.Log(), strings.Get(), __uuidof(IHostStringService), kStringSlots);
    ExpectSlots(m_host.Log(), strings.Get(), __uuidof(IHostLocale), kLocaleSlots);
}

// The faces that the pages implement and the host calls have no host object yet to record them, so
// a recorder stands in for the page's side; it pins our headers against the host's order.
#define RECORDS(name, ...)                                                                                   \
    HRESULT STDMETHODCALLTYPE name(__VA_ARGS__) override {                                                   \
        return m_log.Record(L"Recorder", L"" #name);                                                         \
    }

class CRecordingVelquorInfo final : public TComObject<IVelquorInfo> {
public:
    explicit CRecordingVelquorInfo(CCallLog& log) : m_log(log) {}
    RECORDS(Reserved3)
    RECORDS(Reserved4)
    RECORDS(Reserved5)
    RECORDS(Reserved6)
    RECORDS(GetNumParameters, long*)
    RECORDS(GetParameterData, long, BSTR, VARIANT*)
    RECORDS(GetCurrentValue, long, VARIANT*)
    RECORDS(GetValue, long, BSTR, VARIANT*)
    RECORDS(SetValue, long, BSTR, VARIANT)
    RECORDS(GetCurrentRawValue, long, VARIANT*)
    RECORDS(GetRawValue, long, BSTR, VARIANT*)
    RECORDS(SetRawValue, long, BSTR, VARIANT)
    RECORDS(TestValue, long, BSTR, VARIANT)
    RECORDS(GetNumParameterEnums, long, long*)
    RECORDS(GetParameterEnumValue, long, long, long*)
    RECORDS(GetParameterEnumText, long, long, BSTR*)
    RECORDS(CheckValue, long, BSTR, VARIANT)
    RECORDS(GetNumGroups, long*)
    RECORDS(GetGroupName, long, BSTR*)
    RECORDS(GetGroupMembers, long, VARIANT*)
    RECORDS(GetExtendedProperty, BSTR, VARIANT*)
    RECORDS(SetExtendedProperty, BSTR, VARIANT)
    RECORDS(Reserved25)
    RECORDS(Commit)
    RECORDS(InitializeExtendedProperties)
    RECORDS(GetDeviceStrings, BSTR*, BSTR*, BSTR*, BSTR*, BSTR*)
    RECORDS(SetOnline, VARIANT_BOOL)
    RECORDS(IsDeviceAvailable, VARIANT_BOOL*)
    RECORDS(IsDeviceRunning, VARIANT_BOOL*)
    RECORDS(GetDeviceStatusMessage, VARIANT_BOOL*, BSTR*)
    RECORDS(GetDeviceStateFlag, VARIANT_BOOL*)
    RECORDS(IsDeviceWriteEnabled, VARIANT_BOOL*)
    RECORDS(ReadAttribute, long, long, long, BSTR, long, VARIANT*)
    RECORDS(WriteAttribute, long, long, long, BSTR, VARIANT)
    RECORDS(Reserved37)
    RECORDS(WriteReport, long, BSTR, BSTR)

private:
    CCallLog& m_log;
};

class CRecordingChild final : public TComObject<IPVChild> {
public:
    explicit CRecordingChild(CCallLog& log) : m_log(log) {}
    void STDMETHODCALLTYPE ReservedDestructorSlot() override { (void)m_log.Record(L"Recorder", L"Reserved"); }
    RECORDS(Init, IPVParent*)
    RECORDS(Save)
    RECORDS(Refresh)
    RECORDS(ClearDirty)
    RECORDS(HandleValidationError, long, LPCWSTR, IErrorInfo**)
    RECORDS(Notify)
    RECORDS(PostModDefChange)
    RECORDS(SetLocale, LCID)
    RECORDS(PreInitialActivate)
    RECORDS(OnActivate)
    RECORDS(OnDeactivate)
    RECORDS(OnModified, IUnknown*)
    RECORDS(SetFocus)

private:
    CCallLog& m_log;
};

constexpr CSlotCase kChildSlots[] = {
    {3, L"Reserved", VoidSlot},
    SLOT(4, Init, IPVParent*),
    SLOT0(5, Save),
    SLOT0(6, Refresh),
    SLOT0(7, ClearDirty),
    SLOT(8, HandleValidationError, long, LPCWSTR, IErrorInfo**),
    SLOT0(9, Notify),
    SLOT0(10, PostModDefChange),
    SLOT(11, SetLocale, LCID),
    SLOT0(12, PreInitialActivate),
    SLOT0(13, OnActivate),
    SLOT0(14, OnDeactivate),
    SLOT(15, OnModified, IUnknown*),
    SLOT0(16, SetFocus),
};

TEST(SlotTableOfPageFaces, VelquorInfoAndChild) {
    CCallLog log;
    const auto info = MakeComObject<CRecordingVelquorInfo>(log);
    ExpectSlots(log, info->Unknown(), __uuidof(IVelquorInfo), kVelquorInfoSlots);
    const auto child = MakeComObject<CRecordingChild>(log);
    ExpectSlots(log, child->Unknown(), __uuidof(IPVChild), kChildSlots);
}

} // namespace
