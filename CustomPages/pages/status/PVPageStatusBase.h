// The body of both Status pages: live read-outs of the device, the run-status group with its state
// picture, six indicator rows of single status bits, the device's Ethernet address and serial number,
// the report button and the "Fault Status" link. Nothing on the page is edited. Each family is a
// table of its reads and read-outs and a few differences of behaviour.
#pragma once

#include "CustomPages/base/PVPageVelquorBase.h"
#include "CustomPages/pages/status/StaticCounter.h"
#include "CustomPages/pages/status/StatusIndicator.h"
#include "platform/classlib/Controls.h"
#include "platform/classlib/owners/Bstr.h"
#include "platform/classlib/owners/Variant.h"

#include <array>
#include <span>
#include <vector>

struct IVelquorInfo;

// Where a fast read of a status word goes.
enum class StatusWordTarget { Status, Status2, Indicators, Parameter62, LogicEnabled };

// One read of a device attribute (IVelquorInfo::ReadAttribute).
struct LiveAttribute {
    long classId;
    long instance;
    long attribute;
    const wchar_t* typeName;
};

struct StatusWordRead {
    LiveAttribute attribute;
    StatusWordTarget target;
};

enum class ReadoutScale {
    Count,           // shown as read, times the multiplier
    Fixed,           // a number of decimal places of its own
    DevicePrecision, // the parameter's "DecimalPrecision" as the device describes it
};

struct StatusReadout {
    UINT controlId;
    LiveAttribute attribute;
    ReadoutScale scale;
    const wchar_t* format;
    int decimals = 0;   // Fixed
    int multiplier = 1; // Count
    int digitCount = 6;
    // The read passes the parameter's "DecimalPrecision" to the host as its extra argument.
    bool precisionAsExtra = false;
    // Not read when the read-out before it is not available; it then has no value either.
    bool needsPrevious = false;
};

// How the two families differ besides their behaviour in the family classes.
struct StatusPageTraits {
    UINT templateId;
    std::span<const StatusWordRead> wordReads;
    std::span<const StatusReadout> readouts;
    // The parameters that describe the device itself in the report, while online.
    std::span<const long> reportParameters;
    // A read-out that the device reports as not available shows "??"; otherwise the refresh fails.
    bool readoutsMayBeUnavailable;
    COLORREF noDataUnlitColour;
    // A revision of 0.0 means the device does not know its own.
    bool zeroRevisionUnknown;
    bool clearsSecondTextWithoutData;
};

class CPVPageStatusBase : public CPVPageVelquorBase {
public:
    static constexpr wchar_t kCaption[] = L" Status";
    static constexpr int kIndicatorRows = 6;
    // A read-out's value while the device reports it as not available.
    static constexpr long kNotAvailable = -1;

    explicit CPVPageStatusBase(const StatusPageTraits& traits);
    ~CPVPageStatusBase() override;

    // IPVChild
    HRESULT STDMETHODCALLTYPE Init(IPVParent* parent) override;
    HRESULT STDMETHODCALLTYPE OnActivate() override;

protected:
    HRESULT RefreshData(CPromptInfo* prompt) override;
    void ShowOfflineNotice() override;
    void UpdateCommunicationsBanner(HRESULT result, const wchar_t* text) override;
    void ShowNoDeviceData() override;
    void DrawPage(CDC* dc) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // The family's reading of its status words.
    [[nodiscard]] virtual RunStatus DecodeRunStatus() const = 0;
    // Reads made with the slow ones before the identity; a failure ends the refresh.
    [[nodiscard]] virtual HRESULT ReadLayoutData() { return S_OK; }
    // After each showing of the run status.
    virtual void OnRunStatusShown() {}

    [[nodiscard]] HRESULT ReadLiveData();
    void ShowLiveData();
    void ShowRunStatus();
    void ShowCounterText(CStaticCounter& display, const CString& text);
    void SetIndicatorState(int row, WORD code);
    void InitCounterDisplays();
    // Reads one attribute of the device into value.
    [[nodiscard]] HRESULT ReadAttribute(const LiveAttribute& attribute, CVariant& value, long extra = 0);

    // The report button's handler: writes the status and configuration report. It lives with the
    // report, in PVPageStatusReport.cpp.
    void OnBnClickedReport();

    // What the report takes from the page.
    [[nodiscard]] const StatusPageTraits& Traits() const { return m_traits; }
    [[nodiscard]] IVelquorInfo* GetVelquorInfo() const { return m_pVelquorInfo; }
    [[nodiscard]] const CBstr& ModuleName() const { return m_moduleName; }
    [[nodiscard]] bool IsLogicEnabled() const { return m_logicEnabled; }
    // The revision and the build number of the device's firmware, as the report shows them.
    [[nodiscard]] const CString& FirmwareText() const { return m_firmwareText; }
    // The last count shown on a read-out; kNotAvailable when the device has none.
    [[nodiscard]] long ReadoutCount(UINT controlId) const;

    [[nodiscard]] WORD StatusWord() const { return m_status; }
    [[nodiscard]] WORD Status2Word() const { return m_status2; }
    void ResetRefreshCounter() { m_refreshCounter = 0; }
    [[nodiscard]] StatusIndicator& RunGroup() { return m_runGroup; }
    void ShowItem(UINT id, bool show);

private:
    struct CReadout {
        const StatusReadout* definition = nullptr;
        CStaticCounter display;
        float scaled = -1.0F;
        long count = kNotAvailable;
        // False while the value cannot be told, for want of its decimal places.
        bool known = false;
    };

    [[nodiscard]] HRESULT ReadStatusWords();
    [[nodiscard]] HRESULT ReadReadouts();
    [[nodiscard]] HRESULT ReadReadout(CReadout& readout);
    [[nodiscard]] HRESULT ReadSlowData();
    [[nodiscard]] CString ReadoutText(const CReadout& readout) const;
    [[nodiscard]] bool DecimalPrecision(long parameter, int* places) const;
    void FormatEthernetAddress(const CVariant& value);
    [[nodiscard]] CString FormatRevision(const CVariant& value) const;
    void EnableReportButton(bool enable);

    StatusPageTraits m_traits;
    std::vector<CReadout> m_readouts;
    WORD m_status = 0;
    WORD m_status2 = 0;
    WORD m_indicators = 0;
    // The warning status, read with the other status words; no display of the page shows it.
    WORD m_parameter62 = 0;
    StatusIndicator m_runGroup;
    std::array<StatusIndicator, kIndicatorRows> m_rows;
    CEdit m_ethernetAddress;
    CEdit m_serialNumber;
    // Kept alive by the page's parameter adapter.
    IVelquorInfo* m_pVelquorInfo = nullptr;
    CString m_firmwareText;
    CBstr m_moduleName;
    int m_refreshCounter = 0;
    bool m_logicEnabled = false;
};
