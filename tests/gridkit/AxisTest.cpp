// Row heights as the grid searches them: positions and lines must agree with a plain walk.
#include "platform/gridkit/core/GXAxis.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The line at each offset by walking, for comparison.
ROWCOL WalkLineAt(const std::vector<int>& sizes, long long offset) {
    long long y = 0;
    for (size_t i = 0; i < sizes.size(); ++i) {
        if (offset >= y && offset < y + sizes[i]) {
            return static_cast<ROWCOL>(i);
        }
        y += sizes[i];
    }
    return GX_INVALID;
}

TEST(Axis, SearchAgreesWithWalkWithHiddenAndZeroLines) {
    CGXAxis axis;
    axis.SetCount(40, 20);
    std::vector<int> sizes(41, 20);
    for (ROWCOL i = 0; i <= 40; ++i) {
        if (i % 7 == 3) {
            axis.HideLine(i, true);
            sizes[i] = 0;
        } else if (i % 5 == 1) {
            axis.SetSize(i, static_cast<int>(5 + i));
            sizes[i] = static_cast<int>(5 + i);
        }
    }
    axis.SetSize(10, 0);
    sizes[10] = 0;
    long long total = 0;
    for (int s : sizes) {
        total += s;
    }
    for (long long y = -1; y <= total + 1; ++y) {
        ASSERT_EQ(axis.GetLineAt(y), y < 0 ? GX_INVALID : WalkLineAt(sizes, y)) << "y=" << y;
    }
    long long y = 0;
    for (ROWCOL i = 0; i <= 40; ++i) {
        ASSERT_EQ(axis.GetOffset(i), y) << i;
        y += sizes[i];
    }
    // A hidden line keeps its height for when it shows again.
    axis.HideLine(3, false);
    EXPECT_EQ(axis.GetSize(3), 20);
}

TEST(Axis, VisibleCountsSkipHiddenLines) {
    CGXAxis axis;
    axis.SetCount(9, 10);
    axis.HideLine(2, true);
    axis.HideLine(3, true);
    EXPECT_EQ(axis.GetVisibleBefore(5), 3u);
    EXPECT_EQ(axis.GetNthVisible(2), 4u);
    EXPECT_EQ(axis.NextVisible(2), 4u);
    EXPECT_EQ(axis.PrevVisible(3), 1u);
    EXPECT_EQ(axis.GetNthVisible(8), GX_INVALID);
}

TEST(Axis, ReorderedLinesTakeTheirSizesAndHiddenStates) {
    CGXAxis axis;
    axis.SetCount(4, 10);
    axis.SetSize(1, 11);
    axis.SetSize(2, 12);
    axis.HideLine(3, true);
    // Lines 1 to 3 become the old 2, 3 and 1.
    axis.ReorderLines(1, {1, 2, 0});
    EXPECT_EQ(axis.GetSize(1), 12);
    EXPECT_TRUE(axis.IsHidden(2));
    EXPECT_EQ(axis.GetShownSize(2), 10);
    EXPECT_EQ(axis.GetSize(3), 11);
    EXPECT_EQ(axis.GetOffset(4), axis.GetSize(0) + 12 + 0 + 11);
    // An offset beyond the lines given changes nothing.
    axis.ReorderLines(1, {0, 5});
    EXPECT_EQ(axis.GetSize(1), 12);
}

} // namespace
