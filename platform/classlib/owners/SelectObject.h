// Selects a GDI object into a DC for one scope and puts the previous one back. Not for regions, whose
// selection answers a region type rather than the previous object.
#pragma once

#include <windows.h>

#include <utility>

class CSelectObject {
public:
    CSelectObject(HDC dc, HGDIOBJ object) noexcept
        : m_dc(dc), m_previous(object ? ::SelectObject(dc, object) : nullptr) {}
    // Leaves the DC as it is when the object is in it already: Wine makes every selection of a font a
    // round trip to the X server, and a grid measures and draws cell after cell in one font.
    struct IfNotSelected {};
    CSelectObject(HDC dc, HGDIOBJ object, IfNotSelected) noexcept
        : m_dc(dc), m_previous(object && ::GetCurrentObject(dc, ::GetObjectType(object)) != object
                                   ? ::SelectObject(dc, object)
                                   : nullptr) {}
    ~CSelectObject() { Restore(); }
    CSelectObject(const CSelectObject&) = delete;
    CSelectObject& operator=(const CSelectObject&) = delete;

    // Puts the previous object back now rather than at the end of the scope.
    void Restore() noexcept {
        if (const HGDIOBJ previous = std::exchange(m_previous, nullptr); previous && previous != HGDI_ERROR) {
            ::SelectObject(m_dc, previous);
        }
    }
    [[nodiscard]] HGDIOBJ Previous() const noexcept { return m_previous; }
    // False when the selection failed or was not needed, and nothing will be restored.
    explicit operator bool() const noexcept { return m_previous != nullptr && m_previous != HGDI_ERROR; }

private:
    HDC m_dc;
    HGDIOBJ m_previous;
};
