// Receives the host's correlation events and hands them to a device page.
#pragma once

#include "include/host/ICorrelateMdlExt.h"
#include "include/PVFrameworkInterfaces.h"
#include "platform/classlib/CmdTarget.h"
#include "platform/classlib/owners/Bstr.h"

class CPSCorrelateEventSink : public CCmdTarget {
public:
    // Without a host object the sink receives nothing; dynamic creation builds one that way.
    CPSCorrelateEventSink();
    CPSCorrelateEventSink(LPCWSTR sinkName, IUnknown* hostObject);
    ~CPSCorrelateEventSink() override;

    [[nodiscard]] HRESULT Advise(IPVCorrelationEvent* owner, bool registerName);
    [[nodiscard]] HRESULT Unadvise();
    virtual void ReleaseSink();

    [[nodiscard]] bool IsAdvised() const { return m_cookie != 0; }

protected:
    [[nodiscard]] bool AnswersDispatchFor(REFIID iid) const override;
    [[nodiscard]] const CDispatchEntry* GetDispatchMap(UINT* count) const override;

private:
    void OnGetAndResolveDifferences();
    void OnCorrelationCompleted(long result, BSTR text1, BSTR text2);
    void OnCorrelationNeeded(long result, BSTR text);

    IPVCorrelationEvent* m_owner = nullptr;
    // Borrowed: the host object keeps its correlation services alive.
    ICorrelateMdlExt* m_source = nullptr;
    DWORD m_cookie = 0;
    CBstr m_sinkName;
    bool m_nameRegistered = false;
};
