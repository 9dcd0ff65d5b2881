/*
 * Serves system colours from a table once UpdateSysColors has filled it, and straight from Windows
 * until then.
 */
#include "platform/gridkit/style/GXSysData.h"

COLORREF GX_SYS_DATA::GetSysColor(int index) const {
    // An index outside the table gives 0, which is black.
    if (index < 0 || index >= static_cast<int>(m_colors.size())) {
        return 0;
    }
    return m_read ? m_colors[static_cast<size_t>(index)] : ::GetSysColor(index);
}

void GX_SYS_DATA::UpdateSysColors() {
    for (size_t i = 0; i < m_colors.size(); ++i) {
        m_colors[i] = ::GetSysColor(static_cast<int>(i));
    }
    m_read = true;
}

CGXAppData* GXGetAppState() {
    static CGXAppData state;
    return &state;
}
