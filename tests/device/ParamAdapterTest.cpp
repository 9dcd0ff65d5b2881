// The parameter adapter against the simulated T65 starter: which host operation each of its
// operations reaches, with which field or source name, and how failures come back.

#include "tests/device/DeviceFixture.h"

#include "platform/classlib/owners/Bstr.h"
#include "platform/classlib/String.h"
#include "pvconfigcomponents/prompts/PromptInfo.h"
#include "tests/support/QevLogCapture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <set>

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr long kScaled = 133;      // Current Limit 1: 0.1 to 8.0 A, one decimal place, any time
constexpr long kStoppedOnly = 131; // Motor NP Volts: 20 to 600 V, only while stopped
constexpr long kStopMode = 137;    // ten choices
constexpr long kGroup = 2;

// One adapter call and the exact host calls it must cause, in order. An empty list states that the
// host is not asked.
struct CallRow {
    const char* name;
    std::function<void(IPVVelquorParamAdapter*)> call;
    std::vector<std::wstring> expected;
};

// Builds the table for a starter that is offline at first. The results are thrown away because
// only the recorded calls count here. The lambdas hold copies of single and raw, as the table
// outlives the local variables of this function.
std::vector<CallRow> CallTable() {
    const CVariant single = SingleVariant(7.5f);
    const CVariant raw = CVariant::FromLong(75);
    std::vector<CallRow> rows = {
        {"GetNumParameters",
         [](auto* a) { static_cast<void>(a->GetNumParameters()); },
         {L"GetNumParameters()"}},
        {"IsParameterWriteable",
         [](auto* a) { static_cast<void>(a->IsParameterWriteable(kScaled)); },
         {L"GetParameterData(133, \"ReadWrite\")"}},
        {"IsWriteWhileRunning",
         [](auto* a) { static_cast<void>(a->IsWriteWhileRunning(kScaled)); },
         {L"GetParameterData(133, \"STOPPED\")"}},
        {"GetParameterData field 14",
         [](auto* a) {
             // Field names exist for the indices 0 to 13, whose rows are added at the end of the
             // table. 14 and -1 lie just outside, and the host is then asked for the parameter
             // without a field name.
             CVariant v;
             static_cast<void>(a->GetParameterData(kScaled, 14, v.Ptr()));
         },
         {L"GetParameterData(133)"}},
        {"GetParameterData field -1",
         [](auto* a) {
             CVariant v;
             static_cast<void>(a->GetParameterData(kScaled, -1, v.Ptr()));
         },
         {L"GetParameterData(133)"}},
        {"GetValue device",
         [](auto* a) {
             // The source number selects the name sent to the host: the device goes by Velquor,
             // the project by ExtendedProperties.
             CVariant v;
             static_cast<void>(a->GetValue(kScaled, kSourceDevice, v.Ptr()));
         },
         {L"GetValue(133, \"Velquor\")"}},
        {"GetValue project",
         [](auto* a) {
             CVariant v;
             static_cast<void>(a->GetValue(kScaled, kSourceProject, v.Ptr()));
         },
         {L"GetValue(133, \"ExtendedProperties\")"}},
        {"GetValue other source",
         [](auto* a) {
             // 2 is neither the device nor the project, so the host gets no source name.
             CVariant v;
             static_cast<void>(a->GetValue(kScaled, 2, v.Ptr()));
         },
         {L"GetValue(133)"}},
        {"GetCurrentValue",
         [](auto* a) {
             CVariant v;
             static_cast<void>(a->GetCurrentValue(kScaled, v.Ptr(), nullptr));
         },
         {L"GetCurrentValue(133)"}},
        {"SetValue device",
         [single](auto* a) { static_cast<void>(a->SetValue(kScaled, kSourceDevice, &single.Get())); },
         {L"SetValue(133, \"Velquor\", 7.5)"}},
        {"SetValue project",
         [single](auto* a) { static_cast<void>(a->SetValue(kScaled, kSourceProject, &single.Get())); },
         {L"SetValue(133, \"ExtendedProperties\", 7.5)"}},
        {"SetValueDeviceAndProject offline",
         [single](auto* a) {
             // Offline, the adapter still asks whether the device can be written; the answer
             // leaves the device write out, and the project alone is written and committed.
             static_cast<void>(a->SetValueDeviceAndProject(kScaled, &single.Get(), nullptr));
         },
         {L"IsDeviceWriteEnabled()", L"SetValue(133, \"ExtendedProperties\", 7.5)", L"Commit()"}},
        {"GetCurrentRawValue",
         [](auto* a) {
             CVariant v;
             static_cast<void>(a->GetCurrentRawValue(kScaled, v.Ptr(), nullptr));
         },
         {L"GetCurrentRawValue(133)"}},
        {"GetRawValue device",
         [](auto* a) {
             CVariant v;
             static_cast<void>(a->GetRawValue(kScaled, kSourceDevice, v.Ptr(), nullptr));
         },
         {L"GetRawValue(133, \"Velquor\")"}},
        {"GetRawValue project",
         [](auto* a) {
             CVariant v;
             static_cast<void>(a->GetRawValue(kScaled, kSourceProject, v.Ptr(), nullptr));
         },
         {L"GetRawValue(133, \"ExtendedProperties\")"}},
        {"SetRawValueDeviceAndProject offline",
         [raw](auto* a) { static_cast<void>(a->SetRawValueDeviceAndProject(kScaled, &raw.Get(), nullptr)); },
         {L"IsDeviceWriteEnabled()", L"SetRawValue(133, \"ExtendedProperties\", 75)", L"Commit()"}},
        {"CheckValue",
         [single](auto* a) {
             CBstr t(L"7.5");
             static_cast<void>(a->CheckValue(kScaled, t.Get(), &single.Get()));
         },
         {L"CheckValue(133, \"7.5\", 7.5)"}},
        {"TestValue",
         [single](auto* a) {
             CBstr t(L"7.5");
             static_cast<void>(a->TestValue(kScaled, t.Get(), &single.Get(), nullptr));
         },
         {L"TestValue(133, \"7.5\", 7.5)"}},
        {"GetNumParameterEnums",
         [](auto* a) { static_cast<void>(a->GetNumParameterEnums(kStopMode)); },
         {L"GetNumParameterEnums(137)"}},
        {"GetParameterEnum",
         [](auto* a) {
             // Two host calls make up one entry: first the value, then the text. A failure at the
             // second must therefore not let the first one's result through.
             long v = 0;
             CString t;
             static_cast<void>(a->GetParameterEnum(kStopMode, 4, &v, &t));
         },
         {L"GetParameterEnumValue(137, 4)", L"GetParameterEnumText(137, 4)"}},
        {"GetNumGroups", [](auto* a) { static_cast<void>(a->GetNumGroups()); }, {L"GetNumGroups()"}},
        {"GetGroupInfo",
         [](auto* a) {
             // This is the only row that asks for group 2. The adapter remembers the members after
             // a good read, so a second such row would have to list GetGroupName alone.
             CString n;
             std::set<long> m;
             static_cast<void>(a->GetGroupInfo(kGroup, &n, &m));
         },
         {L"GetGroupName(2)", L"GetGroupMembers(2)"}},
        {"GetExtendedProperty",
         [](auto* a) {
             CBstr n(L"VelquorSetup");
             CVariant v;
             static_cast<void>(a->GetExtendedProperty(n.Get(), v.Ptr()));
         },
         {L"GetExtendedProperty(\"VelquorSetup\")"}},
        {"SetExtendedProperty with commit",
         [](auto* a) {
             // With true as the last argument a commit follows at once; the next row passes false
             // and leaves the commit to a later call.
             CBstr n(L"VelquorSetup");
             static_cast<void>(a->SetExtendedProperty(n.Get(), CVariant::FromString(L"TRUE").Get(), true));
         },
         {L"SetExtendedProperty(\"VelquorSetup\", \"TRUE\")", L"Commit()"}},
        {"SetExtendedProperty without commit",
         [](auto* a) {
             CBstr n(L"VelquorSetup");
             static_cast<void>(a->SetExtendedProperty(n.Get(), CVariant::FromString(L"TRUE").Get(), false));
         },
         {L"SetExtendedProperty(\"VelquorSetup\", \"TRUE\")"}},
        {"Commit", [](auto* a) { static_cast<void>(a->Commit()); }, {L"Commit()"}},
        {"InitializeExtendedProperties",
         [](auto* a) { static_cast<void>(a->InitializeExtendedProperties()); },
         {L"InitializeExtendedProperties()"}},
        {"GetDeviceStrings",
         [](auto* a) {
             CString s[5];
             static_cast<void>(a->GetDeviceStrings(&s[0], &s[1], &s[2], &s[3], &s[4]));
         },
         {L"GetDeviceStrings()"}},
        {"SetOnline true", [](auto* a) { static_cast<void>(a->SetOnline(true)); }, {L"SetOnline(-1)"}},
        {"SetOnline false", [](auto* a) { static_cast<void>(a->SetOnline(false)); }, {L"SetOnline(0)"}},
        {"IsDeviceAvailable",
         [](auto* a) { static_cast<void>(a->IsDeviceAvailable()); },
         {L"IsDeviceAvailable()"}},
        {"IsDeviceRunning", [](auto* a) { static_cast<void>(a->IsDeviceRunning()); }, {L"IsDeviceRunning()"}},
        {"GetDeviceStateFlag",
         [](auto* a) { static_cast<void>(a->GetDeviceStateFlag()); },
         {L"GetDeviceStateFlag()"}},
        {"GetDeviceStatusMessage",
         [](auto* a) {
             CString t;
             static_cast<void>(a->GetDeviceStatusMessage(&t));
         },
         {L"GetDeviceStatusMessage()"}},
        {"GetTarvelMode asks the owner",
         [](auto* a) {
             // The controller mode comes from the owning page, so the host's device object sees no
             // call.
             long m = 0;
             static_cast<void>(a->GetTarvelMode(&m));
         },
         {}},
        {"NoOperation", [](auto* a) { static_cast<void>(a->NoOperation(7)); }, {}},
        {"SetContextValue", [](auto* a) { static_cast<void>(a->SetContextValue(7)); }, {}},
        {"GetLastErrorInfo",
         [](auto* a) {
             CPromptInfo p;
             static_cast<void>(a->GetLastErrorInfo(&p));
         },
         {}},
    };
    // The position in this list is the field index that callers pass, so the order matters: index
    // 3 is ReadWrite and index 4 is STOPPED, the two fields that IsParameterWriteable and
    // IsWriteWhileRunning ask for.
    constexpr const wchar_t* kFields[] = {
        L"Name", L"Type",   L"Radix", L"ReadWrite", L"STOPPED", L"Description", L"Enum",
        L"Min",  L"MinRaw", L"Max",   L"MaxRaw",    L"Default", L"DefaultRaw",  L"DecimalPrecision"};
    for (long field = 0; field < 14; ++field) {
        // The lambda captures field by value, because the rows are called after the loop has
        // ended. The expected text is built right here, so kFields need not outlive the function.
        rows.push_back({"GetParameterData by index",
                        [field](auto* a) {
                            CVariant v;
                            static_cast<void>(a->GetParameterData(kScaled, field, v.Ptr()));
                        },
                        {std::wstring(L"GetParameterData(133, \"") + kFields[field] + L"\")"}});
    }
    return rows;
}

class ParamAdapterTest : public DeviceTest {};

// The rows share one adapter and one starter, so their order counts: the offline writes stand
// before the rows that call SetOnline. Clearing the record before a row and comparing the whole
// list also catches host calls that should not be made.
TEST_F(ParamAdapterTest, EachOperationReachesItsHostOperation) {
    for (const CallRow& row : CallTable()) {
        ClearCalls();
        row.call(Adapter());
        EXPECT_THAT(Calls(), ElementsAreArray(row.expected)) << row.name;
    }
}

// 7.5 with one decimal place is raw 75, and a successful write leaves it in the device and in the
// committed project. The commit count is compared with the count before the write, which proves
// that there was exactly one commit.
TEST_F(ParamAdapterTest, OnlineWriteGoesToDeviceThenProjectThenCommit) {
    GoOnline();
    const long commits = m_starter.CommitCount();
    const CVariant value = SingleVariant(7.5f);
    EXPECT_EQ(Adapter()->SetValueDeviceAndProject(kScaled, &value.Get(), nullptr), S_OK);
    EXPECT_THAT(Calls(), ElementsAre(L"IsDeviceWriteEnabled()", L"SetValue(133, \"Velquor\", 7.5)",
                                     L"SetValue(133, \"ExtendedProperties\", 7.5)", L"Commit()"));
    EXPECT_EQ(m_starter.DeviceRaw(kScaled), 75);
    EXPECT_EQ(m_starter.CommittedProjectRaw(kScaled), 75);
    EXPECT_EQ(m_starter.CommitCount(), commits + 1);
}

// Because the device write comes before the project write, a refusal by the device ends the
// operation while the project still has its old value.
TEST_F(ParamAdapterTest, RefusedDeviceWriteLeavesProjectUntouchedAndReportsTheDevicesMessage) {
    GoOnline();
    ASSERT_TRUE(m_starter.Start().Succeeded());
    const long before = m_starter.ProjectRaw(kStoppedOnly);
    const long commits = m_starter.CommitCount();
    ClearCalls();

    // 230 + 10 = 240 lies within 20 to 600, so the running motor is the only reason left for the
    // refusal.
    const CVariant value = CVariant::FromLong(before + 10);
    EXPECT_EQ(Adapter()->SetValueDeviceAndProject(kStoppedOnly, &value.Get(), nullptr), kResultRunning);
    EXPECT_THAT(Calls(), ElementsAre(L"IsDeviceWriteEnabled()", L"SetValue(131, \"Velquor\", 240)"));
    EXPECT_EQ(m_starter.ProjectRaw(kStoppedOnly), before);
    EXPECT_FALSE(m_starter.HasUncommittedChanges());
    EXPECT_EQ(m_starter.CommitCount(), commits);

    // The write was called with no prompt, yet its code and text can be fetched afterwards. The
    // text must name the parameter as the starter does.
    CPromptInfo prompt;
    EXPECT_EQ(Adapter()->GetLastErrorInfo(&prompt), kResultRunning);
    EXPECT_THAT(prompt.m_text.str(), HasSubstr(m_starter.FindParameter(kStoppedOnly)->name));
    EXPECT_THAT(prompt.m_text.str(), HasSubstr(L"while the motor is running"));
}

// The motor has not been started here, so parameter 131 may be written and only the range can
// refuse: 700 is above 600. Device and project both keep 230, and the reason stays available
// through GetLastErrorInfo.
TEST_F(ParamAdapterTest, RefusedRawWriteOutOfRangeKeepsTheDeviceAndProject) {
    GoOnline();
    const CVariant value = CVariant::FromLong(700);
    EXPECT_EQ(Adapter()->SetRawValueDeviceAndProject(kStoppedOnly, &value.Get(), nullptr), kResultOutOfRange);
    EXPECT_EQ(m_starter.DeviceRaw(kStoppedOnly), 230);
    EXPECT_EQ(m_starter.ProjectRaw(kStoppedOnly), 230);
    CPromptInfo prompt;
    EXPECT_EQ(Adapter()->GetLastErrorInfo(&prompt), kResultOutOfRange);
    EXPECT_FALSE(prompt.m_text.IsEmpty());
}

// Every call of a write may fail; the answer is then that failure, and nothing after it runs.
TEST_F(ParamAdapterTest, WriteFailingAtEachCallStopsThere) {
    GoOnline();
    // The calls are the write-enabled question, the device write, the project write and the
    // commit; a fault at n must leave exactly n calls on record.
    constexpr std::size_t kCallsOfAWrite = 4;
    for (unsigned n = 1; n <= kCallsOfAWrite; ++n) {
        const long committed = m_starter.CommittedProjectRaw(kScaled);
        // The numbers 11 to 14 lie within the raw range of 1 to 80 and differ from round to round,
        // so one left over from an earlier round is not mistaken for the new one.
        const long wanted = 10 + static_cast<long>(n);
        ClearCalls();
        m_starter.Calls().InjectFault(n, FaultKind::Fail);
        const CVariant value = CVariant::FromLong(wanted);
        EXPECT_EQ(Adapter()->SetRawValueDeviceAndProject(kScaled, &value.Get(), nullptr),
                  kResultInjectedFailure)
            << n;
        EXPECT_EQ(Calls().size(), n) << n;
        EXPECT_EQ(m_starter.CommittedProjectRaw(kScaled), committed) << n;
        CPromptInfo prompt;
        EXPECT_EQ(Adapter()->GetLastErrorInfo(&prompt), kResultInjectedFailure) << n;
        EXPECT_THAT(prompt.m_text.str(), HasSubstr(L"Simulated failure")) << n;
        // Up to call 2 the project write has not been tried. At 4 it has succeeded and only the
        // commit failed, so the project holds an uncommitted number and has to be reverted before
        // the next round.
        if (n <= 2) {
            EXPECT_NE(m_starter.ProjectRaw(kScaled), wanted) << n;
        }
        m_starter.RevertProject();
    }
    m_starter.Calls().ClearFault();
}

// COM's true is -1, and an answer of 1 or of another type must count as no. A question that fails
// also counts as no, so callers cannot tell a failure from a real no.
TEST_F(ParamAdapterTest, OnlyVariantTrueCountsAsYes) {
    GoOnline();
    // Starting and tripping the motor brings the starter into a state where the four questions are
    // answered yes; without that, the false answers under a fault would prove nothing.
    ASSERT_TRUE(m_starter.Start().Succeeded());
    ASSERT_TRUE(m_starter.Trip(2).Succeeded());
    const std::pair<const char*, std::function<bool()>> questions[] = {
        {"available",
         [&] {
             return Adapter()->IsDeviceAvailable();
         }},
        {"state flag",
         [&] {
             return Adapter()->GetDeviceStateFlag();
         }},
        {"writeable",
         [&] {
             return Adapter()->IsParameterWriteable(kScaled);
         }},
        {"while running",
         [&] {
             return Adapter()->IsWriteWhileRunning(kScaled);
         }},
    };
    for (const auto& [name, ask] : questions) {
        EXPECT_TRUE(ask()) << name;
        m_starter.Calls().InjectFault(1, FaultKind::WrongType);
        EXPECT_FALSE(ask()) << name << " answered 1 or with another type";
        m_starter.Calls().InjectFault(1, FaultKind::Fail);
        EXPECT_FALSE(ask()) << name << " failed";
    }
    EXPECT_FALSE(Adapter()->IsParameterWriteable(105)) << "a read-only parameter";
    EXPECT_FALSE(Adapter()->IsWriteWhileRunning(kStoppedOnly));
}

// The members of a group are kept after the first good read, while the name is asked for again on
// the next call. A failed read is not kept: after two bad answers the host is asked once more and
// the right members arrive.
TEST_F(ParamAdapterTest, GroupMembersAreReadOnceAndCheckedForTheirType) {
    std::vector<long> expected;
    ASSERT_TRUE(m_starter.GetGroupMembers(kGroup, expected).Succeeded());
    // A std::set is walked in ascending order, so the starter's list is sorted before it is
    // compared.
    std::sort(expected.begin(), expected.end());
    CString name;
    std::set<long> members;

    vq::test::QevLogCapture log;
    // The fault is tied to GetGroupMembers; with no operation named it would hit the first call,
    // which is the one for the name.
    m_starter.Calls().InjectFault(1, FaultKind::WrongType, FaultRepeat::Once, S_OK,
                                  SimOperation::GetGroupMembers);
    EXPECT_EQ(Adapter()->GetGroupInfo(kGroup, &name, &members), E_FAIL);
    EXPECT_TRUE(log.Contains(L"Error: Group info type unexpected."));
    m_starter.Calls().InjectFault(1, FaultKind::Null, FaultRepeat::Once, S_OK, SimOperation::GetGroupMembers);
    EXPECT_EQ(Adapter()->GetGroupInfo(kGroup, &name, &members), E_FAIL);
    EXPECT_THAT(members, IsEmpty());

    ClearCalls();
    for (int i = 0; i < 2; ++i) {
        // Emptied on both passes, so the second pass has to fill the set from what the adapter
        // kept.
        members.clear();
        EXPECT_EQ(Adapter()->GetGroupInfo(kGroup, &name, &members), S_OK);
        EXPECT_THAT(members, ElementsAreArray(expected));
        std::wstring hostName;
        ASSERT_TRUE(m_starter.GetGroupName(kGroup, hostName).Succeeded());
        EXPECT_EQ(name.str(), hostName);
    }
    EXPECT_EQ(m_starter.Calls().Count(SimOperation::GetGroupName), 2u);
    EXPECT_EQ(m_starter.Calls().Count(SimOperation::GetGroupMembers), 1u);
}

// Marker values such as keep and -7 show that a failed read writes nothing, so a caller still has
// what it held before.
TEST_F(ParamAdapterTest, FailedHostReadsLeaveOutputsAsTheyWere) {
    GoOnline();
    CString s[5] = {L"keep", L"keep", L"keep", L"keep", L"keep"};
    m_starter.Calls().InjectFault(1, FaultKind::Fail);
    EXPECT_EQ(Adapter()->GetDeviceStrings(&s[0], &s[1], &s[2], &s[3], &s[4]), kResultInjectedFailure);
    for (const CString& text : s) {
        EXPECT_EQ(text.str(), L"keep");
    }
    std::array<std::wstring, 5> device;
    ASSERT_TRUE(m_starter.GetDeviceStrings(device).Succeeded());
    EXPECT_EQ(Adapter()->GetDeviceStrings(&s[0], &s[1], &s[2], &s[3], &s[4]), S_OK);
    for (std::size_t i = 0; i < device.size(); ++i) {
        EXPECT_EQ(s[i].str(), device[i]);
    }

    // The value call succeeds and the text call fails. The value must be held back until both are
    // there, so -7 stays. The answer is E_FAIL and not the host's own code, unlike
    // GetDeviceStrings above.
    long value = -7;
    CString text = L"keep";
    m_starter.Calls().InjectFault(1, FaultKind::Fail, FaultRepeat::Once, kResultInjectedFailure,
                                  SimOperation::GetParameterEnumText);
    EXPECT_EQ(Adapter()->GetParameterEnum(kStopMode, 4, &value, &text), E_FAIL);
    EXPECT_EQ(value, -7);
    EXPECT_EQ(text.str(), L"keep");
    EXPECT_EQ(Adapter()->GetParameterEnum(kStopMode, 4, &value, &text), S_OK);
    EXPECT_EQ(value, 4);
    EXPECT_EQ(text.str(), ChoiceText(kStopMode, 4));
    EXPECT_EQ(Adapter()->GetParameterEnum(kStopMode, 10, &value, &text), E_FAIL);

    // -1 marks a failed count, which keeps it apart from a parameter with 0 choices. The fault
    // strikes once, and the next call gives 10.
    m_starter.Calls().InjectFault(1, FaultKind::Fail, FaultRepeat::Once, kResultInjectedFailure,
                                  SimOperation::GetNumParameterEnums);
    EXPECT_EQ(Adapter()->GetNumParameterEnums(kStopMode), -1);
    EXPECT_EQ(Adapter()->GetNumParameterEnums(kStopMode), 10);
}

// The status call returns whether there is a message: false before the trip, true with the
// starter's own wording after it.
TEST_F(ParamAdapterTest, StatusMessageAndTestRefusalCarryTheHostsText) {
    GoOnline();
    CString text;
    EXPECT_FALSE(Adapter()->GetDeviceStatusMessage(&text));
    ASSERT_TRUE(m_starter.Trip(2).Succeeded());
    EXPECT_TRUE(Adapter()->GetDeviceStatusMessage(&text));
    std::wstring expected;
    ASSERT_TRUE(m_starter.GetStatusMessage(expected));
    EXPECT_EQ(text.str(), expected);

    // 9.5 is above the limit of 8.0. TestValue fills the prompt directly, and the same code can
    // still be fetched afterwards, even with a null prompt.
    CPromptInfo prompt;
    CBstr typed(L"9.5");
    const CVariant tooLarge = SingleVariant(9.5f);
    EXPECT_EQ(Adapter()->TestValue(kScaled, typed.Get(), &tooLarge.Get(), &prompt), kResultOutOfRange);
    EXPECT_FALSE(prompt.m_text.IsEmpty());
    EXPECT_EQ(Adapter()->GetLastErrorInfo(nullptr), kResultOutOfRange);
}

// A later success clears the error that the adapter kept. GetLastErrorInfo then returns S_OK and
// leaves the caller's prompt text alone.
TEST_F(ParamAdapterTest, AnEarlierRefusalIsNotTakenForTheReasonOfALaterCall) {
    CBstr typed(L"9.5");
    const CVariant tooLarge = SingleVariant(9.5f);
    EXPECT_EQ(Adapter()->TestValue(kScaled, typed.Get(), &tooLarge.Get(), nullptr), kResultOutOfRange);
    CVariant value;
    EXPECT_EQ(Adapter()->GetCurrentValue(kScaled, value.Ptr(), nullptr), S_OK);
    CPromptInfo prompt;
    prompt.m_text = L"keep";
    EXPECT_EQ(Adapter()->GetLastErrorInfo(&prompt), S_OK);
    EXPECT_EQ(prompt.m_text.str(), L"keep");
}

// The adapter adds its own reference to the one in info, and Reset gives up the latter, so the
// adapter alone keeps the object alive for GetNumParameters.
TEST_F(ParamAdapterTest, KeepsTheHostObjectAliveUntilItGoes) {
    TComPtr<IVelquorInfo> info = CreateSimVelquorInfo(m_starter);
    IVelquorInfo* raw = info.Get();
    auto* adapter = new CPVVelquorParamAdapter(&m_owner, raw);
    info.Reset();
    EXPECT_EQ(adapter->GetNumParameters(), m_starter.ParameterCount());
    // This extra reference keeps raw usable after the adapter is gone. The last Release returns 0
    // only if the adapter has given back its own reference.
    raw->AddRef();
    EXPECT_EQ(adapter->Release(), 0u);
    EXPECT_EQ(raw->Release(), 0u);
}

// A null host object shows itself in three ways: -1 for the counts, false for the questions and
// E_FAIL for the operations gathered in the array.
TEST_F(ParamAdapterTest, WithoutHostObjectEveryOperationFails) {
    vq::test::QevLogCapture log;
    auto* adapter = new CPVVelquorParamAdapter(&m_owner, nullptr);
    CVariant v;
    const CVariant one = CVariant::FromLong(1);
    CString s[5];
    long number = 0;
    std::set<long> members;
    CBstr name(L"VelquorSetup");
    EXPECT_EQ(adapter->GetNumParameters(), -1);
    EXPECT_EQ(adapter->GetNumParameterEnums(kStopMode), -1);
    EXPECT_EQ(adapter->GetNumGroups(), -1);
    EXPECT_FALSE(adapter->IsDeviceAvailable());
    EXPECT_FALSE(adapter->IsDeviceRunning());
    EXPECT_FALSE(adapter->GetDeviceStateFlag());
    EXPECT_FALSE(adapter->GetDeviceStatusMessage(&s[0]));
    EXPECT_FALSE(adapter->IsParameterWriteable(kScaled));
    EXPECT_FALSE(adapter->IsWriteWhileRunning(kScaled));
    const HRESULT results[] = {
        adapter->SetOnline(true),
        adapter->GetDeviceStrings(&s[0], &s[1], &s[2], &s[3], &s[4]),
        adapter->InitializeExtendedProperties(),
        adapter->GetExtendedProperty(name.Get(), v.Ptr()),
        adapter->SetExtendedProperty(name.Get(), one.Get(), true),
        adapter->Commit(),
        adapter->GetParameterData(kScaled, 0, v.Ptr()),
        adapter->GetParameterEnum(kStopMode, 0, &number, &s[0]),
        adapter->GetValue(kScaled, 0, v.Ptr()),
        adapter->GetCurrentValue(kScaled, v.Ptr(), nullptr),
        adapter->SetValue(kScaled, 0, &one.Get()),
        adapter->SetValueDeviceAndProject(kScaled, &one.Get(), nullptr),
        adapter->GetCurrentRawValue(kScaled, v.Ptr(), nullptr),
        adapter->GetRawValue(kScaled, 0, v.Ptr(), nullptr),
        adapter->SetRawValueDeviceAndProject(kScaled, &one.Get(), nullptr),
        adapter->CheckValue(kScaled, nullptr, &one.Get()),
        adapter->TestValue(kScaled, nullptr, &one.Get(), nullptr),
        adapter->GetGroupInfo(0, &s[0], &members),
    };
    for (std::size_t i = 0; i < std::size(results); ++i) {
        EXPECT_EQ(results[i], E_FAIL) << "operation " << i;
    }
    EXPECT_EQ(adapter->GetLastErrorInfo(nullptr), E_FAIL);
    EXPECT_TRUE(log.Contains(L"Error: Invalid IVelquorInfoPtr interface"));
    // The mode needs the owner and not the host object, so this call still succeeds; the orphan
    // below has the host object but no owner and fails.
    EXPECT_EQ(adapter->GetTarvelMode(&number), S_OK);
    adapter->Release();

    auto* orphan = new CPVVelquorParamAdapter(nullptr, m_spInfo.Get());
    EXPECT_EQ(orphan->GetTarvelMode(&number), E_FAIL);
    orphan->Release();
}

} // namespace
