#include "platform/gridkit/core/GXGridParam.h"

namespace {
// Enough for a user's session of typing; older changes drop out.
constexpr size_t kMaxUndoValues = 256;
} // namespace

void CGXGridParam::EnableUndo(BOOL enable) {
    m_undo = enable;
    if (!enable) {
        m_undoList.clear();
    }
}

void CGXGridParam::AddUndoValue(ROWCOL row, ROWCOL col, const CString& oldValue) {
    if (!m_undo) {
        return;
    }
    if (m_undoList.size() == kMaxUndoValues) {
        m_undoList.erase(m_undoList.begin());
    }
    m_undoList.push_back({row, col, oldValue});
}

BOOL CGXGridParam::PopUndoValue(ROWCOL& row, ROWCOL& col, CString& oldValue) {
    if (m_undoList.empty()) {
        return FALSE;
    }
    row = m_undoList.back().row;
    col = m_undoList.back().col;
    oldValue = m_undoList.back().oldValue;
    m_undoList.pop_back();
    return TRUE;
}
