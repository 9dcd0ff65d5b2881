// A window object: attached to its HWND by subclassing, messages dispatched to typed virtual handlers,
// control notifications reflected to the control first. Override a handler to take the message; the
// base versions pass it on to the window's original procedure through Default().
#pragma once

#include "platform/classlib/CmdTarget.h"
#include "platform/classlib/Geometry.h"
#include "platform/classlib/String.h"

#include <windows.h>

class CDC;
class CFont;

class CWnd : public CCmdTarget {
public:
    CWnd() noexcept;
    // A window still attached is destroyed if this object created it, else handed back to its procedure.
    ~CWnd() override;

    HWND m_hWnd = nullptr;

    operator HWND() const noexcept { return m_hWnd; }
    [[nodiscard]] HWND GetSafeHwnd() const noexcept { return m_hWnd; }

    // The object attached to a window by this module, else a temporary wrapper (see DeleteTempMap).
    static CWnd* FromHandle(HWND hWnd);
    static CWnd* FromHandlePermanent(HWND hWnd) noexcept;
    // Frees this thread's temporary window and GDI wrappers.
    static void DeleteTempMap() noexcept;

    // Maps the window to this object without routing its messages here.
    BOOL Attach(HWND hWnd);
    HWND Detach() noexcept;
    // Routes the window's messages through this object; the original procedure gets what is not handled.
    BOOL SubclassWindow(HWND hWnd);
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    // Fails (and answers null) when another procedure was put on top of ours since.
    HWND UnsubclassWindow() noexcept;

    // A null class name means the library's own window class.
    virtual BOOL CreateEx(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y,
                          int width, int height, HWND parent, HMENU idOrMenu, LPVOID param = nullptr);
    BOOL CreateEx(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, const RECT& rect,
                  CWnd* parent, UINT id, LPVOID param = nullptr);
    virtual BOOL Create(LPCWSTR className, LPCWSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                        UINT id);
    virtual BOOL DestroyWindow();

    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Calls the original procedure of the window.
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The original procedure for the message being handled.
    LRESULT Default();
    virtual BOOL PreTranslateMessage(MSG* msg);
    // A notification of this control, offered before its parent's handler sees it; TRUE takes it.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

    [[nodiscard]] static BOOL IsWindow(HWND hWnd) noexcept { return ::IsWindow(hWnd); }
    [[nodiscard]] BOOL IsWindow() const noexcept { return m_hWnd && ::IsWindow(m_hWnd); }

    // Text, state, geometry.
    void SetWindowText(LPCWSTR text) { ::SetWindowTextW(m_hWnd, text); }
    int GetWindowText(LPWSTR buffer, int size) const { return ::GetWindowTextW(m_hWnd, buffer, size); }
    void GetWindowText(CString& text) const;
    [[nodiscard]] int GetWindowTextLength() const { return ::GetWindowTextLengthW(m_hWnd); }
    BOOL EnableWindow(BOOL enable = TRUE) { return ::EnableWindow(m_hWnd, enable); }
    [[nodiscard]] BOOL IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
    BOOL ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
    [[nodiscard]] BOOL IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE) {
        ::MoveWindow(m_hWnd, x, y, width, height, repaint);
    }
    void MoveWindow(const RECT& rect, BOOL repaint = TRUE) {
        MoveWindow(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, repaint);
    }
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags) {
        return ::SetWindowPos(m_hWnd, insertAfter ? insertAfter->m_hWnd : nullptr, x, y, cx, cy, flags);
    }
    BOOL SetWindowPos(HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
        return ::SetWindowPos(m_hWnd, insertAfter, x, y, cx, cy, flags);
    }
    void GetClientRect(LPRECT rect) const { ::GetClientRect(m_hWnd, rect); }
    void GetWindowRect(LPRECT rect) const { ::GetWindowRect(m_hWnd, rect); }
    void ScreenToClient(LPPOINT point) const { ::ScreenToClient(m_hWnd, point); }
    void ScreenToClient(LPRECT rect) const {
        ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<LPPOINT>(rect), 2);
    }
    void ClientToScreen(LPPOINT point) const { ::ClientToScreen(m_hWnd, point); }
    void ClientToScreen(LPRECT rect) const {
        ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<LPPOINT>(rect), 2);
    }
    void MapWindowPoints(const CWnd* to, LPPOINT points, UINT count) const {
        ::MapWindowPoints(m_hWnd, to ? to->m_hWnd : nullptr, points, count);
    }
    void MapWindowPoints(const CWnd* to, LPRECT rect) const {
        ::MapWindowPoints(m_hWnd, to ? to->m_hWnd : nullptr, reinterpret_cast<LPPOINT>(rect), 2);
    }
    void Invalidate(BOOL erase = TRUE) { ::InvalidateRect(m_hWnd, nullptr, erase); }
    void InvalidateRect(const RECT* rect, BOOL erase = TRUE) { ::InvalidateRect(m_hWnd, rect, erase); }
    void ValidateRect(const RECT* rect) { ::ValidateRect(m_hWnd, rect); }
    void UpdateWindow() { ::UpdateWindow(m_hWnd); }
    BOOL RedrawWindow(const RECT* update = nullptr, HRGN region = nullptr,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE) {
        return ::RedrawWindow(m_hWnd, update, region, flags);
    }
    void SetRedraw(BOOL redraw = TRUE) { ::SendMessageW(m_hWnd, WM_SETREDRAW, redraw, 0); }
    void SetFont(CFont* font, BOOL redraw = TRUE);
    // A temporary wrapper of the window's font, or null for the system font.
    [[nodiscard]] CFont* GetFont() const;

    // Focus, capture, relations.
    CWnd* SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
    static CWnd* GetFocus() { return FromHandle(::GetFocus()); }
    CWnd* SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }
    static BOOL ReleaseCapture() { return ::ReleaseCapture(); }
    static CWnd* GetCapture() { return FromHandle(::GetCapture()); }
    static CWnd* GetActiveWindow() { return FromHandle(::GetActiveWindow()); }
    [[nodiscard]] CWnd* GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
    [[nodiscard]] CWnd* GetWindow(UINT command) const { return FromHandle(::GetWindow(m_hWnd, command)); }
    [[nodiscard]] CWnd* GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }
    void GetDlgItem(int id, HWND* item) const { *item = ::GetDlgItem(m_hWnd, id); }
    [[nodiscard]] int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
    void CenterWindow(CWnd* alternateOwner = nullptr);

    // Messages and timers.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return ::SendMessageW(m_hWnd, message, wParam, lParam);
    }
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return ::PostMessageW(m_hWnd, message, wParam, lParam);
    }
    // To every descendant (deep) or only to the children.
    UINT_PTR SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc = nullptr) {
        return ::SetTimer(m_hWnd, id, elapse, proc);
    }
    BOOL KillTimer(UINT_PTR id) { return ::KillTimer(m_hWnd, id); }

    // Styles.
    [[nodiscard]] DWORD GetStyle() const {
        return static_cast<DWORD>(::GetWindowLongPtrW(m_hWnd, GWL_STYLE));
    }
    [[nodiscard]] DWORD GetExStyle() const {
        return static_cast<DWORD>(::GetWindowLongPtrW(m_hWnd, GWL_EXSTYLE));
    }
    // With flags, the frame is recomputed through SetWindowPos.
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
    BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);

    // Painting.
    [[nodiscard]] CDC* GetDC();
    [[nodiscard]] CDC* GetWindowDC();
    int ReleaseDC(CDC* dc);

    // Dialog items.
    void CheckDlgButton(int id, UINT check) { ::CheckDlgButton(m_hWnd, id, check); }
    void CheckRadioButton(int first, int last, int checked) {
        ::CheckRadioButton(m_hWnd, first, last, checked);
    }
    [[nodiscard]] UINT IsDlgButtonChecked(int id) const { return ::IsDlgButtonChecked(m_hWnd, id); }
    void SetDlgItemText(int id, LPCWSTR text) { ::SetDlgItemTextW(m_hWnd, id, text); }
    int GetDlgItemText(int id, CString& text) const;
    LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return ::SendDlgItemMessageW(m_hWnd, id, message, wParam, lParam);
    }
    int MessageBox(LPCWSTR text, LPCWSTR caption = nullptr, UINT type = MB_OK) {
        return ::MessageBoxW(m_hWnd, text, caption, type);
    }

protected:
    // Called with the window attached, before its procedure is replaced.
    virtual void PreSubclassWindow();
    // The last call for a window; the window is already detached. Objects on the heap delete themselves.
    virtual void PostNcDestroy();
    // Dispatches to the typed handlers and answers whether one took the message.
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    // Reflected notifications arrive here through OnChildNotify; the default dispatches to the typed ones.
    BOOL ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

public:
    // Typed handlers. Each base version calls Default() and answers its result where there is one.
    virtual int OnCreate(LPCREATESTRUCT create);
    virtual void OnDestroy();
    // The original procedure gets WM_NCDESTROY after this, whatever an override does.
    virtual void OnNcDestroy();
    virtual void OnClose();
    virtual void OnTimer(UINT_PTR id);
    virtual void OnPaint();
    virtual BOOL OnEraseBkgnd(CDC* dc);
    virtual void OnSize(UINT type, int cx, int cy);
    virtual void OnMove(int x, int y);
    virtual void OnWindowPosChanging(WINDOWPOS* pos);
    virtual void OnWindowPosChanged(WINDOWPOS* pos);
    virtual void OnSetFocus(CWnd* oldFocus);
    virtual void OnKillFocus(CWnd* newFocus);
    virtual void OnChar(UINT ch, UINT repeat, UINT flags);
    virtual void OnKeyDown(UINT key, UINT repeat, UINT flags);
    virtual void OnKeyUp(UINT key, UINT repeat, UINT flags);
    virtual void OnSysKeyDown(UINT key, UINT repeat, UINT flags);
    virtual void OnLButtonDown(UINT flags, CPoint point);
    virtual void OnLButtonUp(UINT flags, CPoint point);
    virtual void OnLButtonDblClk(UINT flags, CPoint point);
    virtual void OnRButtonDown(UINT flags, CPoint point);
    virtual void OnRButtonUp(UINT flags, CPoint point);
    virtual void OnMouseMove(UINT flags, CPoint point);
    virtual void OnMouseLeave();
    // The point is in screen coordinates.
    virtual BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    virtual int OnMouseActivate(CWnd* topLevel, UINT hitTest, UINT message);
    virtual BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
    virtual LRESULT OnNcHitTest(CPoint point);
    virtual void OnEnable(BOOL enable);
    virtual void OnShowWindow(BOOL show, UINT status);
    virtual void OnCaptureChanged(CWnd* newCapture);
    virtual void OnCancelMode();
    // The point is in screen coordinates, (-1, -1) from the keyboard.
    virtual void OnContextMenu(CWnd* wnd, CPoint point);
    virtual UINT OnGetDlgCode();
    virtual BOOL OnHelpInfo(HELPINFO* info);
    virtual void OnSysCommand(UINT id, LPARAM lParam);
    virtual void OnSysColorChange();
    // TRUE when the command was handled; otherwise the original procedure gets it.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    // The scroll bar or control is null for the window's own scroll bars.
    virtual void OnHScroll(UINT code, UINT position, CWnd* scrollBar);
    virtual void OnVScroll(UINT code, UINT position, CWnd* scrollBar);
    virtual void OnDrawItem(int id, LPDRAWITEMSTRUCT draw);
    virtual void OnMeasureItem(int id, LPMEASUREITEMSTRUCT measure);
    virtual int OnCompareItem(int id, LPCOMPAREITEMSTRUCT compare);
    virtual void OnDeleteItem(int id, LPDELETEITEMSTRUCT item);

    // Reflected handlers of a control: TRUE (or a brush) takes the notification from its parent.
    virtual BOOL OnReflectCommand(UINT code);
    virtual BOOL OnReflectNotify(NMHDR* header, LRESULT* result);
    virtual HBRUSH OnReflectCtlColor(CDC* dc, UINT ctlColor);
    virtual BOOL OnReflectDrawItem(LPDRAWITEMSTRUCT draw);
    virtual BOOL OnReflectMeasureItem(LPMEASUREITEMSTRUCT measure);
    virtual BOOL OnReflectCompareItem(LPCOMPAREITEMSTRUCT compare, LRESULT* result);
    virtual BOOL OnReflectDeleteItem(LPDELETEITEMSTRUCT item);
    virtual BOOL OnReflectHScroll(UINT code, UINT position);
    virtual BOOL OnReflectVScroll(UINT code, UINT position);

protected:
    // The procedure that messages not handled here go to.
    WNDPROC m_pfnSuper = nullptr;
    // Set when this object made the window, which its destructor then destroys.
    bool m_bCreatedHere = false;

private:
    friend LRESULT CALLBACK AfxWndProc(HWND, UINT, WPARAM, LPARAM);
    friend LRESULT CALLBACK AfxCbtFilterHook(int, WPARAM, LPARAM);
    friend LRESULT AfxCallWndProc(CWnd*, HWND, UINT, WPARAM, LPARAM);

    BOOL MapPermanent(HWND hWnd);
    void UnmapPermanent() noexcept;
    void InstallProcedure();
    bool RestoreProcedure() noexcept;
    void FinishNcDestroy();
    [[nodiscard]] static CWnd* ReflectionTarget(UINT message, LPARAM lParam);
};

// The library's window procedure, installed by subclassing.
LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
// Attaches the object that CreateEx or a dialog's creation set in the thread state to the first window
// made while it is installed.
LRESULT CALLBACK AfxCbtFilterHook(int code, WPARAM wParam, LPARAM lParam);

// Offers the message to PreTranslateMessage of every window of this module from its own window up to
// and including stopAt (all ancestors when null); TRUE when one took it.
BOOL WalkPreTranslateTree(HWND stopAt, MSG* msg);

// Registers a window class of this module once and answers its name; the classes are unregistered when
// the module ends.
LPCWSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor = nullptr, HBRUSH background = nullptr,
                            HICON icon = nullptr);
// Unregisters the window classes of this module (at DLL detach or the end of WinMain).
void AfxUnregisterWndClasses() noexcept;
