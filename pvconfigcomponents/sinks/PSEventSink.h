// Receives the host's module events through its connection point and hands each to an
// IPVEventHandler2, for objects that the host does not call directly (the modal configuration dialog).
#pragma once

#include "include/PVFrameworkInterfaces.h"
#include "platform/classlib/CmdTarget.h"

class CPSEventSink : public CCmdTarget {
public:
    CPSEventSink();
    ~CPSEventSink() override;

    [[nodiscard]] HRESULT Advise(IUnknown* source, IPVEventHandler2* handler);
    [[nodiscard]] HRESULT Unadvise();
    // Owners let go of the sink with this; the last reference deletes it.
    virtual void ReleaseSink();

    [[nodiscard]] bool IsAdvised() const { return m_cookie != 0; }

protected:
    [[nodiscard]] bool AnswersDispatchFor(REFIID iid) const override;
    [[nodiscard]] const CDispatchEntry* GetDispatchMap(UINT* count) const override;

private:
    void OnTarvelStateChanged(long mode);
    void OnModuleStatusChanged();
    void OnFlush();
    void OnDataChanged();
    void OnModuleDefinitionChanged();
    void OnReverted();
    void OnModuleDeleted();

    IPVEventHandler2* m_handler = nullptr;
    DWORD m_cookie = 0;
    IUnknown* m_source = nullptr;
};
