// The module's correlation object: compares project and device, and is the source of the
// correlation events. Slots 3, 5 to 13 are fixed by the host; slot 4 is not used by the profile.
#pragma once

#include <oaidl.h>

struct ICorrelateMdlExt : IUnknown {
    // 3: polled by the General page; VARIANT_TRUE while online ends the poll.
    virtual HRESULT STDMETHODCALLTYPE IsReadyToCorrelate(VARIANT_BOOL* ready) = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved4() = 0;
    // 5: proceed with, or retry, the correlation.
    virtual HRESULT STDMETHODCALLTYPE Correlate() = 0;
    // 6: the controller went from online to offline.
    virtual HRESULT STDMETHODCALLTYPE ControllerWentOffline() = 0;
    // 7, 8: a correlation event sink names itself to the source (a null name is allowed).
    virtual HRESULT STDMETHODCALLTYPE RegisterSink(BSTR sinkName, DWORD cookie) = 0;
    virtual HRESULT STDMETHODCALLTYPE UnregisterSink(BSTR sinkName) = 0;
    // 9: the result of a page action under a correlation name; text may be null.
    virtual HRESULT STDMETHODCALLTYPE ReportResult(BSTR correlationName, HRESULT result, BSTR text) = 0;
    // 10: state 3 with a non-negative result allows live device reads.
    virtual HRESULT STDMETHODCALLTYPE GetCorrelationState(long* state, HRESULT* result, BSTR* text) = 0;
    // 11: a refresh of live data failed.
    virtual HRESULT STDMETHODCALLTYPE ReportRefreshFailure(HRESULT result, BSTR text) = 0;
    // 12: asked on the General page's first online activation; non-zero starts its poll.
    virtual HRESULT STDMETHODCALLTYPE IsPollNeeded(VARIANT_BOOL* needed) = 0;
    // 13: registers a correlation name with its description.
    virtual HRESULT STDMETHODCALLTYPE RegisterCorrelationName(BSTR correlationName, BSTR description) = 0;
};
__CRT_UUID_DECL(ICorrelateMdlExt, 0x0C34BE9B, 0x3A46, 0x4D4F, 0x98, 0x8E, 0x9E, 0x23, 0x4E, 0xB4, 0x5C, 0xDF)

// The correlation state in which live device data may be read.
constexpr long kCorrelationStateReady = 3;
