// The look and content of a cell. Every attribute may be left open, so that a style can be laid
// over a base style (cell over row over column over the header and standard styles).
#pragma once

#include "platform/gridkit/GXClassLib.h"
#include "platform/gridkit/style/GXFont.h"
#include "platform/gridkit/style/GXUserAttribute.h"

#include <windows.h>

#include <map>
#include <optional>

// How a style is laid over a stored one.
enum GXStyleMode : int {
    kStyleOverride = 0, // the attributes given replace the stored ones
    kStyleApplyNew = 1, // only attributes that are open in the stored style are taken
    kStyleCopy = 2,     // the stored style becomes the given one
    kStyleExclude = 3,  // the attributes given are removed from the stored style
};

// Horizontal and vertical alignment take the values of the DrawText flags.
constexpr DWORD kAlignLeft = DT_LEFT;
constexpr DWORD kAlignCenter = DT_CENTER;
constexpr DWORD kAlignRight = DT_RIGHT;
constexpr DWORD kAlignTop = DT_TOP;
constexpr DWORD kAlignVCenter = DT_VCENTER;
constexpr DWORD kAlignBottom = DT_BOTTOM;

enum GXFrame3d : int {
    kFrameNone = 0,
    kFrameRaised = 1,
    kFrameInset = 2,
};

class CGXStyle {
public:
    CGXStyle() = default;

    CGXStyle& SetValue(LPCWSTR text);
    CGXStyle& SetValue(long value);
    [[nodiscard]] const CString& GetValue() const;

    CGXStyle& SetControl(WORD controlId);
    [[nodiscard]] WORD GetControl() const { return m_control.value_or(0); }
    [[nodiscard]] BOOL GetIncludeControl() const { return m_control.has_value(); }

    CGXStyle& SetReadOnly(BOOL readOnly);
    [[nodiscard]] BOOL GetReadOnly() const { return m_readOnly.value_or(FALSE); }
    [[nodiscard]] BOOL GetIncludeReadOnly() const { return m_readOnly.has_value(); }

    CGXStyle& SetEnabled(BOOL enabled);
    [[nodiscard]] BOOL GetEnabled() const { return m_enabled.value_or(TRUE); }
    [[nodiscard]] BOOL GetIncludeEnabled() const { return m_enabled.has_value(); }

    CGXStyle& SetHorizontalAlignment(DWORD alignment);
    [[nodiscard]] DWORD GetHorizontalAlignment() const { return m_hAlign.value_or(kAlignLeft); }
    [[nodiscard]] BOOL GetIncludeHorizontalAlignment() const { return m_hAlign.has_value(); }

    CGXStyle& SetVerticalAlignment(DWORD alignment);
    [[nodiscard]] DWORD GetVerticalAlignment() const { return m_vAlign.value_or(kAlignTop); }

    CGXStyle& SetWrapText(BOOL wrap);
    [[nodiscard]] BOOL GetWrapText() const { return m_wrapText.value_or(FALSE); }

    CGXStyle& SetAutoSize(BOOL autoSize);
    [[nodiscard]] BOOL GetAutoSize() const { return m_autoSize.value_or(FALSE); }
    [[nodiscard]] BOOL GetIncludeAutoSize() const { return m_autoSize.has_value(); }

    // 0: no limit.
    CGXStyle& SetMaxLength(WORD maxLength);
    [[nodiscard]] WORD GetMaxLength() const { return m_maxLength.value_or(0); }

    // Background colour.
    CGXStyle& SetInterior(COLORREF color);
    [[nodiscard]] COLORREF GetInterior() const;

    CGXStyle& SetTextColor(COLORREF color);
    [[nodiscard]] COLORREF GetTextColor() const;
    [[nodiscard]] BOOL GetIncludeTextColor() const { return m_textColor.has_value(); }

    CGXStyle& SetFont(const CGXFont& font, GXStyleMode mode = kStyleOverride);
    [[nodiscard]] const CGXFont& GetFont() const { return m_font; }

    // One entry per line, each ended by "\n".
    CGXStyle& SetChoiceList(LPCWSTR choices);
    [[nodiscard]] const CString& GetChoiceList() const;

    CGXStyle& SetDraw3dFrame(int frame);
    [[nodiscard]] int GetDraw3dFrame() const { return m_draw3dFrame.value_or(kFrameNone); }

    // A check box with a third, indeterminate state.
    CGXStyle& SetTriState(BOOL triState);
    [[nodiscard]] BOOL GetTriState() const { return m_triState.value_or(FALSE); }
    [[nodiscard]] BOOL GetIncludeTriState() const { return m_triState.has_value(); }

    // A pointer the program keeps with the cell; the kit never follows it.
    CGXStyle& SetItemDataPtr(void* data);
    [[nodiscard]] void* GetItemDataPtr() const { return m_itemData.value_or(nullptr); }
    [[nodiscard]] BOOL GetIncludeItemDataPtr() const { return m_itemData.has_value(); }

    CGXStyle& SetUserAttribute(WORD id, const CGXUserAttribute& value);
    CGXStyle& SetUserAttribute(WORD id, LPCWSTR text);
    CGXStyle& SetUserAttribute(WORD id, long value);
    CGXStyle& SetUserAttribute(WORD id, int value) { return SetUserAttribute(id, long{value}); }
    CGXStyle& SetUserAttribute(WORD id, DWORD value) {
        return SetUserAttribute(id, static_cast<long>(value));
    }
    // An empty attribute when absent.
    [[nodiscard]] const CGXUserAttribute& GetUserAttribute(WORD id) const;

    // Lays another style over this one.
    void ChangeStyle(const CGXStyle& other, GXStyleMode mode);
    [[nodiscard]] BOOL IsEmpty() const;
    void Free() { *this = CGXStyle(); }

private:
    std::optional<CString> m_value;
    std::optional<WORD> m_control;
    std::optional<BOOL> m_readOnly;
    std::optional<BOOL> m_enabled;
    std::optional<DWORD> m_hAlign;
    std::optional<DWORD> m_vAlign;
    std::optional<BOOL> m_wrapText;
    std::optional<BOOL> m_autoSize;
    std::optional<WORD> m_maxLength;
    std::optional<COLORREF> m_interior;
    std::optional<COLORREF> m_textColor;
    std::optional<CString> m_choiceList;
    std::optional<int> m_draw3dFrame;
    std::optional<BOOL> m_triState;
    std::optional<void*> m_itemData;
    CGXFont m_font;
    std::map<WORD, CGXUserAttribute> m_userAttributes;
};
