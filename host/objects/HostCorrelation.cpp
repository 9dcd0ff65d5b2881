/*
 * Answers the pages' questions about correlation and runs the exchange in which a page resolves
 * the differences between project and device. Correlate fires an event to the resolver, takes the
 * answer that comes back through ReportResult, and then announces the outcome under each
 * registered name. Reach judges only the controller mode and the device, while Check adds the
 * stored resolution. Calls and events go to the same log under two object names, so their order
 * can be read there.
 */
#include "host/objects/HostCorrelation.h"

#include "host/core/Answers.h"
#include "host/HostEvents.h"

#include <vector>

namespace {

constexpr const wchar_t* kObject = L"Correlation";
constexpr const wchar_t* kEvents = L"CorrelationEvents";
// The name under which the pages register when none has registered yet, and under which the General
// page resolves the differences of the parameters.
constexpr const wchar_t* kDefaultCorrelationName = L"Parameters";
// The resolver's answer when the user left the differences as they were.
constexpr HRESULT kResultResolutionCancelled = static_cast<HRESULT>(0x80040902);

} // namespace

CHostCorrelation::CHostCorrelation(std::shared_ptr<CHostState> state, const CSimulatedStarter& starter)
    : m_state(std::move(state)), m_starter(starter), m_events(*this, DIID_ICorrelationEvents) {}

// The HRESULT of the log entry goes on to Proceed or Answer, so each interface method that uses
// them records its call before its own work is considered.
HRESULT CHostCorrelation::Call(const wchar_t* operation, std::wstring arguments) {
    return m_state->Log().Record(kObject, operation, std::move(arguments));
}

void CHostCorrelation::Note(const wchar_t* event, std::wstring arguments) {
    m_state->Log().Note(kEvents, event, std::move(arguments));
}

CCorrelationAnswer CHostCorrelation::Check() const {
    // A forced answer wins over everything, the stored resolution included.
    if (m_forced) {
        return *m_forced;
    }
    const CCorrelationAnswer reach = Reach();
    // Idle and no-device answers pass through unchanged, so an earlier resolution cannot cover up
    // a device that has stopped answering.
    if (reach.state != kCorrelationStateReady || !NeedsResolution()) {
        return reach;
    }
    if (!m_resolution) {
        // No report yet is a state of waiting, not a failure: the result is S_OK, and
        // GetCorrelationState therefore gives state 2 without a text.
        return {kCorrelationStateUnresolved, S_OK, {}};
    }
    return *m_resolution;
}

bool CHostCorrelation::HasResolver() const {
    // Looks at the sinks registered now, unlike NeedsResolution, which stays true after the
    // resolver has unregistered. Correlate needs this one, since it can only ask a page that is
    // there.
    return m_sinks.count(kDefaultCorrelationName) != 0;
}

bool CHostCorrelation::NeedsResolution() const {
    return m_resolverSeen;
}

CCorrelationAnswer CHostCorrelation::Reach() const {
    if (m_forced) {
        return *m_forced;
    }
    if (!IsOnlineMode(m_state->TarvelMode())) {
        // The default answer is idle with S_OK, so being offline does not count as a failure.
        return {};
    }
    if (!m_starter.IsDeviceAvailable()) {
        return {kCorrelationStateNoDevice, kResultDeviceUnavailable,
                L"The " + std::wstring(m_starter.Family().name) +
                    L" does not answer on the network: check its cable and address."};
    }
    return {kCorrelationStateReady, S_OK, {}};
}

HRESULT CHostCorrelation::IsReadyToCorrelate(VARIANT_BOOL* ready) {
    ClearOut(ready);
    // Uses Reach and not Check: a page must be told that it may correlate while the differences
    // are still unresolved, or it could not start resolving them.
    return Answer(Call(L"IsReadyToCorrelate"),
                  [&] { return CopyFlag(Reach().state == kCorrelationStateReady, ready); });
}

HRESULT CHostCorrelation::Reserved4() {
    return Proceed(Call(L"Reserved4"), [] { return E_NOTIMPL; });
}

HRESULT CHostCorrelation::Correlate() {
    return Proceed(Call(L"Correlate"), [&] {
        CCorrelationAnswer answer = Reach();
        if (answer.state == kCorrelationStateIdle) {
            return S_FALSE; // nothing to compare with while offline
        }
        // A successful resolution is kept and not asked for again, while a failed one is: a
        // repeated Correlate gives the user another chance.
        if (answer.state == kCorrelationStateReady && HasResolver() &&
            !(m_resolution && SUCCEEDED(m_resolution->result))) {
            // The resolver answers with ReportResult before the event returns.
            m_resolution.reset();
            (void)FireGetAndResolveDifferences();
            // The reset before the event makes an empty value mean that nobody reported while it
            // was fired. That counts as a failure with E_FAIL.
            if (!m_resolution) {
                m_resolution =
                    CCorrelationAnswer{kCorrelationStateUnresolved, E_FAIL, UnresolvedText(E_FAIL, nullptr)};
            }
            answer = *m_resolution;
        }
        // The simulated device answers at once, so the retry completes before it returns. A page
        // that hears the event may register again: the names are taken before the first is told.
        const wchar_t* text = FAILED(answer.result) ? answer.text.c_str() : L"Project and device compared.";
        std::vector<std::wstring> names;
        for (const auto& name : m_names) {
            names.push_back(name.first);
        }
        // With no name registered the event still goes out once, under the default name.
        if (names.empty()) {
            names.emplace_back(kDefaultCorrelationName);
        }
        for (const std::wstring& name : names) {
            (void)FireCorrelationCompleted(answer.result, name.c_str(), text);
        }
        // A device that does not answer comes this way too: the event carries its failure and
        // text, and the caller gets the same result.
        return answer.result;
    });
}

HRESULT CHostCorrelation::ControllerWentOffline() {
    return Proceed(Call(L"ControllerWentOffline"), [&] {
        // Only the report is dropped. m_resolverSeen stays set, so after the return to online
        // Check answers unresolved until the resolver reports again.
        ForgetResolution();
        return S_OK;
    });
}

HRESULT CHostCorrelation::RegisterSink(BSTR sinkName, DWORD cookie) {
    return Proceed(Call(L"RegisterSink", ArgText(sinkName) + L", " + std::to_wstring(cookie)), [&] {
        // Registering a name again replaces its cookie, and a single UnregisterSink then removes
        // it.
        m_sinks[TextOf(sinkName)] = cookie;
        m_resolverSeen = m_resolverSeen || TextOf(sinkName) == kDefaultCorrelationName;
        return S_OK;
    });
}

HRESULT CHostCorrelation::UnregisterSink(BSTR sinkName) {
    return Proceed(Call(L"UnregisterSink", ArgText(sinkName)),
                   [&] { return m_sinks.erase(TextOf(sinkName)) == 1 ? S_OK : S_FALSE; });
}

HRESULT CHostCorrelation::ReportResult(BSTR correlationName, HRESULT result, BSTR text) {
    return Proceed(Call(L"ReportResult", ArgText(correlationName) + L", " +
                                             ArgHex(static_cast<ULONG>(result)) + L", " + ArgText(text)),
                   [&] {
                       // Reports under other names are logged and accepted but leave the
                       // resolution alone, since only the parameters' resolver decides on live
                       // data.
                       if (TextOf(correlationName) == kDefaultCorrelationName) {
                           // A success drops the reported text; a failure keeps its own code and
                           // gets a text in any case.
                           m_resolution = SUCCEEDED(result)
                                              ? CCorrelationAnswer{kCorrelationStateReady, S_OK, {}}
                                              : CCorrelationAnswer{kCorrelationStateUnresolved, result,
                                                                   UnresolvedText(result, text)};
                       }
                       return S_OK;
                   });
}

std::wstring CHostCorrelation::UnresolvedText(HRESULT result, BSTR text) const {
    // A null BSTR and an empty one mean the same, so both fall through to the host's own wording.
    if (text && *text) {
        return text;
    }
    if (result == kResultResolutionCancelled) {
        return L"The project and the " + std::wstring(m_starter.Family().name) +
               L" still differ: no live data until the differences are resolved.";
    }
    return L"The project and the " + std::wstring(m_starter.Family().name) + L" could not be compared.";
}

HRESULT CHostCorrelation::GetCorrelationState(long* state, HRESULT* result, BSTR* text) {
    ClearOut(state);
    ClearOut(result);
    ClearOut(text);
    return Proceed(Call(L"GetCorrelationState"), [&] {
        // The three values belong together, so one missing pointer refuses the call before
        // anything is written.
        if (!state || !result || !text) {
            return E_POINTER;
        }
        const CCorrelationAnswer answer = Check();
        *state = answer.state;
        *result = answer.result;
        // A text comes only with a failure, for the page's communications banner.
        return FAILED(answer.result) ? CopyText(answer.text, text) : S_OK;
    });
}

HRESULT CHostCorrelation::ReportRefreshFailure(HRESULT result, BSTR text) {
    // The failure is recorded in the log and changes no state here.
    return Proceed(Call(L"ReportRefreshFailure", ArgHex(static_cast<ULONG>(result)) + L", " + ArgText(text)),
                   [] { return S_OK; });
}

HRESULT CHostCorrelation::IsPollNeeded(VARIANT_BOOL* needed) {
    ClearOut(needed);
    return Answer(Call(L"IsPollNeeded"), [&] { return CopyFlag(m_pollNeeded, needed); });
}

HRESULT CHostCorrelation::RegisterCorrelationName(BSTR correlationName, BSTR description) {
    return Proceed(Call(L"RegisterCorrelationName", ArgText(correlationName) + L", " + ArgText(description)),
                   [&] {
                       m_names[TextOf(correlationName)] = TextOf(description);
                       return S_OK;
                   });
}

HRESULT CHostCorrelation::EnumConnectionPoints(IEnumConnectionPoints** points) {
    return EnumConnectionPointsOf({&m_events}, points);
}

HRESULT CHostCorrelation::FindConnectionPoint(REFIID iid, IConnectionPoint** point) {
    return FindConnectionPointIn({&m_events}, iid, point);
}

void CHostCorrelation::SetCorrelationState(long state, HRESULT result, std::wstring text) {
    // Reach returns this as well as Check, so it also steers IsReadyToCorrelate and Correlate. The
    // stored resolution is untouched and counts again once the forced answer is cleared.
    m_forced = CCorrelationAnswer{state, result, std::move(text)};
}

HRESULT CHostCorrelation::FireGetAndResolveDifferences() {
    // Noted before firing, so that calls made by a page from inside the event appear after it in
    // the log.
    Note(L"GetAndResolveDifferences", {});
    return m_events.Fire(kDispGetAndResolveDifferences);
}

HRESULT CHostCorrelation::FireCorrelationCompleted(long result, const wchar_t* text1, const wchar_t* text2) {
    Note(L"CorrelationCompleted",
         ArgHex(static_cast<ULONG>(result)) + L", " + ArgText(text1) + L", " + ArgText(text2));
    return m_events.Fire(kDispCorrelationCompleted,
                         {LongArgument(result), TextArgument(text1), TextArgument(text2)});
}

HRESULT CHostCorrelation::FireCorrelationNeeded(long result, const wchar_t* text) {
    Note(L"CorrelationNeeded", ArgHex(static_cast<ULONG>(result)) + L", " + ArgText(text));
    return m_events.Fire(kDispCorrelationNeeded, {LongArgument(result), TextArgument(text)});
}
