// A starter stretched to a long parameter list: the family's own rows first and unchanged, copies of
// them after, in ascending numbers, with the mix of types, choices and groups of the real list.

#include "host/simulator/SyntheticFamily.h"
#include "host/objects/HostEnvironment.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

std::map<std::wstring, std::size_t> TypeMix(std::span<const ParameterDefinition> rows) {
    std::map<std::wstring, std::size_t> mix;
    for (const ParameterDefinition& row : rows) {
        ++mix[std::wstring(row.type) + (row.HasChoices() ? L" with choices" : L"")];
    }
    return mix;
}

TEST(SyntheticFamily, CopiesTheRealListUnderNewNumbersAndTheHostServesIt) {
    const StarterFamily& base = T65Family();
    const std::size_t own = base.parameters.size();
    const CSyntheticFamily synthetic(base, 3 * own);
    CHostEnvironment host(Family::T65, synthetic.Family());
    CSimulatedStarter& starter = host.Starter();
    ASSERT_EQ(starter.ParameterCount(), static_cast<long>(3 * own));

    const auto rows = synthetic.Family().parameters;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        ASSERT_LT(rows[i - 1].number, rows[i].number) << "row " << i;
    }
    for (std::size_t i = 0; i < own; ++i) {
        EXPECT_EQ(rows[i].number, base.parameters[i].number);
        EXPECT_STREQ(rows[i].name, base.parameters[i].name);
    }
    std::map<std::wstring, std::size_t> tripled = TypeMix(base.parameters);
    for (auto& [type, count] : tripled) {
        count *= 3;
    }
    EXPECT_EQ(TypeMix(rows), tripled);

    const ParameterDefinition& original = base.parameters[own - 1];
    const ParameterDefinition& copy = rows[3 * own - 1];
    EXPECT_EQ(std::wstring(copy.name), std::wstring(original.name) + L" 3");
    EXPECT_EQ(starter.ProjectRaw(copy.number), original.defaultRaw);
    std::vector<long> group;
    std::vector<long> baseGroup;
    ASSERT_TRUE(starter.GetGroupMembers(1, group).Succeeded());
    CHostEnvironment plain(Family::T65);
    ASSERT_TRUE(plain.Starter().GetGroupMembers(1, baseGroup).Succeeded());
    EXPECT_EQ(group.size(), 3 * baseGroup.size());
}

TEST(SyntheticFamily, NeverShorterThanTheFamilysOwnList) {
    const CSyntheticFamily synthetic(T61Family(), 10);
    EXPECT_EQ(synthetic.Family().parameters.size(), T61Family().parameters.size());
}

} // namespace
