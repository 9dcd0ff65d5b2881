// Numbered style attributes that the kit gives no member of its own. The kit reads those below;
// any other number is the program's.
#pragma once

#include "platform/gridkit/GXClassLib.h"

#include <windows.h>

// Text of the checked and unchecked value of a check box ("1" and "0" when absent).
constexpr WORD kUserAttrCheckedValue = 51019;
constexpr WORD kUserAttrUncheckedValue = 51020;
// Tooltip text of a cell.
constexpr WORD kUserAttrToolTipText = 51022;
// Face colour of a push button, a COLORREF as decimal text.
constexpr WORD kUserAttrButtonFaceColor = 52569;
// Non-zero: the text of a cell may draw beyond its rectangle.
constexpr WORD kUserAttrNoClip = 52570;
// How a text that does not fit ends, one of GXEllipsisType.
constexpr WORD kUserAttrEllipsisType = 52792;

enum GXEllipsisType : int {
    kEllipsisNone = 0,
    kEllipsisEnd = 1,
    kEllipsisWord = 2,
    kEllipsisPath = 3,
};

// A user attribute value, kept as text.
class CGXUserAttribute {
public:
    CGXUserAttribute() = default;
    explicit CGXUserAttribute(LPCWSTR text) : m_text(text ? text : L"") {}
    explicit CGXUserAttribute(long value);

    [[nodiscard]] const CString& GetValue() const { return m_text; }
    // The leading number of the text; 0 when it has none.
    [[nodiscard]] long GetLongValue() const;
    [[nodiscard]] BOOL operator==(const CGXUserAttribute& other) const { return m_text == other.m_text; }

private:
    CString m_text;
};

class CGXEllipseUserAttribute : public CGXUserAttribute {
public:
    explicit CGXEllipseUserAttribute(int ellipsisType) : CGXUserAttribute(long{ellipsisType}) {}
};
