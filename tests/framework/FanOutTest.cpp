// The page with controls passes each host call to its controls with the call's own rule for failures.
#include "tests/framework/support/PageFixture.h"
#include "tests/support/QevLogCapture.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vq::test {
namespace {

// Scripts the answers of a page's four controls in a shared bench, makes one host call on the
// page, and compares the page's answer, the controls called in order and the lines logged. Cases()
// holds the table, EachCallFollowsItsRule runs it against a single page, and the bench is reset
// before each case so that calls and scripts do not carry over. The other tests look at a page
// without a window, at notifications from real control windows and at the focus.
constexpr HRESULT kPrompt = static_cast<HRESULT>(0x80040210);
// A success that is not S_OK.
constexpr HRESULT kOtherSuccess = 2;
// Shows up as the (7) in the expected call text, which proves that the page hands the value on
// unchanged.
constexpr long kValidationValue = 7;

using PageCall = std::function<HRESULT(IPVChild*)>;

HRESULT CallEvent(IPVChild* page, const std::function<HRESULT(IPVEventHandler2*)>& call) {
    const auto events = QueryAs<IPVEventHandler2>(page);
    return events ? call(events.Get()) : E_NOINTERFACE;
}

struct FanOutCase {
    const char* name;
    PageCall call;
    // The slot scripted for the four controls. Where the call reaches no control it is just a
    // valid index and says nothing about the call.
    TestCtrlOp op;
    // What the edit, static, button and silent controls answer.
    HRESULT answers[kTestControlCount];
    HRESULT expected;
    const wchar_t* calls;
    // Messages with their exact counts. The sum of the counts is checked against the whole log, so
    // a line that is not listed here fails the case.
    std::vector<std::pair<const wchar_t*, size_t>> logged;
};

const PageCall kSave = [](IPVChild* page) {
    return page->Save();
};
const PageCall kDeactivate = [](IPVChild* page) {
    return page->OnDeactivate();
};
const PageCall kValidation = [](IPVChild* page) {
    return page->HandleValidationError(kValidationValue, L"UserName", nullptr);
};
const PageCall kModDef = [](IPVChild* page) {
    return page->PostModDefChange();
};

// The silent control has no event interface. For calls made through IPVEventHandler2 that reach
// the controls, the page logs this once and leaves the control out, without turning its answer
// into a failure.
constexpr const wchar_t* kNoEventFace = L"Control does not support IPVEventHandler2.";

// Save asks the controls in turn, goes on after a failure and answers the last one, but ends at
// kPrompt. Deactivation ends at the first failure. Validation ends at the first success, S_FALSE
// included, and otherwise answers the last failure. PostModDefChange goes through the four
// controls and answers S_OK if one gave exactly S_OK, else S_FALSE, whatever failed. The other
// calls that reach controls go on to the end and answer the last failure, a prompt code included.
const std::vector<FanOutCase>& Cases() {
    // Built on the first call, when the PageCall objects above, which are initialised at start-up,
    // are ready to be copied into it. Answers are read by position: in the third case E_FAIL and
    // E_ACCESSDENIED stand at edit and button, the calls go on to silent, the later code wins and
    // two failures are logged.
    static const std::vector<FanOutCase> cases = {
        {"save stops at a prompt code, unlogged",
         kSave,
         kOpSave,
         {S_OK, kPrompt, S_OK, S_OK},
         kPrompt,
         L"edit:Save static:Save",
         {}},
        {"save goes on after a failure and answers it",
         kSave,
         kOpSave,
         {E_FAIL, S_OK, S_OK, S_OK},
         E_FAIL,
         L"edit:Save static:Save button:Save silent:Save",
         {{L"A control failed to handle save event.", 1}}},
        {"save answers the last failure",
         kSave,
         kOpSave,
         {E_FAIL, S_OK, E_ACCESSDENIED, S_OK},
         E_ACCESSDENIED,
         L"edit:Save static:Save button:Save silent:Save",
         {{L"A control failed to handle save event.", 2}}},
        {"deactivation stops at a prompt code, unlogged",
         kDeactivate,
         kOpOnDeactivate,
         {kPrompt, S_OK, S_OK, S_OK},
         kPrompt,
         L"edit:OnDeactivate",
         {}},
        {"deactivation stops at the first failure",
         kDeactivate,
         kOpOnDeactivate,
         {S_OK, E_FAIL, E_ABORT, S_OK},
         E_FAIL,
         L"edit:OnDeactivate static:OnDeactivate",
         {{L"Unknown error returned from OnDeactivate.", 1}}},
        {"deactivation asks every control",
         kDeactivate,
         kOpOnDeactivate,
         {S_OK, S_OK, S_OK, S_OK},
         S_OK,
         L"edit:OnDeactivate static:OnDeactivate button:OnDeactivate silent:OnDeactivate",
         {}},
        {"validation stops at the first success and answers it",
         kValidation,
         kOpHandleValidationError,
         {E_FAIL, S_FALSE, S_OK, S_OK},
         S_FALSE,
         L"edit:HandleValidationError(7) static:HandleValidationError(7)",
         {}},
        {"validation nobody handles answers the last failure",
         kValidation,
         kOpHandleValidationError,
         {E_FAIL, E_ABORT, E_ACCESSDENIED, E_NOTIMPL},
         E_NOTIMPL,
         L"edit:HandleValidationError(7) static:HandleValidationError(7) button:HandleValidationError(7) "
         L"silent:HandleValidationError(7)",
         {}},
        {"definition change is S_OK when one control answered S_OK",
         kModDef,
         kOpPostModDefChange,
         {E_FAIL, S_OK, S_FALSE, S_FALSE},
         S_OK,
         L"edit:PostModDefChange static:PostModDefChange button:PostModDefChange silent:PostModDefChange",
         {{L"Control failed PostModDefChange().", 1}}},
        {"definition change needs exactly S_OK",
         kModDef,
         kOpPostModDefChange,
         {S_FALSE, E_FAIL, kOtherSuccess, S_FALSE},
         S_FALSE,
         L"edit:PostModDefChange static:PostModDefChange button:PostModDefChange silent:PostModDefChange",
         {{L"Control failed PostModDefChange().", 1}}},
        {"refresh answers a prompt code without logging it",
         [](IPVChild* page) { return page->Refresh(); },
         kOpRefresh,
         {E_FAIL, S_OK, kPrompt, S_OK},
         kPrompt,
         L"edit:Refresh static:Refresh button:Refresh silent:Refresh",
         {{L"A control failed to handle the refresh event.", 1}}},
        {"definition change logs no prompt code",
         kModDef,
         kOpPostModDefChange,
         {kPrompt, S_OK, S_FALSE, S_FALSE},
         S_OK,
         L"edit:PostModDefChange static:PostModDefChange button:PostModDefChange silent:PostModDefChange",
         {}},
        {"refresh answers the last failure",
         [](IPVChild* page) { return page->Refresh(); },
         kOpRefresh,
         {E_FAIL, S_OK, E_ABORT, S_OK},
         E_ABORT,
         L"edit:Refresh static:Refresh button:Refresh silent:Refresh",
         {{L"A control failed to handle the refresh event.", 2}}},
        {"clear dirty",
         [](IPVChild* page) { return page->ClearDirty(); },
         kOpClearDirty,
         {S_OK, S_OK, S_OK, E_FAIL},
         E_FAIL,
         L"edit:ClearDirty static:ClearDirty button:ClearDirty silent:ClearDirty",
         {{L"A control failed to handle the clear dirty event.", 1}}},
        {"pre-initial activation",
         [](IPVChild* page) { return page->PreInitialActivate(); },
         kOpPreInitialActivate,
         {E_FAIL, S_OK, S_OK, S_OK},
         E_FAIL,
         L"edit:PreInitialActivate static:PreInitialActivate button:PreInitialActivate "
         L"silent:PreInitialActivate",
         {{L"A control failed to handle the pre-initial activate event.", 1}}},
        {"activation",
         [](IPVChild* page) { return page->OnActivate(); },
         kOpOnActivate,
         {S_OK, S_OK, S_OK, E_ABORT},
         E_ABORT,
         L"edit:OnActivate static:OnActivate button:OnActivate silent:OnActivate",
         {{L"A control failed to handle the on activate event.", 1}}},
        {"controller state reaches the controls with its value",
         [](IPVChild* page) {
             // The 5 returns in the call text. The button's E_ABORT is the answer: the silent
             // control behind it has no event interface, is missing from the calls and does not
             // replace that answer, though it adds the second log line.
             return CallEvent(page, [](IPVEventHandler2* e) { return e->TarvelStateChanged(5); });
         },
         kOpTarvelStateChanged,
         {S_OK, S_OK, E_ABORT, S_OK},
         E_ABORT,
         L"edit:TarvelStateChanged(5) static:TarvelStateChanged(5) button:TarvelStateChanged(5)",
         {{L"A control failed to handle the tarvel state change event.", 1}, {kNoEventFace, 1}}},
        {"module status",
         [](IPVChild* page) {
             return CallEvent(page, [](IPVEventHandler2* e) { return e->ModuleStatusChanged(); });
         },
         kOpModuleStatusChanged,
         {E_FAIL, S_OK, S_OK, S_OK},
         E_FAIL,
         L"edit:ModuleStatusChanged static:ModuleStatusChanged button:ModuleStatusChanged",
         {{L"A control failed to handle the module status change event.", 1}, {kNoEventFace, 1}}},
        {"flush",
         [](IPVChild* page) { return CallEvent(page, [](IPVEventHandler2* e) { return e->Flush(); }); },
         kOpFlush,
         {S_OK, E_FAIL, S_OK, S_OK},
         E_FAIL,
         L"edit:Flush static:Flush button:Flush",
         {{L"A control failed to handle the flush event.", 1}, {kNoEventFace, 1}}},
        {"data changed",
         [](IPVChild* page) { return CallEvent(page, [](IPVEventHandler2* e) { return e->DataChanged(); }); },
         kOpDataChanged,
         {E_FAIL, S_OK, E_ABORT, S_OK},
         E_ABORT,
         L"edit:DataChanged static:DataChanged button:DataChanged",
         {{L"A control failed to handle the data changed event.", 2}, {kNoEventFace, 1}}},
        {"an event answers a prompt code without logging it",
         [](IPVChild* page) { return CallEvent(page, [](IPVEventHandler2* e) { return e->DataChanged(); }); },
         kOpDataChanged,
         {S_OK, kPrompt, S_OK, S_OK},
         kPrompt,
         L"edit:DataChanged static:DataChanged button:DataChanged",
         {{kNoEventFace, 1}}},
        {"module definition changed",
         [](IPVChild* page) {
             return CallEvent(page, [](IPVEventHandler2* e) { return e->ModuleDefinitionChanged(); });
         },
         kOpModuleDefinitionChanged,
         {S_OK, S_OK, E_FAIL, S_OK},
         E_FAIL,
         L"edit:ModuleDefinitionChanged static:ModuleDefinitionChanged button:ModuleDefinitionChanged",
         {{L"A control failed to handle the module definition changed event.", 1}, {kNoEventFace, 1}}},
        {"reverted",
         [](IPVChild* page) { return CallEvent(page, [](IPVEventHandler2* e) { return e->Reverted(); }); },
         kOpReverted,
         {E_FAIL, S_OK, S_OK, S_OK},
         E_FAIL,
         L"edit:Reverted static:Reverted button:Reverted",
         {{L"A control failed to handle the reverted event.", 1}, {kNoEventFace, 1}}},
        {"dirty state",
         [](IPVChild* page) {
             // With four successes scripted the answer is S_OK although one line is logged, so a
             // missing event interface does not count as a failure.
             return CallEvent(page, [](IPVEventHandler2* e) { return e->DirtyStateChanged(); });
         },
         kOpDirtyStateChanged,
         {S_OK, S_OK, S_OK, S_OK},
         S_OK,
         L"edit:DirtyStateChanged static:DirtyStateChanged button:DirtyStateChanged",
         {{kNoEventFace, 1}}},
        {"a deleted module reaches no control",
         [](IPVChild* page) {
             // The page answers this one itself: it logs the event as unexpected and still returns
             // S_OK. The scripted op is a filler here.
             return CallEvent(page, [](IPVEventHandler2* e) { return e->ModuleDeleted(); });
         },
         kOpDirtyStateChanged,
         {S_OK, S_OK, S_OK, S_OK},
         S_OK,
         L"",
         {{L"Unexpected module deleted event received by panel.", 1}}},
        {"notify reaches no control",
         [](IPVChild* page) { return page->Notify(); },
         kOpRefresh,
         {E_FAIL, E_FAIL, E_FAIL, E_FAIL},
         S_OK,
         L"",
         {}},
        {"a modified neighbour reaches no control",
         [](IPVChild* page) { return page->OnModified(nullptr); },
         kOpRefresh,
         {E_FAIL, E_FAIL, E_FAIL, E_FAIL},
         S_OK,
         L"",
         {}},
    };
    return cases;
}

using FanOutTest = CPageTest;

// The page is opened once and serves the whole table, so a case must not leave it in a state that
// changes the next one.
TEST_F(FanOutTest, EachCallFollowsItsRule) {
    TComPtr<IPVChild> page = OpenPage(CLSID_TestEnumPage);
    ASSERT_TRUE(page);
    for (const FanOutCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        Dll().ResetBench();
        TestBench& bench = Dll().Bench();
        for (int control = 0; control < kTestControlCount; ++control) {
            // The whole row is scripted even if the call should end early; the calls recorded show
            // whether the page went further than it should.
            bench.scripted[control][c.op] = TRUE;
            bench.results[control][c.op] = c.answers[control];
        }
        QevLogCapture log;
        EXPECT_EQ(c.call(page.Get()), c.expected);
        EXPECT_EQ(DescribeCalls(bench), c.calls);
        size_t expectedLines = 0;
        for (const auto& [message, count] : c.logged) {
            EXPECT_EQ(log.Count(message), count) << std::string(message, message + std::wcslen(message));
            expectedLines += count;
        }
        // In the refresh case with E_FAIL and kPrompt one line is expected; logging the prompt as
        // well would make it two.
        EXPECT_EQ(log.Count(), expectedLines);
        // A failure is logged as the page operation that met it, not as the loop over the controls.
        if (*c.calls) {
            // Cases that name no calls skip this, because their op does not name the operation:
            // the deleted module is scripted with kOpDirtyStateChanged and still logs a line.
            const std::wstring operation = std::wstring(L"CPVPanelEnum::") + kTestCtrlOpNames[c.op];
            for (const CapturedLogLine& line : log.Lines()) {
                EXPECT_EQ(line.function, operation);
            }
        }
    }
    EXPECT_EQ(Face<IPVPanel>(page.Get())->Destroy(), S_OK);
}

TEST_F(FanOutTest, PageWithoutWindowStillServesItsControls) {
    TComPtr<IPVChild> page = CreatePage(CLSID_TestPlainPage);
    ASSERT_TRUE(page);
    // Init without Create: the controls can be reached from here on, before there is a window.
    ASSERT_EQ(page->Init(m_parent.Get()), S_OK);
    Dll().ResetBench();
    EXPECT_EQ(page->Save(), S_OK);
    EXPECT_EQ(DescribeCalls(Dll().Bench()), L"edit:Save static:Save button:Save silent:Save");
}

// A change in a control window reaches the page as a real notification: every control hears of it, and
// only a control that makes the profile dirty tells the host so.
TEST_F(FanOutTest, ControlChangesReachThePageAndTheOtherControls) {
    TComPtr<IPVChild> page = OpenPage(CLSID_TestEnumPage);
    ASSERT_TRUE(page);
    const HWND window = Dll().Probe(page.Get()).window;
    // Opening the page may already have made host calls; from here the log counts what the changes
    // below cause.
    m_host.Log().Clear();
    Dll().ResetBench();

    ::SetWindowTextW(::GetDlgItem(window, IDC_TEST_EDIT), L"42");
    // Setting the text of an edit control sends EN_CHANGE to its parent before SetWindowTextW
    // returns. The page tells all four controls, the edit included, and 1001 names the one that
    // changed.
    EXPECT_EQ(DescribeCalls(Dll().Bench()), L"edit:OnChangedCtrlData(1001) static:OnChangedCtrlData(1001) "
                                            L"button:OnChangedCtrlData(1001) silent:OnChangedCtrlData(1001)");
    // One change marks the profile once, not once for each control told.
    EXPECT_EQ(m_host.Log().Count(L"SetProfileDirty"), 1u);

    Dll().ResetBench();
    TestBench& bench = Dll().Bench();
    // A failing listener must not cut the round short: button and silent are still told after
    // static's E_FAIL, and the failure is logged once.
    bench.scripted[kStaticControl][kOpOnChangedCtrlData] = TRUE;
    bench.results[kStaticControl][kOpOnChangedCtrlData] = E_FAIL;
    QevLogCapture log;
    ::SendMessageW(::GetDlgItem(window, IDC_TEST_BUTTON), BM_CLICK, 0, 0);
    EXPECT_EQ(DescribeCalls(bench), L"edit:OnChangedCtrlData(1003) static:OnChangedCtrlData(1003) "
                                    L"button:OnChangedCtrlData(1003) silent:OnChangedCtrlData(1003)");
    // The host log was not cleared since the edit changed, so the count stays at that one call.
    EXPECT_EQ(m_host.Log().Count(L"SetProfileDirty"), 1u) << "the button does not make the profile dirty";
    EXPECT_EQ(log.Count(L"A control failed OnChangedCtrlData()."), 1u);

    EXPECT_EQ(Face<IPVPanel>(page.Get())->Destroy(), S_OK);
}

// Activation gives the focus back to the control that had it last.
TEST_F(FanOutTest, ActivationRestoresTheLastFocusedControl) {
    TComPtr<IPVChild> page = OpenPage(CLSID_TestEnumPage);
    ASSERT_TRUE(page);
    const HWND window = Dll().Probe(page.Get()).window;
    ASSERT_EQ(Face<IPVPanel>(page.Get())->Show(SW_SHOW), S_OK);
    const HWND button = ::GetDlgItem(window, IDC_TEST_BUTTON);
    ::SetFocus(::GetDlgItem(window, IDC_TEST_EDIT));
    ::SetFocus(button);
    // Edit had the focus before the button, so a page that kept the first control instead of the
    // last would be found out below.
    ASSERT_EQ(::GetFocus(), button);
    ::SetFocus(Frame());
    // The focus is on the frame now, so finding it on the button afterwards is the work of
    // OnActivate.
    ASSERT_EQ(page->OnActivate(), S_OK);
    EXPECT_EQ(::GetFocus(), button);

    ::SetFocus(Frame());
    EXPECT_EQ(page->SetFocus(), S_OK);
    // The dialog passes its focus on to one of its controls.
    const HWND focus = ::GetFocus();
    // IsChild is false for the window itself, hence the separate comparison. Which control
    // receives the focus is left open.
    EXPECT_TRUE(focus == window || ::IsChild(window, focus));
    EXPECT_EQ(Face<IPVPanel>(page.Get())->Destroy(), S_OK);
}

} // namespace
} // namespace vq::test
