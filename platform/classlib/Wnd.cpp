#include "platform/classlib/Wnd.h"

#include "platform/classlib/Dc.h"
#include "platform/classlib/detail/Lock.h"
#include "platform/classlib/detail/TempMap.h"
#include "platform/classlib/GdiObject.h"
#include "platform/classlib/HResultGuard.h"
#include "platform/classlib/ModuleState.h"

#include <deque>
#include <iterator>
#include <string>
#include <utility>

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {

// Two window properties per module: the attached object and the procedure ours replaced. The names
// carry the module's address, so the host's copy of the library and the DLL's can share a window.
struct CPropertyAtoms {
    ATOM object = 0;
    ATOM super = 0;
};

ATOM AddAtom(const wchar_t* purpose) {
    wchar_t name[64] = {};
    ::_snwprintf(name, std::size(name) - 1, L"ClassLib.%ls.%p", purpose, static_cast<void*>(&__ImageBase));
    return ::GlobalAddAtomW(name);
}

const CPropertyAtoms& PropertyAtoms() {
    static const CPropertyAtoms atoms{AddAtom(L"Wnd"), AddAtom(L"Super")};
    return atoms;
}

LPCWSTR ObjectProperty() {
    return MAKEINTATOM(PropertyAtoms().object);
}

LPCWSTR SuperProperty() {
    return MAKEINTATOM(PropertyAtoms().super);
}

struct CWindowClasses {
    classlib::detail::CSrwLock lock;
    // A deque keeps each name where it is, so the pointers handed out stay valid.
    std::deque<std::wstring> names;
};

CWindowClasses& WindowClasses() {
    static CWindowClasses classes;
    return classes;
}

constexpr classlib::detail::TempKind kTempWindow = &kTempWindow;

void ReleaseTempWindow(CObject* wrapper) noexcept {
    CWnd* wnd = static_cast<CWnd*>(wrapper);
    wnd->m_hWnd = nullptr;
    delete wnd;
}

// Attaches a wrapper to a handle that it must not destroy, for the length of one handler call.
class CBorrowedDC {
public:
    explicit CBorrowedDC(WPARAM hdc) noexcept { m_dc.m_hDC = reinterpret_cast<HDC>(hdc); }
    ~CBorrowedDC() { m_dc.m_hDC = nullptr; }
    CDC* Get() noexcept { return &m_dc; }

private:
    CDC m_dc;
};

bool IsCtlColor(UINT message) {
    return message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC;
}

} // namespace

LRESULT AfxCallWndProc(CWnd* wnd, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CThreadState* thread = AfxGetThreadState();
    const MSG previousMessage = thread->m_lastSentMsg;
    CModuleState* previousState = thread->m_pModuleState;
    thread->m_lastSentMsg = MSG{hWnd, message, wParam, lParam, 0, {}};
    thread->m_pModuleState = AfxGetStaticModuleState();
    ++thread->m_nDispatchDepth;

    const LRESULT result = GuardWndProc([&] { return wnd->WindowProc(message, wParam, lParam); });
    if (message == WM_NCDESTROY) {
        (void)GuardWndProc([&] {
            wnd->FinishNcDestroy();
            return LRESULT{0};
        });
    }

    --thread->m_nDispatchDepth;
    classlib::detail::ReleaseTransientTemps();
    thread->m_pModuleState = previousState;
    thread->m_lastSentMsg = previousMessage;
    return result;
}

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (CWnd* wnd = CWnd::FromHandlePermanent(hWnd)) {
        return AfxCallWndProc(wnd, hWnd, message, wParam, lParam);
    }
    // Detached while our procedure could not be taken out of the chain: pass everything on.
    if (const auto super = reinterpret_cast<WNDPROC>(::GetPropW(hWnd, SuperProperty()))) {
        return ::CallWindowProcW(super, hWnd, message, wParam, lParam);
    }
    return ::DefWindowProcW(hWnd, message, wParam, lParam);
}

LRESULT CALLBACK AfxCbtFilterHook(int code, WPARAM wParam, LPARAM lParam) {
    CThreadState* thread = AfxGetThreadState();
    if (code == HCBT_CREATEWND && thread->m_pWndInit) {
        // The first window created after CreateEx set the object is its own; controls of a dialog
        // template come later and are left alone.
        CWnd* wnd = std::exchange(thread->m_pWndInit, nullptr);
        const HWND hWnd = reinterpret_cast<HWND>(wParam);
        (void)GuardWndProc([&] {
            if (wnd->MapPermanent(hWnd)) {
                wnd->InstallProcedure();
            }
            return LRESULT{0};
        });
    }
    return ::CallNextHookEx(thread->m_hHookCbtFilter, code, wParam, lParam);
}

CWnd::CWnd() noexcept = default;

CWnd::~CWnd() {
    if (!m_hWnd || FromHandlePermanent(m_hWnd) != this) {
        return;
    }
    if (m_bCreatedHere) {
        (void)::DestroyWindow(m_hWnd);
    }
    if (m_hWnd && m_pfnSuper && !UnsubclassWindow()) {
        // Our procedure stays in the chain and forwards through the saved original.
        UnmapPermanent();
    }
    if (m_hWnd) {
        (void)Detach();
    }
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd) noexcept {
    return hWnd ? static_cast<CWnd*>(::GetPropW(hWnd, ObjectProperty())) : nullptr;
}

CWnd* CWnd::FromHandle(HWND hWnd) {
    if (CWnd* permanent = FromHandlePermanent(hWnd)) {
        return permanent;
    }
    return classlib::detail::TempFromHandle<CWnd>(
        kTempWindow, hWnd,
        [](HWND handle) {
            CWnd* wnd = new CWnd();
            wnd->m_hWnd = handle;
            return wnd;
        },
        &ReleaseTempWindow);
}

void CWnd::DeleteTempMap() noexcept {
    classlib::detail::DeleteAllTemps();
}

BOOL CWnd::MapPermanent(HWND hWnd) {
    if (!hWnd || m_hWnd) {
        QEV_LOG_ERROR(L"window object already attached, or no window");
        return FALSE;
    }
    if (FromHandlePermanent(hWnd)) {
        QEV_LOG_ERROR(L"window already has an object of this module");
        return FALSE;
    }
    if (!::SetPropW(hWnd, ObjectProperty(), this)) {
        return FALSE;
    }
    m_hWnd = hWnd;
    return TRUE;
}

void CWnd::UnmapPermanent() noexcept {
    if (m_hWnd && FromHandlePermanent(m_hWnd) == this) {
        ::RemovePropW(m_hWnd, ObjectProperty());
    }
    m_hWnd = nullptr;
}

void CWnd::InstallProcedure() {
    PreSubclassWindow();
    const auto previous = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
    m_pfnSuper = previous ? previous : &::DefWindowProcW;
    ::SetPropW(m_hWnd, SuperProperty(), reinterpret_cast<HANDLE>(m_pfnSuper));
}

bool CWnd::RestoreProcedure() noexcept {
    if (!m_pfnSuper) {
        return true;
    }
    const auto current = reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(m_hWnd, GWLP_WNDPROC));
    if (current != &AfxWndProc) {
        return false;
    }
    ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    ::RemovePropW(m_hWnd, SuperProperty());
    m_pfnSuper = nullptr;
    return true;
}

BOOL CWnd::Attach(HWND hWnd) {
    return MapPermanent(hWnd);
}

HWND CWnd::Detach() noexcept {
    const HWND hWnd = m_hWnd;
    UnmapPermanent();
    return hWnd;
}

BOOL CWnd::SubclassWindow(HWND hWnd) {
    if (!MapPermanent(hWnd)) {
        return FALSE;
    }
    InstallProcedure();
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    const HWND item = parent ? ::GetDlgItem(parent->m_hWnd, static_cast<int>(id)) : nullptr;
    return item ? SubclassWindow(item) : FALSE;
}

HWND CWnd::UnsubclassWindow() noexcept {
    if (!m_hWnd || !m_pfnSuper) {
        return nullptr;
    }
    if (!RestoreProcedure()) {
        QEV_LOG_ERROR(L"another procedure was installed on top of ours; the window stays subclassed");
        return nullptr;
    }
    return Detach();
}

void CWnd::FinishNcDestroy() {
    const HWND hWnd = m_hWnd;
    const MSG* message = AfxGetCurrentMessage();
    WNDPROC super = m_pfnSuper;
    if (!RestoreProcedure()) {
        ::RemovePropW(hWnd, SuperProperty());
    }
    UnmapPermanent();
    m_pfnSuper = nullptr;
    m_bCreatedHere = false;
    if (super) {
        ::CallWindowProcW(super, hWnd, WM_NCDESTROY, message->wParam, message->lParam);
    }
    PostNcDestroy();
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU idOrMenu, LPVOID param) {
    if (m_hWnd) {
        QEV_LOG_ERROR(L"window object is already attached");
        return FALSE;
    }
    if (!className) {
        className = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW),
                                        reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
        if (!className) {
            return FALSE;
        }
    }
    CThreadState* thread = AfxGetThreadState();
    const HHOOK hook = ::SetWindowsHookExW(WH_CBT, &AfxCbtFilterHook, nullptr, ::GetCurrentThreadId());
    if (!hook) {
        return FALSE;
    }
    CWnd* const outerInit = std::exchange(thread->m_pWndInit, this);
    const HHOOK outerHook = std::exchange(thread->m_hHookCbtFilter, hook);
    const HWND hWnd = ::CreateWindowExW(exStyle, className, windowName, style, x, y, width, height, parent,
                                        idOrMenu, AfxGetInstanceHandle(), param);
    ::UnhookWindowsHookEx(hook);
    const bool hooked = thread->m_pWndInit == nullptr;
    thread->m_pWndInit = outerInit;
    thread->m_hHookCbtFilter = outerHook;
    // A window that failed in WM_CREATE went through WM_NCDESTROY, and this object may be gone.
    if (!hWnd) {
        return FALSE;
    }
    if (!hooked && !SubclassWindow(hWnd)) {
        return FALSE;
    }
    m_bCreatedHere = true;
    return TRUE;
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, const RECT& rect,
                    CWnd* parent, UINT id, LPVOID param) {
    return CreateEx(exStyle, className, windowName, style, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, parent ? parent->m_hWnd : nullptr,
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), param);
}

BOOL CWnd::Create(LPCWSTR className, LPCWSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                  UINT id) {
    return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id);
}

BOOL CWnd::DestroyWindow() {
    if (!m_hWnd) {
        return FALSE;
    }
    const HWND hWnd = m_hWnd;
    const bool subclassed = m_pfnSuper != nullptr;
    const BOOL destroyed = ::DestroyWindow(hWnd);
    // Only a subclassed window saw WM_NCDESTROY here (and may have deleted this object).
    if (destroyed && !subclassed && m_hWnd == hWnd) {
        UnmapPermanent();
    }
    return destroyed;
}

void CWnd::PreSubclassWindow() {}

void CWnd::PostNcDestroy() {}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result)) {
        result = DefWindowProc(message, wParam, lParam);
    }
    return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_pfnSuper) {
        return ::CallWindowProcW(m_pfnSuper, m_hWnd, message, wParam, lParam);
    }
    return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default() {
    const MSG* message = AfxGetCurrentMessage();
    if (!m_hWnd || message->hwnd != m_hWnd) {
        QEV_LOG_ERROR(L"Default() outside a message of this window");
        return 0;
    }
    return DefWindowProc(message->message, message->wParam, message->lParam);
}

BOOL CWnd::PreTranslateMessage(MSG*) {
    return FALSE;
}

BOOL WalkPreTranslateTree(HWND stopAt, MSG* msg) {
    for (HWND hWnd = msg->hwnd; hWnd; hWnd = ::GetParent(hWnd)) {
        if (CWnd* wnd = CWnd::FromHandlePermanent(hWnd); wnd && wnd->PreTranslateMessage(msg)) {
            return TRUE;
        }
        if (hWnd == stopAt) {
            break;
        }
    }
    return FALSE;
}

CWnd* CWnd::ReflectionTarget(UINT message, LPARAM lParam) {
    HWND control = nullptr;
    switch (message) {
    case WM_COMMAND:
    case WM_HSCROLL:
    case WM_VSCROLL:
        control = reinterpret_cast<HWND>(lParam);
        break;
    case WM_NOTIFY:
        control = reinterpret_cast<const NMHDR*>(lParam)->hwndFrom;
        break;
    case WM_DRAWITEM: {
        const auto* draw = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        control = draw->CtlType == ODT_MENU ? nullptr : draw->hwndItem;
        break;
    }
    case WM_COMPAREITEM:
        control = reinterpret_cast<const COMPAREITEMSTRUCT*>(lParam)->hwndItem;
        break;
    case WM_DELETEITEM:
        control = reinterpret_cast<const DELETEITEMSTRUCT*>(lParam)->hwndItem;
        break;
    default:
        if (IsCtlColor(message)) {
            control = reinterpret_cast<HWND>(lParam);
        }
        break;
    }
    return FromHandlePermanent(control);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    return ReflectChildNotify(message, wParam, lParam, result);
}

BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    LRESULT ignored = 0;
    if (!result) {
        result = &ignored;
    }
    switch (message) {
    case WM_COMMAND:
        return OnReflectCommand(HIWORD(wParam));
    case WM_NOTIFY:
        return OnReflectNotify(reinterpret_cast<NMHDR*>(lParam), result);
    case WM_DRAWITEM:
        if (OnReflectDrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam))) {
            *result = TRUE;
            return TRUE;
        }
        return FALSE;
    case WM_MEASUREITEM:
        if (OnReflectMeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam))) {
            *result = TRUE;
            return TRUE;
        }
        return FALSE;
    case WM_COMPAREITEM:
        return OnReflectCompareItem(reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam), result);
    case WM_DELETEITEM:
        if (OnReflectDeleteItem(reinterpret_cast<LPDELETEITEMSTRUCT>(lParam))) {
            *result = TRUE;
            return TRUE;
        }
        return FALSE;
    case WM_HSCROLL:
        return OnReflectHScroll(LOWORD(wParam), HIWORD(wParam));
    case WM_VSCROLL:
        return OnReflectVScroll(LOWORD(wParam), HIWORD(wParam));
    default:
        break;
    }
    if (IsCtlColor(message)) {
        CBorrowedDC dc(wParam);
        if (const HBRUSH brush = OnReflectCtlColor(dc.Get(), message - WM_CTLCOLORMSGBOX)) {
            *result = reinterpret_cast<LRESULT>(brush);
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    *result = 0;
    // While a dialog's data exchange sets texts, the notifications that causes are swallowed whole.
    const bool fromControl = (message == WM_COMMAND && lParam != 0) || message == WM_NOTIFY;
    if (fromControl && AfxGetThreadState()->m_hLockoutNotifyWindow == m_hWnd) {
        return TRUE;
    }
    CWnd* control = ReflectionTarget(message, lParam);
    if (message == WM_MEASUREITEM) {
        const auto* measure = reinterpret_cast<const MEASUREITEMSTRUCT*>(lParam);
        control = measure->CtlType == ODT_MENU
                      ? nullptr
                      : FromHandlePermanent(::GetDlgItem(m_hWnd, static_cast<int>(measure->CtlID)));
    }
    if (control && control != this && control->OnChildNotify(message, wParam, lParam, result)) {
        return TRUE;
    }

    switch (message) {
    case WM_COMMAND:
        return OnCommand(wParam, lParam);
    case WM_NOTIFY:
        return OnNotify(wParam, lParam, result);
    case WM_CREATE:
        *result = OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam));
        return TRUE;
    case WM_DESTROY:
        OnDestroy();
        return TRUE;
    case WM_NCDESTROY:
        OnNcDestroy();
        return TRUE;
    case WM_CLOSE:
        OnClose();
        return TRUE;
    case WM_TIMER:
        OnTimer(wParam);
        return TRUE;
    case WM_PAINT:
        OnPaint();
        return TRUE;
    case WM_ERASEBKGND: {
        CBorrowedDC dc(wParam);
        *result = OnEraseBkgnd(dc.Get());
        return TRUE;
    }
    case WM_SIZE:
        OnSize(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
        return TRUE;
    case WM_MOVE:
        OnMove(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        return TRUE;
    case WM_WINDOWPOSCHANGING:
        OnWindowPosChanging(reinterpret_cast<WINDOWPOS*>(lParam));
        return TRUE;
    case WM_WINDOWPOSCHANGED:
        OnWindowPosChanged(reinterpret_cast<WINDOWPOS*>(lParam));
        return TRUE;
    case WM_SETFOCUS:
        OnSetFocus(FromHandle(reinterpret_cast<HWND>(wParam)));
        return TRUE;
    case WM_KILLFOCUS:
        OnKillFocus(FromHandle(reinterpret_cast<HWND>(wParam)));
        return TRUE;
    case WM_CHAR:
        OnChar(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
        return TRUE;
    case WM_KEYDOWN:
        OnKeyDown(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
        return TRUE;
    case WM_KEYUP:
        OnKeyUp(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
        return TRUE;
    case WM_SYSKEYDOWN:
        OnSysKeyDown(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
        return TRUE;
    case WM_LBUTTONDOWN:
        OnLButtonDown(static_cast<UINT>(wParam), CPoint(lParam));
        return TRUE;
    case WM_LBUTTONUP:
        OnLButtonUp(static_cast<UINT>(wParam), CPoint(lParam));
        return TRUE;
    case WM_LBUTTONDBLCLK:
        OnLButtonDblClk(static_cast<UINT>(wParam), CPoint(lParam));
        return TRUE;
    case WM_RBUTTONDOWN:
        OnRButtonDown(static_cast<UINT>(wParam), CPoint(lParam));
        return TRUE;
    case WM_RBUTTONUP:
        OnRButtonUp(static_cast<UINT>(wParam), CPoint(lParam));
        return TRUE;
    case WM_MOUSEMOVE:
        OnMouseMove(static_cast<UINT>(wParam), CPoint(lParam));
        return TRUE;
    case WM_MOUSELEAVE:
        OnMouseLeave();
        return TRUE;
    case WM_MOUSEWHEEL:
        *result = OnMouseWheel(GET_KEYSTATE_WPARAM(wParam), GET_WHEEL_DELTA_WPARAM(wParam), CPoint(lParam));
        return TRUE;
    case WM_MOUSEACTIVATE:
        *result = OnMouseActivate(FromHandle(reinterpret_cast<HWND>(wParam)), LOWORD(lParam), HIWORD(lParam));
        return TRUE;
    case WM_SETCURSOR:
        *result = OnSetCursor(FromHandle(reinterpret_cast<HWND>(wParam)), LOWORD(lParam), HIWORD(lParam));
        return TRUE;
    case WM_NCHITTEST:
        *result = OnNcHitTest(CPoint(lParam));
        return TRUE;
    case WM_ENABLE:
        OnEnable(static_cast<BOOL>(wParam));
        return TRUE;
    case WM_SHOWWINDOW:
        OnShowWindow(static_cast<BOOL>(wParam), static_cast<UINT>(lParam));
        return TRUE;
    case WM_CAPTURECHANGED:
        OnCaptureChanged(FromHandle(reinterpret_cast<HWND>(lParam)));
        return TRUE;
    case WM_CANCELMODE:
        OnCancelMode();
        return TRUE;
    case WM_CONTEXTMENU:
        OnContextMenu(FromHandle(reinterpret_cast<HWND>(wParam)), CPoint(lParam));
        return TRUE;
    case WM_GETDLGCODE:
        *result = OnGetDlgCode();
        return TRUE;
    case WM_HELP:
        *result = OnHelpInfo(reinterpret_cast<HELPINFO*>(lParam));
        return TRUE;
    case WM_SYSCOMMAND:
        OnSysCommand(static_cast<UINT>(wParam), lParam);
        return TRUE;
    case WM_SYSCOLORCHANGE:
        OnSysColorChange();
        return TRUE;
    case WM_HSCROLL:
        OnHScroll(LOWORD(wParam), HIWORD(wParam), FromHandle(reinterpret_cast<HWND>(lParam)));
        return TRUE;
    case WM_VSCROLL:
        OnVScroll(LOWORD(wParam), HIWORD(wParam), FromHandle(reinterpret_cast<HWND>(lParam)));
        return TRUE;
    case WM_DRAWITEM:
        OnDrawItem(static_cast<int>(wParam), reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        *result = TRUE;
        return TRUE;
    case WM_MEASUREITEM:
        OnMeasureItem(static_cast<int>(wParam), reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
        *result = TRUE;
        return TRUE;
    case WM_COMPAREITEM:
        *result = OnCompareItem(static_cast<int>(wParam), reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam));
        return TRUE;
    case WM_DELETEITEM:
        OnDeleteItem(static_cast<int>(wParam), reinterpret_cast<LPDELETEITEMSTRUCT>(lParam));
        *result = TRUE;
        return TRUE;
    default:
        break;
    }
    if (IsCtlColor(message)) {
        CBorrowedDC dc(wParam);
        *result = reinterpret_cast<LRESULT>(
            OnCtlColor(dc.Get(), FromHandle(reinterpret_cast<HWND>(lParam)), message - WM_CTLCOLORMSGBOX));
        return TRUE;
    }
    return FALSE;
}

int CWnd::OnCreate(LPCREATESTRUCT) {
    return static_cast<int>(Default());
}
void CWnd::OnDestroy() {
    Default();
}
void CWnd::OnNcDestroy() {}
void CWnd::OnClose() {
    Default();
}
void CWnd::OnTimer(UINT_PTR) {
    Default();
}
void CWnd::OnPaint() {
    Default();
}
BOOL CWnd::OnEraseBkgnd(CDC*) {
    return static_cast<BOOL>(Default());
}
void CWnd::OnSize(UINT, int, int) {
    Default();
}
void CWnd::OnMove(int, int) {
    Default();
}
void CWnd::OnWindowPosChanging(WINDOWPOS*) {
    Default();
}
void CWnd::OnWindowPosChanged(WINDOWPOS*) {
    Default();
}
void CWnd::OnSetFocus(CWnd*) {
    Default();
}
void CWnd::OnKillFocus(CWnd*) {
    Default();
}
void CWnd::OnChar(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnKeyDown(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnKeyUp(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnSysKeyDown(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnLButtonDown(UINT, CPoint) {
    Default();
}
void CWnd::OnLButtonUp(UINT, CPoint) {
    Default();
}
void CWnd::OnLButtonDblClk(UINT, CPoint) {
    Default();
}
void CWnd::OnRButtonDown(UINT, CPoint) {
    Default();
}
void CWnd::OnRButtonUp(UINT, CPoint) {
    Default();
}
void CWnd::OnMouseMove(UINT, CPoint) {
    Default();
}
void CWnd::OnMouseLeave() {
    Default();
}
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) {
    return static_cast<BOOL>(Default());
}
int CWnd::OnMouseActivate(CWnd*, UINT, UINT) {
    return static_cast<int>(Default());
}
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) {
    return static_cast<BOOL>(Default());
}
LRESULT CWnd::OnNcHitTest(CPoint) {
    return Default();
}
void CWnd::OnEnable(BOOL) {
    Default();
}
void CWnd::OnShowWindow(BOOL, UINT) {
    Default();
}
void CWnd::OnCaptureChanged(CWnd*) {
    Default();
}
void CWnd::OnCancelMode() {
    Default();
}
void CWnd::OnContextMenu(CWnd*, CPoint) {
    Default();
}
UINT CWnd::OnGetDlgCode() {
    return static_cast<UINT>(Default());
}
BOOL CWnd::OnHelpInfo(HELPINFO*) {
    return static_cast<BOOL>(Default());
}
void CWnd::OnSysCommand(UINT, LPARAM) {
    Default();
}
void CWnd::OnSysColorChange() {
    Default();
}
BOOL CWnd::OnCommand(WPARAM, LPARAM) {
    return FALSE;
}
BOOL CWnd::OnNotify(WPARAM, LPARAM, LRESULT*) {
    return FALSE;
}
HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT) {
    return reinterpret_cast<HBRUSH>(Default());
}
void CWnd::OnHScroll(UINT, UINT, CWnd*) {
    Default();
}
void CWnd::OnVScroll(UINT, UINT, CWnd*) {
    Default();
}
void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT) {
    Default();
}
void CWnd::OnMeasureItem(int, LPMEASUREITEMSTRUCT) {
    Default();
}
int CWnd::OnCompareItem(int, LPCOMPAREITEMSTRUCT) {
    return static_cast<int>(Default());
}
void CWnd::OnDeleteItem(int, LPDELETEITEMSTRUCT) {
    Default();
}

BOOL CWnd::OnReflectCommand(UINT) {
    return FALSE;
}
BOOL CWnd::OnReflectNotify(NMHDR*, LRESULT*) {
    return FALSE;
}
HBRUSH CWnd::OnReflectCtlColor(CDC*, UINT) {
    return nullptr;
}
BOOL CWnd::OnReflectDrawItem(LPDRAWITEMSTRUCT) {
    return FALSE;
}
BOOL CWnd::OnReflectMeasureItem(LPMEASUREITEMSTRUCT) {
    return FALSE;
}
BOOL CWnd::OnReflectCompareItem(LPCOMPAREITEMSTRUCT, LRESULT*) {
    return FALSE;
}
BOOL CWnd::OnReflectDeleteItem(LPDELETEITEMSTRUCT) {
    return FALSE;
}
BOOL CWnd::OnReflectHScroll(UINT, UINT) {
    return FALSE;
}
BOOL CWnd::OnReflectVScroll(UINT, UINT) {
    return FALSE;
}

void CWnd::GetWindowText(CString& text) const {
    const int length = ::GetWindowTextLengthW(m_hWnd);
    ::GetWindowTextW(m_hWnd, text.GetBufferSetLength(length), length + 1);
    text.ReleaseBuffer(-1);
}

int CWnd::GetDlgItemText(int id, CString& text) const {
    const HWND item = ::GetDlgItem(m_hWnd, id);
    const int length = item ? ::GetWindowTextLengthW(item) : 0;
    ::GetDlgItemTextW(m_hWnd, id, text.GetBufferSetLength(length), length + 1);
    text.ReleaseBuffer(-1);
    return text.GetLength();
}

void CWnd::SetFont(CFont* font, BOOL redraw) {
    ::SendMessageW(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(font ? font->GetSafeHandle() : nullptr),
                   redraw);
}

CFont* CWnd::GetFont() const {
    return CFont::FromHandle(reinterpret_cast<HFONT>(::SendMessageW(m_hWnd, WM_GETFONT, 0, 0)));
}

void CWnd::CenterWindow(CWnd* alternateOwner) {
    const DWORD style = GetStyle();
    const bool child = (style & WS_CHILD) != 0;
    HWND center = alternateOwner ? alternateOwner->m_hWnd
                                 : (child ? ::GetParent(m_hWnd) : ::GetWindow(m_hWnd, GW_OWNER));
    CRect window;
    ::GetWindowRect(m_hWnd, &window);
    CRect area;
    CRect around;
    if (child) {
        const HWND parent = ::GetParent(m_hWnd);
        ::GetClientRect(parent, &area);
        if (center) {
            ::GetClientRect(center, &around);
            ::MapWindowPoints(center, parent, reinterpret_cast<LPPOINT>(&around), 2);
        } else {
            around = area;
        }
    } else {
        MONITORINFO monitor{};
        monitor.cbSize = sizeof(monitor);
        ::GetMonitorInfoW(::MonitorFromWindow(center ? center : m_hWnd, MONITOR_DEFAULTTONEAREST), &monitor);
        area = monitor.rcWork;
        if (center && ::IsWindowVisible(center) && !::IsIconic(center)) {
            ::GetWindowRect(center, &around);
        } else {
            around = area;
        }
    }
    int x = around.CenterPoint().x - window.Width() / 2;
    int y = around.CenterPoint().y - window.Height() / 2;
    if (x + window.Width() > area.right) {
        x = area.right - window.Width();
    }
    if (x < area.left) {
        x = area.left;
    }
    if (y + window.Height() > area.bottom) {
        y = area.bottom - window.Height();
    }
    if (y < area.top) {
        y = area.top;
    }
    ::SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT flags) {
    const DWORD style = GetStyle();
    const DWORD changed = (style & ~remove) | add;
    if (changed == style) {
        return FALSE;
    }
    ::SetWindowLongPtrW(m_hWnd, GWL_STYLE, static_cast<LONG_PTR>(changed));
    if (flags) {
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                       SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | flags);
    }
    return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT flags) {
    const DWORD style = GetExStyle();
    const DWORD changed = (style & ~remove) | add;
    if (changed == style) {
        return FALSE;
    }
    ::SetWindowLongPtrW(m_hWnd, GWL_EXSTYLE, static_cast<LONG_PTR>(changed));
    if (flags) {
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                       SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | flags);
    }
    return TRUE;
}

CDC* CWnd::GetDC() {
    return CDC::FromHandle(::GetDC(m_hWnd));
}

CDC* CWnd::GetWindowDC() {
    return CDC::FromHandle(::GetWindowDC(m_hWnd));
}

int CWnd::ReleaseDC(CDC* dc) {
    return dc ? ::ReleaseDC(m_hWnd, dc->m_hDC) : 0;
}

LPCWSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor, HBRUSH background, HICON icon) {
    const HINSTANCE instance = AfxGetInstanceHandle();
    wchar_t name[96] = {};
    ::_snwprintf(name, std::size(name) - 1, L"ClassLib:%p:%x:%p:%p:%p", static_cast<void*>(instance),
                 classStyle, static_cast<void*>(cursor), static_cast<void*>(background),
                 static_cast<void*>(icon));
    CWindowClasses& classes = WindowClasses();
    const classlib::detail::CSrwExclusive hold(classes.lock);
    for (const std::wstring& known : classes.names) {
        if (known == name) {
            return known.c_str();
        }
    }
    WNDCLASSW windowClass{};
    windowClass.style = classStyle;
    // Our procedure comes in by subclassing when CreateEx makes the window.
    windowClass.lpfnWndProc = &::DefWindowProcW;
    windowClass.hInstance = instance;
    windowClass.hIcon = icon;
    windowClass.hCursor = cursor;
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = name;
    if (!::RegisterClassW(&windowClass) && ::GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
        QEV_LOG_ERROR(L"RegisterClassW failed");
        return nullptr;
    }
    return classes.names.emplace_back(name).c_str();
}

void AfxUnregisterWndClasses() noexcept {
    CWindowClasses& classes = WindowClasses();
    const classlib::detail::CSrwExclusive hold(classes.lock);
    const HINSTANCE instance = AfxGetInstanceHandle();
    for (const std::wstring& name : classes.names) {
        if (!::UnregisterClassW(name.c_str(), instance)) {
            QEV_LOG_ERROR(L"a window class of this module still has windows");
        }
    }
    classes.names.clear();
}
