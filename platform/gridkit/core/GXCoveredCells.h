// Covered (merged) ranges, found by cell in O(1).
#pragma once

#include "platform/gridkit/style/GXRange.h"

#include <unordered_map>
#include <vector>

class CGXCoveredCells {
public:
    // Removes every range that overlaps the new one, then adds it (when it has more than one
    // cell). Answers the removed ranges, so that they can be redrawn.
    std::vector<CGXRange> Set(const CGXRange& range);
    // The range that holds the cell, or null.
    [[nodiscard]] const CGXRange* Find(ROWCOL row, ROWCOL col) const;
    // Removes the ranges that overlap the given one.
    std::vector<CGXRange> RemoveOverlapping(const CGXRange& range);
    void Clear();
    [[nodiscard]] size_t GetCount() const { return m_ranges.size(); }

private:
    static unsigned long long Key(ROWCOL row, ROWCOL col) {
        return (static_cast<unsigned long long>(row) << 32) | col;
    }
    void Index(size_t slot, bool add);

    std::vector<CGXRange> m_ranges; // empty ranges mark free slots
    std::unordered_map<unsigned long long, size_t> m_byCell;
};
