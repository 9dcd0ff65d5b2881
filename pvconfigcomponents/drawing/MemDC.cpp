#include "pvconfigcomponents/drawing/MemDC.h"

namespace {

// The class atom of dialog windows.
constexpr ATOM kDialogClassAtom = 32770;

} // namespace

CMemDC::CMemDC(CDC* target, const CRect& area, bool fillBackground)
    : m_offScreen(!target->IsPrinting()), m_target(target), m_rect(area) {
    if (m_rect.IsRectNull()) {
        target->GetClipBox(&m_rect);
    }
    if (m_offScreen) {
        CreateCompatibleDC(target);
        target->LPtoDP(&m_rect);
        m_bitmap.CreateCompatibleBitmap(target, m_rect.Width(), m_rect.Height());
        m_previousBitmap = ::SelectObject(m_hDC, m_bitmap.GetSafeHandle());
        SetMapMode(target->GetMapMode());
        SetWindowExt(target->GetWindowExt());
        SetViewportExt(target->GetViewportExt());
        target->DPtoLP(&m_rect);
        SetWindowOrg(m_rect.left, m_rect.top);
    } else {
        m_bPrinting = target->m_bPrinting;
        m_hDC = target->m_hDC;
    }
    if (fillBackground) {
        FillBackground();
    }
}

void CMemDC::FillBackground() {
    const HWND window = ::WindowFromDC(m_target->GetSafeHdc());
    if (!window) {
        FillSolidRect(&m_rect, m_target->GetBkColor());
        return;
    }
    if (::GetClassLongPtrW(window, GCW_ATOM) == kDialogClassAtom) {
        FillSolidRect(&m_rect, ::GetSysColor(COLOR_BTNFACE));
        return;
    }
    if (const auto brush = reinterpret_cast<HBRUSH>(::GetClassLongPtrW(window, GCLP_HBRBACKGROUND))) {
        ::FillRect(m_hDC, &m_rect, brush);
        return;
    }
    FillSolidRect(&m_rect, m_target->GetBkColor());
}

CMemDC::~CMemDC() {
    if (m_offScreen) {
        m_target->BitBlt(m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), this, m_rect.left,
                         m_rect.top, SRCCOPY);
        ::SelectObject(m_hDC, m_previousBitmap);
    } else {
        // The handle is borrowed from the printer DC and is not ours to delete.
        (void)Detach();
    }
}
