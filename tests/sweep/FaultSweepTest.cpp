// Every page looked at by a user while one host call after the other goes wrong: the n-th call fails
// (once, or from then on) or answers the wrong type or a null, for n spread over a clean run's calls
// (or every n, see RunsPerCase) until a run no longer reaches the fault. Whatever goes wrong, the page
// neither crashes nor hangs, writes nothing that the user did not edit, closes, and leaves the DLL free
// to unload. Runs that edit a value and press Set, or OK in an Advanced dialog, also never show a failed
// write as saved.
#include "host/simulator/CallRecorder.h"
#include "host/simulator/Outcome.h"
#include "platform/classlib/owners/Variant.h"
#include "tests/motor/support/ModalScript.h"
#include "tests/motor/support/MotorClassIds.h"
#include "tests/pages/support/DevicePageTest.h"
#include "tests/pages/support/PageTable.h"
#include "tests/pages/support/ProductDll.h"
#include "tests/support/DialogAnswers.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vq::test {
namespace {

struct CFaultPlan {
    const char* name;
    FaultKind kind;
    FailMode mode;
};

void PrintTo(const CFaultPlan& plan, std::ostream* out) {
    *out << plan.name;
}

const CFaultPlan kPlans[] = {
    {"FailOnce", FaultKind::Fail, FailMode::Once},
    {"FailFromThenOn", FaultKind::Fail, FailMode::FromThenOn},
    {"WrongType", FaultKind::WrongType, FailMode::Once},
    {"Null", FaultKind::Null, FailMode::Once},
};

// The device-access object's operations that change the device or what the project holds for it.
const wchar_t* const kWrites[] = {L"SetValue", L"SetRawValue",    L"SetExtendedProperty",
                                  L"Commit",   L"WriteAttribute", L"InitializeExtendedProperties"};

bool IsWrite(const CCallRecord& record) {
    return record.object == kDeviceObject &&
           std::any_of(std::begin(kWrites), std::end(kWrites),
                       [&record](const wchar_t* write) { return record.operation == write; });
}

// A call spoilt with a wrong type or a null that has no answer to spoil runs as usual.
bool Failed(const CCallRecord& record) {
    return FAILED(record.injected) || FAILED(record.result);
}

// A write of one parameter, "SetRawValue(31, ...)": its number; 0 for the other writes.
long WrittenParameter(const CCallRecord& record) {
    if (record.operation != L"SetValue" && record.operation != L"SetRawValue") {
        return 0;
    }
    return std::wcstol(record.arguments.c_str(), nullptr, 10);
}

// What a write changes, whatever the value written: "SetRawValue:31, "Velquor"" for a parameter (its
// number and where it goes), the operation and all its arguments for the others.
std::wstring WriteKey(const CCallRecord& record) {
    if (WrittenParameter(record) == 0) {
        return record.operation + L':' + record.arguments;
    }
    return record.operation + L':' + record.arguments.substr(0, record.arguments.rfind(L", "));
}

std::string Narrow(const std::wstring& text) {
    return {text.begin(), text.end()};
}

// Runs per page and plan: the spoilt calls are spread evenly over a clean run's calls, the first and
// the last among them. VQ_SWEEP_RUNS=0 spoils every call in turn: hours for all cases in one process,
// up to a quarter of an hour for each Parameters edit case.
unsigned RunsPerCase() {
    const char* text = std::getenv("VQ_SWEEP_RUNS");
    return text ? static_cast<unsigned>(std::atoi(text)) : 8;
}

// n from first to last, runs of them evenly apart with both ends among them.
std::vector<unsigned> Spread(unsigned first, unsigned last, unsigned runs) {
    std::vector<unsigned> spread;
    if (runs == 0 || last < first) {
        return spread;
    }
    const unsigned span = last - first;
    const unsigned gaps = std::max(runs, 2u) - 1;
    for (unsigned i = 0; i <= gaps; ++i) {
        const unsigned n = first + span * i / gaps;
        if (spread.empty() || spread.back() != n) {
            spread.push_back(n);
        }
    }
    return spread;
}

// What the Advanced dialogs' titles hold. A window that comes up on its own during a run would wait
// for a user who is not there: the run cancels it as soon as its loop runs and keeps its title for the
// report; Set and OK answer their own confirmations with OK; the Advanced dialog that the user opened
// is left to the user.
constexpr wchar_t kAdvancedTitle[] = L"Advanced";

// The Advanced dialog open on this thread, found without asking the host, whose calls may fail.
HWND OpenAdvancedDialog() {
    return FindThreadDialog([](HWND dialog) {
        wchar_t title[128] = {};
        ::GetWindowTextW(dialog, title, 128);
        return std::wcsstr(title, kAdvancedTitle) != nullptr;
    });
}

// The sweep of one case under one plan: Act is what the user does in a run, Verify what must hold
// after it besides the invariants of every run.
class CSweepTest : public CDevicePageTest {
protected:
    explicit CSweepTest(Family family) : CDevicePageTest(family) {}

    // What comes before a run, outside its calls.
    virtual void Prepare() {}
    virtual void Act() = 0;
    virtual void Verify(unsigned n, const std::string& spoilt) = 0;
    [[nodiscard]] virtual const char* CaseName() const = 0;
    [[nodiscard]] virtual const CFaultPlan& FaultPlan() const = 0;

    // Opens the page of the case, tells it of the online controller and gives it a tick; answers
    // whether it opened.
    bool OpenOnline(const CPageCase& page) {
        const HRESULT opened = TryOpenPage(page.Clsid(), page.templateId, &m_step);
        if (FAILED(opened)) {
            ++m_refused;
            return false;
        }
        if (const auto events = QueryAs<IPVEventHandler2>(m_page.Get())) {
            (void)events->TarvelStateChanged(kTarvelFlagModeChanged);
        }
        (void)Tick();
        return true;
    }

    // One run with the n-th call spoilt (none for 0); answers whether the run reached the fault.
    bool Run(unsigned n) {
        Prepare();
        ClearCalls();
        m_log.Clear();
        m_step = "";
        std::vector<std::wstring> unasked;
        {
            const CDialogAnswers answers(IDCANCEL);
            if (n > 0) {
                m_host.Log().InjectFault(n, FaultPlan().kind, FaultPlan().mode, kResultInjectedFailure);
            }
            Act();
            ClosePage();
            Pump();
            m_host.Log().ClearFailure();
            for (const auto& [title, answer] : answers.Answered()) {
                if (answer == IDCANCEL) {
                    unasked.push_back(title.empty() ? L"(untitled)" : title);
                }
            }
        }

        bool reached = false;
        for (const CCallRecord& record : m_host.Log().Records()) {
            reached = reached || record.fault != FaultKind::None;
        }
        const std::string spoilt = Narrow(SpoiltCall());
        EXPECT_EQ(nullptr, ::GetWindow(PageArea(), GW_CHILD)) << "call " << n << " (" << spoilt << ")";
        EXPECT_EQ(S_OK, CProductDll::Get().CanUnloadNow())
            << "call " << n << " (" << spoilt << "): the DLL stays locked after " << m_step;
        Verify(n, spoilt);
        for (const std::wstring& dialog : unasked) {
            if (m_dialogs.emplace(dialog, Narrow(SpoiltCall())).second) {
                std::printf("  call %u (%s) brought up \"%ls\"\n", n, spoilt.c_str(), dialog.c_str());
            }
        }
        return reached;
    }

    // A clean run first, which also fills what the host keeps for the process; then the spoilt runs,
    // spread over the clean run's calls: half of them before from, the call where the user's edit
    // begins, and half from there.
    void Sweep() {
        (void)Run(0);
        (void)Run(0);
        if (HasFailure()) {
            return;
        }
        const auto calls = static_cast<unsigned>(m_host.Log().Records().size());
        const unsigned from = std::clamp(m_editFrom, 1u, calls);
        const unsigned runs = RunsPerCase();
        std::vector<unsigned> plan;
        if (from > 1) {
            plan = Spread(1, from - 1, runs / 2);
        }
        for (const unsigned n : Spread(from, calls, from > 1 ? runs - runs / 2 : runs)) {
            plan.push_back(n);
        }
        unsigned swept = 0;
        for (unsigned i = 0, n = 1;; ++i, ++n) {
            const unsigned at = runs ? plan[i] : n;
            const bool reached = Run(at);
            swept += reached ? 1 : 0;
            if ((!runs && !reached) || HasFailure() || (runs && i + 1 == plan.size())) {
                break;
            }
        }
        EXPECT_GT(calls, 2u) << "the page makes no host call";
        std::printf("%s/%s: %u calls in a clean run, %u spoilt, %u refused to open, %zu dialogs\n",
                    CaseName(), FaultPlan().name, calls, swept, m_refused, m_dialogs.size());
    }

    [[nodiscard]] std::wstring SpoiltCall() const {
        for (const CCallRecord& record : m_host.State()->Log().Records()) {
            if (record.fault != FaultKind::None) {
                return record.object + L'.' + record.ToString();
            }
        }
        return L"none";
    }

    // The writes of the run, as the device-access object got them.
    [[nodiscard]] std::vector<const CCallRecord*> RunWrites() const {
        std::vector<const CCallRecord*> writes;
        for (const CCallRecord& record : m_host.State()->Log().Records()) {
            if (IsWrite(record)) {
                writes.push_back(&record);
            }
        }
        return writes;
    }

    static std::wstring Listed(const std::vector<const CCallRecord*>& records) {
        std::wstring text;
        for (const CCallRecord* record : records) {
            text += record->ToString() + (Failed(*record) ? L" failed; " : L"; ");
        }
        return text;
    }

    static void Pump() {
        MSG message;
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
    }

    const char* m_step = "";
    unsigned m_refused = 0;
    // The clean run's call at which the user's edit begins; 0 for runs without one.
    unsigned m_editFrom = 0;
    // The first call whose fault brought up each window.
    std::map<std::wstring, std::string> m_dialogs;
};

// Open, activate, told of the online controller, two refreshes, close: nothing may be written.
using CPageSweepCase = std::tuple<CPageCase, CFaultPlan>;

class CFaultSweepTest : public CSweepTest, public testing::WithParamInterface<CPageSweepCase> {
protected:
    CFaultSweepTest() : CSweepTest(std::get<0>(GetParam()).family) {}

    [[nodiscard]] const char* CaseName() const override { return std::get<0>(GetParam()).name; }
    [[nodiscard]] const CFaultPlan& FaultPlan() const override { return std::get<1>(GetParam()); }

    void Act() override {
        const bool opened = OpenOnline(std::get<0>(GetParam()));
        m_window = Page();
        if (opened) {
            (void)Tick();
        }
    }

    void Verify(unsigned n, const std::string& spoilt) override {
        EXPECT_EQ(L"", Listed(RunWrites())) << "call " << n << " (" << spoilt << ") wrote to the device";
        EXPECT_FALSE(m_window && ::IsWindow(m_window))
            << "call " << n << " (" << spoilt << "): the page stays";
    }

    HWND m_window = nullptr;
};

TEST_P(CFaultSweepTest, NoFaultCrashesHangsWritesOrKeepsThePage) {
    // The comparison of project and device when the controller goes online is swept on its own; here
    // the host is online before the first run, and each page hears of it as it opens.
    GoOnline();
    Sweep();
}

std::string SweepName(const testing::TestParamInfo<CPageSweepCase>& info) {
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(EveryPage, CFaultSweepTest,
                         testing::Combine(testing::ValuesIn(kPages), testing::ValuesIn(kPlans)), SweepName);

// One edit by the user and its confirmation: on the page and Set, or in the Advanced dialog that the
// page's button opens and OK or Cancel. The dialogs share their Cancel, so one of them cancels.
enum class Confirm { Set, Ok, Cancel };

// How the user edits the control: types the text into it, takes the next item of a list with the
// down arrow, turns a check box over with the space bar, or walks the Parameters grid to the
// parameter's value and types the text there.
enum class Input { Typed, NextItem, Toggle, GridValue };

struct CEditCase {
    const char* name;
    const char* page; // a name of the page table
    UINT button;      // the Advanced button whose dialog holds the control; 0: a control of the page
    UINT control;
    Input input;
    const wchar_t* text;
    long parameter; // the one parameter that the edit changes
    long before;    // its raw value on the device and in the project before each run
    Confirm confirm;
};

constexpr UINT kOnPage = 0;
constexpr UINT kProtectionAdv = IDC_MOTOR_PROTECTION_ADVANCED;
constexpr UINT kControlAdv = IDC_MOTOR_CONTROL_ADVANCED;
constexpr UINT kSpeedAdv = kSpeedLimitsAdvancedButton;
constexpr Input kTyped = Input::Typed;
constexpr Input kNext = Input::NextItem;
constexpr Input kToggle = Input::Toggle;
constexpr Input kGrid = Input::GridValue;

void PrintTo(const CEditCase& edit, std::ostream* out) {
    *out << edit.name;
}

// clang-format off
const CEditCase kEdits[] = {
    // name                              page                   button          control                     input    text     parameter  before  confirm
    {"T61TagConfiguration",              "T61TagConfiguration", kOnPage,        IDC_PRODUCED_TAG1,          kNext,   nullptr, 13,        1,      Confirm::Set},
    {"T65TagConfiguration",              "T65TagConfiguration", kOnPage,        IDC_PRODUCED_TAG1,          kNext,   nullptr, 13,        1,      Confirm::Set},
    {"T61FaultConfig",                   "T61FaultConfig",      kOnPage,        IDC_T61_TRIP_RESET_MODE,    kNext,   nullptr, 23,        0,      Confirm::Set},
    {"T65FaultConfig",                   "T65FaultConfig",      kOnPage,        IDC_T65_TRIP_RESET_MODE,    kNext,   nullptr, 23,        0,      Confirm::Set},
    {"T61FaultConfigBit",                "T61FaultConfig",      kOnPage,        IDC_TRIP_ENABLE_BIT6,       kToggle, nullptr, 24,        0x30A7, Confirm::Set},
    {"T65FaultConfigBit",                "T65FaultConfig",      kOnPage,        IDC_TRIP_ENABLE_BIT6,       kToggle, nullptr, 24,        0xFDBF, Confirm::Set},
    {"T65SpeedLimits",                   "T65SpeedLimits",      kOnPage,        IDC_SPEED_ACCEL_TIME,       kTyped,  L"25.5", 139,       100,    Confirm::Set},
    {"T61Parameters",                    "T61Parameters",       kOnPage,        IDC_PARAMETERS_GRID,        kGrid,   L"90",   22,        85,     Confirm::Set},
    {"T65Parameters",                    "T65Parameters",       kOnPage,        IDC_PARAMETERS_GRID,        kGrid,   L"90",   22,        85,     Confirm::Set},
    {"T61MotorProtection",               "T61MotorProtection",  kOnPage,        IDC_T61_OL_RESET_LEVEL,     kTyped,  L"60",   108,       75,     Confirm::Set},
    {"T61MotorProtectionScaled",         "T61MotorProtection",  kOnPage,        IDC_T61_MOTOR_FLA,          kTyped,  L"25.5", 106,       123,    Confirm::Set},
    {"T65MotorProtection",               "T65MotorProtection",  kOnPage,        IDC_T65_CURRENT_LIMIT,      kTyped,  L"7.5",  133,       60,     Confirm::Set},
    {"T65Starting",                      "T65Starting",         kOnPage,        IDC_STARTING_RESTART_TRIES, kTyped,  L"5",    192,       0,      Confirm::Set},
    {"T65Stopping",                      "T65Stopping",         kOnPage,        IDC_STOPPING_DC_TIME,       kTyped,  L"3.0",  181,       0,      Confirm::Set},
    {"UserIO",                           "UserIO",              kOnPage,        IDC_OUTB_PULSE_TIME,        kTyped,  L"3",    31,        0,      Confirm::Set},
    {"T61MotorProtectionAdvanced",       "T61MotorProtection",  kProtectionAdv, IDC_ADV_LOCAL_ON_NET_LOSS,  kNext,   nullptr, 8,         0,      Confirm::Ok},
    {"T61MotorProtectionAdvancedCancel", "T61MotorProtection",  kProtectionAdv, IDC_ADV_LOCAL_ON_NET_LOSS,  kNext,   nullptr, 8,         0,      Confirm::Cancel},
    {"T65MotorProtectionAdvanced",       "T65MotorProtection",  kProtectionAdv, IDC_ADV_SERVICE_FACTOR,     kTyped,  L"1.5",  218,       11,     Confirm::Ok},
    {"T65MotorControlAdvanced",          "T65MotorProtection",  kControlAdv,    IDC_ADV_PWM_FREQUENCY,      kNext,   nullptr, 197,       1,      Confirm::Ok},
    {"T65SpeedControlAdvanced",          "T65SpeedLimits",      kSpeedAdv,      IDC_ADV_ACCEL_TIME2,        kTyped,  L"12.5", 167,       200,    Confirm::Ok},
};
// clang-format on

const CPageCase& PageOf(const CEditCase& edit) {
    const auto* found = std::find_if(std::begin(kPages), std::end(kPages), [&edit](const CPageCase& page) {
        return std::strcmp(page.name, edit.page) == 0;
    });
    return found != std::end(kPages) ? *found : kPages[0];
}

std::wstring ClassOf(HWND window) {
    wchar_t name[32] = {};
    ::GetClassNameW(window, name, 32);
    return name;
}

// What the control shows: a list's selected item, a check box's state, an edit's text.
std::wstring Shown(HWND parent, UINT id) {
    const HWND control = DialogItem(parent, id);
    const std::wstring className = ClassOf(control);
    if (className == L"ComboBox") {
        return SelectedItemText(parent, id);
    }
    if (className == L"Button") {
        return std::to_wstring(::SendMessageW(control, BM_GETCHECK, 0, 0));
    }
    return ItemText(parent, id);
}

void PressKey(HWND target, UINT key) {
    ::SendMessageW(target, WM_KEYDOWN, key, 1);
    ::SendMessageW(target, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001));
}

using CEditSweepCase = std::tuple<CEditCase, CFaultPlan>;

class CEditSweepTest : public CSweepTest, public testing::WithParamInterface<CEditSweepCase> {
protected:
    CEditSweepTest() : CSweepTest(PageOf(Edit()).family) {}

    [[nodiscard]] static const CEditCase& Edit() { return std::get<0>(GetParam()); }
    [[nodiscard]] const char* CaseName() const override { return Edit().name; }
    [[nodiscard]] const CFaultPlan& FaultPlan() const override { return std::get<1>(GetParam()); }

    // What a run saw, for Verify.
    struct CSeen {
        bool edited = false;     // the control took the edit
        bool confirmed = false;  // Set or the dialog's button was pressed
        bool setOffered = false; // Set enabled after Set and a refresh
        bool editKept = false;   // the control still shows the edit then
        bool leftOpen = false;   // the dialog stayed open after OK
        std::wstring shown;      // what the control showed after the edit
        size_t firstCall = 0;    // the run's call at which the edit begins
    };

    void Act() override {
        m_seen = {};
        const CEditCase& edit = Edit();
        if (!OpenOnline(PageOf(edit))) {
            return;
        }
        m_seen.firstCall = m_host.Log().Records().size() + 1;
        if (edit.button == kOnPage) {
            EditOnPage();
        } else if (IsEnabled(edit.button)) {
            EditInDialog();
        }
        (void)Tick();
    }

    // The parameter as it was, on the device and in the project, before the run's edit.
    void Prepare() override {
        const CEditCase& edit = Edit();
        ASSERT_TRUE(Starter().SetDeviceValue(edit.parameter, edit.before).Succeeded()) << edit.parameter;
        ASSERT_TRUE(
            Starter()
                .SetRawValue(edit.parameter, ValueSource::Project, CVariant::FromLong(edit.before).Get())
                .Succeeded());
        Starter().Commit();
    }

    // The user edits the control in the window (the page or the dialog); answers whether it took it.
    bool EditIn(HWND parent) {
        const CEditCase& edit = Edit();
        const HWND control = DialogItem(parent, edit.control);
        if (!control || !::IsWindowEnabled(control) || !::IsWindowVisible(control)) {
            return false;
        }
        const std::wstring before = Shown(parent, edit.control);
        switch (edit.input) {
        case Input::Typed:
            TypeInto(parent, edit.control, edit.text);
            break;
        case Input::NextItem:
            // The arrow opens the list and moves in it; Enter takes the item and closes it.
            ::SetFocus(control);
            PressKey(control, VK_DOWN);
            PressKey(control, VK_RETURN);
            break;
        case Input::Toggle:
            ::SetFocus(control);
            PressKey(control, VK_SPACE);
            break;
        case Input::GridValue:
            return EditGridValue(control);
        }
        m_seen.shown = Shown(parent, edit.control);
        return m_seen.shown != before;
    }

    // Ctrl+Home and Home to the first cell, right to the Value column, down to the parameter's row
    // (rows go by ascending number), a refresh, then the text and Enter.
    bool EditGridValue(HWND grid) {
        std::vector<long> members;
        if (!Starter().GetGroupMembers(0, members).Succeeded()) {
            return false;
        }
        std::sort(members.begin(), members.end());
        const auto row = std::find(members.begin(), members.end(), Edit().parameter) - members.begin();
        ::SetFocus(grid);
        // The grid's editor while one is open, else the grid.
        const auto target = [grid] {
            const HWND focus = ::GetFocus();
            if (focus && (focus == grid || ::IsChild(grid, focus))) {
                return focus;
            }
            const HWND editor = ::FindWindowExW(grid, nullptr, L"Edit", nullptr);
            return editor && ::IsWindowVisible(editor) ? editor : grid;
        };
        ::SendMessageW(target(), WM_KEYDOWN, VK_DOWN, 1);
        BYTE keys[256] = {};
        (void)::GetKeyboardState(keys);
        const BYTE control = keys[VK_CONTROL];
        keys[VK_CONTROL] |= 0x80;
        (void)::SetKeyboardState(keys);
        ::SendMessageW(target(), WM_KEYDOWN, VK_HOME, 1);
        keys[VK_CONTROL] = control;
        (void)::SetKeyboardState(keys);
        ::SendMessageW(target(), WM_KEYDOWN, VK_HOME, 1);
        for (int i = 0; i < 2; ++i) {
            ::SendMessageW(target(), WM_KEYDOWN, VK_RIGHT, 1);
        }
        for (auto i = 0; i < row; ++i) {
            ::SendMessageW(target(), WM_KEYDOWN, VK_DOWN, 1);
        }
        // Online the rows that came into view are read on the next refresh.
        (void)Tick();
        for (const wchar_t* c = Edit().text; *c; ++c) {
            ::SendMessageW(target(), WM_CHAR, *c, 1);
        }
        ::SendMessageW(target(), WM_KEYDOWN, VK_RETURN, 1);
        return IsEnabled(IDC_PARAM_SET);
    }

    void EditOnPage() {
        m_seen.edited = EditIn(Page()) && IsEnabled(IDC_PARAM_SET);
        if (!m_seen.edited) {
            return;
        }
        (void)PressSet(IDOK);
        m_seen.confirmed = true;
        // What the user sees once the page has refreshed.
        (void)Tick();
        m_seen.setOffered = IsEnabled(IDC_PARAM_SET);
        m_seen.editKept = Edit().input == Input::GridValue || Shown(Page(), Edit().control) == m_seen.shown;
    }

    void EditInDialog() {
        const CEditCase& edit = Edit();
        const CDialogAnswers others(IDCANCEL, kAdvancedTitle);
        CModalScript script(&OpenAdvancedDialog);
        script.MayComeLate();
        script.Run([&] { Click(edit.button); },
                   [&](HWND dialog) {
                       m_seen.edited = EditIn(dialog);
                       if (!m_seen.edited) {
                           return;
                       }
                       (void)ClickAnswering(dialog, edit.confirm == Confirm::Ok ? IDOK : IDCANCEL);
                       m_seen.confirmed = true;
                   });
        m_seen.leftOpen = script.LeftOpen() && m_seen.confirmed;
    }

    // The raw value that the edit stands for: what the clean run wrote for the typed text, or the
    // value of the item that the list showed after the user's choice. An item whose text the page
    // could not read stands for what the clean run chose.
    [[nodiscard]] std::optional<long> GivenValue() {
        long count = 0;
        if (Edit().input != Input::NextItem ||
            !Starter().GetChoiceCount(Edit().parameter, count).Succeeded()) {
            return m_savedDevice;
        }
        for (long i = 0; i < count; ++i) {
            EnumEntry entry{};
            if (Starter().GetChoice(Edit().parameter, i, entry).Succeeded() && entry.text == m_seen.shown) {
                return entry.value;
            }
        }
        return m_seen.shown.empty() ? std::optional<long>(m_savedDevice) : std::nullopt;
    }

    // Whether a write of a parameter carries the value, its last argument.
    static bool WritesValue(const CCallRecord& write, const std::optional<long>& value) {
        const std::wstring& arguments = write.arguments;
        return WrittenParameter(write) == 0 ||
               (value && arguments.substr(arguments.rfind(L", ") + 2) == std::to_wstring(*value));
    }

    void Verify(unsigned n, const std::string& spoilt) override {
        const CEditCase& edit = Edit();
        const std::vector<const CCallRecord*> writes = RunWrites();
        const std::string at = "call " + std::to_string(n) + " (" + spoilt + ")";
        const std::string wrote = Narrow(Listed(writes));
        if (n == 0) {
            VerifyClean(wrote);
            return;
        }
        // The value that the user gave: the typed text's, as the clean run wrote it, or the chosen item's.
        const std::optional<long> given = GivenValue();
        const std::string shown = " (the control showed \"" + Narrow(m_seen.shown) + "\")";
        bool writeFailed = false;
        for (const CCallRecord* write : writes) {
            EXPECT_TRUE(m_seen.confirmed) << at << ": a write that the user did not ask for: " << wrote;
            EXPECT_TRUE(m_clean.count(WriteKey(*write)))
                << at << ": a write that the edit does not make: " << wrote;
            EXPECT_TRUE(WritesValue(*write, given))
                << at << ": another value written than the user gave: " << wrote << shown;
            writeFailed = writeFailed || Failed(*write);
        }
        if (edit.confirm == Confirm::Cancel || !m_seen.confirmed) {
            EXPECT_EQ("", wrote) << at << ": nothing is confirmed, yet something is written";
            return;
        }
        const bool saved = !writeFailed && given && Starter().DeviceRaw(edit.parameter) == *given &&
                           Starter().ProjectRaw(edit.parameter) == *given;
        const bool shownError = !Errors().empty();
        if (edit.confirm == Confirm::Set) {
            if (saved) {
                EXPECT_FALSE(m_seen.setOffered)
                    << at << ": saved, yet Set is still offered; " << wrote << shown;
            } else {
                EXPECT_TRUE(m_seen.setOffered)
                    << at << ": not saved, yet Set is no longer offered; " << wrote << shown;
                EXPECT_TRUE(m_seen.editKept || shownError)
                    << at << ": not saved, and the edit is gone without a word; " << wrote << shown;
            }
        } else if (!saved) {
            EXPECT_TRUE(shownError || m_seen.leftOpen)
                << at << ": OK did not save, yet the dialog closed without a word; " << wrote << shown;
        }
    }

    // The clean run: the edit is taken and confirmed, writes its parameter alone, and Set saves it.
    void VerifyClean(const std::string& wrote) {
        const CEditCase& edit = Edit();
        ASSERT_TRUE(m_seen.edited) << "the control did not take the edit";
        ASSERT_TRUE(m_seen.confirmed);
        EXPECT_TRUE(Errors().empty());
        m_editFrom = static_cast<unsigned>(m_seen.firstCall);
        m_clean.clear();
        for (const CCallRecord* write : RunWrites()) {
            const long parameter = WrittenParameter(*write);
            EXPECT_TRUE(parameter == edit.parameter || parameter == 0) << wrote;
            m_clean.insert(WriteKey(*write));
        }
        m_savedDevice = Starter().DeviceRaw(edit.parameter);
        m_savedProject = Starter().ProjectRaw(edit.parameter);
        const std::optional<long> given = GivenValue();
        ASSERT_TRUE(given) << Narrow(m_seen.shown);
        for (const CCallRecord* write : RunWrites()) {
            EXPECT_TRUE(WritesValue(*write, given)) << wrote;
        }
        if (edit.confirm == Confirm::Cancel) {
            EXPECT_EQ("", wrote);
            return;
        }
        EXPECT_NE(m_savedDevice, edit.before) << wrote;
        EXPECT_EQ(m_savedProject, m_savedDevice) << wrote;
        if (edit.confirm == Confirm::Set) {
            EXPECT_FALSE(m_seen.setOffered);
        } else {
            EXPECT_FALSE(m_seen.leftOpen);
        }
    }

    CSeen m_seen;
    // What the clean run wrote (see WriteKey) and left on the device and in the project.
    std::set<std::wstring> m_clean;
    long m_savedDevice = 0;
    long m_savedProject = 0;
};

TEST_P(CEditSweepTest, NoFaultWritesWhatWasNotEditedOrShowsAFailedWriteAsSaved) {
    GoOnline();
    Sweep();
}

std::string EditSweepName(const testing::TestParamInfo<CEditSweepCase>& info) {
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(EveryEdit, CEditSweepTest,
                         testing::Combine(testing::ValuesIn(kEdits), testing::ValuesIn(kPlans)),
                         EditSweepName);

} // namespace
} // namespace vq::test
