/*
 * Runs the status page's refresh cycle: a pass reads the device's status words, then its read-outs
 * and, less often, its identity, and the counters and indicators are updated once all of that has
 * succeeded. Tables in the family's traits say what to read and where it goes, while the family
 * class decodes the run status. The values stay in members, from which the report takes some as
 * well. A failed pass blanks the page, and the placeholder this leaves in the address edit makes
 * the next pass read the identity again. Init has to find the host's interface before any device
 * read can work.
 */
#include "CustomPages/pages/status/PVPageStatusBase.h"

#include "CustomPages/pages/status/ByteArrayValue.h"
#include "CustomPages/pages/status/RunStatus.h"
#include "device/params/VariantNumbers.h"
#include "include/host/IModule.h"
#include "include/host/IVelquorInfo.h"
#include "platform/classlib/DataExchange.h"
#include "platform/classlib/HResultGuard.h"
#include "platform/classlib/ModuleState.h"
#include "platform/logger/QevLog.h"
#include "pvconfigcomponents/prompts/PromptInfo.h"
#include "pvconfigcomponents/util/FrameworkUtil.h"
#include "resources/resource.h"

#include <cmath>

namespace {

// Indexed by row: the constructor gives entry n to m_rows[n], so the order here fixes which bit
// each control shows. The length has to match kIndicatorRows.
constexpr UINT kIndicatorRowIds[] = {IDC_STATUS_INDICATOR0, IDC_STATUS_INDICATOR1, IDC_STATUS_INDICATOR2,
                                     IDC_STATUS_INDICATOR3, IDC_STATUS_INDICATOR4, IDC_STATUS_INDICATOR5};
// Rows 0 to 3 show bits 0 to 3 of parameter 1; rows 4 and 5 the output relays of parameter 7.
constexpr int kIndicatorWordRows = 4;
// Both masks apply to m_status2: 0x0040 sets row 4 alone, 0x00C0 sets rows 4 and 5.
constexpr WORD kOutputABit = 0x0040;
constexpr WORD kOutputBBit = 0x0080;

// The identity and the Ethernet link, read on the first refresh after an activation and every
// twentieth after it, or while the address is not known.
constexpr int kSlowReadInterval = 20;
// The BYTEARRAY entries are decoded with BytesOfVariant and have to arrive at the exact length
// given below; the UDINT ones are converted to integers.
constexpr LiveAttribute kEthernetAddress = {246, 1, 3, L"BYTEARRAY"};
constexpr LiveAttribute kRevision = {1, 1, 4, L"BYTEARRAY"};
constexpr LiveAttribute kBuildNumber = {1, 1, 102, L"UDINT"};
constexpr LiveAttribute kSerialNumber = {1, 1, 6, L"UDINT"};
constexpr size_t kEthernetAddressBytes = 6;
constexpr size_t kRevisionBytes = 2;

// Doubles as a marker: ReadLiveData compares the address edit with this text to see whether the
// identity still has to be read.
constexpr wchar_t kNoDataText[] = L"??";
constexpr wchar_t kFaultStatusItem[] = L"Fault Status";

// Read-outs: light segments on black, dark grey unlit ones; without data, on grey.
constexpr COLORREF kLitColour = RGB(0xF5, 0xF5, 0xF5);
constexpr COLORREF kBackgroundColour = RGB(0, 0, 0);
constexpr COLORREF kUnlitColour = RGB(0x28, 0x28, 0x28);
constexpr COLORREF kNoDataBackgroundColour = RGB(0xAF, 0xAF, 0xAF);

// Moves the decimal point to the left: raw 1234 with 2 decimals is multiplied by 0.01 and gives
// about 12.34.
float ScaleRawValue(int decimals, long raw) {
    const float factor = std::pow(10.0F, static_cast<float>(-decimals));
    return static_cast<float>(raw) * factor;
}

} // namespace

// The traits are copied, but their spans are not deep copies, and each read-out keeps a pointer
// into the table behind traits.readouts. That table therefore has to outlive the page. The vector
// gets its final size here, before any control is attached to its elements.
CPVPageStatusBase::CPVPageStatusBase(const StatusPageTraits& traits)
    : CPVPageVelquorBase(traits.templateId, kCaption, kDefaultPeriodSeconds), m_traits(traits),
      m_readouts(traits.readouts.size()) {
    for (size_t i = 0; i < m_readouts.size(); ++i) {
        m_readouts[i].definition = &traits.readouts[i];
    }
    for (size_t row = 0; row < m_rows.size(); ++row) {
        m_rows[row].controlId = static_cast<WORD>(kIndicatorRowIds[row]);
    }
}

CPVPageStatusBase::~CPVPageStatusBase() = default;

// The base goes first, since the module is asked for right after it. A missing user name is
// tolerated, a missing IVelquorInfo is not, because every device read goes through it.
HRESULT CPVPageStatusBase::Init(IPVParent* parent) {
    CModuleStateScope state;
    return GuardHResult([&]() -> HRESULT {
        const HRESULT hr = CPVPageVelquorBase::Init(parent);
        if (FAILED(hr)) {
            QEV_LOG_ERROR(L"Error: CPVPanelEnum::Init Failed");
            return hr;
        }
        // The report's file is named after the module; a module without a name gets a name of none.
        if (FAILED(GetModule()->get_UserName(m_moduleName.Put()))) {
            m_moduleName.Reset();
        }
        const auto info = QueryAs<IVelquorInfo>(GetModule());
        if (!info) {
            QEV_LOG_ERROR(L"Unable to get IVelquorInfo interface.");
            return E_UNEXPECTED;
        }
        // Only the raw pointer is kept, without a reference of the page's own; it is valid as long
        // as the parameter adapter holds the object.
        m_pVelquorInfo = info.Get();
        return S_OK;
    });
}

// The read-outs take their control ids from the family's table, so each entry there needs a
// matching control in the family's dialog template.
void CPVPageStatusBase::DoDataExchange(CDataExchange* dx) {
    CPVPageVelquorBase::DoDataExchange(dx);
    m_runGroup.BindGroup(dx, IDC_RUN_STATUS_TEXT, IDC_RUN_STATUS_PICTURE, IDC_RUN_STATUS_TEXT2);
    for (StatusIndicator& row : m_rows) {
        row.BindRow(dx);
    }
    DDX_Control(dx, IDC_STATUS_ETHERNET_ADDRESS, m_ethernetAddress);
    DDX_Control(dx, IDC_STATUS_SERIAL_NUMBER, m_serialNumber);
    for (CReadout& readout : m_readouts) {
        DDX_Control(dx, static_cast<int>(readout.definition->controlId), readout.display);
    }
}

// The base call comes first, so that the counters are set up on a dialog the base has already
// initialised.
BOOL CPVPageStatusBase::OnInitDialog() {
    CModuleStateScope state;
    const BOOL result = CPVPageVelquorBase::OnInitDialog();
    InitCounterDisplays();
    SetProvidesHelp(TRUE);
    return result;
}

// Digit count, editing and bottom bar are set once for the page's life. The colours are only a
// starting state: ShowCounterText sets them again with each text.
void CPVPageStatusBase::InitCounterDisplays() {
    for (CReadout& readout : m_readouts) {
        CStaticCounter& display = readout.display;
        display.SetDigitCount(readout.definition->digitCount);
        display.SetMouseEditing(false);
        display.SetUnlitColour(kUnlitColour);
        display.SetBottomBar(false);
        display.SetColours(kLitColour, kBackgroundColour);
    }
}

// The notification code is tested too, so that only a click starts the report and other messages
// of the button go on to the base.
BOOL CPVPageStatusBase::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == IDC_STATUS_REPORT && HIWORD(wParam) == BN_CLICKED) {
        OnBnClickedReport();
        return TRUE;
    }
    return CPVPageVelquorBase::OnCommand(wParam, lParam);
}

// Does nothing when PageItem finds no control, so shared code can name an item that a family's
// template lacks.
void CPVPageStatusBase::ShowItem(UINT id, bool show) {
    if (const HWND item = PageItem(id)) {
        ::ShowWindow(item, show ? SW_SHOW : SW_HIDE);
    }
}

void CPVPageStatusBase::EnableReportButton(bool enable) {
    if (const HWND button = PageItem(IDC_STATUS_REPORT)) {
        ::EnableWindow(button, enable ? TRUE : FALSE);
    }
}

// Gives E_UNEXPECTED before initialisation and S_OK in all other cases. The special state is
// tested before the online mode and so wins over it: the page is blanked and the report button
// disabled. Online, what the base's activation showed is kept; offline, the page is blanked.
HRESULT CPVPageStatusBase::OnActivate() {
    CModuleStateScope state;
    if (!IsInitialized()) {
        return E_UNEXPECTED;
    }
    // An activation never fails; what went wrong is logged where it happened.
    (void)GuardHResult([&] {
        (void)CPVPageVelquorBase::OnActivate();
        if (IsModuleSpecialStateSet()) {
            EnableReportButton(false);
            ShowNoDeviceData();
            return;
        }
        if (IsCachedModeOnline()) {
            // The activation's own refresh made the slow reads; the first tick makes them again.
            m_refreshCounter = 0;
            ShowItem(IDC_STATUS_REPORT, true);
            EnableReportButton(true);
            return;
        }
        ShowNoDeviceData();
    });
    return S_OK;
}

// One pass of the refresh. S_OK means that live data is on the page; E_FAIL stands for offline as
// well as for a failed read, whose own code is not passed on. Offline no device read is attempted.
HRESULT CPVPageStatusBase::RefreshData(CPromptInfo* prompt) {
    if (!IsCachedModeOnline()) {
        // Offline the report describes the project.
        ShowItem(IDC_STATUS_REPORT, true);
        EnableReportButton(true);
        ShowNoDeviceData();
        return E_FAIL;
    }
    EnableReportButton(true);
    // Counted before the read, so the first pass after a reset has the value 1, which the test for
    // the slow reads in ReadLiveData looks for.
    ++m_refreshCounter;
    const HRESULT hr = ReadLiveData();
    if (SUCCEEDED(hr)) {
        ShowLiveData();
        UpdateCommunicationsBanner(hr, nullptr);
        return S_OK;
    }
    ShowNoDeviceData();
    // The result's handler puts the host's words about the failed read into the banner.
    if (prompt && GetParamAdapter()) {
        (void)GetParamAdapter()->GetLastErrorInfo(prompt);
    }
    return E_FAIL;
}

// Gives E_POINTER until Init has found the interface. The extra argument is 0 except for read-outs
// with precisionAsExtra.
HRESULT CPVPageStatusBase::ReadAttribute(const LiveAttribute& attribute, CVariant& value, long extra) {
    if (!m_pVelquorInfo) {
        return E_POINTER;
    }
    const CBstr typeName(attribute.typeName);
    return m_pVelquorInfo->ReadAttribute(attribute.classId, attribute.instance, attribute.attribute,
                                         typeName.Get(), extra, value.Put());
}

// The first failure ends the pass and its code is returned, so the slow reads are reached only
// when the fast ones have succeeded.
HRESULT CPVPageStatusBase::ReadLiveData() {
    if (!m_pVelquorInfo) {
        return E_POINTER;
    }
    HRESULT hr = ReadStatusWords();
    if (FAILED(hr)) {
        return hr;
    }
    hr = ReadReadouts();
    if (FAILED(hr)) {
        return hr;
    }
    CString address;
    m_ethernetAddress.GetWindowText(address);
    // The remainder is 1 on passes 1, 21, 41 and so on after a reset. The placeholder forces the
    // reads on other passes too: if pass 5 fails and blanks the page, pass 6 reads the identity.
    if (address == kNoDataText || m_refreshCounter % kSlowReadInterval == 1) {
        hr = ReadSlowData();
    }
    return hr;
}

// Stores each answer in the member that its table entry names. A failure stops at once, so members
// earlier in the table already hold new values and later ones still hold old ones; RefreshData
// then blanks the page instead of showing the mixture.
HRESULT CPVPageStatusBase::ReadStatusWords() {
    for (const StatusWordRead& read : m_traits.wordReads) {
        CVariant value;
        HRESULT hr = ReadAttribute(read.attribute, value);
        long number = 0;
        // An answer that is no integer counts as a failed read; otherwise number could pass for a
        // real status of 0.
        if (SUCCEEDED(hr) && FAILED(IntegerAnswerOfVariant(value.Get(), &number))) {
            hr = DISP_E_TYPEMISMATCH;
        }
        if (FAILED(hr)) {
            return hr;
        }
        // The words keep the low 16 bits, so 0x12345 is stored as 0x2345. LogicEnabled tests the
        // whole number instead: exactly 1 means enabled.
        const auto word = static_cast<WORD>(number & 0xFFFF);
        switch (read.target) {
        case StatusWordTarget::Status:
            m_status = word;
            break;
        case StatusWordTarget::Status2:
            m_status2 = word;
            break;
        case StatusWordTarget::Indicators:
            m_indicators = word;
            break;
        case StatusWordTarget::Parameter62:
            m_parameter62 = word;
            break;
        case StatusWordTarget::LogicEnabled:
            m_logicEnabled = number == 1;
            break;
        }
    }
    return S_OK;
}

// Goes through the read-outs in table order, which matters because needsPrevious refers to the
// entry directly before.
HRESULT CPVPageStatusBase::ReadReadouts() {
    bool previousUnavailable = false;
    for (CReadout& readout : m_readouts) {
        // Skipping leaves previousUnavailable set, so a run of such entries after one unavailable
        // read-out is skipped as a whole. The next entry without the flag is read again.
        if (readout.definition->needsPrevious && previousUnavailable) {
            readout.count = kNotAvailable;
            readout.scaled = static_cast<float>(kNotAvailable);
            readout.known = true;
            continue;
        }
        const HRESULT hr = ReadReadout(readout);
        // When the traits do not allow unavailable read-outs, the same answer goes on to the
        // failure test below and ends the refresh.
        previousUnavailable = hr == kAttributeNotAvailable && m_traits.readoutsMayBeUnavailable;
        if (previousUnavailable) {
            readout.count = kNotAvailable;
            readout.scaled = static_cast<float>(kNotAvailable);
            readout.known = true;
            continue;
        }
        if (FAILED(hr)) {
            return hr;
        }
    }
    return S_OK;
}

// On failure places is 0, the same number as for a parameter without decimals, so a caller that
// must tell the two apart has to look at the return value. A negative number of places is refused.
bool CPVPageStatusBase::DecimalPrecision(long parameter, int* places) const {
    *places = 0;
    CVariant value;
    long number = 0;
    if (!GetParamAdapter() ||
        FAILED(GetParamAdapter()->GetParameterData(parameter, kFieldDecimalPrecision, value.Ptr())) ||
        FAILED(Long32OfVariant(value.Get(), &number)) || number < 0) {
        return false;
    }
    *places = static_cast<int>(number);
    return true;
}

// Fills the field that belongs to the scale: count for Count, scaled for the other two. When the
// read fails, the read-out keeps what it held before.
HRESULT CPVPageStatusBase::ReadReadout(CReadout& readout) {
    const StatusReadout& definition = *readout.definition;
    // The attribute's instance doubles as the parameter number under which the adapter looks up
    // the decimal places.
    const long parameter = definition.attribute.instance;
    long extra = 0;
    if (definition.precisionAsExtra) {
        int places = 0;
        // The host is told the places it is to deliver; the value is scaled by the table's own.
        extra = DecimalPrecision(parameter, &places) ? places : 0;
    }
    CVariant value;
    HRESULT hr = ReadAttribute(definition.attribute, value, extra);
    long raw = 0;
    if (SUCCEEDED(hr) && FAILED(IntegerAnswerOfVariant(value.Get(), &raw))) {
        hr = DISP_E_TYPEMISMATCH;
    }
    if (FAILED(hr)) {
        return hr;
    }
    readout.known = true;
    switch (definition.scale) {
    case ReadoutScale::Count:
        // A raw 25 with a multiplier of 10 becomes 250.
        readout.count = raw * definition.multiplier;
        break;
    case ReadoutScale::Fixed:
        readout.scaled = ScaleRawValue(definition.decimals, raw);
        break;
    case ReadoutScale::DevicePrecision: {
        int places = 0;
        // Without its places the value would be shown a power of ten off: none is shown instead.
        readout.known = DecimalPrecision(parameter, &places);
        // After a failed lookup places is 0 and scaled equals the raw number, but known is false,
        // so ReadoutText gives an empty text and the number does not appear.
        readout.scaled = ScaleRawValue(places, raw);
        break;
    }
    }
    return hr;
}

// The address edit is written before the later reads are made. Should one of those fail,
// RefreshData puts the placeholder back, so the next pass starts the whole group over.
HRESULT CPVPageStatusBase::ReadSlowData() {
    HRESULT hr = ReadLayoutData();
    if (FAILED(hr)) {
        return hr;
    }
    CVariant value;
    hr = ReadAttribute(kEthernetAddress, value);
    if (FAILED(hr)) {
        return hr;
    }
    FormatEthernetAddress(value);

    hr = ReadAttribute(kRevision, value);
    if (FAILED(hr)) {
        return hr;
    }
    const CString revision = FormatRevision(value);

    hr = ReadAttribute(kBuildNumber, value);
    long number = 0;
    if (SUCCEEDED(hr) && FAILED(IntegerAnswerOfVariant(value.Get(), &number))) {
        hr = DISP_E_TYPEMISMATCH;
    }
    if (FAILED(hr)) {
        return hr;
    }
    // Revision bytes 2 and 7 with build 12 give "2.007 Build 12"; a revision that could not be
    // decoded leaves the part before " Build" empty.
    m_firmwareText.Format(L"%s Build %d", revision.GetString(), static_cast<int>(number));

    hr = ReadAttribute(kSerialNumber, value);
    if (SUCCEEDED(hr) && FAILED(IntegerAnswerOfVariant(value.Get(), &number))) {
        hr = DISP_E_TYPEMISMATCH;
    }
    if (FAILED(hr)) {
        return hr;
    }
    CString serial;
    // Capital hexadecimal digits without leading zeros: 255 is shown as FF.
    serial.Format(L"%X", static_cast<unsigned int>(number));
    m_serialNumber.SetWindowText(serial);
    return hr;
}

void CPVPageStatusBase::FormatEthernetAddress(const CVariant& value) {
    std::vector<unsigned char> bytes;
    // Anything but a whole address leaves the edit as it was, so that it is read again.
    if (!BytesOfVariant(value.Get(), &bytes) || bytes.size() != kEthernetAddressBytes) {
        return;
    }
    CString text;
    // Two digits for each byte, padded with a zero: 10, 0, 255 begin the text as 0A:00:FF.
    text.Format(L"%02X:%02X:%02X:%02X:%02X:%02X", bytes[0], bytes[1], bytes[2], bytes[3], bytes[4], bytes[5]);
    m_ethernetAddress.SetWindowText(text);
}

CString CPVPageStatusBase::FormatRevision(const CVariant& value) const {
    std::vector<unsigned char> bytes;
    if (!BytesOfVariant(value.Get(), &bytes) || bytes.size() != kRevisionBytes) {
        return {};
    }
    // Both bytes have to be zero: a revision of 0.001 is still shown as a number.
    if (m_traits.zeroRevisionUnknown && bytes[0] == 0 && bytes[1] == 0) {
        return kNoDataText;
    }
    CString text;
    text.Format(L"%d.%03d", static_cast<int>(bytes[0]), static_cast<int>(bytes[1]));
    return text;
}

// The table's format has to match the scale, since Count passes an int and the other scales a
// double. An empty result means that there is no value to show.
CString CPVPageStatusBase::ReadoutText(const CReadout& readout) const {
    if (!readout.known) {
        return {};
    }
    CString text;
    if (readout.definition->scale == ReadoutScale::Count) {
        text.Format(readout.definition->format, static_cast<int>(readout.count));
    } else {
        text.Format(readout.definition->format, static_cast<double>(readout.scaled));
    }
    return text;
}

// Useful for read-outs of the Count scale: the others never get a count of their own and answer
// kNotAvailable, as does an unknown id.
long CPVPageStatusBase::ReadoutCount(UINT controlId) const {
    for (const CReadout& readout : m_readouts) {
        if (readout.definition->controlId == controlId) {
            return readout.known ? readout.count : kNotAvailable;
        }
    }
    return kNotAvailable;
}

// Works from the members alone and reads nothing from the device. Bit n of m_indicators belongs to
// row n, so 0x0005 sets rows 0 and 2 and clears 1 and 3.
void CPVPageStatusBase::ShowLiveData() {
    for (CReadout& readout : m_readouts) {
        ShowCounterText(readout.display, ReadoutText(readout));
    }
    ShowRunStatus();
    for (int row = 0; row < kIndicatorWordRows; ++row) {
        SetIndicatorState(row, (m_indicators & (1U << row)) != 0 ? kIndicatorBitSet : kIndicatorBitClear);
    }
    SetIndicatorState(4, (m_status2 & kOutputABit) != 0 ? kIndicatorBitSet : kIndicatorBitClear);
    SetIndicatorState(5, (m_status2 & kOutputBBit) != 0 ? kIndicatorBitSet : kIndicatorBitClear);
}

// OnRunStatusShown comes last, so that a family can still change what the shared code has just
// shown.
void CPVPageStatusBase::ShowRunStatus() {
    const RunStatus status = DecodeRunStatus();
    (void)SetRunStatus(m_runGroup, status, *this);
    ShowItem(IDC_FAULT_STATUS_LINK, RunStatusOffersFaultStatus(status.code));
    OnRunStatusShown();
}

// The leading minus sign means "not available" only in families that allow it; elsewhere "-5" is
// shown as an ordinary number. Both colours are set on each path, so a display that was grey
// returns to black with its next value.
void CPVPageStatusBase::ShowCounterText(CStaticCounter& display, const CString& text) {
    const bool unavailable = m_traits.readoutsMayBeUnavailable && !text.IsEmpty() && text[0] == L'-';
    if (text.IsEmpty() || unavailable) {
        display.SetUnlitColour(m_traits.noDataUnlitColour);
        display.SetColours(kLitColour, kNoDataBackgroundColour);
        display.SetDisplayText(unavailable ? CString(kNoDataText) : text);
        return;
    }
    display.SetUnlitColour(kUnlitColour);
    display.SetColours(kLitColour, kBackgroundColour);
    display.SetDisplayText(text);
}

// The global function of the same name does the work; it needs the leading :: because this member
// hides it. The row has to be within 0 to 5.
void CPVPageStatusBase::SetIndicatorState(int row, WORD code) {
    ::SetIndicatorState(m_rows[static_cast<size_t>(row)], code, *this);
}

// Needs a live window, because all it changes is controls and indicators. The status words and
// read-out values in the members stay as last read.
void CPVPageStatusBase::ShowNoDeviceData() {
    if (!HasLiveWindow()) {
        return;
    }
    SetIndicatorCode(m_runGroup, kIndicatorRunNoData, *this);
    for (StatusIndicator& row : m_rows) {
        SetIndicatorCode(row, kIndicatorNoData, *this);
    }
    if (m_traits.clearsSecondTextWithoutData) {
        UpdateStaticText(m_runGroup.third, L"");
    }
    for (CReadout& readout : m_readouts) {
        ShowCounterText(readout.display, L"");
    }
    // So that the next refresh reads the identity again.
    m_ethernetAddress.SetWindowText(kNoDataText);
    m_serialNumber.SetWindowText(kNoDataText);
}

void CPVPageStatusBase::ShowOfflineNotice() {
    ShowItem(IDC_FAULT_STATUS_LINK, false);
    ShowItem(IDC_COMM_ERROR_TEXT, false);
    ShowItem(IDC_COMM_RETRY_LINK, false);
    ShowItem(IDC_BANNER_OFFLINE_TEXT, true);
    ShowItem(IDC_BANNER_WARNING_ICON, true);
}

// Success clears the error items, and the offline text and icon then depend on the mode. Failure
// hides the offline text and shows the message, the retry link and the icon.
void CPVPageStatusBase::UpdateCommunicationsBanner(HRESULT result, const wchar_t* text) {
    if (!HasLiveWindow()) {
        return;
    }
    // The "Fault Status" link follows the run status; the device's own message is not shown here.
    if (SUCCEEDED(result)) {
        const bool online = IsCachedModeOnline();
        ShowItem(IDC_COMM_RETRY_LINK, false);
        ShowItem(IDC_COMM_ERROR_TEXT, false);
        ShowItem(IDC_BANNER_OFFLINE_TEXT, !online);
        ShowItem(IDC_BANNER_WARNING_ICON, !online);
        return;
    }
    // A null text and an empty one are treated alike: both are replaced by the general message
    // from the resources.
    CString message(text ? text : L"");
    if (message.IsEmpty()) {
        (void)message.LoadString(IDS_COMM_ERROR_NO_TEXT);
    }
    ShowItem(IDC_FAULT_STATUS_LINK, false);
    ShowItem(IDC_BANNER_OFFLINE_TEXT, false);
    SetCommunicationsErrorText(message);
    ShowItem(IDC_COMM_RETRY_LINK, true);
    ShowItem(IDC_BANNER_WARNING_ICON, true);
}

// Paints the run group and the indicator rows only; the read-outs and the edits are controls of
// their own.
void CPVPageStatusBase::DrawPage(CDC* dc) {
    if (!dc) {
        return;
    }
    DrawStatusIndicator(*dc, m_runGroup, *this);
    for (const StatusIndicator& row : m_rows) {
        DrawStatusIndicator(*dc, row, *this);
    }
}
