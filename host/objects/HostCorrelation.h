// The module's correlation object: whether project and device may be compared, the names that pages
// register, the results they report, and the source of the correlation events.
#pragma once

#include "host/core/ComObject.h"
#include "host/core/HostState.h"
#include "host/events/ConnectionPoint.h"
#include "host/ICorrelateMdlExt.h"

#include <ocidl.h>

#include <map>
#include <memory>
#include <string>

class CHostCorrelation final : public TComObject<ICorrelateMdlExt, IConnectionPointContainer> {
public:
    explicit CHostCorrelation(std::shared_ptr<CHostState> state);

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

    // What the simulated host answers. By default the device can be compared while the controller
    // is online, and the state is "ready" (3) once a correlation ran.
    void SetCorrelationState(long state, HRESULT result, std::wstring text);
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

    std::shared_ptr<CHostState> m_state;
    CConnectionPoint m_events;
    long m_correlationState = 0;
    HRESULT m_correlationResult = S_OK;
    std::wstring m_correlationText;
    bool m_pollNeeded = true;
    std::map<std::wstring, DWORD> m_sinks;        // a null sink name is kept as ""
    std::map<std::wstring, std::wstring> m_names; // correlation name to description
};
