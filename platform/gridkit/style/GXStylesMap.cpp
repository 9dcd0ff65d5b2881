/*
 * Maps attribute ids to their styles; a returned pointer leads into the map, not to a copy.
 */
#include "platform/gridkit/style/GXStylesMap.h"

void CGXStylesMap::AddUserAttribute(WORD id, const CGXStyle& style) {
    m_userAttributes.insert_or_assign(id, style);
}

const CGXStyle* CGXStylesMap::LookupUserAttribute(WORD id) const {
    const auto found = m_userAttributes.find(id);
    return found == m_userAttributes.end() ? nullptr : &found->second;
}
