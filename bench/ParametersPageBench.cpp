#include "bench/ParametersPageBench.h"

#include "bench/BenchSupport.h"
#include "bench/HeapInUse.h"
#include "host/frame/PageCatalog.h"
#include "host/simulator/ParameterValues.h"
#include "resources/resource.h"

#include <commctrl.h>

#include <algorithm>
#include <cwchar>

namespace {

constexpr wchar_t kFrameClass[] = L"VqBenchFrame";
constexpr wchar_t kAreaClass[] = L"VqBenchPageArea";
// The frame's call log keeps this many calls: enough to follow a failure, and no heap that grows
// with the parameter list while the page's heap is measured.
constexpr std::size_t kCallLogLimit = 1024;

void RegisterClasses() {
    static const bool registered = [] {
        for (const wchar_t* name : {kFrameClass, kAreaClass}) {
            WNDCLASSW windowClass{};
            windowClass.lpfnWndProc = ::DefWindowProcW;
            windowClass.hInstance = ::GetModuleHandleW(nullptr);
            windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
            windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
            windowClass.lpszClassName = name;
            ::RegisterClassW(&windowClass);
        }
        return true;
    }();
    (void)registered;
}

const CPageEntry& ParametersEntry() {
    const auto pages = PagesOf(Family::T65);
    return *std::find_if(pages.begin(), pages.end(), [](const CPageEntry& entry) {
        return std::wcscmp(entry.fileName, L"parameters") == 0;
    });
}

std::wstring Number(long raw, const ParameterDefinition& parameter) {
    wchar_t text[64] = {};
    if (parameter.IsScaled()) {
        std::swprintf(text, 64, L"%.*f", parameter.precision, parameter.ToEngineering(raw));
    } else if (parameter.radix == Radix::Hex) {
        std::swprintf(text, 64, L"0x%04lX", raw);
    } else {
        std::swprintf(text, 64, L"%ld", raw);
    }
    return text;
}

// The value as the page's cell shows it: a choice's text, a bit field's bits, or the number.
std::wstring ValueText(const ParameterDefinition& parameter, long raw) {
    if (parameter.IsBitField()) {
        std::wstring bits;
        for (int bit = 15; bit >= 0; --bit) {
            bits += (raw >> bit) & 1 ? L'1' : L'0';
        }
        return bits;
    }
    if (const EnumEntry* choice = parameter.HasChoices() ? parameter.FindChoice(raw) : nullptr) {
        return choice->text;
    }
    return Number(raw, parameter);
}

} // namespace

CParametersPageBench::CParametersPageBench(const CProfileLibrary& library, std::size_t parameters)
    : m_library(library), m_family(T65Family(), parameters),
      m_host(Family::T65, m_family.Family()), m_headers{L"",    L"ID",  L"Name",       L"Value",
                                                        L"Min", L"Max", L"Description"} {
    m_host.SetInteractive(false);
    m_host.Log().SetLimit(kCallLogLimit);
    CollectRowTexts();
    CreateFrame();
}

CParametersPageBench::~CParametersPageBench() {
    ClosePage();
    if (m_frame) {
        ::DestroyWindow(m_frame);
    }
}

void CParametersPageBench::CollectRowTexts() {
    CSimulatedStarter& starter = m_host.Starter();
    for (const ParameterDefinition& parameter : starter.Family().parameters) {
        const bool choices = !parameter.enumeration.empty();
        m_rows.push_back({L"", std::to_wstring(parameter.number), parameter.name,
                          ValueText(parameter, starter.ProjectRaw(parameter.number)),
                          choices ? L" " : Number(parameter.minRaw, parameter),
                          choices ? L" " : Number(parameter.maxRaw, parameter), parameter.description});
    }
}

void CParametersPageBench::CreateFrame() {
    RegisterClasses();
    m_frame = ::CreateWindowExW(0, kFrameClass, L"Module Properties",
                                WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, 1000, 620, nullptr,
                                nullptr, ::GetModuleHandleW(nullptr), nullptr);
    m_pageArea =
        ::CreateWindowExW(WS_EX_CONTROLPARENT, kAreaClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 205,
                          0, 780, 580, m_frame, nullptr, nullptr, nullptr);
    ::SetForegroundWindow(m_frame);
    PaintNow(m_frame);
}

HWND CParametersPageBench::PageItem(int id) const {
    return m_pageWindow ? ::GetDlgItem(m_pageWindow, id) : nullptr;
}

void CParametersPageBench::BringToFront() {
    ::SetWindowPos(m_frame, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    PaintNow(m_frame);
}

void CParametersPageBench::SetOnline(bool online) {
    (void)m_host.ChangeTarvelMode(online ? kTarvelModeOnline : kTarvelModeOffline);
    if (m_page && m_page->Events()) {
        (void)m_page->Events()->TarvelStateChanged(kTarvelFlagModeChanged);
    }
    PaintNow(m_frame);
}

bool CParametersPageBench::OpenPage(CCreation& creation, std::wstring* failure) {
    ClosePage();
    const CPageEntry& entry = ParametersEntry();
    const long long heapBefore = static_cast<long long>(HeapBytesInUse());
    const CStopwatch clock;
    TComPtr<IClassFactory> factory;
    if (FAILED(m_library.GetClassFactory(entry.clsid, &factory))) {
        *failure = L"DllGetClassObject";
        return false;
    }
    m_page = std::make_unique<CPageSite>(entry, factory);
    const wchar_t* step = L"";
    HRESULT hr = m_page->Create(m_host, m_pageArea, &step);
    if (SUCCEEDED(hr)) {
        const SIZE size = m_page->Size();
        step = L"IPVPanel::Show";
        hr = m_page->Show(true, RECT{0, 0, size.cx, size.cy});
    }
    if (SUCCEEDED(hr)) {
        step = L"IPVChild::OnActivate";
        hr = m_page->Activate();
    }
    if (FAILED(hr)) {
        *failure = step;
        m_page.reset();
        return false;
    }
    PaintNow(m_frame);
    creation.milliseconds = clock.Milliseconds();
    creation.heapBytes = static_cast<long long>(HeapBytesInUse()) - heapBefore;

    m_pageWindow = ::GetWindow(m_pageArea, GW_CHILD);
    if (const HWND grid = PageItem(IDC_PARAMETERS_GRID)) {
        ::GetWindowRect(grid, &m_gridRect);
        ::MapWindowPoints(nullptr, m_pageArea, reinterpret_cast<POINT*>(&m_gridRect), 2);
    }
    m_group = 0;
    return true;
}

void CParametersPageBench::ClosePage() {
    if (!m_page) {
        return;
    }
    (void)m_page->Deactivate();
    m_page.reset();
    m_pageWindow = nullptr;
    PaintNow(m_frame);
}

double CParametersPageBench::TimeListView() const {
    return ::TimeListView(m_pageArea, m_gridRect, m_headers, m_rows);
}

double CParametersPageBench::TimeRefresh() {
    // The device's live values move on, so the rows in view have something new to show.
    m_host.Starter().Advance(1000);
    const CStopwatch clock;
    ::SendMessageW(m_pageWindow, WM_TIMER, IDD_PARAMETERS, 0);
    PaintNow(m_frame);
    return clock.Milliseconds();
}

double CParametersPageBench::TimeScrollPage() {
    const HWND grid = PageItem(IDC_PARAMETERS_GRID);
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    ::GetScrollInfo(grid, SB_VERT, &info);
    if (info.nPos + 2 * static_cast<int>(info.nPage) > info.nMax) {
        ::SendMessageW(grid, WM_VSCROLL, SB_TOP, 0);
        PaintNow(m_frame);
    }
    const CStopwatch clock;
    ::SendMessageW(grid, WM_VSCROLL, SB_PAGEDOWN, 0);
    PaintNow(m_frame);
    return clock.Milliseconds();
}

int CParametersPageBench::GroupCount() const {
    return static_cast<int>(::SendMessageW(PageItem(IDC_PARAMETERS_GROUP), CB_GETCOUNT, 0, 0));
}

double CParametersPageBench::TimeGroupChange() {
    const HWND combo = PageItem(IDC_PARAMETERS_GROUP);
    m_group = (m_group + 1) % std::max(GroupCount(), 1);
    const CStopwatch clock;
    ::SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
    ::SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(m_group), 0);
    ::SendMessageW(m_pageWindow, WM_COMMAND, MAKEWPARAM(IDC_PARAMETERS_GROUP, CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(combo));
    ::SendMessageW(m_pageWindow, WM_COMMAND, MAKEWPARAM(IDC_PARAMETERS_GROUP, CBN_SELENDOK),
                   reinterpret_cast<LPARAM>(combo));
    ::SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0);
    PaintNow(m_frame);
    return clock.Milliseconds();
}
