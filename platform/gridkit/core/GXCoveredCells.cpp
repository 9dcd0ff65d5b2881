/*
 * Stores merged ranges in slots and maps each covered cell to its slot, so a lookup does not
 * search the ranges. Set clears overlapping ranges before adding one, which keeps a cell in at
 * most one range.
 */
#include "platform/gridkit/core/GXCoveredCells.h"

std::vector<CGXRange> CGXCoveredCells::Set(const CGXRange& range) {
    std::vector<CGXRange> removed = RemoveOverlapping(range);
    // A single cell is not stored, so setting one just dissolves the merges it touches.
    if (range.GetHeight() > 1 || range.GetWidth() > 1) {
        size_t slot = 0;
        // Freed slots are reused and never closed up, because the cell map holds slot numbers.
        while (slot < m_ranges.size() && m_ranges[slot].IsValid()) {
            ++slot;
        }
        if (slot == m_ranges.size()) {
            m_ranges.emplace_back();
        }
        m_ranges[slot] = range;
        Index(slot, true);
    }
    return removed;
}

const CGXRange* CGXCoveredCells::Find(ROWCOL row, ROWCOL col) const {
    const auto found = m_byCell.find(Key(row, col));
    return found == m_byCell.end() ? nullptr : &m_ranges[found->second];
}

std::vector<CGXRange> CGXCoveredCells::RemoveOverlapping(const CGXRange& range) {
    std::vector<CGXRange> removed;
    for (size_t slot = 0; slot < m_ranges.size(); ++slot) {
        if (m_ranges[slot].IsValid() && m_ranges[slot].Intersects(range)) {
            removed.push_back(m_ranges[slot]);
            // The cells must be unmapped while the slot still holds its range, as Index reads the
            // bounds from there.
            Index(slot, false);
            m_ranges[slot] = CGXRange();
        }
    }
    return removed;
}

void CGXCoveredCells::Clear() {
    m_ranges.clear();
    m_byCell.clear();
}

void CGXCoveredCells::Index(size_t slot, bool add) {
    const CGXRange& r = m_ranges[slot];
    for (ROWCOL row = r.top; row <= r.bottom; ++row) {
        for (ROWCOL col = r.left; col <= r.right; ++col) {
            if (add) {
                m_byCell[Key(row, col)] = slot;
            } else {
                m_byCell.erase(Key(row, col));
            }
        }
    }
}
