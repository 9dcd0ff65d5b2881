/*
 * Runs the top-level window that hosts the profile's pages beside a page tree, with a mode list,
 * buttons, a bench row and a status bar. Create builds the controls, then the pages, sizes the
 * frame to fit them and selects the first one; Run pumps messages through PreTranslate into
 * WindowProc and OnMessage. Page changes go through the tree's two notifications, which move
 * m_active, and m_pages and m_items share one index. Mode, language and module events are passed
 * to the pages in turn, and failures end in ShowFailure. Close destroys the pages before the
 * window that holds them.
 */
#include "host/frame/PropertyFrame.h"

#include "host/frame/FrameIds.h"
#include "host/frame/Tour.h"
#include "host/HostEvents.h"
#include "host/services/PromptCodes.h"
#include "host/services/PromptTexts.h"
#include "platform/logger/QevLog.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {

constexpr const wchar_t* kFrameClass = L"VqHostPropertyFrame";
constexpr const wchar_t* kPageAreaClass = L"VqHostPageArea";
// Posted by ChangeModuleDefinition. It lies below 0xC000, so Settle delivers it as well as the
// main loop.
constexpr UINT kMsgDefinitionChanged = WM_APP + 1;
constexpr SIZE kMinimumClient{960, 640};
constexpr UINT kBenchTickMilliseconds = 250;

// Parts of the status line.
constexpr int kStatusMessage = 0;
constexpr int kStatusStarter = 1;
constexpr int kStatusModule = 2;
constexpr int kStatusLanguage = 3;

struct CModeName {
    long mode;
    const wchar_t* name;
};
// The position in this table must equal the mode number: the combo box index is used as the mode,
// and SetTarvelMode reads kModes[mode]. Mode 2, for example, is the third entry, "Online: Run".
constexpr CModeName kModes[] = {
    {0, L"Offline"},
    {1, L"Online: Program"},
    {2, L"Online: Run"},
    {3, L"Online: Test"},
    {4, L"Online: Faulted (locked)"},
    {5, L"Online: Remote Program"},
    {6, L"Online: Remote Run"},
    {7, L"Offline: Connecting"},
    {8, L"Offline: Downloading (locked)"},
};

// Ten characters and the terminator, as in "0x80004005", fit in the 16.
std::wstring HexCode(HRESULT hr) {
    wchar_t text[16];
    std::swprintf(text, 16, L"0x%08lX", static_cast<unsigned long>(hr));
    return text;
}

void RegisterWindowClass(const wchar_t* name, WNDPROC procedure) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hIcon = ::LoadIconW(nullptr, IDI_APPLICATION);
    // A system colour stands in for a brush as its index plus one, so that index 0 is not taken
    // for no brush.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = name;
    ::RegisterClassExW(&windowClass);
}

// The popups belong to the bar once appended, and the bar belongs to the window it is given to, so
// destroying the window frees them all.
HMENU BuildMenu() {
    HMENU file = ::CreatePopupMenu();
    ::AppendMenuW(file, MF_STRING, kCmdExit, L"E&xit");
    HMENU view = ::CreatePopupMenu();
    ::AppendMenuW(view, MF_STRING, kCmdEnglish, L"&English");
    ::AppendMenuW(view, MF_STRING, kCmdGerman, L"&Deutsch (test language)");
    HMENU events = ::CreatePopupMenu();
    ::AppendMenuW(events, MF_STRING, kCmdDataChanged, L"&Data Changed");
    ::AppendMenuW(events, MF_STRING, kCmdModuleStatusChanged, L"Module &Status Changed");
    ::AppendMenuW(events, MF_STRING, kCmdFlush, L"&Flush");
    ::AppendMenuW(events, MF_STRING, kCmdReverted, L"&Reverted");
    ::AppendMenuW(events, MF_STRING, kCmdModuleDefinitionChanged, L"Module De&finition Changed");
    ::AppendMenuW(events, MF_STRING, kCmdDirtyStateChanged, L"Dirty State &Changed");
    ::AppendMenuW(events, MF_SEPARATOR, 0, nullptr);
    ::AppendMenuW(events, MF_STRING, kCmdResolveDifferences, L"Resolve &Differences Requested");
    ::AppendMenuW(events, MF_STRING, kCmdCorrelationCompleted, L"Correlation &Completed");
    ::AppendMenuW(events, MF_STRING, kCmdCorrelationNeeded, L"Correlation &Needed");
    HMENU bar = ::CreateMenu();
    ::AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), L"&File");
    ::AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(view), L"&View");
    ::AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(events), L"&Events");
    return bar;
}

bool IsKeyboardMessage(UINT message) {
    return message >= WM_KEYFIRST && message <= WM_KEYLAST;
}

} // namespace

// The state knows the frame before any window exists, so calls that come through it can arrive
// while the handles are still null.
CPropertyFrame::CPropertyFrame(CHostEnvironment& host, CProfileLibrary& library, const CHostOptions& options)
    : m_host(host), m_library(library), m_options(options) {
    m_host.State()->SetFrame(this);
}

CPropertyFrame::~CPropertyFrame() {
    // The pages go first, while the state still points to this frame, because a page being
    // destroyed may still call its host.
    m_pages.clear();
    if (m_window) {
        ::KillTimer(m_window, kBenchTimer);
    }
    m_host.State()->SetFrame(nullptr);
    // Null after a normal Close, since WM_NCDESTROY clears it; this covers a frame that was
    // created but not closed.
    if (m_window) {
        ::DestroyWindow(m_window);
    }
    // Deleted after the window, because the controls draw with this font until they are gone.
    if (m_font) {
        ::DeleteObject(m_font);
    }
}

// Returns false when there is no window, no page or no first selection. The last two happen with
// the window already on screen, and the destructor then removes it.
bool CPropertyFrame::Create() {
    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    RegisterWindowClass(kFrameClass, &CPropertyFrame::WindowProc);
    RegisterWindowClass(kPageAreaClass, &::DefWindowProcW);

    const CModuleIdentity& identity = m_host.Module().Identity();
    const std::wstring caption =
        L"Module Properties: " + identity.userName + L" (" + identity.catalogNumber + L")";
    // The 100 by 100 size is provisional, as the real one depends on the pages. The last argument
    // carries this object to WindowProc.
    m_window =
        ::CreateWindowExW(WS_EX_CONTROLPARENT, kFrameClass, caption.c_str(),
                          WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN,
                          CW_USEDEFAULT, CW_USEDEFAULT, 100, 100, nullptr, BuildMenu(), instance, this);
    if (!m_window) {
        ShowFailure(L"The frame window cannot be created.");
        return false;
    }
    CreateControls();
    CreatePages();
    if (m_options.lcid != kLcidEnglish) {
        SetLanguage(m_options.lcid); // before sizing: a page's size follows its language
    }

    // The frame takes the size of its largest page, and at least its usual size.
    const SIZE client = ClientSizeForPages();
    RECT outer{0, 0, client.cx, client.cy};
    ::AdjustWindowRectEx(&outer, static_cast<DWORD>(::GetWindowLongPtrW(m_window, GWL_STYLE)), TRUE,
                         static_cast<DWORD>(::GetWindowLongPtrW(m_window, GWL_EXSTYLE)));
    // The frame is centred on the primary screen. When it is larger than the screen the position
    // stops at 0: 900 high on a 768 screen gives -66, which would put the caption out of reach.
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    ::SetWindowPos(m_window, nullptr, std::max(0, (::GetSystemMetrics(SM_CXSCREEN) - width) / 2),
                   std::max(0, (::GetSystemMetrics(SM_CYSCREEN) - height) / 2), width, height, SWP_NOZORDER);
    Layout();
    const std::wstring module = identity.catalogNumber + L"  " + identity.userName;
    ::SendMessageW(m_status, SB_SETTEXTW, kStatusModule, reinterpret_cast<LPARAM>(module.c_str()));
    ::SendMessageW(m_status, SB_SETTEXTW, kStatusLanguage, reinterpret_cast<LPARAM>(L"English"));
    ShowStarterState();
    // Simulated time runs with the clock, so that a running motor warms up while someone watches.
    m_benchTick = ::GetTickCount();
    ::SetTimer(m_window, kBenchTimer, kBenchTickMilliseconds, nullptr);
    ::ShowWindow(m_window, SW_SHOW);
    ::UpdateWindow(m_window);

    if (m_pages.empty()) {
        ShowFailure(L"The profile serves none of the pages of the " +
                    std::wstring(FamilyName(m_options.family)) + L" family.");
        return false;
    }
    if (!SelectPage(0)) {
        return false;
    }
    if (!m_options.tourDir.empty()) {
        // Started last, so the tour finds the pages created and the first one active.
        m_tour = std::make_unique<CTour>(*this, m_options.tourDir, m_options.family);
        m_tour->Start();
    }
    return true;
}

// Creates the child windows in tab order, from the tree through the page area and mode list to the
// buttons, and then the bench. Layout gives them their places, keeping this order.
void CPropertyFrame::CreateControls() {
    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    const HDC screen = ::GetDC(nullptr);
    // A negative height asks for the character height without internal leading. Eight points at 96
    // dpi are 8 * 96 / 72, rounded to 11 pixels.
    m_font = ::CreateFontW(-MulDiv(8, ::GetDeviceCaps(screen, LOGPIXELSY), 72), 0, 0, 0, FW_NORMAL, FALSE,
                           FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                           CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Tahoma");
    // Dialog base units of the font, as the dialog manager computes them.
    const HGDIOBJ previous = ::SelectObject(screen, m_font);
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(screen, &metrics);
    SIZE alphabet{};
    ::GetTextExtentPoint32W(screen, L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &alphabet);
    // The average character width, rounded: an alphabet 310 pixels wide gives 310 / 26 = 11, and
    // (11 + 1) / 2 = 6. DluX and DluY need these units, so they are set before any layout.
    m_baseUnits = {(alphabet.cx / 26 + 1) / 2, metrics.tmHeight};
    ::SelectObject(screen, previous);
    ::ReleaseDC(nullptr, screen);

    // The 10 by 10 size is a placeholder until Layout runs. Controls whose handle is not kept are
    // found again by id.
    const auto child = [&](DWORD exStyle, const wchar_t* windowClass, const wchar_t* text, DWORD style,
                           UINT id) {
        HWND control = ::CreateWindowExW(exStyle, windowClass, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 10,
                                         10, m_window, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)),
                                         instance, nullptr);
        ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(m_font), FALSE);
        return control;
    };
    m_tree = child(WS_EX_CLIENTEDGE, WC_TREEVIEWW, L"",
                   WS_TABSTOP | TVS_SHOWSELALWAYS | TVS_FULLROWSELECT | TVS_DISABLEDRAGDROP, kIdPageTree);
    m_pageArea = child(WS_EX_CONTROLPARENT, kPageAreaClass, L"", WS_CLIPCHILDREN, kIdPageArea);
    child(0, L"STATIC", L"", SS_ETCHEDHORZ, kIdSeparator);
    // Like the bench's, the frame's mnemonics keep clear of every letter that a page uses.
    child(0, L"STATIC", L"Controller mode:", SS_LEFT | SS_CENTERIMAGE, kIdModeLabel);
    m_modeCombo = child(0, WC_COMBOBOXW, L"", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, kIdModeCombo);
    // The list is not sorted, so an entry's index stays equal to its mode.
    for (const CModeName& mode : kModes) {
        ::SendMessageW(m_modeCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(mode.name));
    }
    ::SendMessageW(m_modeCombo, CB_SETCURSEL, static_cast<WPARAM>(m_host.State()->TarvelMode()), 0);
    child(0, WC_BUTTONW, L"OK", WS_TABSTOP | BS_DEFPUSHBUTTON, IDOK);
    child(0, WC_BUTTONW, L"Cancel", WS_TABSTOP | BS_PUSHBUTTON, IDCANCEL);
    // Disabled until the profile is dirty; UpdateButtons switches it.
    child(0, WC_BUTTONW, L"Appl&y", WS_TABSTOP | BS_PUSHBUTTON | WS_DISABLED, kIdApply);
    child(0, WC_BUTTONW, L"Help", WS_TABSTOP | BS_PUSHBUTTON, IDHELP);
    m_status = child(0, STATUSCLASSNAMEW, L"", 0, kIdStatusBar);
    // The bench acts on the frame through these three callbacks. They capture this, so the bench
    // must not outlive the frame.
    m_bench = std::make_unique<CBenchRow>(
        m_host, CBenchRow::COwner{
                    [this](bool online) { SetTarvelMode(online ? kTarvelModeOnline : kTarvelModeOffline); },
                    [this](const std::wstring& text) { SetStatus(text); },
                    [this] { ShowStarterState(); },
                });
    m_bench->Create(m_window, m_font);
    ::CheckMenuRadioItem(::GetMenu(m_window), kCmdEnglish, kCmdGerman, kCmdEnglish, MF_BYCOMMAND);
}

// Keeps the pages whose Create succeeded, so the indexes have no gaps and may differ from catalog
// positions: if the second catalog entry is not served, the third gets index 1. One failing page
// does not stop the others.
void CPropertyFrame::CreatePages() {
    for (const CPageEntry& entry : PagesOf(m_options.family)) {
        TComPtr<IClassFactory> factory;
        const HRESULT hr = m_library.GetClassFactory(entry.clsid, &factory);
        if (hr == CLASS_E_CLASSNOTAVAILABLE) {
            continue; // this profile does not serve the page
        }
        // Made before hr is tested, because ShowPageFailure takes the page's name from it.
        auto page = std::make_unique<CPageSite>(entry, factory);
        if (FAILED(hr)) {
            ShowPageFailure(*page, L"DllGetClassObject", hr);
            continue;
        }
        const wchar_t* step = L"";
        if (const HRESULT created = page->Create(m_host, m_pageArea, &step); FAILED(created)) {
            ShowPageFailure(*page, step, created);
            continue;
        }
        m_pages.push_back(std::move(page));
    }
    // One tree item is added per page in the same order, so m_items[i] belongs to m_pages[i]. The
    // item's lParam carries the index back to OnSelectionChanged.
    for (size_t i = 0; i < m_pages.size(); ++i) {
        const std::wstring title = m_pages[i]->Title();
        TVINSERTSTRUCTW item{};
        item.hParent = TVI_ROOT;
        item.hInsertAfter = TVI_LAST;
        item.item.mask = TVIF_TEXT | TVIF_PARAM;
        // The tree copies the text and does not write to it, so the local string may go away after
        // the insertion.
        item.item.pszText = const_cast<wchar_t*>(title.c_str());
        item.item.lParam = static_cast<LPARAM>(i);
        m_items.push_back(TreeView_InsertItem(m_tree, &item));
    }
}

// Adds up the same distances that Layout subtracts, so a change to a margin or row there must be
// made here too.
SIZE CPropertyFrame::ClientSizeForPages() const {
    SIZE largest{0, 0};
    for (const auto& page : m_pages) {
        const SIZE size = page->Size();
        largest.cx = std::max(largest.cx, size.cx);
        largest.cy = std::max(largest.cy, size.cy);
    }
    RECT status{};
    ::GetWindowRect(m_status, &status);
    // Margins, tree and gap: 7 * 2 + 110 + 4 = 128 units, exactly what Layout takes from the
    // client width before it places the page area.
    const int chrome = DluX(7) * 2 + DluX(110) + DluX(4);
    const int bench = DluY(14) + DluY(4);
    // With the 7 units added in the return, 60 units and the status bar are reserved. Layout uses
    // 57 (7 + 14 + 4 + 14 + 7 + 7 + 4), so the largest page has about 3 units to spare.
    const int below = DluY(7) * 2 + bench + DluY(14) + DluY(7) + (status.bottom - status.top);
    const LONG width = std::max<LONG>(kMinimumClient.cx, DluX(CBenchRow::WidthDlu()) + DluX(7) * 2);
    return {std::max<LONG>(width, largest.cx + chrome),
            std::max<LONG>(kMinimumClient.cy, largest.cy + DluY(7) + below)};
}

// Works upwards from the bottom edge: status bar, buttons, bench row, separator; the tree and the
// page area get the height that is left.
void CPropertyFrame::Layout() {
    RECT client{};
    ::GetClientRect(m_window, &client);
    ::SendMessageW(m_status, WM_SIZE, 0, 0);
    // The status bar sizes itself on WM_SIZE, so its height is read after that message.
    RECT status{};
    ::GetWindowRect(m_status, &status);
    const int statusHeight = status.bottom - status.top;
    // The starter's part holds its longest state, a trip with its name and the cable's state.
    const int parts[] = {client.right - 600, client.right - 250, client.right - 90, -1};
    ::SendMessageW(m_status, SB_SETPARTS, std::size(parts), reinterpret_cast<LPARAM>(parts));

    const int marginX = DluX(7);
    const int marginY = DluY(7);
    const int buttonWidth = DluX(50);
    const int buttonHeight = DluY(14);
    const int gap = DluX(4);
    const int buttonTop = client.bottom - statusHeight - marginY - buttonHeight;
    const int benchTop = buttonTop - DluY(4) - buttonHeight;
    const int contentBottom = benchTop - marginY;
    const int treeWidth = DluX(110);
    const auto place = [&](UINT id, int x, int y, int width, int height) {
        ::SetWindowPos(::GetDlgItem(m_window, static_cast<int>(id)), nullptr, x, y, width, height,
                       SWP_NOZORDER | SWP_NOACTIVATE);
    };
    place(kIdPageTree, marginX, marginY, treeWidth, contentBottom - marginY - DluY(4));
    place(kIdPageArea, marginX + treeWidth + gap, marginY, client.right - marginX * 2 - treeWidth - gap,
          contentBottom - marginY - DluY(4));
    place(kIdSeparator, marginX, contentBottom, client.right - marginX * 2, 2);

    const UINT buttons[] = {IDOK, IDCANCEL, kIdApply, IDHELP};
    // The row ends at the right margin. The last gap is added back because no button follows it:
    // with 75 wide buttons and gaps of 6 the row takes 4 * 81 - 6 = 318 pixels.
    int x = client.right - marginX - static_cast<int>(std::size(buttons)) * (buttonWidth + gap) + gap;
    for (UINT id : buttons) {
        place(id, x, buttonTop, buttonWidth, buttonHeight);
        x += buttonWidth + gap;
    }
    const int labelWidth = DluX(58);
    place(kIdModeLabel, marginX, buttonTop, labelWidth, buttonHeight);
    // The height of a drop-down list box includes its opened list, hence 100 units for a control
    // that looks one row high.
    place(kIdModeCombo, marginX + labelWidth, buttonTop + 1, DluX(120), DluY(100));
    m_bench->Layout(
        marginX, benchTop, [this](int dlu) { return DluX(dlu); }, [this](int dlu) { return DluY(dlu); });

    // An index outside m_pages means that no page is active yet.
    if (m_active < m_pages.size()) {
        (void)m_pages[m_active]->Show(true, PageRect());
    }
}

// In the coordinates of the page area, which is the parent of the page windows.
RECT CPropertyFrame::PageRect() const {
    RECT area{};
    ::GetClientRect(m_pageArea, &area);
    return area;
}

// Goes through the tree, as a click would. The tree sends both notifications before
// TreeView_SelectItem returns, so m_active tells at once whether the old page allowed the change.
bool CPropertyFrame::SelectPage(size_t index) {
    if (index >= m_items.size()) {
        return false;
    }
    TreeView_SelectItem(m_tree, m_items[index]);
    return m_active == index;
}

// Asks the active page whether it may be left. Only a prompt code keeps it in front; another
// failure is reported and the change goes on, so that a broken page cannot trap the user. OnOk
// uses this as well, without a tree change.
bool CPropertyFrame::OnSelectionChanging() {
    if (m_active >= m_pages.size()) {
        return true;
    }
    CPageSite& page = *m_pages[m_active];
    const HRESULT hr = page.Deactivate();
    if (IsPromptCode(hr)) {
        // The page refuses to be left and says why.
        CPromptText prompt{};
        // The temporary string from HexCode lives until the call is over, so its pointer stays
        // valid here.
        ShowFailure(FindPromptText(hr, m_host.State()->Lcid(), &prompt) ? prompt.text : HexCode(hr).c_str());
        return false;
    }
    if (FAILED(hr)) {
        ShowPageFailure(page, L"IPVChild::OnDeactivate", hr);
    }
    // Remembered so that OnOk and Close do not deactivate the same page a second time.
    m_activeDeactivated = true;
    return true;
}

void CPropertyFrame::OnSelectionChanged(size_t index) {
    if (index >= m_pages.size() || index == m_active) {
        return;
    }
    if (m_active < m_pages.size()) {
        (void)m_pages[m_active]->Show(false, PageRect());
    }
    // Both members change before the new page is called, so a call back into the frame from Show
    // or Activate sees that page as the active one.
    m_active = index;
    m_activeDeactivated = false;
    CPageSite& page = *m_pages[index];
    if (const HRESULT hr = page.Show(true, PageRect()); FAILED(hr)) {
        ShowPageFailure(page, L"IPVPanel::Show", hr);
    }
    if (const HRESULT hr = page.Activate(); FAILED(hr)) {
        ShowPageFailure(page, L"IPVChild::OnActivate", hr);
    }
    UpdateButtons();
    SetStatus(page.Title());
}

void CPropertyFrame::UpdateButtons() {
    const bool help = m_active < m_pages.size() && m_pages[m_active]->HasHelp();
    ::EnableWindow(::GetDlgItem(m_window, IDHELP), help);
    ::EnableWindow(::GetDlgItem(m_window, kIdApply), m_host.State()->IsProfileDirty());
}

// Asks all pages to save even after one has failed. The dirty states are cleared when all
// succeeded; after a failure they stay, and the next attempt also calls the pages that had saved
// before.
bool CPropertyFrame::SaveAll() {
    bool saved = true;
    for (const auto& page : m_pages) {
        bool shownAtControl = false;
        if (const HRESULT hr = page->Save(m_host, &shownAtControl); FAILED(hr)) {
            // A refused property is shown by the control that owns it.
            if (!shownAtControl) {
                // Controls that show their own refusal need no second message; the save still
                // counts as failed.
                ShowPageFailure(*page, L"IPVChild::Save", hr);
            }
            saved = false;
        }
    }
    if (saved) {
        m_host.State()->SetProfileDirty(false);
        m_host.Module().ClearDirtyStates();
        SetStatus(L"Changes saved.");
    }
    UpdateButtons();
    return saved;
}

// Leaving the page comes before saving, as the page may refuse and then nothing is saved. A page
// that is already deactivated is not asked again.
void CPropertyFrame::OnOk() {
    if (m_active < m_pages.size() && !m_activeDeactivated && !OnSelectionChanging()) {
        return;
    }
    if (!SaveAll()) {
        // The page stays in front, active again, for the user to correct.
        if (m_active < m_pages.size()) {
            // Cleared so that the next OK or page change deactivates the page again.
            m_activeDeactivated = false;
            (void)m_pages[m_active]->Activate();
        }
        return;
    }
    Close(0);
}

// Closes without saving; OnOk has saved by the time it calls this.
void CPropertyFrame::Close(int exitCode) {
    if (m_closing) {
        return;
    }
    // Set before any page is called, because a page may cause another close while it is being
    // deactivated or destroyed.
    m_closing = true;
    // WM_DESTROY posts this value, so it is stored before the window goes.
    m_exitCode = exitCode;
    // The answer is ignored: a page can no longer refuse to be left.
    if (m_active < m_pages.size() && !m_activeDeactivated) {
        m_activeDeactivated = true;
        (void)m_pages[m_active]->Deactivate();
    }
    // The page windows are children of the page area, so the pages take them down before
    // DestroyWindow would. The page sites themselves remain in m_pages until the destructor.
    for (auto& page : m_pages) {
        page->Destroy();
    }
    ::DestroyWindow(m_window);
}

void CPropertyFrame::OnCommand(UINT id) {
    // The bench sees the command first and says whether it was its own.
    if (m_bench && m_bench->OnCommand(id)) {
        return;
    }
    switch (id) {
    case IDOK:
        OnOk();
        break;
    case IDCANCEL:
    case kCmdExit:
        Close(0);
        break;
    case kIdApply:
        (void)SaveAll();
        break;
    case IDHELP:
        if (m_active < m_pages.size()) {
            if (const HRESULT hr = m_pages[m_active]->ShowHelp(); FAILED(hr)) {
                ShowPageFailure(*m_pages[m_active], L"IPVProvideHelp::ShowHelp", hr);
            }
        }
        break;
    case kCmdEnglish:
        SetLanguage(kLcidEnglish);
        break;
    case kCmdGerman:
        SetLanguage(kLcidGerman);
        break;
    default:
        // Ids that match no event are ignored there.
        SendModuleEvent(id);
        break;
    }
}

// Reached from the mode list and from the bench. The host changes first, so pages that ask for the
// mode during TarvelStateChanged get the new one. The mode must be an index of kModes, 0 to 8.
void CPropertyFrame::SetTarvelMode(long mode) {
    if (mode == m_host.State()->TarvelMode()) {
        return;
    }
    (void)m_host.ChangeTarvelMode(mode);
    for (const auto& page : m_pages) {
        if (IPVEventHandler2* events = page->Events()) {
            if (const HRESULT hr = events->TarvelStateChanged(kTarvelFlagModeChanged); FAILED(hr)) {
                ShowPageFailure(*page, L"IPVEventHandler2::TarvelStateChanged", hr);
            }
        }
    }
    // Needed when the change came from the bench. CB_SETCURSEL sends no CBN_SELCHANGE, so this
    // does not lead back here.
    if (::SendMessageW(m_modeCombo, CB_GETCURSEL, 0, 0) != mode) {
        ::SendMessageW(m_modeCombo, CB_SETCURSEL, static_cast<WPARAM>(mode), 0);
    }
    m_bench->Update();
    ShowStarterState();
    SetStatus(L"Controller mode: " + std::wstring(kModes[mode].name));
}

// Sets the state's language before the pages are told, so that both agree when a page asks its
// host during SetLocale.
void CPropertyFrame::SetLanguage(LCID lcid) {
    m_host.State()->SetLcid(lcid);
    for (const auto& page : m_pages) {
        if (const HRESULT hr = page->SetLocale(lcid); FAILED(hr)) {
            ShowPageFailure(*page, L"IPVChild::SetLocale", hr);
        }
    }
    // Titles are read again after the pages have switched, since a page may give its title in the
    // new language.
    RefreshTitles();
    ::CheckMenuRadioItem(::GetMenu(m_window), kCmdEnglish, kCmdGerman,
                         lcid == kLcidGerman ? kCmdGerman : kCmdEnglish, MF_BYCOMMAND);
    const std::wstring language = lcid == kLcidGerman ? L"Deutsch" : L"English";
    ::SendMessageW(m_status, SB_SETTEXTW, kStatusLanguage, reinterpret_cast<LPARAM>(language.c_str()));
}

void CPropertyFrame::RefreshTitles() {
    for (size_t i = 0; i < m_pages.size(); ++i) {
        const std::wstring title = m_pages[i]->Title();
        TVITEMW item{};
        // With only the text in the mask, the item keeps the page index in its lParam.
        item.mask = TVIF_TEXT;
        item.hItem = m_items[i];
        item.pszText = const_cast<wchar_t*>(title.c_str());
        TreeView_SetItem(m_tree, &item);
    }
}

// Plays one module event by hand. The three correlation commands go to the correlation object; the
// others are looked up in kEvents and go first to the pages that handle events, then to the
// module's sinks.
void CPropertyFrame::SendModuleEvent(UINT command) {
    struct CEvent {
        UINT command;
        DISPID dispId; // 0: the module's sinks are not told
        HRESULT (STDMETHODCALLTYPE IPVEventHandler2::*handler)();
        const wchar_t* name;
    };
    // A new event needs a row here and a menu entry with the same command; the loop below then
    // calls the handler through its member pointer.
    static constexpr CEvent kEvents[] = {
        {kCmdDataChanged, kDispDataChanged, &IPVEventHandler2::DataChanged, L"Data changed"},
        {kCmdModuleStatusChanged, kDispModuleStatusChanged, &IPVEventHandler2::ModuleStatusChanged,
         L"Module status changed"},
        {kCmdFlush, kDispFlush, &IPVEventHandler2::Flush, L"Flush"},
        {kCmdReverted, kDispReverted, &IPVEventHandler2::Reverted, L"Reverted"},
        {kCmdModuleDefinitionChanged, kDispModuleDefinitionChanged,
         &IPVEventHandler2::ModuleDefinitionChanged, L"Module definition changed"},
        {kCmdDirtyStateChanged, 0, &IPVEventHandler2::DirtyStateChanged, L"Dirty state changed"},
    };
    CHostCorrelation& correlation = m_host.Module().Correlation();
    switch (command) {
    case kCmdResolveDifferences:
        (void)correlation.FireGetAndResolveDifferences();
        SetStatus(L"Resolve differences requested.");
        return;
    case kCmdCorrelationCompleted:
        (void)correlation.FireCorrelationCompleted(S_OK, L"Parameters", L"Project and device agree.");
        SetStatus(L"Correlation completed.");
        return;
    case kCmdCorrelationNeeded:
        (void)correlation.FireCorrelationNeeded(S_OK, L"The device was changed outside this project.");
        SetStatus(L"Correlation needed.");
        return;
    default:
        break;
    }
    const auto event =
        std::find_if(std::begin(kEvents), std::end(kEvents),
                     [command](const CEvent& candidate) { return candidate.command == command; });
    if (event == std::end(kEvents)) {
        return;
    }
    for (const auto& page : m_pages) {
        if (IPVEventHandler2* events = page->Events()) {
            if (const HRESULT hr = (events->*(event->handler))(); FAILED(hr)) {
                ShowPageFailure(*page, event->name, hr);
            }
        }
    }
    // The dirty state event has 0 here and so stays between the frame and the pages.
    if (event->dispId != 0) {
        (void)m_host.Module().FireEvent(event->dispId);
    }
    SetStatus(std::wstring(event->name) + L".");
}

void CPropertyFrame::OnProfileDirty() {
    UpdateButtons();
}

void CPropertyFrame::OnChildModified(IUnknown* child) {
    // COM promises equal pointers for one object only when both were asked for as IUnknown. The
    // child may arrive as another face of the page, so it is converted before comparing; the page
    // that reported the change is then left out.
    const TComPtr<IUnknown> identity = QueryAs<IUnknown>(child);
    for (const auto& page : m_pages) {
        if (page->Identity() != identity.Get()) {
            if (const HRESULT hr = page->OnModified(child); FAILED(hr)) {
                ShowPageFailure(*page, L"IPVChild::OnModified", hr);
            }
        }
    }
}

// Asks the user, then moves the keying to the next of three choices: 0 to 1, 1 to 2, 2 back to 0.
// Cancel returns E_ABORT with nothing changed.
HRESULT CPropertyFrame::ChangeModuleDefinition() {
    CHostModule& module = m_host.Module();
    const long next = (module.Identity().keying + 1) % 3;
    const std::wstring question = L"Change the electronic keying of " + module.Identity().userName +
                                  L" from \"" + KeyingChoiceText(module.Identity().keying) + L"\" to \"" +
                                  KeyingChoiceText(next) + L"\"?";
    if (::MessageBoxW(m_window, question.c_str(), kHostMessageCaption, MB_OKCANCEL | MB_ICONQUESTION) !=
        IDOK) {
        return E_ABORT;
    }
    module.ChangeDefinition();
    // The pages hear of the change once the page that asked has its answer.
    ::PostMessageW(m_window, kMsgDefinitionChanged, 0, 0);
    return S_OK;
}

// Runs from the posted message. A page with the event face first hears the event and then gets
// PostModDefChange, which goes to pages without that face too; the module's sinks follow after the
// last page.
void CPropertyFrame::AfterModuleDefinitionChange() {
    for (const auto& page : m_pages) {
        if (IPVEventHandler2* events = page->Events()) {
            if (const HRESULT hr = events->ModuleDefinitionChanged(); FAILED(hr)) {
                ShowPageFailure(*page, L"IPVEventHandler2::ModuleDefinitionChanged", hr);
            }
        }
        if (const HRESULT hr = page->PostModDefChange(); FAILED(hr)) {
            ShowPageFailure(*page, L"IPVChild::PostModDefChange", hr);
        }
    }
    (void)m_host.Module().FireEvent(kDispModuleDefinitionChanged);
    SetStatus(L"Module definition changed.");
}

void CPropertyFrame::Report(const wchar_t* text) {
    std::fwprintf(stderr, L"host: %ls\n", text);
    SetStatus(text);
}

void CPropertyFrame::ShowFailure(const std::wstring& text) {
    // Counted in both modes, before a message box can hold things up.
    ++m_failures;
    QEV_LOG_ERROR(text.c_str());
    // A message box would stop an unattended run until someone clicked, so that run gets the text
    // on stderr and in the status line.
    if (m_host.State()->IsInteractive()) {
        ::MessageBoxW(m_window, text.c_str(), kHostMessageCaption, MB_OK | MB_ICONERROR);
    } else {
        Report(text.c_str());
    }
}

// Uses the catalog name rather than the page's title, because the page may have failed before it
// could give one. A code with a prompt text gets that text as a second paragraph.
void CPropertyFrame::ShowPageFailure(const CPageSite& page, const wchar_t* step, HRESULT hr) {
    std::wstring text = L"The page \"" + std::wstring(page.Entry().name) + L"\" failed in " + step +
                        L" with " + HexCode(hr) + L".";
    CPromptText prompt{};
    if (FindPromptText(hr, m_host.State()->Lcid(), &prompt)) {
        text += L"\n\n" + std::wstring(prompt.text);
    }
    ShowFailure(text);
}

void CPropertyFrame::SetStatus(const std::wstring& text) {
    // Failures can be reported before CreateControls has made the status bar.
    if (m_status) {
        ::SendMessageW(m_status, SB_SETTEXTW, kStatusMessage, reinterpret_cast<LPARAM>(text.c_str()));
    }
}

void CPropertyFrame::ShowStarterState() {
    if (m_status && m_bench) {
        const std::wstring text = m_bench->StateText();
        ::SendMessageW(m_status, SB_SETTEXTW, kStatusStarter, reinterpret_cast<LPARAM>(text.c_str()));
    }
}

void CPropertyFrame::OnBenchTimer() {
    const DWORD now = ::GetTickCount();
    // Passes the time that really went by, since timer messages can come late or be merged. The
    // unsigned difference survives the wrap of the tick count: from 0xFFFFFFF0 to 0x0000000A it is
    // 26.
    m_bench->Advance(now - m_benchTick);
    m_benchTick = now;
    ShowStarterState(); // a trip by the overload model shows without anyone clicking
}

// Handles what is waiting in the queue and then paints at once, so that the windows show their
// final state when this returns.
void CPropertyFrame::Settle() {
    // Registered messages (the tour's own among them) and timers wait for the main loop.
    constexpr UINT kRanges[][2] = {{0, WM_TIMER - 1}, {WM_TIMER + 1, 0xBFFF}};
    // Handling one range can post into the other, so rounds repeat until one finds nothing, with
    // 100 as the limit.
    for (int round = 0; round < 100; ++round) {
        bool any = false;
        MSG message;
        for (const auto& range : kRanges) {
            while (::PeekMessageW(&message, nullptr, range[0], range[1], PM_REMOVE)) {
                any = true;
                // Posted again for the main loop, which would otherwise miss the end and keep
                // waiting.
                if (message.message == WM_QUIT) {
                    ::PostQuitMessage(static_cast<int>(message.wParam));
                    return;
                }
                if (!PreTranslate(&message)) {
                    ::TranslateMessage(&message);
                    ::DispatchMessageW(&message);
                }
            }
        }
        if (!any) {
            break;
        }
    }
    ::RedrawWindow(m_window, nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    // Open dialogs are not children of the frame, so the redraw above does not reach them.
    for (HWND dialog : m_host.DialogManager().OpenDialogs()) {
        ::RedrawWindow(dialog, nullptr, nullptr,
                       RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
    ::GdiFlush();
}

// Offers a message to the bench fields, the active page, the open dialogs and the frame, in that
// order. True means it was used up and must not be dispatched again; Run and Settle both rely on
// this.
bool CPropertyFrame::PreTranslate(MSG* message) {
    // Enter in the bench's value fields sets the value; the dialog manager would press OK instead.
    if (message->message == WM_KEYDOWN && message->wParam == VK_RETURN && m_window) {
        const HWND focus = ::GetFocus();
        // Without the test for null, a missing focus would equal the null that GetDlgItem returns
        // for a missing control.
        if (focus && (focus == ::GetDlgItem(m_window, kIdBenchParameter) ||
                      focus == ::GetDlgItem(m_window, kIdBenchValue))) {
            (void)m_bench->OnCommand(kIdBenchSet);
            return true;
        }
    }
    // The page comes before the dialog manager, which would otherwise take Tab, Enter and
    // mnemonics from it. A page without the message face answers S_FALSE, and the search goes on.
    if (IsKeyboardMessage(message->message) && m_active < m_pages.size() &&
        m_pages[m_active]->PreTranslate(message) == S_OK) {
        return true;
    }
    for (HWND dialog : m_host.DialogManager().OpenDialogs()) {
        if (::IsDialogMessageW(dialog, message)) {
            return true;
        }
    }
    // Gives a plain window the keyboard handling of a dialog: Tab, mnemonics, Enter as OK and Esc
    // as Cancel.
    return m_window && ::IsWindow(m_window) && ::IsDialogMessageW(m_window, message);
}

int CPropertyFrame::Run() {
    MSG message;
    // Ends on WM_QUIT, which gives 0, and on an error, which gives -1.
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!PreTranslate(&message)) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
    }
    return m_exitCode;
}

LRESULT CALLBACK CPropertyFrame::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* frame = reinterpret_cast<CPropertyFrame*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    // Messages sent while CreateWindowExW is still running arrive before m_window is set, and some
    // before the user data is; they get the default handling.
    if (!frame || !frame->m_window) {
        return ::DefWindowProcW(window, message, wParam, lParam);
    }
    // A C++ exception must not pass through the system code that called this procedure, so it ends
    // here in the log.
    try {
        return frame->OnMessage(message, wParam, lParam);
    } catch (...) {
        QEV_LOG_ERROR(L"The frame failed to handle a message.");
        return 0;
    }
}

LRESULT CPropertyFrame::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // The tour's message number is obtained at run time, so it cannot be a case label below.
    if (m_tour && message == CTour::Message()) {
        m_tour->OnMessage(wParam);
        return 0;
    }
    switch (message) {
    case WM_COMMAND:
        if (LOWORD(wParam) == kIdModeCombo && HIWORD(wParam) == CBN_SELCHANGE) {
            SetTarvelMode(static_cast<long>(::SendMessageW(m_modeCombo, CB_GETCURSEL, 0, 0)));
        } else if (lParam == 0 || HIWORD(wParam) == BN_CLICKED) {
            // Menu commands have no control handle in lParam, and buttons send BN_CLICKED. Other
            // notifications, such as focus changes in an edit field, are dropped.
            OnCommand(LOWORD(wParam));
        }
        return 0;
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header->idFrom == kIdPageTree && header->code == TVN_SELCHANGINGW) {
            // TRUE tells the tree to keep the old selection, so the refusal is turned around here.
            return OnSelectionChanging() ? FALSE : TRUE;
        }
        if (header->idFrom == kIdPageTree && header->code == TVN_SELCHANGEDW) {
            OnSelectionChanged(
                static_cast<size_t>(reinterpret_cast<const NMTREEVIEWW*>(lParam)->itemNew.lParam));
        }
        return 0;
    }
    case kMsgDefinitionChanged:
        AfterModuleDefinitionChange();
        return 0;
    // With a nonzero lParam, wParam is the control itself; otherwise it is a direction, and
    // nonzero means the previous tab stop.
    case WM_NEXTDLGCTL: {
        // The dialog manager asks the frame to move the focus, as a dialog would: for a label's
        // mnemonic it names the label, then asks for the control after it.
        const HWND next = lParam != 0
                              ? reinterpret_cast<HWND>(wParam)
                              : ::GetNextDlgTabItem(m_window, ::GetFocus(), wParam != 0 ? TRUE : FALSE);
        if (next) {
            ::SetFocus(next);
        }
        return 0;
    }
    case WM_TIMER:
        if (wParam == kBenchTimer) {
            OnBenchTimer();
            return 0;
        }
        return ::DefWindowProcW(m_window, message, wParam, lParam);
    case WM_CLOSE:
        Close(0);
        return 0;
    case WM_DESTROY:
        ::PostQuitMessage(m_exitCode);
        return 0;
    case WM_NCDESTROY:
        // The last message of the window. From here on the destructor and PreTranslate see that it
        // is gone.
        m_window = nullptr;
        return 0;
    default:
        return ::DefWindowProcW(m_window, message, wParam, lParam);
    }
}
