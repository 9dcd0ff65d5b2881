// Lets any number of objects hook one window's procedure, newest first, without being window
// objects of the class library themselves.
#pragma once

#include "platform/classlib/MapPtrToPtr.h"

#include <windows.h>

class CSubclassWnd {
public:
    CSubclassWnd() = default;
    CSubclassWnd(const CSubclassWnd&) = delete;
    CSubclassWnd& operator=(const CSubclassWnd&) = delete;
    virtual ~CSubclassWnd();

    // A window hooks this object in front of the window's chain; null unhooks it.
    BOOL HookWindow(HWND window);
    [[nodiscard]] HWND GetHookedWindow() const { return m_window; }

protected:
    // Calls the procedure that the first hook replaced.
    virtual LRESULT CallOldWndProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Handle what you want and call this for the rest.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

private:
    friend class CSubclassWndMap;
    static LRESULT CALLBACK HookWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void RemoveHook();

    HWND m_window = nullptr;
    WNDPROC m_oldWndProc = nullptr;
    CSubclassWnd* m_next = nullptr;
};

// Maps each hooked window to its newest hook.
class CSubclassWndMap : public CMapPtrToPtr {
public:
    static CSubclassWndMap& GetInstance();
    [[nodiscard]] CSubclassWnd* Lookup(HWND window) const;
    void Add(HWND window, CSubclassWnd* hook);
    void Remove(HWND window);

private:
    CSubclassWndMap();
};
