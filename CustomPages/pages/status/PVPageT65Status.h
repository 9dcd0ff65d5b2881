// The T65 family's Status page: output frequency, current, voltage and power, the drive's bus voltage,
// temperature and fan, its run time, the run status and six status bits. A drive with a brake option
// shows the brake's state beside the run status, in a second layout.
#pragma once

#include "CustomPages/pages/status/PVPageStatusBase.h"

class CPVPageT65Status final : public CPVPageStatusBase {
public:
    static constexpr wchar_t kClsidText[] = L"{F581ADAB-2CE6-4756-9FFC-EA2D46A18F8C}";
    static constexpr wchar_t kPageName[] = L"CPVPageT65Status Page";

    CPVPageT65Status();
    ~CPVPageT65Status() override;

    // IPVEventHandler2: the page's own handling of the controller's online side.
    HRESULT STDMETHODCALLTYPE TarvelStateChanged(long flags) override;

protected:
    BOOL OnInitDialog() override;
    [[nodiscard]] RunStatus DecodeRunStatus() const override;
    [[nodiscard]] HRESULT ReadLayoutData() override;
    void OnRunStatusShown() override;

private:
    // Moves the run group and the output frequency aside for the brake's state, or back.
    void ArrangeStatusItems();

    // Whether the last slow read saw the brake option. Clearing it moves nothing back.
    bool m_brakeLayout = false;
};
