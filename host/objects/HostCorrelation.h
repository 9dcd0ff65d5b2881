// The module's correlation object: whether project and device may be compared, the names that pages
// register, the results they report, and the source of the correlation events. Its state follows
// the controller mode and whether the simulated starter answers.
#pragma once

#include "host/core/ComObject.h"
#include "host/core/HostState.h"
#include "host/events/ConnectionPoint.h"
#include "host/ICorrelateMdlExt.h"
#include "host/simulator/SimulatedStarter.h"

#include <ocidl.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

// Correlation states besides "ready" (3): nothing to compare while offline, a controller that is
// online but cannot reach the device, and a device whose values the project does not hold yet.
constexpr long kCorrelationStateIdle = 0;
constexpr long kCorrelationStateNoDevice = 1;
constexpr long kCorrelationStateUnresolved = 2;

struct CCorrelationAnswer {
    long state = kCorrelationStateIdle;
    HRESULT result = S_OK;
    std::wstring text; // with a failure: what the page's communications banner shows
};

class CHostCorrelation final : public TComObject<ICorrelateMdlExt, IConnectionPointContainer> {
public:
    // The starter must outlive the object.
    CHostCorrelation(std::shared_ptr<CHostState> state, const CSimulatedStarter& starter);

    HRESULT STDMETHODCALLTYPE IsReadyToCorrelate(VARIANT_BOOL* ready) override;
    HRESULT STDMETHODCALLTYPE Reserved4() override;
    HRESULT STDMETHODCALLTYPE Correlate() override;
    HRESULT STDMETHODCALLTYPE ControllerWentOffline() override;
    HRESULT STDMETHODCALLTYPE RegisterSink(BSTR sinkName, DWORD cookie) override;
    HRESULT STDMETHODCALLTYPE UnregisterSink(BSTR sinkName) override;
    HRESULT STDMETHODCALLTYPE ReportResult(BSTR correlationName, HRESULT result, BSTR text) override;
    HRESULT STDMETHODCALLTYPE GetCorrelationState(long* state, HRESULT* result, BSTR* text) override;
    HRESULT STDMETHODCALLTYPE ReportRefreshFailure(HRESULT result, BSTR text) override;
    HRESULT STDMETHODCALLTYPE IsPollNeeded(VARIANT_BOOL* needed) override;
    HRESULT STDMETHODCALLTYPE RegisterCorrelationName(BSTR correlationName, BSTR description) override;

    HRESULT STDMETHODCALLTYPE EnumConnectionPoints(IEnumConnectionPoints** points) override;
    HRESULT STDMETHODCALLTYPE FindConnectionPoint(REFIID iid, IConnectionPoint** point) override;

    // What the host finds now: offline, the device not answering, differences not resolved yet, or
    // ready. Once a page has named itself as the resolver of the parameters, live data waits for it.
    [[nodiscard]] CCorrelationAnswer Check() const;
    // Offline, the device not answering, or reachable, whatever the resolution.
    [[nodiscard]] CCorrelationAnswer Reach() const;
    [[nodiscard]] bool HasResolver() const;
    // Once a resolver has named itself, live data always waits for a resolution, also while that page
    // is closed: the differences are resolved on it or not at all.
    [[nodiscard]] bool NeedsResolution() const;
    // The controller left online: the next time the differences are resolved again.
    void ForgetResolution() { m_resolution.reset(); }
    // A state that a test wants answered whatever the device does, until ClearCorrelationState.
    void SetCorrelationState(long state, HRESULT result, std::wstring text);
    void ClearCorrelationState() { m_forced.reset(); }
    void SetPollNeeded(bool needed) { m_pollNeeded = needed; }

    // The correlation events, to every advised sink.
    HRESULT FireGetAndResolveDifferences();
    HRESULT FireCorrelationCompleted(long result, const wchar_t* text1, const wchar_t* text2);
    HRESULT FireCorrelationNeeded(long result, const wchar_t* text);

    [[nodiscard]] const std::map<std::wstring, DWORD>& RegisteredSinks() const { return m_sinks; }
    [[nodiscard]] const std::map<std::wstring, std::wstring>& CorrelationNames() const { return m_names; }
    [[nodiscard]] CConnectionPoint& Events() { return m_events; }

private:
    HRESULT Call(const wchar_t* operation, std::wstring arguments = {});

    void Note(const wchar_t* event, std::wstring arguments);
    // What the pages' banner shows while the differences stay unresolved.
    [[nodiscard]] std::wstring UnresolvedText(HRESULT result, BSTR text) const;

    std::shared_ptr<CHostState> m_state;
    const CSimulatedStarter& m_starter;
    CConnectionPoint m_events;
    std::optional<CCorrelationAnswer> m_forced;
    bool m_resolverSeen = false;
    // The resolver's last report: ready, or the failure that it reported.
    std::optional<CCorrelationAnswer> m_resolution;
    bool m_pollNeeded = true;
    std::map<std::wstring, DWORD> m_sinks;        // a null sink name is kept as ""
    std::map<std::wstring, std::wstring> m_names; // correlation name to description
};
