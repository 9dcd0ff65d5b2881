// The user attributes that a grid knows, each with the style that shows its value (a long
// tooltip text wraps, for one). The grid's parameter object holds the grid's.
#pragma once

#include "platform/gridkit/style/GXStyle.h"

#include <windows.h>

#include <map>

class CGXStylesMap {
public:
    // Registers the attribute; one registered already takes the new style.
    void AddUserAttribute(WORD id, const CGXStyle& style = CGXStyle());
    [[nodiscard]] BOOL IsUserAttribute(WORD id) const { return m_userAttributes.count(id) != 0; }
    // The style the attribute was registered with; null for one that is not registered.
    [[nodiscard]] const CGXStyle* LookupUserAttribute(WORD id) const;

private:
    std::map<WORD, CGXStyle> m_userAttributes;
};
