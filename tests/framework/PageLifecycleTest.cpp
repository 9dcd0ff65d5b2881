// A page's life as the host drives it, from its class factory to the last Release, with a switch of
// the user's language on the way.
#include "tests/framework/support/PageFixture.h"
#include "tests/framework/support/TempFolder.h"
#include "tests/support/QevLogCapture.h"

#include "platform/classlib/owners/Bstr.h"

#include <initializer_list>
#include <iterator>
#include <utility>

namespace vq::test {
namespace {

// Takes a page through creation, window, activation, language change and release, and checks on
// the way what the DLL, the window and the host objects report. Reference counts and CanUnloadNow
// are compared at the end, so a leak from an earlier step surfaces there. The language cases that
// need other files next to the DLL run on a renamed copy, loaded by CTestPagesCopy from its own
// folder; such a page has to be released before the copy is unloaded.
constexpr LCID kEnglish = 1033;
constexpr LCID kGerman = 1031;
constexpr LCID kFrench = 1036;
constexpr UINT_PTR kTimerId = IDD_TEST_PERIODIC;

bool EndsWithNoCase(const std::wstring& text, const std::wstring& tail) {
    // Without this the subtraction below would wrap around, size() being unsigned, and point far
    // outside the text.
    if (text.size() < tail.size()) {
        return false;
    }
    return ::lstrcmpiW(text.c_str() + (text.size() - tail.size()), tail.c_str()) == 0;
}

std::wstring Title(IPVPanel* panel) {
    CBstr title;
    EXPECT_EQ(panel->GetTitle(title.Put()), S_OK);
    // A null BSTR is a valid empty string, but std::wstring must not be built from a null pointer.
    return title.Get() ? title.c_str() : L"";
}

class PageLifecycleTest : public CPageTest {
protected:
    // The page's topic, the template identifier above the help base, from the help file of the
    // language loaded.
    void ExpectHelp(IPVChild* page, const wchar_t* file) const {
        TestHelpCalls& calls = Dll().HelpCalls();
        // Starts the count afresh, so the 1 below belongs to this ShowHelp even on the second use
        // in a test.
        calls = TestHelpCalls{};
        const auto help = Face<IPVProvideHelp>(page);
        ASSERT_TRUE(help);
        EXPECT_EQ(help->ShowHelp(), S_OK);
        EXPECT_EQ(calls.count, 1);
        EXPECT_EQ(calls.command, 0x000Fu) << "HH_HELP_CONTEXT";
        EXPECT_EQ(calls.data, static_cast<DWORD_PTR>(IDD_TEST_PERIODIC + 0x20000));
        EXPECT_TRUE(EndsWithNoCase(calls.file, file)) << calls.file;
    }
};

TEST_F(PageLifecycleTest, FromFactoryToLastRelease) {
    IUnknown* const hostObjects[] = {m_parent->Unknown(), m_host.Module().Unknown(),
                                     m_host.DialogManager().Unknown()};
    // Taken before the page exists and compared after its last Release: a higher count then is a
    // leaked reference, a lower one a Release too many.
    ULONG firstCounts[std::size(hostObjects)] = {};
    for (size_t i = 0; i < std::size(hostObjects); ++i) {
        firstCounts[i] = RefCount(hostObjects[i]);
    }
    ASSERT_EQ(Dll().CanUnloadNow(), S_OK);

    TComPtr<IClassFactory> factory;
    ASSERT_EQ(Dll().GetClassObject(CLSID_TestPeriodicPage, IID_IClassFactory, factory.PutVoid()), S_OK);
    // A raw pointer, because the test needs the count that the last Release returns.
    IPVChild* page = nullptr;
    ASSERT_EQ(factory->CreateInstance(nullptr, __uuidof(IPVChild), reinterpret_cast<void**>(&page)), S_OK);
    // With the factory gone, the page alone must keep the DLL from unloading.
    factory.Reset();
    EXPECT_EQ(Dll().CanUnloadNow(), S_FALSE);

    ASSERT_EQ(page->Init(m_parent.Get()), S_OK);
    auto panel = Face<IPVPanel>(page);
    ASSERT_EQ(panel->Create(Frame()), S_OK);
    HWND window = Dll().Probe(page).window;
    ASSERT_TRUE(::IsWindow(window));
    EXPECT_EQ(::GetParent(window), Frame());
    EXPECT_EQ(Title(panel.Get()), L"Periodic Page");
    SIZE englishSize{};
    ASSERT_EQ(panel->GetSize(&englishSize), S_OK);
    const RECT place{0, 0, englishSize.cx, englishSize.cy};
    EXPECT_EQ(panel->Move(&place), S_OK);
    EXPECT_EQ(panel->Show(SW_SHOW), S_OK);
    EXPECT_TRUE(::IsWindowVisible(window));
    ExpectHelp(page, L"\\PVTestPagesENU.chm");

    ASSERT_EQ(page->OnActivate(), S_OK);
    EXPECT_TRUE(Dll().Probe(page).timerArmed);
    // Activation itself refreshes once. The WM_TIMER sent below reaches the handler directly,
    // without waiting for the interval, and makes it two.
    EXPECT_EQ(Dll().Bench().refreshCount, 1);
    ::SendMessageW(window, WM_TIMER, kTimerId, 0);
    EXPECT_EQ(Dll().Bench().refreshCount, 2);
    EXPECT_TRUE(Dll().Probe(page).timerArmed);

    // German: templates, texts and help come from the German files from now on.
    ASSERT_EQ(Dll().AppState().resourceLcid, kEnglish);
    ASSERT_EQ(page->SetLocale(kGerman), S_OK);
    TestAppState state = Dll().AppState();
    EXPECT_EQ(state.resourceLcid, kGerman);
    EXPECT_STREQ(state.language, L"Deutsch");
    EXPECT_TRUE(EndsWithNoCase(state.helpFilePath, L"\\PVTestPagesDEU.chm")) << state.helpFilePath;
    SIZE germanSize{};
    ASSERT_EQ(panel->GetSize(&germanSize), S_OK);
    EXPECT_GT(germanSize.cx, englishSize.cx) << "the German template is wider";
    EXPECT_GT(germanSize.cy, englishSize.cy);
    EXPECT_EQ(page->SetLocale(kGerman), S_OK) << "the language already loaded";
    ExpectHelp(page, L"\\PVTestPagesDEU.chm");

    // The host makes the window anew in the new language.
    ASSERT_EQ(page->OnDeactivate(), S_OK);
    ASSERT_EQ(panel->Destroy(), S_OK);
    ASSERT_EQ(panel->Create(Frame()), S_OK);
    // Destroy ended the old window, so its handle must be fetched again. The page object stays the
    // same and now has its German title.
    window = Dll().Probe(page).window;
    EXPECT_EQ(Title(panel.Get()), L"Periodische Seite");
    ASSERT_EQ(panel->Show(SW_SHOW), S_OK);
    ASSERT_EQ(page->OnActivate(), S_OK);
    EXPECT_TRUE(Dll().Probe(page).timerArmed);

    // A language without files changes nothing.
    EXPECT_EQ(page->SetLocale(kFrench), E_FAIL);
    // The failed switch leaves German in force, so the English one after it is a real change and
    // not a repeat.
    EXPECT_EQ(Dll().AppState().resourceLcid, kGerman);
    ASSERT_EQ(page->SetLocale(kEnglish), S_OK);
    state = Dll().AppState();
    EXPECT_EQ(state.resourceLcid, kEnglish);
    EXPECT_STREQ(state.language, L"English");
    EXPECT_TRUE(EndsWithNoCase(state.helpFilePath, L"\\PVTestPagesENU.chm"));

    EXPECT_EQ(page->OnDeactivate(), S_OK);
    EXPECT_FALSE(Dll().Probe(page).timerArmed);
    // KillTimer fails when the window has no such timer, which shows that the timer itself is gone
    // and not just the flag.
    EXPECT_FALSE(::KillTimer(window, kTimerId));
    QevLogCapture log;
    EXPECT_EQ(panel->Destroy(), S_OK);
    EXPECT_FALSE(::IsWindow(window));
    // The panel pointer is a second reference to the page; it goes first, or Release could not
    // return 0.
    panel.Reset();
    EXPECT_EQ(page->Release(), 0u);
    EXPECT_EQ(log.Count(), 0u);

    EXPECT_EQ(Dll().CanUnloadNow(), S_OK);
    for (size_t i = 0; i < std::size(hostObjects); ++i) {
        EXPECT_EQ(RefCount(hostObjects[i]), firstCounts[i]) << "host object " << i;
    }
}

TEST_F(PageLifecycleTest, ApplicationStartedWithEnglishFilesAndHelp) {
    const TestAppState state = Dll().AppState();
    EXPECT_EQ(state.resourceLcid, kEnglish);
    EXPECT_TRUE(state.withHelp);
    EXPECT_STREQ(state.language, L"English");
    EXPECT_TRUE(EndsWithNoCase(state.helpFilePath, L"\\PVTestPagesENU.chm"));
    EXPECT_NE(::GetFileAttributesW(state.helpFilePath), INVALID_FILE_ATTRIBUTES);
}

// PVTestPages.dll copied under the title PVTestPagesCopy, with the neighbours a case gives it, and
// loaded from there.
class CTestPagesCopy {
public:
    // Each neighbour: the file in the test-page folder, and the name after the title for the copy.
    CTestPagesCopy(std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> neighbours) {
        // A copy that fails stops the ones after it and leaves m_module null. The constructor
        // reports nothing, so Loaded() has to be checked first: CreatePage, AppState and Unload
        // call the exported functions without a test.
        const std::wstring source = TestPagesDir();
        bool copied = m_folder.Copy(source + L"PVTestPages.dll", L"PVTestPagesCopy.dll");
        for (const auto& [file, suffix] : neighbours) {
            copied = copied && m_folder.Copy(source + file, std::wstring(L"PVTestPagesCopy") + suffix);
        }
        m_module = copied ? ::LoadLibraryW(Path().c_str()) : nullptr;
        if (m_module) {
            m_getClassObject = LoadExport<GetClassObjectFn>(m_module, "DllGetClassObject");
            m_appState = LoadExport<TestPagesAppStateFn>(m_module, "TestPagesAppState");
            m_canUnloadNow = LoadExport<CanUnloadNowFn>(m_module, "DllCanUnloadNow");
        }
    }
    ~CTestPagesCopy() {
        if (m_module) {
            ::FreeLibrary(m_module);
        }
    }
    CTestPagesCopy(const CTestPagesCopy&) = delete;
    CTestPagesCopy& operator=(const CTestPagesCopy&) = delete;

    [[nodiscard]] bool Loaded() const { return m_module && m_getClassObject && m_appState && m_canUnloadNow; }
    [[nodiscard]] std::wstring Path() const { return m_folder.Path() + L"PVTestPagesCopy.dll"; }

    [[nodiscard]] TComPtr<IPVChild> CreatePage(REFCLSID clsid) const {
        TComPtr<IClassFactory> factory;
        TComPtr<IPVChild> page;
        if (SUCCEEDED(m_getClassObject(clsid, IID_IClassFactory, factory.PutVoid()))) {
            (void)factory->CreateInstance(nullptr, __uuidof(IPVChild), page.PutVoid());
        }
        return page;
    }
    [[nodiscard]] TestAppState AppState() const {
        TestAppState state{};
        (void)m_appState(&state);
        return state;
    }
    // Whether the copy let go of everything and left the process.
    [[nodiscard]] bool Unload() {
        // Asked before FreeLibrary, since the function lives in the DLL that is about to go.
        const bool unlockable = m_canUnloadNow() == S_OK;
        const bool freed = ::FreeLibrary(m_module) != FALSE;
        m_module = nullptr;
        // The class loaded the DLL once, so one FreeLibrary should remove it. If the name is still
        // found, something else holds a reference.
        return unlockable && freed && !::GetModuleHandleW(Path().c_str());
    }

private:
    // Members are destroyed after the destructor's body has run, so the DLL is let go before its
    // folder object; Windows does not delete the file of a loaded DLL.
    CTempFolder m_folder;
    HMODULE m_module = nullptr;
    GetClassObjectFn m_getClassObject = nullptr;
    TestPagesAppStateFn m_appState = nullptr;
    CanUnloadNowFn m_canUnloadNow = nullptr;
};

// Both files of a language must be there before either is switched.
TEST_F(PageLifecycleTest, LanguageWithoutItsHelpFileIsNotLoaded) {
    // The German texts are supplied, the German help file is not.
    CTestPagesCopy copy({{L"PVTestPagesENU.dll", L"ENU.dll"},
                         {L"PVTestPagesENU.chm", L"ENU.chm"},
                         {L"PVTestPagesDEU.dll", L"DEU.dll"}});
    ASSERT_TRUE(copy.Loaded()) << ::GetLastError();
    {
        // The block releases the page before Unload, where a living page would make
        // DllCanUnloadNow refuse.
        TComPtr<IPVChild> page = copy.CreatePage(CLSID_TestPlainPage);
        ASSERT_TRUE(page);
        ASSERT_EQ(page->Init(m_parent.Get()), S_OK);
        EXPECT_EQ(page->SetLocale(kGerman), E_FAIL);
        const TestAppState state = copy.AppState();
        EXPECT_EQ(state.resourceLcid, kEnglish);
        EXPECT_STREQ(state.language, L"English");
        EXPECT_TRUE(EndsWithNoCase(state.helpFilePath, L"\\PVTestPagesCopyENU.chm"));
    }
    EXPECT_TRUE(copy.Unload());
}

// A language Windows does not know has no abbreviation: its resource file is the DLL itself, which is
// never freed as a resource DLL, and its help file is the DLL's title with "chm".
TEST_F(PageLifecycleTest, UnknownLanguageFallsBackToTheModuleItself) {
    constexpr LCID kUnknown = 0x0FFF;
    // The suffix follows the title directly, so .chm gives PVTestPagesCopy.chm, the name looked
    // for when the abbreviation is missing. No further DLL is copied for it, as the module itself
    // takes that part.
    CTestPagesCopy copy({{L"PVTestPagesENU.dll", L"ENU.dll"},
                         {L"PVTestPagesENU.chm", L"ENU.chm"},
                         {L"PVTestPagesENU.chm", L".chm"}});
    ASSERT_TRUE(copy.Loaded()) << ::GetLastError();
    {
        TComPtr<IPVChild> page = copy.CreatePage(CLSID_TestPlainPage);
        ASSERT_TRUE(page);
        ASSERT_EQ(page->Init(m_parent.Get()), S_OK);
        ASSERT_EQ(page->SetLocale(kUnknown), S_OK);
        TestAppState state = copy.AppState();
        EXPECT_EQ(state.resourceLcid, kUnknown);
        EXPECT_STREQ(state.language, L"") << "the DLL itself holds no texts";
        EXPECT_TRUE(EndsWithNoCase(state.helpFilePath, L"\\PVTestPagesCopy.chm"));
        SIZE size{};
        QevLogCapture log;
        // The module itself has no template for this page, so measuring it fails, though the
        // switch of language succeeded.
        EXPECT_TRUE(FAILED(Face<IPVPanel>(page.Get())->GetSize(&size)));
        EXPECT_TRUE(log.Contains(L"Unable to find panel dialog resource."));

        // Leaving the fallback must not free the module as if it were a separate resource DLL; a
        // wrong reference count would show in Unload.
        ASSERT_EQ(page->SetLocale(kEnglish), S_OK);
        state = copy.AppState();
        EXPECT_EQ(state.resourceLcid, kEnglish);
        EXPECT_STREQ(state.language, L"English");
    }
    EXPECT_TRUE(copy.Unload()) << "the module was freed once too often or not at all";
}

} // namespace
} // namespace vq::test
