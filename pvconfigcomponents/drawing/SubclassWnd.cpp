#include "pvconfigcomponents/drawing/SubclassWnd.h"

#include "platform/classlib/ModuleState.h"

namespace {

constexpr UINT kHookMapHashSize = 10;

} // namespace

CSubclassWndMap::CSubclassWndMap() {
    InitHashTable(kHookMapHashSize);
}

CSubclassWndMap& CSubclassWndMap::GetInstance() {
    static CSubclassWndMap map;
    return map;
}

CSubclassWnd* CSubclassWndMap::Lookup(HWND window) const {
    void* hook = nullptr;
    return CMapPtrToPtr::Lookup(window, hook) ? static_cast<CSubclassWnd*>(hook) : nullptr;
}

void CSubclassWndMap::Add(HWND window, CSubclassWnd* hook) {
    SetAt(window, hook);
}

void CSubclassWndMap::Remove(HWND window) {
    RemoveKey(window);
}

CSubclassWnd::~CSubclassWnd() {
    if (m_window) {
        HookWindow(nullptr);
    }
}

BOOL CSubclassWnd::HookWindow(HWND window) {
    if (!window) {
        if (m_window) {
            RemoveHook();
        }
        return TRUE;
    }
    CSubclassWndMap& map = CSubclassWndMap::GetInstance();
    CSubclassWnd* newest = map.Lookup(window);
    m_next = newest;
    map.Add(window, this);
    if (newest) {
        m_oldWndProc = newest->m_oldWndProc;
    } else {
        m_oldWndProc = reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(
            window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CSubclassWnd::HookWndProc)));
    }
    m_window = window;
    return TRUE;
}

void CSubclassWnd::RemoveHook() {
    CSubclassWndMap& map = CSubclassWndMap::GetInstance();
    CSubclassWnd* newest = map.Lookup(m_window);
    if (newest == this) {
        if (m_next) {
            map.Add(m_window, m_next);
        } else {
            map.Remove(m_window);
            ::SetWindowLongPtrW(m_window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_oldWndProc));
        }
    } else {
        for (CSubclassWnd* hook = newest; hook; hook = hook->m_next) {
            if (hook->m_next == this) {
                hook->m_next = m_next;
                break;
            }
        }
    }
    m_next = nullptr;
    m_oldWndProc = nullptr;
    m_window = nullptr;
}

LRESULT CSubclassWnd::CallOldWndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return m_oldWndProc ? ::CallWindowProcW(m_oldWndProc, m_window, message, wParam, lParam)
                        : ::DefWindowProcW(m_window, message, wParam, lParam);
}

LRESULT CSubclassWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return m_next ? m_next->WindowProc(message, wParam, lParam) : CallOldWndProc(message, wParam, lParam);
}

LRESULT CALLBACK CSubclassWnd::HookWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    CModuleStateScope state;
    // Queries of the current message see this one while the hooks run; the scope restores it.
    AfxGetThreadState()->m_lastSentMsg = MSG{window, message, wParam, lParam, 0, {0, 0}};
    CSubclassWndMap& map = CSubclassWndMap::GetInstance();
    CSubclassWnd* newest = map.Lookup(window);
    if (!newest) {
        return ::DefWindowProcW(window, message, wParam, lParam);
    }
    if (message != WM_NCDESTROY) {
        return newest->WindowProc(message, wParam, lParam);
    }
    // The window is going: every hook lets go before its own procedure sees the last message.
    const WNDPROC original = newest->m_oldWndProc;
    while (CSubclassWnd* hook = map.Lookup(window)) {
        hook->HookWindow(nullptr);
    }
    return ::CallWindowProcW(original, window, message, wParam, lParam);
}
