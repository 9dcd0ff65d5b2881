// Once a page has named itself the resolver of the parameters, going online is not enough for live
// data: the correlation asks the resolver to resolve the differences, and only its success makes the
// state ready. The resolver's failure, or its silence, is what the pages' banner shows.

#include "RecordingSink.h"

#include "host/HostEvents.h"
#include "host/objects/HostEnvironment.h"
#include "platform/classlib/owners/Bstr.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Answers the request to resolve with a report of the result it is given, as the General page does.
class CResolvingSink final : public TComObject<IDispatch> {
public:
    // An empty answer makes a sink that counts the request and stays silent, which is a different
    // case from one that reports a failure.
    CResolvingSink(ICorrelateMdlExt* correlation, std::optional<HRESULT> answer)
        : m_correlation(correlation), m_answer(answer) {}

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID dispId, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT*,
                                     EXCEPINFO*, UINT*) override {
        if (dispId == kDispGetAndResolveDifferences) {
            ++asked;
            // The report is made from inside the event call, so the correlation must accept
            // ReportResult while it is still firing the request.
            if (m_answer) {
                const CBstr name(L"Parameters");
                (void)m_correlation->ReportResult(name.Get(), *m_answer, nullptr);
            }
        } else if (dispId == kDispCorrelationCompleted && parameters->cArgs == 3) {
            // rgvarg holds the arguments in reverse, so of three the first one, the result, is at
            // index 2 and the text is at index 0. The check on cArgs keeps that index within the
            // array.
            completed.push_back(parameters->rgvarg[2].lVal);
        }
        return S_OK;
    }

    int asked = 0;
    std::vector<long> completed;

protected:
    // The event interface is a dispinterface, whose calls all come through Invoke, so the
    // IDispatch pointer serves for its id. The reference added here belongs to the caller, as with
    // QueryInterface.
    HRESULT ExtraInterface(REFIID iid, void** out) override {
        if (iid != DIID_ICorrelationEvents) {
            return E_NOINTERFACE;
        }
        *out = static_cast<IDispatch*>(this);
        AddRef();
        return S_OK;
    }

private:
    // Not counted: the connection already holds the sink, and a reference back would tie the two
    // in a cycle. The correlation therefore has to outlive its use by the sink.
    ICorrelateMdlExt* m_correlation;
    std::optional<HRESULT> m_answer;
};

struct CState {
    // The start values stand for "not written". No case expects E_UNEXPECTED, so a result that the
    // call leaves untouched fails the comparison.
    long state = -1;
    HRESULT result = E_UNEXPECTED;
    std::wstring text;
};

CState Ask(ICorrelateMdlExt& correlation) {
    CState answer;
    CBstr text;
    EXPECT_EQ(S_OK, correlation.GetCorrelationState(&answer.state, &answer.result, text.Put()));
    answer.text = text.c_str();
    return answer;
}

TEST(CorrelationResolution, LiveDataWaitsForTheResolversSuccess) {
    struct CCase {
        const char* what;
        std::optional<HRESULT> answer;
        bool ready;
        HRESULT result;
    };
    // The resolver's success code is not passed on as it is: 0x00040900 has its top bit clear,
    // counts as success and becomes S_OK. A failure such as 0x80040902 comes through unchanged,
    // and silence is turned into E_FAIL.
    const CCase cases[] = {
        {"resolved", static_cast<HRESULT>(0x00040900), true, S_OK},
        {"cancelled by the user", static_cast<HRESULT>(0x80040902), false, static_cast<HRESULT>(0x80040902)},
        {"a failed download", static_cast<HRESULT>(0x80040307), false, static_cast<HRESULT>(0x80040307)},
        {"no answer", std::nullopt, false, E_FAIL},
    };
    for (const CCase& c : cases) {
        CHostEnvironment host(Family::T61);
        TComPtr<ICorrelateMdlExt> correlation;
        ASSERT_EQ(S_OK, host.Module().QueryInterface(__uuidof(ICorrelateMdlExt), correlation.PutVoid()));
        const auto sink = MakeComObject<CResolvingSink>(correlation.Get(), c.answer);
        DWORD cookie = 0;
        ASSERT_EQ(S_OK, host.Module().Correlation().Events().Advise(sink->Unknown(), &cookie));
        // Advise has to come first, because the registration names the resolver by the cookie of
        // its connection. From here on the correlation knows which sink must answer for
        // "Parameters".
        ASSERT_EQ(S_OK, correlation->RegisterSink(CBstr(L"Parameters").Get(), cookie));

        (void)host.ChangeTarvelMode(kTarvelModeOnline);
        VARIANT_BOOL ready = VARIANT_FALSE;
        // Being ready to correlate and being resolved are separate answers: going online grants
        // the first at once, while the state remains unresolved until the resolver has reported
        // success.
        EXPECT_EQ(S_OK, correlation->IsReadyToCorrelate(&ready)) << c.what;
        EXPECT_EQ(VARIANT_TRUE, ready) << c.what << ": the device answers, so it may be compared";
        EXPECT_EQ(kCorrelationStateUnresolved, Ask(*correlation.Get()).state)
            << c.what << ": not resolved yet";

        // The outcome is settled by the time Correlate returns, and its return value must agree
        // with the stored state. The count of 1 also shows that going online had not asked the
        // resolver yet.
        EXPECT_EQ(c.result, correlation->Correlate()) << c.what;
        EXPECT_EQ(1, sink->asked) << c.what;
        const CState after = Ask(*correlation.Get());
        EXPECT_EQ(c.ready, after.state == kCorrelationStateReady) << c.what;
        EXPECT_EQ(c.result, after.result) << c.what;
        EXPECT_EQ(c.ready, after.text.empty()) << c.what << ": a failure comes with a text for the banner";
        // Completion is announced exactly once, even when the resolver said nothing: the silent
        // case yields one entry of -2147467259, which is E_FAIL.
        EXPECT_EQ(std::vector<long>{static_cast<long>(c.result)}, sink->completed) << c.what;

        // A second request after success asks nobody; after a failure it asks again.
        (void)correlation->Correlate();
        // Success is remembered while the host stays online, so the count stays at 1. A failure or
        // silence is not, and the repeated request brings it to 2.
        EXPECT_EQ(c.ready ? 1 : 2, sink->asked) << c.what;

        // Offline and back: the differences are resolved anew.
        (void)host.ChangeTarvelMode(kTarvelModeOffline);
        EXPECT_EQ(kCorrelationStateIdle, Ask(*correlation.Get()).state) << c.what;
        (void)host.ChangeTarvelMode(kTarvelModeOnline);
        // An earlier success does not survive going offline. The resolved case, ready a moment
        // ago, must be back at unresolved here, or live data would rest on a comparison from the
        // previous connection.
        EXPECT_EQ(kCorrelationStateUnresolved, Ask(*correlation.Get()).state) << c.what;
        // The host and the correlation pointer belong to this pass of the loop, so the sink is
        // disconnected before they go.
        EXPECT_EQ(S_OK, host.Module().Correlation().Events().Unadvise(cookie));
    }
}

// With no sink registered there is nobody to wait for: the state is ready without a call to
// Correlate, and the log shows that no request to resolve was fired.
TEST(CorrelationResolution, WithoutAResolverGoingOnlineIsEnough) {
    CHostEnvironment host(Family::T65);
    TComPtr<ICorrelateMdlExt> correlation;
    ASSERT_EQ(S_OK, host.Module().QueryInterface(__uuidof(ICorrelateMdlExt), correlation.PutVoid()));
    (void)host.ChangeTarvelMode(kTarvelModeOnline);
    EXPECT_EQ(kCorrelationStateReady, Ask(*correlation.Get()).state);
    EXPECT_EQ(0u, host.Log().Count(L"GetAndResolveDifferences", L"CorrelationEvents"));
}

} // namespace
