// The T61 family's Status page: thermal utilization, the phase and average currents, the run status
// and six status bits of the starter.
#pragma once

#include "CustomPages/pages/status/PVPageStatusBase.h"

class CPVPageT61Status final : public CPVPageStatusBase {
public:
    static constexpr wchar_t kClsidText[] = L"{EF73BE14-0AA0-4787-84DB-A71212308CB9}";
    static constexpr wchar_t kPageName[] = L"CPVPageT61Status Page";

    CPVPageT61Status();
    ~CPVPageT61Status() override;

    // IPVEventHandler2: a change of the controller's online side starts the page afresh.
    HRESULT STDMETHODCALLTYPE TarvelStateChanged(long flags) override;

protected:
    [[nodiscard]] RunStatus DecodeRunStatus() const override;
};
