// Device contexts: CDC owns one made by CreateCompatibleDC; the paint, client and window DCs give back
// the one they borrowed from their window.
#pragma once

#include "platform/classlib/GdiObject.h"
#include "platform/classlib/Geometry.h"
#include "platform/classlib/Object.h"
#include "platform/classlib/String.h"

#include <windows.h>

class CWnd;

class CDC : public CObject {
public:
    CDC() noexcept = default;
    ~CDC() override;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC m_hDC = nullptr;
    BOOL m_bPrinting = FALSE;

    operator HDC() const noexcept { return m_hDC; }
    [[nodiscard]] HDC GetSafeHdc() const noexcept { return m_hDC; }
    // A temporary wrapper that never deletes the DC.
    static CDC* FromHandle(HDC hdc);

    // Takes ownership: DeleteDC or the destructor deletes it.
    BOOL Attach(HDC hdc) noexcept;
    [[nodiscard]] HDC Detach() noexcept;
    BOOL CreateCompatibleDC(CDC* dc) noexcept;
    BOOL DeleteDC() noexcept;

    [[nodiscard]] BOOL IsPrinting() const noexcept { return m_bPrinting; }
    [[nodiscard]] CWnd* GetWindow() const;
    [[nodiscard]] int GetDeviceCaps(int index) const noexcept { return ::GetDeviceCaps(m_hDC, index); }
    int SaveDC() noexcept { return ::SaveDC(m_hDC); }
    BOOL RestoreDC(int saved) noexcept { return ::RestoreDC(m_hDC, saved); }

    // Selection answers the previous object, as a temporary wrapper.
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CFont* SelectObject(CFont* font);
    CBitmap* SelectObject(CBitmap* bitmap);
    // Selects the region as the clipping region and answers its type.
    int SelectObject(CRgn* region) noexcept {
        return ::SelectClipRgn(m_hDC, region ? static_cast<HRGN>(*region) : nullptr);
    }
    HGDIOBJ SelectObject(HGDIOBJ object) noexcept { return ::SelectObject(m_hDC, object); }
    int SelectClipRgn(CRgn* region) noexcept { return SelectObject(region); }

    // Drawing.
    BOOL BitBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY,
                DWORD rop) noexcept {
        return ::BitBlt(m_hDC, x, y, width, height, source ? source->m_hDC : nullptr, sourceX, sourceY, rop);
    }
    BOOL PatBlt(int x, int y, int width, int height, DWORD rop) noexcept {
        return ::PatBlt(m_hDC, x, y, width, height, rop);
    }
    // Fills with a color without a brush, through an opaque empty text; the background color is kept.
    void FillSolidRect(const RECT* rect, COLORREF color) noexcept;
    void FillSolidRect(int x, int y, int width, int height, COLORREF color) noexcept {
        const RECT rect{x, y, x + width, y + height};
        FillSolidRect(&rect, color);
    }
    void FillRect(const RECT* rect, CBrush* brush) noexcept { ::FillRect(m_hDC, rect, *brush); }
    void FillRect(const RECT* rect, HBRUSH brush) noexcept { ::FillRect(m_hDC, rect, brush); }
    void FrameRect(const RECT* rect, CBrush* brush) noexcept { ::FrameRect(m_hDC, rect, *brush); }
    void FrameRect(const RECT* rect, HBRUSH brush) noexcept { ::FrameRect(m_hDC, rect, brush); }
    void Draw3dRect(const RECT* rect, COLORREF topLeft, COLORREF bottomRight) noexcept;
    BOOL Rectangle(int l, int t, int r, int b) noexcept { return ::Rectangle(m_hDC, l, t, r, b); }
    BOOL Rectangle(const RECT* rect) noexcept {
        return Rectangle(rect->left, rect->top, rect->right, rect->bottom);
    }
    BOOL Ellipse(int l, int t, int r, int b) noexcept { return ::Ellipse(m_hDC, l, t, r, b); }
    BOOL Ellipse(const RECT* rect) noexcept {
        return Ellipse(rect->left, rect->top, rect->right, rect->bottom);
    }
    BOOL Polygon(const POINT* points, int count) noexcept { return ::Polygon(m_hDC, points, count); }
    BOOL Polyline(const POINT* points, int count) noexcept { return ::Polyline(m_hDC, points, count); }
    CPoint MoveTo(int x, int y) noexcept {
        POINT previous{};
        ::MoveToEx(m_hDC, x, y, &previous);
        return previous;
    }
    CPoint MoveTo(POINT point) noexcept { return MoveTo(point.x, point.y); }
    BOOL LineTo(int x, int y) noexcept { return ::LineTo(m_hDC, x, y); }
    BOOL LineTo(POINT point) noexcept { return LineTo(point.x, point.y); }
    COLORREF SetPixel(int x, int y, COLORREF color) noexcept { return ::SetPixel(m_hDC, x, y, color); }
    COLORREF SetPixel(POINT point, COLORREF color) noexcept { return SetPixel(point.x, point.y, color); }
    [[nodiscard]] COLORREF GetPixel(int x, int y) const noexcept { return ::GetPixel(m_hDC, x, y); }
    [[nodiscard]] COLORREF GetPixel(POINT point) const noexcept { return GetPixel(point.x, point.y); }
    void DrawFocusRect(const RECT* rect) noexcept { ::DrawFocusRect(m_hDC, rect); }
    BOOL DrawEdge(RECT* rect, UINT edge, UINT flags) noexcept { return ::DrawEdge(m_hDC, rect, edge, flags); }
    BOOL DrawFrameControl(RECT* rect, UINT type, UINT state) noexcept {
        return ::DrawFrameControl(m_hDC, rect, type, state);
    }

    // Text.
    int DrawText(LPCWSTR text, int count, RECT* rect, UINT format) noexcept {
        return ::DrawTextW(m_hDC, text, count, rect, format);
    }
    int DrawText(const CString& text, RECT* rect, UINT format) noexcept {
        return DrawText(text.GetString(), text.GetLength(), rect, format);
    }
    BOOL TextOut(int x, int y, LPCWSTR text, int count) noexcept {
        return ::TextOutW(m_hDC, x, y, text, count);
    }
    BOOL TextOut(int x, int y, const CString& text) noexcept { return TextOut(x, y, text, text.GetLength()); }
    BOOL ExtTextOut(int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT count,
                    const INT* widths = nullptr) noexcept {
        return ::ExtTextOutW(m_hDC, x, y, options, rect, text, count, widths);
    }
    BOOL ExtTextOut(int x, int y, UINT options, const RECT* rect, const CString& text,
                    const INT* widths = nullptr) noexcept {
        return ExtTextOut(x, y, options, rect, text, static_cast<UINT>(text.GetLength()), widths);
    }
    [[nodiscard]] CSize GetTextExtent(LPCWSTR text, int count) const noexcept {
        SIZE size{};
        ::GetTextExtentPoint32W(m_hDC, text, count, &size);
        return size;
    }
    [[nodiscard]] CSize GetTextExtent(const CString& text) const noexcept {
        return GetTextExtent(text.GetString(), text.GetLength());
    }
    COLORREF SetTextColor(COLORREF color) noexcept { return ::SetTextColor(m_hDC, color); }
    [[nodiscard]] COLORREF GetTextColor() const noexcept { return ::GetTextColor(m_hDC); }
    COLORREF SetBkColor(COLORREF color) noexcept { return ::SetBkColor(m_hDC, color); }
    [[nodiscard]] COLORREF GetBkColor() const noexcept { return ::GetBkColor(m_hDC); }
    int SetBkMode(int mode) noexcept { return ::SetBkMode(m_hDC, mode); }
    [[nodiscard]] int GetBkMode() const noexcept { return ::GetBkMode(m_hDC); }
    UINT SetTextAlign(UINT flags) noexcept { return ::SetTextAlign(m_hDC, flags); }

    // Clipping and coordinates.
    int GetClipBox(LPRECT rect) const noexcept { return ::GetClipBox(m_hDC, rect); }
    int IntersectClipRect(int l, int t, int r, int b) noexcept {
        return ::IntersectClipRect(m_hDC, l, t, r, b);
    }
    int IntersectClipRect(const RECT* rect) noexcept {
        return IntersectClipRect(rect->left, rect->top, rect->right, rect->bottom);
    }
    void LPtoDP(LPPOINT points, int count = 1) const noexcept { ::LPtoDP(m_hDC, points, count); }
    void LPtoDP(LPRECT rect) const noexcept { ::LPtoDP(m_hDC, reinterpret_cast<LPPOINT>(rect), 2); }
    void DPtoLP(LPPOINT points, int count = 1) const noexcept { ::DPtoLP(m_hDC, points, count); }
    void DPtoLP(LPRECT rect) const noexcept { ::DPtoLP(m_hDC, reinterpret_cast<LPPOINT>(rect), 2); }
    [[nodiscard]] int GetMapMode() const noexcept { return ::GetMapMode(m_hDC); }
    int SetMapMode(int mode) noexcept { return ::SetMapMode(m_hDC, mode); }
    [[nodiscard]] CSize GetWindowExt() const noexcept;
    CSize SetWindowExt(int cx, int cy) noexcept;
    CSize SetWindowExt(SIZE size) noexcept { return SetWindowExt(size.cx, size.cy); }
    [[nodiscard]] CSize GetViewportExt() const noexcept;
    CSize SetViewportExt(int cx, int cy) noexcept;
    CSize SetViewportExt(SIZE size) noexcept { return SetViewportExt(size.cx, size.cy); }
    CPoint SetWindowOrg(int x, int y) noexcept;
    CPoint SetWindowOrg(POINT point) noexcept { return SetWindowOrg(point.x, point.y); }
};

// The DC of WM_PAINT: BeginPaint when made, EndPaint when gone.
class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* wnd);
    ~CPaintDC() override;

    PAINTSTRUCT m_ps{};

protected:
    HWND m_hWnd;
};

class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* wnd);
    ~CClientDC() override;

protected:
    HWND m_hWnd;
};

class CWindowDC : public CDC {
public:
    explicit CWindowDC(CWnd* wnd);
    ~CWindowDC() override;

protected:
    HWND m_hWnd;
};
