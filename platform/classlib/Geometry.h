// Points, sizes and rectangles that are the Win32 structures themselves, so they pass where a POINT*,
// SIZE* or RECT* is expected.
#pragma once

#include <windows.h>

class CSize : public SIZE {
public:
    constexpr CSize() noexcept : SIZE{0, 0} {}
    constexpr CSize(int x, int y) noexcept : SIZE{x, y} {}
    constexpr CSize(SIZE size) noexcept : SIZE(size) {}
    explicit constexpr CSize(POINT point) noexcept : SIZE{point.x, point.y} {}

    constexpr bool operator==(SIZE other) const noexcept { return cx == other.cx && cy == other.cy; }
    constexpr bool operator!=(SIZE other) const noexcept { return !(*this == other); }
    constexpr CSize& operator+=(SIZE other) noexcept {
        cx += other.cx;
        cy += other.cy;
        return *this;
    }
    constexpr CSize& operator-=(SIZE other) noexcept {
        cx -= other.cx;
        cy -= other.cy;
        return *this;
    }
    constexpr CSize operator+(SIZE other) const noexcept { return CSize(cx + other.cx, cy + other.cy); }
    constexpr CSize operator-(SIZE other) const noexcept { return CSize(cx - other.cx, cy - other.cy); }
    constexpr CSize operator-() const noexcept { return CSize(-cx, -cy); }
};

class CPoint : public POINT {
public:
    constexpr CPoint() noexcept : POINT{0, 0} {}
    constexpr CPoint(int x, int y) noexcept : POINT{x, y} {}
    constexpr CPoint(POINT point) noexcept : POINT(point) {}
    explicit constexpr CPoint(SIZE size) noexcept : POINT{size.cx, size.cy} {}
    // The coordinates packed in a message's LPARAM, signed as the mouse messages mean them.
    explicit CPoint(LPARAM packed) noexcept
        : POINT{static_cast<short>(LOWORD(packed)), static_cast<short>(HIWORD(packed))} {}

    constexpr void Offset(int dx, int dy) noexcept {
        x += dx;
        y += dy;
    }
    constexpr void Offset(POINT point) noexcept { Offset(point.x, point.y); }
    constexpr void Offset(SIZE size) noexcept { Offset(size.cx, size.cy); }

    constexpr bool operator==(POINT other) const noexcept { return x == other.x && y == other.y; }
    constexpr bool operator!=(POINT other) const noexcept { return !(*this == other); }
    constexpr CPoint& operator+=(SIZE size) noexcept {
        Offset(size);
        return *this;
    }
    constexpr CPoint& operator-=(SIZE size) noexcept {
        Offset(-size.cx, -size.cy);
        return *this;
    }
    constexpr CPoint& operator+=(POINT point) noexcept {
        Offset(point);
        return *this;
    }
    constexpr CPoint& operator-=(POINT point) noexcept {
        Offset(-point.x, -point.y);
        return *this;
    }
    constexpr CPoint operator+(SIZE size) const noexcept { return CPoint(x + size.cx, y + size.cy); }
    constexpr CPoint operator-(SIZE size) const noexcept { return CPoint(x - size.cx, y - size.cy); }
    constexpr CPoint operator+(POINT point) const noexcept { return CPoint(x + point.x, y + point.y); }
    constexpr CSize operator-(POINT point) const noexcept { return CSize(x - point.x, y - point.y); }
    constexpr CPoint operator-() const noexcept { return CPoint(-x, -y); }
};

class CRect : public RECT {
public:
    constexpr CRect() noexcept : RECT{0, 0, 0, 0} {}
    constexpr CRect(int l, int t, int r, int b) noexcept : RECT{l, t, r, b} {}
    constexpr CRect(const RECT& rect) noexcept : RECT(rect) {}
    explicit CRect(const RECT* rect) noexcept : RECT(*rect) {}
    constexpr CRect(POINT topLeft, SIZE size) noexcept
        : RECT{topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy} {}
    constexpr CRect(POINT topLeft, POINT bottomRight) noexcept
        : RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y} {}

    operator RECT*() noexcept { return this; }
    operator const RECT*() const noexcept { return this; }

    constexpr int Width() const noexcept { return right - left; }
    constexpr int Height() const noexcept { return bottom - top; }
    constexpr CSize Size() const noexcept { return CSize(Width(), Height()); }
    CPoint& TopLeft() noexcept { return *reinterpret_cast<CPoint*>(&left); }
    CPoint& BottomRight() noexcept { return *reinterpret_cast<CPoint*>(&right); }
    const CPoint& TopLeft() const noexcept { return *reinterpret_cast<const CPoint*>(&left); }
    const CPoint& BottomRight() const noexcept { return *reinterpret_cast<const CPoint*>(&right); }
    constexpr CPoint CenterPoint() const noexcept { return CPoint((left + right) / 2, (top + bottom) / 2); }

    BOOL IsRectEmpty() const noexcept { return ::IsRectEmpty(this); }
    constexpr BOOL IsRectNull() const noexcept { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    BOOL PtInRect(POINT point) const noexcept { return ::PtInRect(this, point); }

    constexpr void SetRect(int l, int t, int r, int b) noexcept {
        left = l;
        top = t;
        right = r;
        bottom = b;
    }

    constexpr void OffsetRect(int dx, int dy) noexcept {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
    constexpr void OffsetRect(POINT point) noexcept { OffsetRect(point.x, point.y); }
    constexpr void OffsetRect(SIZE size) noexcept { OffsetRect(size.cx, size.cy); }

    constexpr void InflateRect(int l, int t, int r, int b) noexcept {
        left -= l;
        top -= t;
        right += r;
        bottom += b;
    }
    constexpr void InflateRect(int dx, int dy) noexcept { InflateRect(dx, dy, dx, dy); }
    constexpr void InflateRect(SIZE size) noexcept { InflateRect(size.cx, size.cy); }
    constexpr void InflateRect(const RECT* by) noexcept {
        InflateRect(by->left, by->top, by->right, by->bottom);
    }
    constexpr void DeflateRect(int l, int t, int r, int b) noexcept { InflateRect(-l, -t, -r, -b); }
    constexpr void DeflateRect(int dx, int dy) noexcept { InflateRect(-dx, -dy); }
    constexpr void DeflateRect(SIZE size) noexcept { InflateRect(-size.cx, -size.cy); }
    constexpr void DeflateRect(const RECT* by) noexcept {
        DeflateRect(by->left, by->top, by->right, by->bottom);
    }

    BOOL IntersectRect(const RECT* a, const RECT* b) noexcept { return ::IntersectRect(this, a, b); }
    BOOL UnionRect(const RECT* a, const RECT* b) noexcept { return ::UnionRect(this, a, b); }

    constexpr bool operator==(const RECT& other) const noexcept {
        return left == other.left && top == other.top && right == other.right && bottom == other.bottom;
    }
    constexpr bool operator!=(const RECT& other) const noexcept { return !(*this == other); }
    CRect& operator&=(const RECT& other) noexcept {
        ::IntersectRect(this, this, &other);
        return *this;
    }
    CRect& operator|=(const RECT& other) noexcept {
        ::UnionRect(this, this, &other);
        return *this;
    }
    CRect operator&(const RECT& other) const noexcept {
        CRect result;
        ::IntersectRect(&result, this, &other);
        return result;
    }
    CRect operator|(const RECT& other) const noexcept {
        CRect result;
        ::UnionRect(&result, this, &other);
        return result;
    }
    constexpr CRect& operator+=(POINT point) noexcept {
        OffsetRect(point);
        return *this;
    }
    constexpr CRect& operator-=(POINT point) noexcept {
        OffsetRect(-point.x, -point.y);
        return *this;
    }
    constexpr CRect operator+(POINT point) const noexcept {
        CRect result(*this);
        result.OffsetRect(point);
        return result;
    }
    constexpr CRect operator-(POINT point) const noexcept {
        CRect result(*this);
        result.OffsetRect(-point.x, -point.y);
        return result;
    }
};
