// Owners of GDI objects: each deletes its handle when it goes, unless the handle was detached. The
// FromHandle wrappers are temporary and never delete what they wrap.
#pragma once

#include "platform/classlib/Object.h"

#include <windows.h>

class CDC;

class CGdiObject : public CObject {
public:
    CGdiObject() noexcept = default;
    ~CGdiObject() override { DeleteObject(); }
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    HGDIOBJ m_hObject = nullptr;

    [[nodiscard]] HGDIOBJ GetSafeHandle() const noexcept { return m_hObject; }
    operator HGDIOBJ() const noexcept { return m_hObject; }
    // Takes ownership; fails when one is already held.
    BOOL Attach(HGDIOBJ object) noexcept;
    [[nodiscard]] HGDIOBJ Detach() noexcept;
    BOOL DeleteObject() noexcept;
    int GetObject(int size, void* buffer) const noexcept { return ::GetObjectW(m_hObject, size, buffer); }

    static CGdiObject* FromHandle(HGDIOBJ object);
};

class CPen : public CGdiObject {
public:
    CPen() noexcept = default;
    CPen(int style, int width, COLORREF color) noexcept { CreatePen(style, width, color); }
    operator HPEN() const noexcept { return static_cast<HPEN>(m_hObject); }
    BOOL CreatePen(int style, int width, COLORREF color) noexcept {
        return Attach(::CreatePen(style, width, color));
    }
    BOOL CreatePenIndirect(const LOGPEN* pen) noexcept { return Attach(::CreatePenIndirect(pen)); }
    static CPen* FromHandle(HPEN pen);
};

class CBrush : public CGdiObject {
public:
    CBrush() noexcept = default;
    explicit CBrush(COLORREF color) noexcept { CreateSolidBrush(color); }
    operator HBRUSH() const noexcept { return static_cast<HBRUSH>(m_hObject); }
    BOOL CreateSolidBrush(COLORREF color) noexcept { return Attach(::CreateSolidBrush(color)); }
    // The system's own brush, which deleting leaves alone.
    BOOL CreateSysColorBrush(int index) noexcept { return Attach(::GetSysColorBrush(index)); }
    BOOL CreateHatchBrush(int hatch, COLORREF color) noexcept {
        return Attach(::CreateHatchBrush(hatch, color));
    }
    BOOL CreatePatternBrush(HBITMAP bitmap) noexcept { return Attach(::CreatePatternBrush(bitmap)); }
    BOOL CreateBrushIndirect(const LOGBRUSH* brush) noexcept { return Attach(::CreateBrushIndirect(brush)); }
    static CBrush* FromHandle(HBRUSH brush);
};

class CFont : public CGdiObject {
public:
    operator HFONT() const noexcept { return static_cast<HFONT>(m_hObject); }
    BOOL CreateFontIndirect(const LOGFONTW* font) noexcept { return Attach(::CreateFontIndirectW(font)); }
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                    BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                    BYTE quality, BYTE pitchAndFamily, LPCWSTR faceName) noexcept;
    // The size is in tenths of a point, converted on the given device or the screen.
    BOOL CreatePointFont(int pointSize, LPCWSTR faceName, CDC* dc = nullptr) noexcept;
    BOOL CreatePointFontIndirect(const LOGFONTW* font, CDC* dc = nullptr) noexcept;
    int GetLogFont(LOGFONTW* font) const noexcept { return GetObject(sizeof(LOGFONTW), font); }
    static CFont* FromHandle(HFONT font);
};

class CBitmap : public CGdiObject {
public:
    operator HBITMAP() const noexcept { return static_cast<HBITMAP>(m_hObject); }
    // From the module's current resource handle.
    BOOL LoadBitmap(UINT id) noexcept;
    BOOL LoadBitmap(LPCWSTR name) noexcept;
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height) noexcept;
    BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) noexcept {
        return Attach(::CreateBitmap(width, height, planes, bitsPerPixel, bits));
    }
    int GetBitmap(BITMAP* bitmap) const noexcept { return GetObject(sizeof(BITMAP), bitmap); }
    static CBitmap* FromHandle(HBITMAP bitmap);
};

class CRgn : public CGdiObject {
public:
    operator HRGN() const noexcept { return static_cast<HRGN>(m_hObject); }
    BOOL CreateRectRgn(int l, int t, int r, int b) noexcept { return Attach(::CreateRectRgn(l, t, r, b)); }
    BOOL CreateRectRgnIndirect(const RECT* rect) noexcept { return Attach(::CreateRectRgnIndirect(rect)); }
    BOOL CreatePolygonRgn(const POINT* points, int count, int fillMode) noexcept {
        return Attach(::CreatePolygonRgn(points, count, fillMode));
    }
    void SetRectRgn(int l, int t, int r, int b) noexcept { ::SetRectRgn(*this, l, t, r, b); }
    void SetRectRgn(const RECT* rect) noexcept {
        SetRectRgn(rect->left, rect->top, rect->right, rect->bottom);
    }
    // Answers the region type (NULLREGION, SIMPLEREGION, COMPLEXREGION) or ERROR.
    int CombineRgn(const CRgn* a, const CRgn* b, int mode) noexcept {
        return ::CombineRgn(*this, *a, b ? static_cast<HRGN>(*b) : nullptr, mode);
    }
    BOOL PtInRegion(int x, int y) const noexcept { return ::PtInRegion(*this, x, y); }
    BOOL PtInRegion(POINT point) const noexcept { return PtInRegion(point.x, point.y); }
    static CRgn* FromHandle(HRGN region);
};
