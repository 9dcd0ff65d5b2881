// The user attributes a grid's program registers, each with the style that shows its value.
#include "platform/gridkit/core/GXGridParam.h"

#include <gtest/gtest.h>

namespace {

TEST(GridStylesMap, KnowsTheUserAttributesRegisteredWithTheirStyles) {
    CGXGridParam param;
    CGXStylesMap* map = param.GetStylesMap();
    ASSERT_TRUE(map);
    EXPECT_FALSE(map->IsUserAttribute(kUserAttrToolTipText));
    // An attribute that is not registered yields a null pointer, not a default style, so a caller
    // has to test the result before using it.
    EXPECT_EQ(map->LookupUserAttribute(kUserAttrToolTipText), nullptr);
    map->AddUserAttribute(kUserAttrToolTipText, CGXStyle().SetWrapText(TRUE).SetAutoSize(TRUE));
    ASSERT_TRUE(map->IsUserAttribute(kUserAttrToolTipText));
    const CGXStyle* style = map->LookupUserAttribute(kUserAttrToolTipText);
    ASSERT_TRUE(style);
    EXPECT_TRUE(style->GetWrapText());
    EXPECT_TRUE(style->GetAutoSize());
    // Registering again replaces the whole style and merges nothing. The new style sets wrap text
    // alone, so the auto size of the first one must be gone, which GetIncludeAutoSize shows. The
    // style is looked up afresh because the earlier pointer may refer to the replaced one.
    map->AddUserAttribute(kUserAttrToolTipText, CGXStyle().SetWrapText(FALSE));
    style = map->LookupUserAttribute(kUserAttrToolTipText);
    EXPECT_FALSE(style->GetWrapText()) << "registered again, the attribute takes the new style";
    EXPECT_FALSE(style->GetIncludeAutoSize());
    EXPECT_FALSE(map->IsUserAttribute(kUserAttrCheckedValue));
    EXPECT_FALSE(CGXGridParam().GetStylesMap()->IsUserAttribute(kUserAttrToolTipText)) << "one map per grid";
}

} // namespace
