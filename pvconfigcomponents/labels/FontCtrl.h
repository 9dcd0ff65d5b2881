// A label with a font of its own, made from the window's font with weight, italic, underline,
// strikeout or height changed. Repeated calls of ApplyFont build on the font made last time.
#pragma once

#include "platform/classlib/GdiObject.h"
#include "platform/classlib/Wnd.h"

#include <windows.h>

enum PVFontFlags : UINT {
    kFontBold = 1,
    kFontItalic = 2,
    kFontUnderline = 4,
    kFontStrikeOut = 8,
};

template <class T> class CFontCtrl : public T {
public:
    static constexpr LONG kBoldWeight = FW_BOLD;
    static constexpr LONG kNormalWeight = FW_NORMAL;

    // The owner sets these freely, then calls ApplyFont.
    CFont m_font;
    UINT m_nSetFlags = 0;
    UINT m_nClearFlags = 0;
    // 0 keeps the height.
    LONG m_nHeight = 0;

    void ApplyFont(BOOL redraw) {
        if (!this->GetSafeHwnd()) {
            return;
        }
        if (m_nSetFlags == 0 && m_nClearFlags == 0 && m_nHeight == 0) {
            if (m_font.GetSafeHandle()) {
                this->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_font.GetSafeHandle()), redraw);
            }
            return;
        }
        LOGFONTW description = {};
        if (m_font.GetSafeHandle()) {
            if (!m_font.GetLogFont(&description)) {
                return;
            }
        } else {
            const auto current = reinterpret_cast<HFONT>(this->SendMessage(WM_GETFONT));
            // A window that uses the system font has nothing to start from.
            if (!current || !::GetObjectW(current, sizeof description, &description)) {
                return;
            }
        }
        ApplyFlags(description);
        CFont font;
        if (!font.CreateFontIndirect(&description)) {
            return;
        }
        // The window lets go of the old font before it is deleted.
        this->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font.GetSafeHandle()), redraw);
        m_font.DeleteObject();
        m_font.Attach(font.Detach());
    }

protected:
    void PreSubclassWindow() override {
        ApplyFont(FALSE);
        T::PreSubclassWindow();
    }

    int OnCreate(LPCREATESTRUCT create) override {
        const int result = T::OnCreate(create);
        if (result != -1) {
            ApplyFont(FALSE);
        }
        return result;
    }

private:
    void ApplyFlags(LOGFONTW& description) const {
        if (m_nSetFlags & kFontBold) {
            description.lfWeight = kBoldWeight;
        }
        if (m_nSetFlags & kFontItalic) {
            description.lfItalic = TRUE;
        }
        if (m_nSetFlags & kFontUnderline) {
            description.lfUnderline = TRUE;
        }
        if (m_nSetFlags & kFontStrikeOut) {
            description.lfStrikeOut = TRUE;
        }
        if (m_nClearFlags & kFontBold) {
            description.lfWeight = kNormalWeight;
        }
        if (m_nClearFlags & kFontItalic) {
            description.lfItalic = FALSE;
        }
        if (m_nClearFlags & kFontUnderline) {
            description.lfUnderline = FALSE;
        }
        if (m_nClearFlags & kFontStrikeOut) {
            description.lfStrikeOut = FALSE;
        }
        if (m_nHeight != 0) {
            description.lfHeight = m_nHeight;
        }
    }
};

// The flag sets come from the template arguments.
template <class T, UINT SetFlags, UINT ClearFlags> class CFontCtrlEx : public CFontCtrl<T> {
public:
    CFontCtrlEx() {
        this->m_nSetFlags = SetFlags;
        this->m_nClearFlags = ClearFlags;
    }
};
