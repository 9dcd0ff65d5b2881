// A user who does anything in any order: keys and clicks on the open page, page switches, timer ticks,
// mode changes, trips and resets at the starter, the cable out and in, writes that the device refuses.
// The frame's Apply and OK are pressed too. After every step nothing reached the device that the user
// did not ask for in that step, a Set whose write failed still offers Set, the host hears of every
// save that did not happen, and no edit is shown that Set does not offer.
// VQ_RANDOM_SEED picks the walk, VQ_RANDOM_STEPS (300) its length.
#include "tests/pages/support/DevicePageTest.h"
#include "tests/pages/support/PageTable.h"

#include "host/core/CallLog.h"
#include "host/simulator/CallRecorder.h"
#include "host/simulator/Outcome.h"
#include "resources/resource.h"
#include "tests/support/DialogAnswers.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace vq::test {
namespace {

// Buttons whose click is itself the user's request to write.
const UINT kWritingButtons[] = {IDC_FAULT_RESET, IDC_STATUS_REPORT, IDC_CORRELATE_UPLOAD,
                                IDC_CORRELATE_DOWNLOAD};

// Keys that edit, move and toggle; Enter and Escape would stand for a press of a dialog button.
const UINT kKeys[] = {'0',     '1',     '5',       '9',     VK_OEM_PERIOD, VK_OEM_MINUS, 'A',
                      'X',     VK_BACK, VK_DELETE, VK_UP,   VK_DOWN,       VK_LEFT,      VK_RIGHT,
                      VK_HOME, VK_END,  VK_PRIOR,  VK_NEXT, VK_SPACE,      VK_TAB,       VK_F4};

unsigned long FromEnvironment(const char* name, unsigned long fallback) {
    const char* text = std::getenv(name);
    const unsigned long value = text ? std::strtoul(text, nullptr, 10) : 0;
    return value > 0 ? value : fallback;
}

// Every call by which a page writes to the device or the project. A project value is only kept once
// committed, so a refused commit is a failed write too.
const wchar_t* const kWriteOperations[] = {L"SetValue",       L"SetRawValue",
                                           L"Commit",         L"SetExtendedProperty",
                                           L"WriteAttribute", L"InitializeExtendedProperties",
                                           L"WriteReport"};

bool IsWrite(const CCallRecord& record) {
    return record.object == kDeviceObject &&
           std::any_of(std::begin(kWriteOperations), std::end(kWriteOperations),
                       [&](const wchar_t* operation) { return record.operation == operation; });
}

bool Failed(const CCallRecord& record) {
    return FAILED(record.injected) || FAILED(record.result);
}

// The T65 Stopping page keeps the brake level last saved for each brake mode, so that switching the mode
// shows it again. The level itself is written before that; a project that cannot keep the copy loses
// only the recall, which the page logs and does not report.
bool KeepsOnlyARecall(const CCallRecord& record) {
    return record.operation == L"SetExtendedProperty" &&
           (record.arguments.rfind(L"\"ID_157f\"", 0) == 0 || record.arguments.rfind(L"\"ID_157c\"", 0) == 0);
}

// Whatever dialog a click or key brings up is cancelled, as a user who changes their mind does.
LRESULT CALLBACK CancelDialogs(int code, WPARAM wParam, LPARAM lParam) {
    if (const HWND dialog = CreatedDialog(code, wParam, lParam)) {
        if (std::getenv("VQ_RANDOM_TRACE")) {
            const std::wstring title = CreatedTitle(lParam);
            std::cout << "  cancels dialog \"" << std::string(title.begin(), title.end()) << "\""
                      << std::endl;
        }
        ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

class CCancelDialogs {
public:
    CCancelDialogs() : m_hook(::SetWindowsHookExW(WH_CBT, &CancelDialogs, nullptr, ::GetCurrentThreadId())) {}
    ~CCancelDialogs() {
        if (m_hook) {
            ::UnhookWindowsHookEx(m_hook);
        }
    }
    CCancelDialogs(const CCancelDialogs&) = delete;
    CCancelDialogs& operator=(const CCancelDialogs&) = delete;

private:
    HHOOK m_hook;
};

BOOL CALLBACK CollectChild(HWND window, LPARAM lParam) {
    if (::IsWindowVisible(window) && ::IsWindowEnabled(window)) {
        reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(window);
    }
    return TRUE;
}

// The ids of a page's shown windows whose text ends in the modified marker: edits that wait for Set.
// A locked control, disabled with its label, keeps its edit for when its value is shown again.
BOOL CALLBACK CollectMarked(HWND window, LPARAM lParam) {
    wchar_t text[128] = {};
    const int length = ::GetWindowTextW(window, text, 128);
    if (::IsWindowVisible(window) && ::IsWindowEnabled(window) && length >= 2 && text[length - 2] == L' ' &&
        text[length - 1] == L'*') {
        reinterpret_cast<std::vector<int>*>(lParam)->push_back(::GetDlgCtrlID(window));
    }
    return TRUE;
}

std::string Narrow(const std::wstring& text) {
    return {text.begin(), text.end()};
}

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    ::GetClassNameW(window, name, 64);
    return name;
}

class CRandomUseTest : public CDevicePageTest, public testing::WithParamInterface<Family> {
protected:
    CRandomUseTest() : CDevicePageTest(GetParam()) {}

    std::mt19937 m_random;
    std::vector<const CPageCase*> m_pages;
    std::deque<std::string> m_trail;
    bool m_online = false;
    bool m_cableOut = false;
    unsigned long m_seed = 0;
    unsigned long m_step = 0;
    // What the walk did, so that a run shows that it reached the checks.
    unsigned long m_writes = 0;
    unsigned long m_failedWrites = 0;
    // VQ_RANDOM_TRACE=1 prints every step as it starts: the one to look at when a step never ends.
    bool m_trace = FromEnvironment("VQ_RANDOM_TRACE", 0) != 0;

    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }

    void Note(std::string action) {
        if (m_trace) {
            std::cout << m_step << ": " << action << std::endl;
        }
        m_trail.push_back(std::move(action));
        if (m_trail.size() > 16) {
            m_trail.pop_front();
        }
    }

    [[nodiscard]] std::string Trail() const {
        std::ostringstream text;
        text << "\nat step " << m_step << " of seed " << m_seed << ", after:";
        for (const std::string& action : m_trail) {
            text << "\n  " << action;
        }
        return text.str();
    }

    // The device calls of the step, failed ones marked, for a failure to show what the page did.
    [[nodiscard]] std::string StepCalls() {
        std::ostringstream text;
        text << "\nthe step's device calls:";
        for (const CCallRecord& record : m_host.Log().Records()) {
            if (record.object == kDeviceObject) {
                text << "\n  " << Narrow(record.ToString()) << (Failed(record) ? "  -> failed" : "");
            }
        }
        return text.str();
    }

    void OpenRandomPage() {
        const CPageCase& page = *m_pages[static_cast<size_t>(Pick(static_cast<int>(m_pages.size())))];
        Note(std::string("open ") + page.name);
        OpenPage(page.Clsid(), page.templateId);
    }

    // The page's loop as a dialog's: Tab and arrows between controls, the rest to the control.
    void Dispatch(MSG& message) {
        if (!Page() || !::IsDialogMessageW(Page(), &message)) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
    }

    void Pump() {
        MSG message;
        for (int i = 0; i < 200 && ::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); ++i) {
            Dispatch(message);
        }
    }

    [[nodiscard]] std::vector<HWND> Controls() const {
        std::vector<HWND> controls;
        ::EnumChildWindows(Page(), &CollectChild, reinterpret_cast<LPARAM>(&controls));
        return controls;
    }

    [[nodiscard]] HWND FocusedOrRandomControl() {
        const HWND focus = ::GetFocus();
        if (focus && ::IsChild(Page(), focus) && Pick(2) == 0) {
            return focus;
        }
        const std::vector<HWND> controls = Controls();
        return controls.empty() ? nullptr
                                : controls[static_cast<size_t>(Pick(static_cast<int>(controls.size())))];
    }

    // Returns the id of the control that the key went to; on a button, Space is a press of it.
    UINT PressKey() {
        const HWND target = FocusedOrRandomControl();
        if (!target) {
            return 0;
        }
        const UINT key = kKeys[Pick(static_cast<int>(std::size(kKeys)))];
        Note("key " + std::to_string(key) + " to id " + std::to_string(::GetDlgCtrlID(target)));
        ::SetFocus(target);
        MSG down{target, WM_KEYDOWN, key, 1, 0, {}};
        Dispatch(down);
        Pump();
        MSG up{target, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001), 0, {}};
        Dispatch(up);
        Pump();
        return static_cast<UINT>(::GetDlgCtrlID(target));
    }

    // Returns whether the click was a request to write.
    bool ClickSomething() {
        const std::vector<HWND> controls = Controls();
        if (controls.empty()) {
            return false;
        }
        const HWND target = controls[static_cast<size_t>(Pick(static_cast<int>(controls.size())))];
        const UINT id = static_cast<UINT>(::GetDlgCtrlID(target));
        if (id == IDC_PARAM_SET) {
            return false;
        }
        const std::wstring className = ClassOf(target);
        Note("click id " + std::to_string(id) + " class " + Narrow(className));
        if (className == L"ComboBox") {
            const int count = static_cast<int>(::SendMessageW(target, CB_GETCOUNT, 0, 0));
            if (count > 0 && ::GetParent(target) == Page()) {
                Choose(id, Pick(count));
            }
        } else if (className == L"Button") {
            ::SendMessageW(target, BM_CLICK, 0, 0);
        } else {
            RECT client{};
            ::GetClientRect(target, &client);
            const int x = client.right > 0 ? Pick(client.right) : 0;
            const int y = client.bottom > 0 ? Pick(client.bottom) : 0;
            // The release waits in the queue, as a real one does, for controls that track the mouse
            // in a loop of their own until it comes.
            const UINT press = Pick(4) == 0 ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN;
            ::PostMessageW(target, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
            ::SendMessageW(target, press, MK_LBUTTON, MAKELPARAM(x, y));
        }
        Pump();
        return IsWritingButton(id);
    }

    static bool IsWritingButton(UINT id) {
        return std::find(std::begin(kWritingButtons), std::end(kWritingButtons), id) !=
               std::end(kWritingButtons);
    }

    void HostEvent() {
        switch (Pick(5)) {
        case 0: {
            const std::vector<TripCode> trips = m_bench.Trips();
            if (!trips.empty()) {
                const long code = trips[static_cast<size_t>(Pick(static_cast<int>(trips.size())))].code;
                Note("trip " + std::to_string(code));
                (void)m_bench.Trip(code);
            }
            break;
        }
        case 1:
            Note("reset at the starter");
            (void)m_bench.Reset();
            break;
        case 2:
            Note("start motor");
            (void)m_bench.StartMotor();
            break;
        case 3:
            Note("stop motor");
            m_bench.StopMotor();
            break;
        default:
            Note("warn");
            m_bench.Warn();
            break;
        }
    }

    // One step; the writes that it may make are those of a Set press or of a button that writes.
    void Step() {
        ClearCalls();
        bool mayWrite = false;
        bool pressedSet = false;
        std::optional<HRESULT> frameSave;
        const int kind = Pick(100);
        const bool pressSet = Page() && kind >= 55 && kind < 65;
        // Set answers its own warning; any other dialog, such as one that an opened page or a new
        // mode brings up, the user cancels.
        std::optional<CCancelDialogs> cancel;
        if (!pressSet) {
            cancel.emplace();
        }
        if (!Page()) {
            OpenRandomPage();
        } else if (kind < 30) {
            const UINT target = PressKey();
            pressedSet = target == IDC_PARAM_SET;
            mayWrite = pressedSet || IsWritingButton(target);
        } else if (kind < 55) {
            mayWrite = ClickSomething();
        } else if (kind < 65) {
            const bool confirm = Pick(4) != 0;
            // Set itself half of the time, else the frame's Apply or OK, which write what waits for Set.
            const int button = Pick(4);
            if (button >= 2) {
                frameSave = PressFrameButton(button == 3, confirm, &mayWrite);
                pressedSet = true;
            } else {
                Note(std::string(confirm ? "Set, confirmed" : "Set, declined") +
                     (Item(IDC_PARAM_SET) && !IsEnabled(IDC_PARAM_SET) ? ", Set disabled" : ""));
                if (Item(IDC_PARAM_SET)) {
                    const int warnings = PressSet(confirm ? IDOK : IDCANCEL);
                    mayWrite = confirm || warnings == 0;
                    pressedSet = true;
                }
            }
        } else if (kind < 70) {
            const wchar_t* operation = kWriteOperations[Pick(static_cast<int>(std::size(kWriteOperations)))];
            Note("the device refuses the next " + Narrow(operation));
            m_host.Log().FailCall(1, kResultInjectedFailure, FailMode::Once, operation);
        } else if (kind < 80) {
            const unsigned milliseconds = static_cast<unsigned>(100 + Pick(900));
            Note("tick after " + std::to_string(milliseconds) + " ms");
            m_bench.Advance(milliseconds);
            (void)Tick();
        } else if (kind < 85) {
            ClosePage();
            Pump();
            OpenRandomPage();
        } else if (kind < 90) {
            m_online = !m_online;
            Note(m_online ? "online" : "offline");
            SetControllerMode(m_online ? kTarvelModeOnline : kTarvelModeOffline);
        } else if (kind < 95) {
            HostEvent();
        } else {
            m_cableOut = !m_cableOut;
            Note(m_cableOut ? "cable out" : "cable in");
            if (m_cableOut) {
                PullCable();
            } else {
                PlugCable();
            }
        }
        Pump();
        Check(mayWrite, pressedSet, frameSave);
        if (m_trace) {
            TraceState();
        }
    }

    // The frame's Apply or OK with the page's warning answered; answers what the host was told. A
    // declined warning is no save, and a save that the host is told of leaves no edit behind; OK
    // then closes the frame.
    HRESULT PressFrameButton(bool ok, bool confirm, bool* mayWrite) {
        Note(std::string(ok ? "OK" : "Apply") + (confirm ? ", confirmed" : ", declined"));
        int warnings = 0;
        const HRESULT hr = ok ? PressOk(confirm ? IDOK : IDCANCEL, &warnings)
                              : PressApply(confirm ? IDOK : IDCANCEL, &warnings);
        // Online nothing is written that the user did not confirm.
        *mayWrite = warnings > 0 ? confirm : !m_online;
        if (!confirm && warnings > 0) {
            EXPECT_TRUE(FAILED(hr)) << "a declined warning is reported to the host as saved" << Trail();
        }
        if (SUCCEEDED(hr)) {
            const std::vector<int> marked = MarkedLabels();
            EXPECT_TRUE(marked.empty()) << "the host was told of a save that left the edit at label "
                                        << marked.front() << Trail() << StepCalls();
            if (ok) {
                ClosePage();
            }
        }
        return hr;
    }

    [[nodiscard]] std::vector<int> MarkedLabels() const {
        std::vector<int> marked;
        if (Page()) {
            ::EnumChildWindows(Page(), &CollectMarked, reinterpret_cast<LPARAM>(&marked));
        }
        return marked;
    }

    // Whether Set is offered, and which labels carry the modified marker.
    void TraceState() const {
        std::string marked;
        for (const int id : MarkedLabels()) {
            marked += " " + std::to_string(id);
        }
        std::cout << "  Set " << (IsEnabled(IDC_PARAM_SET) ? "on" : "off") << ", marked:" << marked
                  << std::endl;
    }

    // frameSave: what the host was told by a save through the frame's Apply or OK in this step.
    void Check(bool mayWrite, bool pressedSet, std::optional<HRESULT> frameSave) {
        bool writeFailed = false;
        for (const CCallRecord& record : m_host.Log().Records()) {
            if (!IsWrite(record)) {
                continue;
            }
            EXPECT_TRUE(mayWrite) << "a write that the user did not ask for: " << Narrow(record.ToString())
                                  << Trail();
            ++m_writes;
            if (Failed(record)) {
                ++m_failedWrites;
                writeFailed = writeFailed || !KeepsOnlyARecall(record);
            }
        }
        if (pressedSet && writeFailed && Item(IDC_PARAM_SET)) {
            EXPECT_TRUE(IsEnabled(IDC_PARAM_SET))
                << "a failed write is shown as saved" << Trail() << StepCalls();
        }
        if (frameSave && writeFailed) {
            EXPECT_TRUE(FAILED(*frameSave))
                << "a failed write is reported to the host as saved" << Trail() << StepCalls();
        }
        // A user can press only an enabled Set: an edit shown while it is disabled would be lost.
        if (Item(IDC_PARAM_SET) && !IsEnabled(IDC_PARAM_SET)) {
            const std::vector<int> marked = MarkedLabels();
            EXPECT_TRUE(marked.empty()) << "an edit is shown that Set does not offer, at label "
                                        << marked.front() << Trail() << StepCalls();
        }
    }
};

TEST_P(CRandomUseTest, AnyOrderOfUseWritesOnlyWhatWasAskedForAndNeverShowsAFailedWriteAsSaved) {
    for (const CPageCase& page : kPages) {
        if (page.family == GetParam()) {
            m_pages.push_back(&page);
        }
    }
    // A fixed walk by default, so that a run in the suite repeats the one before it.
    m_seed = FromEnvironment("VQ_RANDOM_SEED", 20261229);
    const unsigned long steps = FromEnvironment("VQ_RANDOM_STEPS", 300);
    std::cout << "VQ_RANDOM_SEED=" << m_seed << " VQ_RANDOM_STEPS=" << steps << std::endl;
    m_random.seed(m_seed);
    const auto start = std::chrono::steady_clock::now();
    for (m_step = 0; m_step < steps && !HasFailure(); ++m_step) {
        Step();
    }
    const auto seconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
            .count() /
        1000.0;
    std::cout << m_step << " steps in " << seconds << " s, " << m_writes << " writes, " << m_failedWrites
              << " of them failed" << std::endl;
}

std::string FamilyName(const testing::TestParamInfo<Family>& info) {
    return info.param == Family::T61 ? "T61" : "T65";
}

INSTANTIATE_TEST_SUITE_P(BothFamilies, CRandomUseTest, testing::Values(Family::T61, Family::T65), FamilyName);

} // namespace
} // namespace vq::test
