/*
 * Keeps line sizes together with two prefix-sum trees, one over shown sizes and one counting lines
 * that have a size. Changes to a single line go through UpdateShown, which adjusts both trees by
 * the difference; a new line count or a reordering rebuilds them. Position and visibility queries
 * are prefix sums or searches in these trees, so each change must leave the trees in step with the
 * sizes.
 */
#include "platform/gridkit/core/GXAxis.h"

#include <algorithm>
#include <cstddef>
#include <type_traits>

void CGXAxis::SetCount(ROWCOL count, int defaultSize) {
    m_defaultSize = defaultSize;
    const size_t old = m_size.size();
    // Lines that already exist keep their size and hidden state; the default goes to added lines.
    // With an unchanged count nothing moves, and the trees stay valid.
    m_size.resize(static_cast<size_t>(count) + 1, defaultSize);
    m_hidden.resize(static_cast<size_t>(count) + 1, 0);
    if (m_size.size() != old) {
        Rebuild();
    }
}

int CGXAxis::GetSize(ROWCOL line) const {
    if (line >= m_size.size() || m_hidden[line]) {
        return 0;
    }
    return m_size[line];
}

int CGXAxis::GetShownSize(ROWCOL line) const {
    return line < m_size.size() ? m_size[line] : 0;
}

void CGXAxis::SetSize(ROWCOL line, int size) {
    if (line >= m_size.size()) {
        return;
    }
    const int oldShown = GetSize(line);
    // A hidden line records its new size while its shown size stays 0, so the trees do not change
    // until it is shown. The clamp at 0 keeps prefix sums from falling, which LowerBound relies
    // on.
    m_size[line] = std::max(size, 0);
    UpdateShown(line, oldShown);
}

void CGXAxis::HideLine(ROWCOL line, bool hide) {
    if (line >= m_size.size()) {
        return;
    }
    const int oldShown = GetSize(line);
    m_hidden[line] = hide ? 1 : 0;
    UpdateShown(line, oldShown);
}

bool CGXAxis::IsHidden(ROWCOL line) const {
    // A line of size 0 counts as hidden too; a line past the end does not.
    return line < m_size.size() && GetSize(line) == 0;
}

void CGXAxis::UpdateShown(ROWCOL line, int oldShown) {
    const int newShown = GetSize(line);
    if (newShown != oldShown) {
        // Going from 20 to 35 adds 15 and leaves the count alone; going from 20 to 0 adds -20 and
        // -1.
        Add(m_sizeTree, line, newShown - oldShown);
        Add(m_countTree, line, (newShown > 0 ? 1 : 0) - (oldShown > 0 ? 1 : 0));
    }
}

long long CGXAxis::GetOffset(ROWCOL line) const {
    return Prefix(m_sizeTree, std::min<size_t>(line, m_size.size()));
}

long long CGXAxis::GetSum(ROWCOL first, ROWCOL last) const {
    if (first > last || first >= m_size.size()) {
        return 0;
    }
    return GetOffset(std::min<size_t>(static_cast<size_t>(last) + 1, m_size.size())) - GetOffset(first);
}

ROWCOL CGXAxis::GetLineAt(long long offset) const {
    if (offset < 0) {
        return GX_INVALID;
    }
    // The first line whose end lies beyond the offset.
    const ROWCOL line = LowerBound(m_sizeTree, offset + 1);
    return line < m_size.size() ? line : GX_INVALID;
}

ROWCOL CGXAxis::GetVisibleBefore(ROWCOL line) const {
    return static_cast<ROWCOL>(Prefix(m_countTree, std::min<size_t>(line, m_size.size())));
}

ROWCOL CGXAxis::GetNthVisible(ROWCOL n) const {
    const ROWCOL line = LowerBound(m_countTree, static_cast<long long>(n) + 1);
    return line < m_size.size() ? line : GX_INVALID;
}

ROWCOL CGXAxis::NextVisible(ROWCOL line) const {
    if (line >= m_size.size()) {
        return GX_INVALID;
    }
    // The number of sized lines before this one is also the index, from 0, of the first sized line
    // at or after it.
    return GetNthVisible(GetVisibleBefore(line));
}

ROWCOL CGXAxis::PrevVisible(ROWCOL line) const {
    if (line == GX_INVALID) {
        return GX_INVALID;
    }
    // Counts the given line itself, so a line that has a size is its own answer.
    const ROWCOL before = GetVisibleBefore(std::min<size_t>(static_cast<size_t>(line) + 1, m_size.size()));
    return before == 0 ? GX_INVALID : GetNthVisible(before - 1);
}

void CGXAxis::ReorderLines(ROWCOL start, const std::vector<ROWCOL>& offsets) {
    const size_t count = offsets.size();
    // A bad start, length or offset leaves everything unchanged. Repeated offsets are not checked
    // for, so the caller must pass each one once.
    if (start >= m_size.size() || count > m_size.size() - start ||
        std::any_of(offsets.begin(), offsets.end(), [count](ROWCOL offset) { return offset >= count; })) {
        return;
    }
    auto reorder = [&](auto& values) {
        const auto first = values.begin() + static_cast<std::ptrdiff_t>(start);
        // Read from a copy, since the writes overwrite sources still needed: 10, 20, 30 with
        // offsets 2, 0, 1 becomes 30, 10, 20.
        const std::vector<typename std::decay_t<decltype(values)>::value_type> before(
            first, first + static_cast<std::ptrdiff_t>(count));
        for (size_t i = 0; i < count; ++i) {
            first[static_cast<std::ptrdiff_t>(i)] = before[offsets[i]];
        }
    };
    reorder(m_size);
    reorder(m_hidden);
    Rebuild();
}

void CGXAxis::Rebuild() {
    const size_t n = m_size.size();
    m_sizeTree.assign(n + 1, 0);
    m_countTree.assign(n + 1, 0);
    for (size_t i = 0; i < n; ++i) {
        const int shown = m_hidden[i] ? 0 : m_size[i];
        m_sizeTree[i + 1] += shown;
        m_countTree[i + 1] += shown > 0 ? 1 : 0;
    }
    // Linear build: each node passes its sum to its parent.
    for (size_t i = 1; i <= n; ++i) {
        // i & (~i + 1) is the lowest set bit of i; node 6 has 2 and passes its sum to node 8.
        // Ascending order means a node is complete before it is passed on.
        const size_t parent = i + (i & (~i + 1));
        if (parent <= n) {
            m_sizeTree[parent] += m_sizeTree[i];
            m_countTree[parent] += m_countTree[i];
        }
    }
}

void CGXAxis::Add(std::vector<long long>& tree, ROWCOL line, long long delta) {
    for (size_t i = static_cast<size_t>(line) + 1; i < tree.size(); i += i & (~i + 1)) {
        tree[i] += delta;
    }
}

long long CGXAxis::Prefix(const std::vector<long long>& tree, ROWCOL count) {
    long long sum = 0;
    for (size_t i = count; i > 0; i -= i & (~i + 1)) {
        sum += tree[i];
    }
    return sum;
}

ROWCOL CGXAxis::LowerBound(const std::vector<long long>& tree, long long value) {
    // The smallest count k with Prefix(k) >= value, returned as the line k - 1.
    const size_t n = tree.size() - 1;
    size_t pos = 0;
    size_t step = 1;
    while (step * 2 <= n) {
        step *= 2;
    }
    long long remaining = value;
    for (; step > 0; step /= 2) {
        // Steps down by halves, skipping a block while its sum is still below what remains. If the
        // total is below the value, pos ends at n, which callers turn into GX_INVALID.
        if (pos + step <= n && tree[pos + step] < remaining) {
            pos += step;
            remaining -= tree[pos];
        }
    }
    return static_cast<ROWCOL>(pos); // pos + 1 is the count, so the line is pos
}
