/*
 * Checks the COM connection points through which the host's module and its correlation send events
 * to the pages. Recording sinks are advised on a point, the host fires, and the tests compare the
 * dispatch ids and arguments that arrived. The module and the correlation are separate event
 * sources, each with a point for its own event interface. A connection lives from Advise to
 * Unadvise, is named by its cookie and holds a reference on the sink for that time.
 */
#include "RecordingSink.h"

#include "host/HostEvents.h"
#include "host/objects/HostEnvironment.h"

#include <gtest/gtest.h>

namespace {

// A function that returns a value cannot use ASSERT, so a failed search is recorded as a test
// failure and an empty pointer comes back. The source must offer IConnectionPointContainer,
// because the result of the query is used unchecked.
TComPtr<IConnectionPoint> PointOf(IUnknown* source, REFIID iid) {
    TComPtr<IConnectionPointContainer> container = QueryAs<IConnectionPointContainer>(source);
    TComPtr<IConnectionPoint> point;
    EXPECT_EQ(S_OK, container->FindConnectionPoint(iid, point.Put()));
    return point;
}

class ConnectionPoints : public testing::Test {
protected:
    CHostEnvironment m_host{Family::T61};
    TComPtr<CRecordingSink> m_sink = MakeComObject<CRecordingSink>(DIID_IModuleEvents);
};

TEST_F(ConnectionPoints, AdviseFireUnadvise) {
    const TComPtr<IConnectionPoint> point = PointOf(m_host.Module().Unknown(), DIID_IModuleEvents);
    // The count already includes the fixture's own reference, so the checks compare with this
    // starting value instead of a fixed number.
    const ULONG unadvised = m_sink->References();
    DWORD cookie = 0;
    ASSERT_EQ(S_OK, point->Advise(m_sink->Unknown(), &cookie));
    EXPECT_NE(0u, cookie);
    EXPECT_EQ(unadvised + 1, m_sink->References()) << "the connection keeps a reference on the sink";

    // Changing the mode fires an event by itself, with the new mode as its one argument: online
    // arrives as "I4:1". With the event fired by hand on the next line, the sink has received two,
    // in the order of firing.
    EXPECT_EQ(S_OK, m_host.ChangeTarvelMode(kTarvelModeOnline));
    EXPECT_EQ(S_OK, m_host.Module().FireEvent(kDispDataChanged));
    ASSERT_EQ(2u, m_sink->received.size());
    EXPECT_EQ(kDispTarvelStateChanged, m_sink->received[0].dispId);
    EXPECT_EQ(DISPATCH_METHOD, m_sink->received[0].flags);
    EXPECT_EQ(std::vector<std::wstring>{L"I4:1"}, m_sink->received[0].arguments);
    EXPECT_EQ(kDispDataChanged, m_sink->received[1].dispId);

    ASSERT_EQ(S_OK, point->Unadvise(cookie));
    EXPECT_EQ(unadvised, m_sink->References());
    // A cookie is spent after one Unadvise. Firing to a point without connections still succeeds,
    // so a source need not check for listeners first.
    EXPECT_EQ(CONNECT_E_NOCONNECTION, point->Unadvise(cookie));
    EXPECT_EQ(S_OK, m_host.Module().FireEvent(kDispFlush));
    EXPECT_EQ(2u, m_sink->received.size()) << "an unadvised sink hears nothing";
}

TEST_F(ConnectionPoints, RefusesWhatDoesNotFit) {
    const TComPtr<IConnectionPoint> point = PointOf(m_host.Module().Unknown(), DIID_IModuleEvents);
    const auto stranger = MakeComObject<CRecordingSink>(DIID_ICorrelationEvents);
    // Starts at a value other than 0, so that the check below proves the refused Advise cleared
    // the cookie and did not merely leave it alone.
    DWORD cookie = 7;
    EXPECT_EQ(CONNECT_E_CANNOTCONNECT, point->Advise(stranger->Unknown(), &cookie));
    EXPECT_EQ(0u, cookie);

    TComPtr<IConnectionPointContainer> container =
        QueryAs<IConnectionPointContainer>(m_host.Module().Unknown());
    TComPtr<IConnectionPoint> none;
    // The module's container does not offer the correlation's events; they are reached through the
    // interface queried in the next test.
    EXPECT_EQ(CONNECT_E_NOCONNECTION, container->FindConnectionPoint(DIID_ICorrelationEvents, none.Put()));
    EXPECT_FALSE(none);
}

TEST_F(ConnectionPoints, CorrelationEventsKeepTheirArgumentOrder) {
    TComPtr<IUnknown> correlation;
    ASSERT_EQ(S_OK, m_host.Module().QueryInterface(__uuidof(ICorrelateMdlExt), correlation.PutVoid()));
    const TComPtr<IConnectionPoint> point = PointOf(correlation.Get(), DIID_ICorrelationEvents);
    const auto sink = MakeComObject<CRecordingSink>(DIID_ICorrelationEvents);
    DWORD cookie = 0;
    ASSERT_EQ(S_OK, point->Advise(sink->Unknown(), &cookie));

    CHostCorrelation& source = m_host.Module().Correlation();
    EXPECT_EQ(S_OK, source.FireGetAndResolveDifferences());
    // -2147467259 is E_FAIL (0x80004005) read as a signed long. IDispatch passes arguments last
    // first, yet the sink's record must list them as they were given here: result, name, text.
    EXPECT_EQ(S_OK, source.FireCorrelationCompleted(-2147467259, L"Parameters", L"done"));
    EXPECT_EQ(S_OK, source.FireCorrelationNeeded(5, nullptr));
    ASSERT_EQ(3u, sink->received.size());
    EXPECT_EQ(kDispGetAndResolveDifferences, sink->received[0].dispId);
    EXPECT_TRUE(sink->received[0].arguments.empty());
    EXPECT_EQ((std::vector<std::wstring>{L"I4:-2147467259", L"BSTR:Parameters", L"BSTR:done"}),
              sink->received[1].arguments);
    // A null text arrives as an empty string argument, so the count of arguments stays at two.
    EXPECT_EQ((std::vector<std::wstring>{L"I4:5", L"BSTR:"}), sink->received[2].arguments);
    EXPECT_EQ(S_OK, point->Unadvise(cookie));
}

TEST_F(ConnectionPoints, EnumeratesConnectionsAndKeepsItsContainer) {
    TComPtr<IConnectionPoint> point = PointOf(m_host.Module().Unknown(), DIID_IModuleEvents);
    DWORD first = 0;
    DWORD second = 0;
    const auto other = MakeComObject<CRecordingSink>(DIID_IModuleEvents);
    ASSERT_EQ(S_OK, point->Advise(m_sink->Unknown(), &first));
    ASSERT_EQ(S_OK, point->Advise(other->Unknown(), &second));
    EXPECT_NE(first, second);

    TComPtr<IEnumConnections> connections;
    ASSERT_EQ(S_OK, point->EnumConnections(connections.Put()));
    CONNECTDATA data[3] = {};
    ULONG fetched = 0;
    // Asking for three when two are connected returns S_FALSE with fetched at 2. That is the
    // normal end of an enumeration, not an error.
    EXPECT_EQ(S_FALSE, connections->Next(3, data, &fetched));
    ASSERT_EQ(2u, fetched);
    EXPECT_EQ(first, data[0].dwCookie);
    EXPECT_EQ(second, data[1].dwCookie);
    for (ULONG i = 0; i < fetched; ++i) {
        // Next hands out a counted reference in pUnk, which the caller must release or the sinks
        // would stay alive.
        data[i].pUnk->Release();
    }

    TComPtr<IConnectionPointContainer> container;
    ASSERT_EQ(S_OK, point->GetConnectionPointContainer(container.Put()));
    // COM guarantees one fixed pointer per object for IUnknown alone, so the container is queried
    // for it before being compared with the module.
    TComPtr<IUnknown> identity = QueryAs<IUnknown>(container.Get());
    EXPECT_EQ(m_host.Module().Unknown(), identity.Get());
    EXPECT_EQ(S_OK, point->Unadvise(first));
    EXPECT_EQ(S_OK, point->Unadvise(second));
}

} // namespace
