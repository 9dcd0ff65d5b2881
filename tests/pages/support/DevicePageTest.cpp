/*
 * Hosts a real device page from the product DLL in a plain test window and drives it with window
 * messages, much as a user would. SetUp builds the frame, the tree and the page area; opening then
 * creates the page's COM object, initialises it and shows its window in that area, where the
 * helpers find controls by id. The input helpers act on those controls, while the result helpers
 * read the simulated host's call log, so a test clears the log before the step it wants to judge.
 * On the way out the page is released first, then the frame is destroyed, and last the DLL is
 * asked whether it can unload.
 */
#include "tests/pages/support/DevicePageTest.h"

#include "host/objects/ValidationError.h"
#include "host/simulator/CallRecorder.h"
#include "host/simulator/Outcome.h"
#include "resources/resource.h"
#include "tests/pages/support/ProductDll.h"
#include "tests/support/CallLogQueries.h"
#include "tests/support/DialogAnswers.h"
#include "tests/support/DistDir.h"

#include <commctrl.h>

#include <iterator>

namespace vq::test {

namespace {

constexpr wchar_t kFrameClass[] = L"VqPagesTestFrame";
constexpr wchar_t kAreaClass[] = L"VqPagesTestArea";
constexpr int kPageTreeId = 101;
constexpr int kPageAreaId = 102;
constexpr wchar_t kTreeItems[][24] = {L"General", L"Tag Configuration", L"Fault Configuration",
                                      L"Fault Status", L"User I/O"};

void RegisterClasses() {
    // The static runs the lambda once per process, though each test calls this from SetUp; a
    // window class stays registered between tests, and a second registration of the same name
    // would fail.
    static const bool registered = [] {
        for (const wchar_t* name : {kFrameClass, kAreaClass}) {
            WNDCLASSW windowClass{};
            windowClass.lpfnWndProc = ::DefWindowProcW;
            windowClass.hInstance = ::GetModuleHandleW(nullptr);
            // A system colour used as a class brush must be passed as its index plus one, so that
            // index 0 differs from a null brush.
            windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
            windowClass.lpszClassName = name;
            ::RegisterClassW(&windowClass);
        }
        return true;
    }();
    (void)registered;
}

} // namespace

CDevicePageTest::CDevicePageTest(Family family) : m_host(family) {}

void CDevicePageTest::SetUp() {
    // A failed ASSERT in SetUp skips the test body, but TearDown still runs, so TearDown has to
    // cope with a frame or page that was never made.
    ASSERT_TRUE(CProductDll::Get().Loaded())
        << "PVVelquorT61E.dll did not load, error " << CProductDll::Get().LoadError();
    ASSERT_EQ(m_services.Result(), S_OK);
    RegisterClasses();
    m_frame = ::CreateWindowExW(0, kFrameClass, L"Module Properties",
                                WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, 1000, 620, nullptr,
                                nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(m_frame, nullptr);
    m_tree =
        ::CreateWindowExW(WS_EX_CLIENTEDGE, WC_TREEVIEWW, L"", WS_CHILD | WS_VISIBLE | TVS_SHOWSELALWAYS, 0,
                          0, 200, 560, m_frame, reinterpret_cast<HMENU>(kPageTreeId), nullptr, nullptr);
    ASSERT_NE(m_tree, nullptr);
    for (const wchar_t* name : kTreeItems) {
        TVINSERTSTRUCTW insert{};
        insert.hParent = TVI_ROOT;
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT;
        // The cast is needed because the structure also serves for reading text back; inserting an
        // item just reads the string.
        insert.item.pszText = const_cast<wchar_t*>(name);
        ::SendMessageW(m_tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert));
    }
    // WS_EX_CONTROLPARENT lets keyboard navigation step into the controls of the page inside this
    // window.
    m_pageArea =
        ::CreateWindowExW(WS_EX_CONTROLPARENT, kAreaClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 205,
                          0, 780, 580, m_frame, reinterpret_cast<HMENU>(kPageAreaId), nullptr, nullptr);
    ASSERT_NE(m_pageArea, nullptr);
    ::SetForegroundWindow(m_frame);
    m_host.State()->SetInteractive(false);
}

void CDevicePageTest::TearDown() {
    // An observer that a test left behind may capture the test body's locals.
    m_host.Log().SetObserver(nullptr);
    // The page goes before the frame, because destroying the frame would take the page's window
    // with it before the page was told to close.
    ClosePage();
    if (m_frame) {
        ::DestroyWindow(m_frame);
        m_frame = nullptr;
    }
    // Asked last, since a page that is still open would itself keep the DLL in use.
    EXPECT_EQ(CProductDll::Get().CanUnloadNow(), S_OK) << "a page or factory keeps the DLL locked";
}

// The ASSERTs here return from this helper alone: the failure is recorded, but the calling test
// goes on with its next line.
void CDevicePageTest::OpenPage(REFCLSID clsid, UINT templateId) {
    const char* step = "";
    ASSERT_EQ(TryOpenPage(clsid, templateId, &step), S_OK) << step;
    ASSERT_NE(m_pageWindow, nullptr);
}

// Returns the first failing HRESULT, with the name of the failed call in step, so a test can also
// examine an opening that is meant to fail. After a success step holds "OnActivate". A failure
// midway can leave m_page set; ClosePage cleans that up.
HRESULT CDevicePageTest::TryOpenPage(REFCLSID clsid, UINT templateId, const char** step) {
    const char* ignored = nullptr;
    // Bound either to the caller's pointer or to the local one, so the lines below can name each
    // step without checking step for null.
    const char*& failed = step ? *step : ignored;
    // Kept because Tick sends it as the timer id.
    m_templateId = templateId;
    TComPtr<IClassFactory> factory;
    HRESULT hr = CProductDll::Get().GetClassObject(clsid, IID_IClassFactory, factory.PutVoid());
    if (failed = "DllGetClassObject"; FAILED(hr)) {
        return hr;
    }
    // The name is stored in the initialiser of the if, before the call in its condition runs, so
    // it is already right when the call fails.
    if (failed = "CreateInstance";
        FAILED(hr = factory->CreateInstance(nullptr, __uuidof(IPVChild), m_page.PutVoid()))) {
        return hr;
    }
    if (failed = "Init"; FAILED(hr = m_page->Init(m_parent.Get()))) {
        return hr;
    }
    const auto panel = QueryAs<IPVPanel>(m_page.Get());
    if (failed = "IPVPanel"; !panel) {
        return E_NOINTERFACE;
    }
    if (failed = "Create"; FAILED(hr = panel->Create(m_pageArea))) {
        return hr;
    }
    // Takes the first child of the area as the page's window, which is right as long as the area
    // holds one page at a time.
    m_pageWindow = ::GetWindow(m_pageArea, GW_CHILD);
    if (failed = "page window"; !m_pageWindow) {
        return E_FAIL;
    }
    SIZE size{};
    if (failed = "GetSize"; FAILED(hr = panel->GetSize(&size))) {
        return hr;
    }
    const RECT area{0, 0, size.cx, size.cy};
    if (failed = "Move"; FAILED(hr = panel->Move(&area))) {
        return hr;
    }
    if (failed = "Show"; FAILED(hr = panel->Show(SW_SHOW))) {
        return hr;
    }
    failed = "OnActivate";
    return m_page->OnActivate();
}

// Undoes the opening in reverse: deactivate, destroy the window, then release the object. The
// panel reference ends with its if block, before m_page lets go. Without a page it does nothing,
// so a test may close the page itself before TearDown does.
void CDevicePageTest::ClosePage() {
    if (!m_page) {
        return;
    }
    (void)m_page->OnDeactivate();
    if (const auto panel = QueryAs<IPVPanel>(m_page.Get())) {
        (void)panel->Destroy();
    }
    m_page.Reset();
    m_pageWindow = nullptr;
}

HWND CDevicePageTest::Item(UINT id) const {
    return m_pageWindow ? ::GetDlgItem(m_pageWindow, static_cast<int>(id)) : nullptr;
}

std::wstring CDevicePageTest::Text(UINT id) const {
    // Stays zeroed when the control is missing, so the result is then an empty string.
    wchar_t buffer[512] = {};
    ::GetWindowTextW(Item(id), buffer, 512);
    return buffer;
}

bool CDevicePageTest::IsShown(UINT id) const {
    // Reads the control's own style bit, so the answer does not depend on whether its parent
    // windows are visible, as IsWindowVisible would. A missing control counts as hidden.
    return (::GetWindowLongPtrW(Item(id), GWL_STYLE) & WS_VISIBLE) != 0;
}

bool CDevicePageTest::IsEnabled(UINT id) const {
    // A missing control counts as disabled, so an EXPECT_FALSE on this does not prove that the
    // control exists.
    return Item(id) && ::IsWindowEnabled(Item(id));
}

void CDevicePageTest::SetControllerMode(long mode) {
    // The host changes first, so the page already finds the new mode when it is notified. With no
    // page open the host's change is all that happens.
    ASSERT_EQ(m_host.ChangeTarvelMode(mode), S_OK);
    if (m_page) {
        const auto events = QueryAs<IPVEventHandler2>(m_page.Get());
        ASSERT_TRUE(events);
        EXPECT_EQ(events->TarvelStateChanged(kTarvelFlagModeChanged), S_OK);
    }
}

// Sends the timer message directly instead of waiting for a timer, so the refresh has finished
// when this returns. The result compares the number of logged device calls before and after: true
// means that at least one was added.
bool CDevicePageTest::Tick() {
    const size_t before = m_host.Log().Operations(kDeviceObject).size();
    ::SendMessageW(m_pageWindow, WM_TIMER, m_templateId, 0);
    return m_host.Log().Operations(kDeviceObject).size() > before;
}

// CB_SETCURSEL does not notify the parent, so both notifications are sent by hand; without them
// the page would not learn of the choice. The list is opened first because the page may take an
// item out of it while it is open, and the index must fit that list.
void CDevicePageTest::Choose(UINT comboId, int index) {
    const HWND combo = Item(comboId);
    ASSERT_NE(combo, nullptr);
    ::SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
    ::SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    ::SendMessageW(m_pageWindow, WM_COMMAND, MAKEWPARAM(comboId, CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(combo));
    ::SendMessageW(m_pageWindow, WM_COMMAND, MAKEWPARAM(comboId, CBN_SELENDOK),
                   reinterpret_cast<LPARAM>(combo));
    ::SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0);
}

int CDevicePageTest::Selection(UINT comboId) const {
    return static_cast<int>(::SendMessageW(Item(comboId), CB_GETCURSEL, 0, 0));
}

std::wstring CDevicePageTest::SelectedText(UINT comboId) const {
    const int selection = Selection(comboId);
    // With nothing selected the combo answers CB_ERR, which is -1 and not a position whose text
    // could be asked for.
    if (selection < 0) {
        return {};
    }
    wchar_t buffer[256] = {};
    ::SendMessageW(Item(comboId), CB_GETLBTEXT, static_cast<WPARAM>(selection),
                   reinterpret_cast<LPARAM>(buffer));
    return buffer;
}

std::vector<std::wstring> CDevicePageTest::ListTexts(UINT comboId) const {
    std::vector<std::wstring> texts;
    const int count = static_cast<int>(::SendMessageW(Item(comboId), CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        wchar_t buffer[256] = {};
        ::SendMessageW(Item(comboId), CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buffer));
        texts.emplace_back(buffer);
    }
    return texts;
}

void CDevicePageTest::Click(UINT buttonId) {
    // BM_CLICK runs a whole press and release, so the parent gets its usual notification; it
    // returns after that has been handled.
    ASSERT_NE(Item(buttonId), nullptr);
    ::SendMessageW(Item(buttonId), BM_CLICK, 0, 0);
}

int CDevicePageTest::CheckState(UINT buttonId) const {
    return static_cast<int>(::SendMessageW(Item(buttonId), BM_GETCHECK, 0, 0));
}

// Replaces the content the way a user would: select everything, delete it, then send one character
// at a time, so that the control's own limits apply. An empty text just clears the field.
void CDevicePageTest::Type(UINT editId, const wchar_t* text) {
    const HWND edit = Item(editId);
    ASSERT_NE(edit, nullptr);
    ::SetFocus(edit);
    ::SendMessageW(edit, EM_SETSEL, 0, -1);
    ::SendMessageW(edit, WM_CHAR, VK_BACK, 0);
    for (const wchar_t* c = text; *c; ++c) {
        ::SendMessageW(edit, WM_CHAR, *c, 0);
    }
}

int CDevicePageTest::PressSet(int warningAnswer) {
    // Must live across the click: the click is synchronous, so dialogs opened by the save come and
    // go before the count is read.
    const CDialogAnswers answers(warningAnswer);
    Click(IDC_PARAM_SET);
    return answers.Shown();
}

// Saves the page while it stays active and hands back the HRESULT of the save. It needs an open
// page, since m_page is dereferenced; warnings may be null when the count is of no interest.
HRESULT CDevicePageTest::PressApply(int warningAnswer, int* warnings) {
    const CDialogAnswers answers(warningAnswer);
    const HRESULT hr = SavePage(*m_page.Get(), *m_host.State(), m_host.Module().ValidationErrors(), nullptr);
    if (warnings) {
        *warnings = answers.Shown();
    }
    return hr;
}

HRESULT CDevicePageTest::PressOk(int warningAnswer, int* warnings) {
    (void)m_page->OnDeactivate();
    const HRESULT hr = PressApply(warningAnswer, warnings);
    // OK deactivates the page before the save, so after a failure it has to be made active again
    // for the user to go on with the edits. After a success it stays deactivated.
    if (FAILED(hr)) {
        (void)m_page->OnActivate();
    }
    return hr;
}

std::vector<std::wstring> CDevicePageTest::Writes() const {
    return DeviceWrites(m_host.State()->Log());
}

std::vector<std::wstring> CDevicePageTest::Errors() const {
    return ShownErrors(m_host.State()->Log());
}

size_t CDevicePageTest::HostCalls(const wchar_t* operation, const wchar_t* object) const {
    return m_host.State()->Log().Count(operation, object);
}

std::wstring CDevicePageTest::ResourceText(UINT id) {
    // Loaded once and kept until the process ends; as a data file the DLL supplies its strings
    // without its code being run.
    static const HMODULE resources =
        ::LoadLibraryExW(DistFile(L"PVVelquorT61EENU.dll").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    wchar_t buffer[512] = {};
    ::LoadStringW(resources, id, buffer, static_cast<int>(std::size(buffer)));
    return buffer;
}

void CDevicePageTest::SetOnDevice(long parameter, long raw) {
    ASSERT_TRUE(Starter().SetDeviceValue(parameter, raw).Succeeded()) << parameter;
}

void CDevicePageTest::PullCable() {
    m_bench.PullCable();
    CSimulatedStarter& starter = Starter();
    // The observer's answer makes current value reads on the device object fail while the cable is
    // out; other calls get S_OK and pass. It asks for the cable's state at each call and holds the
    // starter by reference, so it must be removed before the starter goes away.
    m_host.Log().SetObserver([&starter](const CCallRecord& record) {
        const bool currentRead =
            record.operation == L"GetCurrentValue" || record.operation == L"GetCurrentRawValue";
        return record.object == kDeviceObject && currentRead && !starter.IsCableConnected()
                   ? kResultDeviceUnavailable
                   : S_OK;
    });
}

void CDevicePageTest::PlugCable() {
    m_bench.PlugCable();
    // Removes whatever observer is set, including one that the test installed itself after the
    // cable was pulled.
    m_host.Log().SetObserver(nullptr);
}

} // namespace vq::test
