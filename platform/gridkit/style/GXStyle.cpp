/*
 * Stores the attributes of a cell, each either given or open, and merges styles by one of four
 * modes. Setters mark an attribute as given and return the style so that calls can be chained;
 * getters fall back to a default without storing it. ChangeStyle does the merging: plain
 * attributes go through Lay, the font through SetFont, and the numbered user attributes through a
 * loop of their own. A merge depends on which attributes are given, never on whether a value
 * equals its default.
 */
#include "platform/gridkit/style/GXStyle.h"

#include "platform/gridkit/style/GXSysData.h"

namespace {
// Getters that return a reference need an object that outlives the call when the attribute is
// open.
const CString& EmptyText() {
    static const CString empty;
    return empty;
}

// Example with red stored and blue given: override yields blue, apply-new keeps red, copy yields
// blue, exclude leaves the colour open. If nothing is given, only copy changes the stored value,
// by opening it.
template <class T> void Lay(std::optional<T>& mine, const std::optional<T>& theirs, GXStyleMode mode) {
    switch (mode) {
    case kStyleOverride:
        if (theirs) {
            mine = theirs;
        }
        break;
    case kStyleApplyNew:
        if (!mine) {
            mine = theirs;
        }
        break;
    case kStyleCopy:
        mine = theirs;
        break;
    case kStyleExclude:
        // The given value is not compared: any given value opens the stored attribute, even a
        // different one.
        if (theirs) {
            mine.reset();
        }
        break;
    }
}
} // namespace

CGXStyle& CGXStyle::SetValue(LPCWSTR text) {
    m_value = CString(text ? text : L"");
    return *this;
}

CGXStyle& CGXStyle::SetValue(long value) {
    // Borrows the user attribute's conversion, so 42 is stored as the text "42".
    m_value = CGXUserAttribute(value).GetValue();
    return *this;
}

const CString& CGXStyle::GetValue() const {
    return m_value ? *m_value : EmptyText();
}

CGXStyle& CGXStyle::SetControl(WORD controlId) {
    m_control = controlId;
    return *this;
}

CGXStyle& CGXStyle::SetReadOnly(BOOL readOnly) {
    // Any non-zero BOOL is stored as TRUE. FALSE still counts as given and so hides a base style's
    // TRUE.
    m_readOnly = readOnly ? TRUE : FALSE;
    return *this;
}

CGXStyle& CGXStyle::SetEnabled(BOOL enabled) {
    m_enabled = enabled ? TRUE : FALSE;
    return *this;
}

CGXStyle& CGXStyle::SetHorizontalAlignment(DWORD alignment) {
    m_hAlign = alignment;
    return *this;
}

CGXStyle& CGXStyle::SetVerticalAlignment(DWORD alignment) {
    m_vAlign = alignment;
    return *this;
}

CGXStyle& CGXStyle::SetWrapText(BOOL wrap) {
    m_wrapText = wrap ? TRUE : FALSE;
    return *this;
}

CGXStyle& CGXStyle::SetAutoSize(BOOL autoSize) {
    m_autoSize = autoSize ? TRUE : FALSE;
    return *this;
}

CGXStyle& CGXStyle::SetMaxLength(WORD maxLength) {
    m_maxLength = maxLength;
    return *this;
}

CGXStyle& CGXStyle::SetInterior(COLORREF color) {
    m_interior = color;
    return *this;
}

COLORREF CGXStyle::GetInterior() const {
    // The system colour is looked up at each call and not kept, so an open interior follows a
    // change of the system colours.
    return m_interior.value_or(GXGetSysData()->GetSysColor(COLOR_WINDOW));
}

CGXStyle& CGXStyle::SetTextColor(COLORREF color) {
    m_textColor = color;
    return *this;
}

COLORREF CGXStyle::GetTextColor() const {
    return m_textColor.value_or(GXGetSysData()->GetSysColor(COLOR_WINDOWTEXT));
}

CGXStyle& CGXStyle::SetFont(const CGXFont& font, GXStyleMode mode) {
    switch (mode) {
    case kStyleOverride:
        m_font.Override(font);
        break;
    case kStyleApplyNew:
        m_font.ApplyBase(font);
        break;
    case kStyleCopy:
        m_font = font;
        break;
    case kStyleExclude:
        m_font = CGXFont();
        break;
    }
    return *this;
}

CGXStyle& CGXStyle::SetChoiceList(LPCWSTR choices) {
    m_choiceList = CString(choices ? choices : L"");
    return *this;
}

const CString& CGXStyle::GetChoiceList() const {
    return m_choiceList ? *m_choiceList : EmptyText();
}

CGXStyle& CGXStyle::SetDraw3dFrame(int frame) {
    m_draw3dFrame = frame;
    return *this;
}

CGXStyle& CGXStyle::SetTriState(BOOL triState) {
    m_triState = triState ? TRUE : FALSE;
    return *this;
}

CGXStyle& CGXStyle::SetItemDataPtr(void* data) {
    // A null pointer also counts as given; GetIncludeItemDataPtr tells it apart from an open
    // attribute.
    m_itemData = data;
    return *this;
}

CGXStyle& CGXStyle::SetUserAttribute(WORD id, const CGXUserAttribute& value) {
    m_userAttributes[id] = value;
    return *this;
}

CGXStyle& CGXStyle::SetUserAttribute(WORD id, LPCWSTR text) {
    return SetUserAttribute(id, CGXUserAttribute(text));
}

CGXStyle& CGXStyle::SetUserAttribute(WORD id, long value) {
    return SetUserAttribute(id, CGXUserAttribute(value));
}

const CGXUserAttribute& CGXStyle::GetUserAttribute(WORD id) const {
    // Shared by all lookups that find nothing, so the returned reference stays valid. A lookup
    // adds no entry to the map.
    static const CGXUserAttribute empty;
    const auto found = m_userAttributes.find(id);
    return found == m_userAttributes.end() ? empty : found->second;
}

void CGXStyle::ChangeStyle(const CGXStyle& other, GXStyleMode mode) {
    // Copy has to replace everything at once: the font and user attribute steps below look only at
    // what the other style gives and would leave extra stored attributes in place.
    if (mode == kStyleCopy) {
        *this = other;
        return;
    }
    Lay(m_value, other.m_value, mode);
    Lay(m_control, other.m_control, mode);
    Lay(m_readOnly, other.m_readOnly, mode);
    Lay(m_enabled, other.m_enabled, mode);
    Lay(m_hAlign, other.m_hAlign, mode);
    Lay(m_vAlign, other.m_vAlign, mode);
    Lay(m_wrapText, other.m_wrapText, mode);
    Lay(m_autoSize, other.m_autoSize, mode);
    Lay(m_maxLength, other.m_maxLength, mode);
    Lay(m_interior, other.m_interior, mode);
    Lay(m_textColor, other.m_textColor, mode);
    Lay(m_choiceList, other.m_choiceList, mode);
    Lay(m_draw3dFrame, other.m_draw3dFrame, mode);
    Lay(m_triState, other.m_triState, mode);
    Lay(m_itemData, other.m_itemData, mode);
    // The check matters for exclude, where SetFont clears the font without looking at its
    // argument; without it, a style that gives no font would still wipe the stored one.
    if (!other.m_font.IsEmpty()) {
        SetFont(other.m_font, mode);
    }
    for (const auto& [id, value] : other.m_userAttributes) {
        if (mode == kStyleOverride) {
            m_userAttributes[id] = value;
        } else if (mode == kStyleApplyNew) {
            // emplace does nothing when the id is present, so the stored value wins.
            m_userAttributes.emplace(id, value);
        } else {
            // Only exclude gets here, since copy has returned above. The id alone decides, not its
            // value.
            m_userAttributes.erase(id);
        }
    }
}

BOOL CGXStyle::IsEmpty() const {
    // A style with an empty text or a FALSE flag set is not empty, because it still overrides a
    // base.
    return !m_value && !m_control && !m_readOnly && !m_enabled && !m_hAlign && !m_vAlign && !m_wrapText &&
           !m_autoSize && !m_maxLength && !m_interior && !m_textColor && !m_choiceList && !m_draw3dFrame &&
           !m_triState && !m_itemData && m_font.IsEmpty() && m_userAttributes.empty();
}
