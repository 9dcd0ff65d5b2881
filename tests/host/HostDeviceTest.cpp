// The simulated starter inside a host: the module lends its device-access object, every call lands
// in the one log, the controller mode takes the device online, and the correlation state follows the
// mode and the cable.

#include "RecordingSink.h"

#include "host/HostEvents.h"
#include "host/objects/HostBench.h"
#include "host/objects/HostEnvironment.h"
#include "platform/classlib/owners/Bstr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Turns the log into one line per call, such as "Module.get_ModuleCode()", so that a test can
// compare objects, operations and their order in one go.
std::vector<std::wstring> Sequence(const CCallLog& log) {
    std::vector<std::wstring> calls;
    for (const CCallRecord& record : log.Records()) {
        calls.push_back(record.object + L"." + record.ToString());
    }
    return calls;
}

// The starting values stand for "not filled in": -1 isn't the ready state, and E_UNEXPECTED counts
// as a failure.
struct CCorrelationState {
    long state = -1;
    HRESULT result = E_UNEXPECTED;
    CBstr text;
};

// Asks the way a page would, through QueryInterface on the module. This leaves two records in the
// log, the query and GetCorrelationState, which exact comparisons must allow for. The call itself
// succeeds even when the device fails; the device's own result is in the answer.
CCorrelationState AskCorrelation(CHostEnvironment& host) {
    TComPtr<ICorrelateMdlExt> correlation;
    EXPECT_EQ(S_OK, host.Module().QueryInterface(__uuidof(ICorrelateMdlExt), correlation.PutVoid()));
    CCorrelationState answer;
    EXPECT_EQ(S_OK, correlation->GetCorrelationState(&answer.state, &answer.result, answer.text.Put()));
    return answer;
}

TEST(HostDevice, TheModuleLendsOneDeviceAccessObjectAndItsCallsLandInTheOneLog) {
    CHostEnvironment host(Family::T65);
    TComPtr<IVelquorInfo> first;
    TComPtr<IVelquorInfo> second;
    ASSERT_EQ(S_OK, host.Module().QueryInterface(__uuidof(IVelquorInfo), first.PutVoid()));
    ASSERT_EQ(S_OK, host.Module().QueryInterface(__uuidof(IVelquorInfo), second.PutVoid()));
    EXPECT_EQ(first.Get(), second.Get()) << "one device-access object per host";
    // AddRef returns the new count: one for the module, one each for first and second, and the one
    // just added make 4. The Release below brings it back to 3.
    EXPECT_EQ(4u, first->AddRef()) << "the module's reference and the two lent ones";
    EXPECT_EQ(3u, first->Release());
    second = {};

    (void)host.ChangeTarvelMode(kTarvelModeOnline);
    // The queries and the mode change above are logged too. They are cleared so that the sequence
    // below can be compared whole.
    host.Log().Clear();
    long code = 0;
    long count = 0;
    VARIANT_BOOL available = VARIANT_FALSE;
    EXPECT_EQ(S_OK, host.Module().get_ModuleCode(&code));
    EXPECT_EQ(S_OK, first->GetNumParameters(&count));
    EXPECT_EQ(S_OK, first->IsDeviceAvailable(&available));
    EXPECT_EQ(VARIANT_TRUE, available);
    const CCorrelationState state = AskCorrelation(host);
    EXPECT_EQ((std::vector<std::wstring>{L"Module.get_ModuleCode()", L"VelquorInfo.GetNumParameters()",
                                         L"VelquorInfo.IsDeviceAvailable()",
                                         L"Module.QueryInterface(ICorrelateMdlExt)",
                                         L"Correlation.GetCorrelationState()"}),
              Sequence(host.Log()));
    // The starter keeps its own count per operation, apart from the host's log. One call through
    // the lent object reached it once.
    EXPECT_EQ(host.Starter().Calls().Count(SimOperation::GetNumParameters), 1u);

    // A plan counts every call of the host, the device's among them.
    host.Log().FailCall(2, E_ACCESSDENIED, FailMode::Once);
    EXPECT_EQ(S_OK, host.Module().get_ModuleCode(&code));
    EXPECT_EQ(E_ACCESSDENIED, first->GetNumParameters(&count));
    EXPECT_EQ(host.Starter().ParameterCount(), count)
        << "a failed read leaves the answer that it would have given";
    EXPECT_EQ(S_OK, first->GetNumParameters(&count));
    // The device's own plan counts only its calls, and the module can refuse the object itself.
    host.Starter().Calls().InjectFault(1, FaultKind::Null, FaultRepeat::Once, S_OK,
                                       SimOperation::GetGroupName);
    EXPECT_EQ(S_OK, host.Module().get_ModuleCode(&code));
    CBstr name;
    EXPECT_EQ(S_OK, first->GetGroupName(1, name.Put()));
    EXPECT_FALSE(name);
    // With an operation named, the count covers that operation, so the next QueryInterface is the
    // one refused.
    host.Log().FailCall(1, E_NOINTERFACE, FailMode::Once, L"QueryInterface");
    TComPtr<IVelquorInfo> refused;
    EXPECT_EQ(E_NOINTERFACE, host.Module().QueryInterface(__uuidof(IVelquorInfo), refused.PutVoid()));
    EXPECT_FALSE(refused);
}

TEST(HostDevice, TheControllerModeTakesTheDeviceOnlineAndTellsTheModuleSinks) {
    CHostEnvironment host(Family::T61);
    const TComPtr<CRecordingSink> sink = MakeComObject<CRecordingSink>(DIID_IModuleEvents);
    DWORD cookie = 0;
    ASSERT_EQ(S_OK, host.Module().Events().Advise(sink->Unknown(), &cookie));
    // Walks through nine modes in a row on one host. The starter is online from 1 through 6 and
    // offline at 0, 7 and 8.
    for (long mode = 0; mode <= 8; ++mode) {
        EXPECT_EQ(S_OK, host.ChangeTarvelMode(mode));
        EXPECT_EQ(mode >= 1 && mode <= 6, host.Starter().IsOnline()) << mode;
    }
    // Each change is announced, including those between 1 and 6 that leave the starter online.
    EXPECT_EQ(9u, sink->received.size());
    EXPECT_EQ(kDispTarvelStateChanged, sink->received.back().dispId);
    // The last mode set was 8, yet the argument is 1, so the event doesn't carry the mode.
    EXPECT_EQ(std::vector<std::wstring>{L"I4:1"}, sink->received.back().arguments);
    EXPECT_EQ(9u, host.Log().Count(L"TarvelStateChanged", L"ModuleEvents"));
    EXPECT_EQ(S_OK, host.Module().Events().Unadvise(cookie));
}

TEST(HostDevice, TheCorrelationStateFollowsTheModeAndTheCable) {
    // One mode and cable position with the answer expected. Ready and failing aren't opposites:
    // offline, both are false.
    struct CCase {
        long mode;
        bool cable;
        bool ready; // state 3: live data may be read
        bool failing;
    };
    // The cable matters while online. Pulled in an online mode it makes the result fail; pulled
    // offline it changes nothing, because the device isn't asked. Mode 8 behaves as offline, mode
    // 6 as online.
    const CCase cases[] = {
        {kTarvelModeOnline, true, true, false},    {6, true, true, false},
        {kTarvelModeOnline, false, false, true},   {kTarvelModeOffline, true, false, false},
        {kTarvelModeOffline, false, false, false}, {8, true, false, false},
    };
    for (const CCase& c : cases) {
        // Each case gets a fresh host, so a pulled cable or a mode doesn't carry over. The bench
        // is built on the host and therefore declared after it, which destroys it first.
        CHostEnvironment host(Family::T65);
        CHostBench bench(host);
        (void)host.ChangeTarvelMode(c.mode);
        // The cable goes after the mode change, so in the online case the connection is lost while
        // the device is already in use.
        if (!c.cable) {
            bench.PullCable();
        }
        const CCorrelationState state = AskCorrelation(host);
        EXPECT_EQ(c.ready, state.state == kCorrelationStateReady) << c.mode << " " << c.cable;
        EXPECT_EQ(c.failing, FAILED(state.result)) << c.mode << " " << c.cable;
        // The text must name the silent device exactly when the result is a failure; otherwise
        // that phrase must be absent.
        EXPECT_EQ(c.failing, std::wstring(state.text.c_str()).find(L"does not answer") != std::wstring::npos)
            << c.mode << " " << c.cable;
    }
}

TEST(HostDevice, ARetryChecksAgainAndTellsTheSinksTheResult) {
    CHostEnvironment host(Family::T61);
    CHostBench bench(host);
    TComPtr<ICorrelateMdlExt> correlation;
    ASSERT_EQ(S_OK, host.Module().QueryInterface(__uuidof(ICorrelateMdlExt), correlation.PutVoid()));
    const TComPtr<CRecordingSink> sink = MakeComObject<CRecordingSink>(DIID_ICorrelationEvents);
    DWORD cookie = 0;
    ASSERT_EQ(S_OK, host.Module().Correlation().Events().Advise(sink->Unknown(), &cookie));
    // The first name registered here comes back as the second argument of each completion event,
    // checked below as "BSTR:Parameters".
    ASSERT_EQ(S_OK, correlation->RegisterCorrelationName(CBstr(L"Parameters").Get(), CBstr(L"Values").Get()));

    // S_FALSE still passes SUCCEEDED, so a caller has to compare the value to learn that nothing
    // was checked. No event follows in this case.
    EXPECT_EQ(S_FALSE, correlation->Correlate()) << "offline there is nothing to compare";
    EXPECT_TRUE(sink->received.empty());

    (void)host.ChangeTarvelMode(kTarvelModeOnline);
    bench.PullCable();
    // A failed check completes as well: the error is returned and is also sent to the sinks, which
    // is why two events are expected after the second try.
    EXPECT_EQ(kResultDeviceUnavailable, correlation->Correlate());
    bench.PlugCable();
    EXPECT_EQ(S_OK, correlation->Correlate());
    ASSERT_EQ(2u, sink->received.size());
    for (const CReceivedEvent& event : sink->received) {
        EXPECT_EQ(kDispCorrelationCompleted, event.dispId);
        ASSERT_EQ(3u, event.arguments.size());
        EXPECT_EQ(L"BSTR:Parameters", event.arguments[1]);
    }
    // Argument 0 is the result as a number: the error from the first try, then 0 for S_OK once the
    // cable is back.
    EXPECT_EQ(L"I4:" + std::to_wstring(kResultDeviceUnavailable), sink->received[0].arguments[0]);
    EXPECT_NE(std::wstring::npos, sink->received[0].arguments[2].find(L"does not answer"));
    EXPECT_EQ(L"I4:0", sink->received[1].arguments[0]);
    const std::vector<std::wstring> operations = host.Log().Operations();
    // Five entries must exist before end() - 5 is a valid position. Comparing the tail alone
    // leaves out the queries, the Advise and the first, offline Correlate.
    ASSERT_GE(operations.size(), 5u);
    EXPECT_EQ((std::vector<std::wstring>{L"Correlate", L"CorrelationCompleted", L"PlugCable", L"Correlate",
                                         L"CorrelationCompleted"}),
              std::vector<std::wstring>(operations.end() - 5, operations.end()))
        << "the bench and the events are in the sequence too";
    EXPECT_EQ(S_OK, host.Module().Correlation().Events().Unadvise(cookie));
}

} // namespace
