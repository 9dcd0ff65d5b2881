// A label painted in colours of its own: text, background or a background pattern, each either fixed
// or alternating between two settings on a blink timer.
//
// A colour value with high byte 0xFF means no colour of its own (the system's default applies), high
// byte 0x80 the system colour whose index is in the low 24 bits, anything else the RGB in the low 24.
#pragma once

#include "platform/classlib/Dc.h"
#include "platform/classlib/GdiObject.h"
#include "platform/classlib/Wnd.h"

#include <windows.h>

constexpr COLORREF kDefaultColor = 0xFF000000;
constexpr COLORREF kSystemColorFlag = 0x80000000;

[[nodiscard]] constexpr bool IsDefaultColor(COLORREF color) {
    return (color & 0xFF000000) == 0xFF000000;
}

// The RGB a colour value stands for; its default is the caller's choice.
[[nodiscard]] inline COLORREF ResolveColor(COLORREF color) {
    if ((color & 0xFF000000) == kSystemColorFlag) {
        return ::GetSysColor(static_cast<int>(color & 0x00FFFFFF));
    }
    return color & 0x00FFFFFF;
}

template <class T> class CColorCtrl : public T {
public:
    static constexpr UINT_PTR kBlinkTimer = 1;
    static constexpr UINT kDefaultBlinkInterval = 1000;

    // Set freely by the owner; after a change the owner repaints.
    UINT_PTR m_nBlinkTimerId = 0;
    int m_nBlinkPhase = 0;
    UINT m_nBlinkInterval = kDefaultBlinkInterval;
    BOOL m_bBlinkText = FALSE;
    BOOL m_bBlinkBackground = FALSE;
    BOOL m_bNearestColor = FALSE;
    BOOL m_bOpaque = FALSE;
    COLORREF m_crText = kDefaultColor;
    COLORREF m_crBlinkText[2] = {kDefaultColor, kDefaultColor};
    COLORREF m_crBackground = kDefaultColor;
    CBitmap m_bmpBackground;
    COLORREF m_crBlinkBackground[2] = {kDefaultColor, kDefaultColor};
    CBitmap m_bmpBlinkBackground[2];
    CBrush m_brush;

    // The brush for the control's background, or null when the parent's painting applies.
    HBRUSH CtlColor(CDC* dc, UINT ctlColor) {
        if (!dc) {
            return nullptr;
        }
        COLORREF text = m_bBlinkText ? m_crBlinkText[m_nBlinkPhase & 1] : m_crText;
        COLORREF background = m_bBlinkBackground ? m_crBlinkBackground[m_nBlinkPhase & 1] : m_crBackground;
        const CBitmap& pattern =
            m_bBlinkBackground ? m_bmpBlinkBackground[m_nBlinkPhase & 1] : m_bmpBackground;
        const bool hasPattern = pattern.GetSafeHandle() != nullptr;

        if (IsDefaultColor(text) && IsDefaultColor(background) && !hasPattern) {
            return nullptr;
        }
        if (IsDefaultColor(background)) {
            if (ctlColor == CTLCOLOR_SCROLLBAR) {
                return nullptr;
            }
            background = ::GetSysColor(
                ctlColor == CTLCOLOR_EDIT || ctlColor == CTLCOLOR_LISTBOX ? COLOR_WINDOW : COLOR_BTNFACE);
        } else {
            background = ResolveColor(background);
        }
        if (IsDefaultColor(text)) {
            text = ::GetSysColor(ctlColor == CTLCOLOR_BTN ? COLOR_BTNTEXT : COLOR_WINDOWTEXT);
        } else {
            text = ResolveColor(text);
        }
        if (m_bNearestColor) {
            text = ::GetNearestColor(dc->GetSafeHdc(), text);
            background = ::GetNearestColor(dc->GetSafeHdc(), background);
        }
        const bool transparent = !m_bOpaque && (!m_bNearestColor || hasPattern);
        ::SetBkMode(dc->GetSafeHdc(), transparent ? TRANSPARENT : OPAQUE);
        ::SetTextColor(dc->GetSafeHdc(), text);
        ::SetBkColor(dc->GetSafeHdc(), background);

        m_brush.DeleteObject();
        if (hasPattern) {
            m_brush.CreatePatternBrush(static_cast<HBITMAP>(pattern.GetSafeHandle()));
        } else {
            m_brush.CreateSolidBrush(background);
        }
        return static_cast<HBRUSH>(m_brush.GetSafeHandle());
    }

protected:
    void PreSubclassWindow() override {
        StartBlinking();
        T::PreSubclassWindow();
    }

    int OnCreate(LPCREATESTRUCT create) override {
        const int result = T::OnCreate(create);
        if (result != -1) {
            StartBlinking();
        }
        return result;
    }

    HBRUSH OnReflectCtlColor(CDC* dc, UINT ctlColor) override { return CtlColor(dc, ctlColor); }

    // Children of the label ask it for their colours; they get the label's own.
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override {
        if (const HBRUSH brush = CtlColor(dc, ctlColor)) {
            return brush;
        }
        return T::OnCtlColor(dc, wnd, ctlColor);
    }

    void OnTimer(UINT_PTR id) override {
        if (id != m_nBlinkTimerId || id == 0) {
            T::OnTimer(id);
            return;
        }
        // The timer keeps running when blinking is switched off; the phase then stays where it is.
        if (m_bBlinkText || m_bBlinkBackground) {
            m_nBlinkPhase = m_nBlinkPhase ? 0 : 1;
            this->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        }
    }

    void OnDestroy() override {
        if (m_nBlinkTimerId != 0) {
            this->KillTimer(m_nBlinkTimerId);
        }
        m_nBlinkTimerId = 0;
        m_nBlinkPhase = 0;
        T::OnDestroy();
    }

private:
    void StartBlinking() {
        if ((m_bBlinkText || m_bBlinkBackground) && m_nBlinkTimerId == 0 && this->GetSafeHwnd()) {
            m_nBlinkTimerId = this->SetTimer(kBlinkTimer, m_nBlinkInterval);
        }
    }
};

// The text and background colours come from the template arguments.
template <class T, COLORREF TextColor, COLORREF BackgroundColor> class CColorCtrlEx : public CColorCtrl<T> {
public:
    CColorCtrlEx() {
        this->m_crText = TextColor;
        this->m_crBackground = BackgroundColor;
    }
};
