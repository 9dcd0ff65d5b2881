// Sizes of the rows (or columns) of a grid. Answers "where does line i start" and "which line
// is at this position" in O(log n), so that painting and hit-testing never walk all lines.
// A hidden line keeps its size for when it is shown again and counts as 0 meanwhile.
#pragma once

#include "platform/gridkit/style/GXRange.h"

#include <vector>

class CGXAxis {
public:
    // Lines 0 to count (count + 1 lines), all of the default size and shown.
    void SetCount(ROWCOL count, int defaultSize);
    [[nodiscard]] ROWCOL GetCount() const { return static_cast<ROWCOL>(m_size.size()) - 1; }

    void SetDefaultSize(int size) { m_defaultSize = size; }
    [[nodiscard]] int GetDefaultSize() const { return m_defaultSize; }

    // The size as shown: 0 for a hidden line.
    [[nodiscard]] int GetSize(ROWCOL line) const;
    // The size the line has when shown.
    [[nodiscard]] int GetShownSize(ROWCOL line) const;
    // Size 0 hides the line from view as well as HideLine does, but is a size of its own.
    void SetSize(ROWCOL line, int size);
    void HideLine(ROWCOL line, bool hide);
    [[nodiscard]] bool IsHidden(ROWCOL line) const;

    // Sum of the shown sizes of lines [0, line).
    [[nodiscard]] long long GetOffset(ROWCOL line) const;
    // Sum of the shown sizes of lines first to last, both included.
    [[nodiscard]] long long GetSum(ROWCOL first, ROWCOL last) const;
    // The line that covers the offset from the start of line 0; GX_INVALID beyond the end.
    // Lines of size 0 cover nothing.
    [[nodiscard]] ROWCOL GetLineAt(long long offset) const;
    // Number of lines [0, line) that have a size.
    [[nodiscard]] ROWCOL GetVisibleBefore(ROWCOL line) const;
    // The n-th (from 0) line that has a size; GX_INVALID when there are not so many.
    [[nodiscard]] ROWCOL GetNthVisible(ROWCOL n) const;
    // The first line at or after (before) the given one that has a size; GX_INVALID for none.
    [[nodiscard]] ROWCOL NextVisible(ROWCOL line) const;
    [[nodiscard]] ROWCOL PrevVisible(ROWCOL line) const;

    // Line start + i takes the size and hidden state of line start + offsets[i]; the offsets are a
    // reordering of 0 to offsets.size() - 1.
    void ReorderLines(ROWCOL start, const std::vector<ROWCOL>& offsets);

private:
    void Rebuild();
    void Add(std::vector<long long>& tree, ROWCOL line, long long delta);
    [[nodiscard]] static long long Prefix(const std::vector<long long>& tree, ROWCOL count);
    [[nodiscard]] static ROWCOL LowerBound(const std::vector<long long>& tree, long long value);
    void UpdateShown(ROWCOL line, int oldShown);

    int m_defaultSize = 20;
    std::vector<int> m_size{20}; // size when shown
    std::vector<char> m_hidden{0};
    // Fenwick trees, 1-based: shown sizes, and 1 per line with a size.
    std::vector<long long> m_sizeTree{0, 20};
    std::vector<long long> m_countTree{0, 1};
};
