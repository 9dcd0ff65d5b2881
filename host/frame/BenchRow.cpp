#include "host/frame/BenchRow.h"

#include "host/frame/FrameIds.h"

#include <commctrl.h>

#include <cwchar>
#include <iterator>

namespace {

enum class Kind { Label, Button, Edit, Combo };

struct CBenchControl {
    UINT id;
    Kind kind;
    const wchar_t* text;
    int gapDlu; // space before the control; a group starts with a wider one
    int widthDlu;
};

constexpr int kGroupGap = 10;
constexpr int kGap = 3;
constexpr int kHeightDlu = 14;
constexpr int kEditHeightDlu = 12;
constexpr int kComboListDlu = 100;

// Alt and a letter reaches a page's control before the bench's, so the bench takes only letters that
// no page of either family uses; where none is left in its text, a button has no mnemonic.
constexpr CBenchControl kControls[] = {
    {kIdBenchOnline, Kind::Button, L"Go Online", 0, 48},
    {kIdBenchMotorLabel, Kind::Label, L"Motor:", kGroupGap, 24},
    {kIdBenchStart, Kind::Button, L"Start", kGap, 32},
    {kIdBenchStop, Kind::Button, L"Stop", kGap, 32},
    {kIdBenchWarn, Kind::Button, L"&Warn", kGap, 32},
    {kIdBenchTripLabel, Kind::Label, L"Trip:", kGroupGap, 18},
    {kIdBenchTripCombo, Kind::Combo, L"", kGap, 80},
    {kIdBenchTrip, Kind::Button, L"Trip", kGap, 32},
    {kIdBenchReset, Kind::Button, L"Reset", kGap, 32},
    {kIdBenchCable, Kind::Button, L"Pull Cable", kGroupGap, 48},
    {kIdBenchSetLabel, Kind::Label, L"Set on device: parameter", kGroupGap, 86},
    {kIdBenchParameter, Kind::Edit, L"", kGap, 22},
    {kIdBenchValueLabel, Kind::Label, L"value", kGap, 20},
    {kIdBenchValue, Kind::Edit, L"", kGap, 34},
    {kIdBenchSet, Kind::Button, L"Set", kGap, 28},
};

bool IsBenchCommand(UINT id) {
    return id >= kIdBenchOnline && id <= kIdBenchSet;
}

} // namespace

int CBenchRow::WidthDlu() {
    int width = 0;
    for (const CBenchControl& control : kControls) {
        width += control.gapDlu + control.widthDlu;
    }
    return width;
}

void CBenchRow::Create(HWND parent, HFONT font) {
    m_parent = parent;
    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    for (const CBenchControl& control : kControls) {
        const wchar_t* windowClass = WC_BUTTONW;
        DWORD style = WS_CHILD | WS_VISIBLE;
        DWORD exStyle = 0;
        switch (control.kind) {
        case Kind::Label:
            windowClass = L"STATIC";
            style |= SS_RIGHT | SS_CENTERIMAGE;
            break;
        case Kind::Button:
            style |= WS_TABSTOP | BS_PUSHBUTTON;
            break;
        case Kind::Edit:
            windowClass = WC_EDITW;
            style |= WS_TABSTOP | ES_AUTOHSCROLL | ES_RIGHT;
            exStyle = WS_EX_CLIENTEDGE;
            break;
        case Kind::Combo:
            windowClass = WC_COMBOBOXW;
            style |= WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
            break;
        }
        HWND window =
            ::CreateWindowExW(exStyle, windowClass, control.text, style, 0, 0, 10, 10, parent,
                              reinterpret_cast<HMENU>(static_cast<UINT_PTR>(control.id)), instance, nullptr);
        ::SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    const HWND trips = ::GetDlgItem(parent, kIdBenchTripCombo);
    m_trips = m_bench.Trips();
    for (const TripCode& trip : m_trips) {
        const std::wstring text = std::to_wstring(trip.code) + L"  " + trip.name;
        ::SendMessageW(trips, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    ::SendMessageW(trips, CB_SETCURSEL, 0, 0);
    ::SendDlgItemMessageW(parent, kIdBenchParameter, EM_LIMITTEXT, 4, 0);
    ::SendDlgItemMessageW(parent, kIdBenchValue, EM_LIMITTEXT, 12, 0);
    Update();
}

void CBenchRow::Layout(int x, int y, const std::function<int(int)>& dluX,
                       const std::function<int(int)>& dluY) {
    const int height = dluY(kHeightDlu);
    const int editHeight = dluY(kEditHeightDlu);
    for (const CBenchControl& control : kControls) {
        x += dluX(control.gapDlu);
        int top = y;
        int controlHeight = height;
        if (control.kind == Kind::Edit) {
            top = y + (height - editHeight) / 2;
            controlHeight = editHeight;
        } else if (control.kind == Kind::Combo) {
            top = y + 1; // the closed box is a little lower than a button, as the mode combo
            controlHeight = dluY(kComboListDlu);
        }
        const int width = dluX(control.widthDlu);
        ::SetWindowPos(::GetDlgItem(m_parent, static_cast<int>(control.id)), nullptr, x, top, width,
                       controlHeight, SWP_NOZORDER | SWP_NOACTIVATE);
        x += width;
    }
}

bool CBenchRow::OnCommand(UINT id) {
    if (!IsBenchCommand(id)) {
        return false;
    }
    CSimulatedStarter& starter = m_host.Starter();
    switch (id) {
    case kIdBenchOnline:
        m_owner.setOnline(!starter.IsOnline());
        break;
    case kIdBenchStart:
        Outcome(m_bench.StartMotor(), L"Motor started.");
        break;
    case kIdBenchStop:
        m_bench.StopMotor();
        Outcome(COutcome::Ok(), L"Motor stopped.");
        break;
    case kIdBenchWarn:
        m_bench.Warn();
        Outcome(COutcome::Ok(), L"Overload warning raised.");
        break;
    case kIdBenchTrip: {
        const auto chosen = ::SendDlgItemMessageW(m_parent, kIdBenchTripCombo, CB_GETCURSEL, 0, 0);
        if (chosen >= 0 && static_cast<size_t>(chosen) < m_trips.size()) {
            const TripCode& trip = m_trips[static_cast<size_t>(chosen)];
            Outcome(m_bench.Trip(trip.code), L"Tripped: " + std::wstring(trip.name) + L".");
        }
        break;
    }
    case kIdBenchReset:
        Outcome(m_bench.Reset(), L"Reset.");
        break;
    case kIdBenchCable:
        if (starter.IsCableConnected()) {
            m_bench.PullCable();
            Outcome(COutcome::Ok(), L"Network cable pulled.");
        } else {
            m_bench.PlugCable();
            Outcome(COutcome::Ok(), L"Network cable plugged in.");
        }
        break;
    case kIdBenchSet:
        SetOnDevice();
        break;
    default:
        return true; // labels, edits and the combo have nothing to do on a click
    }
    Update();
    m_owner.changed();
    return true;
}

void CBenchRow::SetOnDevice() {
    const std::wstring parameterText = Text(kIdBenchParameter);
    const std::wstring valueText = Text(kIdBenchValue);
    wchar_t* parameterEnd = nullptr;
    wchar_t* valueEnd = nullptr;
    const long parameter = std::wcstol(parameterText.c_str(), &parameterEnd, 10);
    const double value = std::wcstod(valueText.c_str(), &valueEnd);
    if (parameterText.empty() || *parameterEnd != L'\0' || valueText.empty() || *valueEnd != L'\0') {
        m_owner.report(L"Set on device needs a parameter number and a value.");
        return;
    }
    Outcome(m_bench.SetOnDevice(parameter, value),
            L"Parameter " + parameterText + L" set to " + valueText + L" on the device.");
}

void CBenchRow::Outcome(const COutcome& outcome, const std::wstring& done) {
    m_owner.report(outcome ? done : outcome.Message());
}

void CBenchRow::Update() {
    const CSimulatedStarter& starter = m_host.Starter();
    ::SetDlgItemTextW(m_parent, kIdBenchOnline, starter.IsOnline() ? L"Go Offline" : L"Go Online");
    ::SetDlgItemTextW(m_parent, kIdBenchCable, starter.IsCableConnected() ? L"Pull Cable" : L"Plug Cable");
}

std::wstring CBenchRow::Text(UINT id) const {
    wchar_t text[32] = {};
    ::GetDlgItemTextW(m_parent, static_cast<int>(id), text, static_cast<int>(std::size(text)));
    return text;
}
