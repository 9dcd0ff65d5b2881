// The parameter tables of both families: well formed, and holding every parameter that a page uses
// in the form that the page needs.
#include "host/simulator/SimulatedStarter.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <set>
#include <string_view>

namespace {

// Runs the table tests once for each family. The parameter is a pointer, so the tests read the
// family's own tables and not a copy. The tests lean on one another: some index or compare only
// the ends of a list because another test proves its order or its length.
class FamilyTable : public testing::TestWithParam<const StarterFamily*> {
protected:
    const StarterFamily& Family() const { return *GetParam(); }
};

TEST_P(FamilyTable, RowsAreWellFormed) {
    const std::set<std::wstring_view> types = {L"BOOL", L"WORD", L"USINT", L"UINT", L"INT", L"UDINT"};
    // Starting at 0 makes the first number at least 1, which leaves 0 free to mean that a family
    // has no such parameter.
    long previous = 0;
    for (const ParameterDefinition& p : Family().parameters) {
        SCOPED_TRACE(p.number);
        EXPECT_GT(p.number, previous) << "numbers ascend without repeats";
        previous = p.number;
        // The first character is tested before the length, so an empty name fails as well as one
        // of more than 17 characters.
        EXPECT_TRUE(*p.name && std::wcslen(p.name) <= 17) << "a short name as the keypad shows it";
        EXPECT_TRUE(*p.description);
        EXPECT_TRUE(types.count(p.type)) << "unknown type";
        EXPECT_TRUE(p.precision >= 0 && p.precision <= 5);
        EXPECT_LE(p.minRaw, p.defaultRaw);
        EXPECT_LE(p.defaultRaw, p.maxRaw);
        if (p.HasChoices()) {
            EXPECT_TRUE(p.FindChoice(p.defaultRaw)) << "the default is one of the choices";
            // Checking the two ends covers the whole list, because
            // ChoicesAscendAndOneListIsNotNumberedByPlace proves that the values ascend.
            EXPECT_GE(p.enumeration.front().value, p.minRaw);
            EXPECT_LE(p.enumeration.back().value, p.maxRaw);
        }
        if (p.IsBitField()) {
            EXPECT_EQ(p.enumeration.size(), 16u) << "a name for every bit of a WORD";
        }
    }
}

// A choice's device value is its own and not its place in the list: the values ascend, a bit field's
// are its bit numbers, and at least one list is numbered otherwise than by place, so that the pages'
// mapping between place and value is exercised.
TEST_P(FamilyTable, ChoicesAscendAndOneListIsNotNumberedByPlace) {
    bool numberedApart = false;
    for (const ParameterDefinition& p : Family().parameters) {
        for (std::size_t i = 0; i < p.enumeration.size(); ++i) {
            const long value = p.enumeration[i].value;
            if (i > 0) {
                // Strictly less, so a value that occurs twice fails too.
                EXPECT_LT(p.enumeration[i - 1].value, value) << "parameter " << p.number;
            }
            if (p.IsBitField()) {
                // Bit n must stand at index n, since a bit's name is looked up by using its number
                // as the index, as the trip code test does.
                EXPECT_EQ(value, static_cast<long>(i)) << "parameter " << p.number;
            }
            // One such entry in the whole family is enough. In a list with the values 0, 1, 3, the
            // third entry has i = 2 but value 3 and sets the flag. Bit fields cannot set it, as
            // their values equal their places.
            numberedApart = numberedApart || (p.HasChoices() && value != static_cast<long>(i));
        }
    }
    EXPECT_TRUE(numberedApart);
    for (std::size_t i = 0; i < Family().tripCodes.size(); ++i) {
        // Codes run from 0 without gaps, so a code can serve as an index into tripCodes.
        EXPECT_EQ(Family().tripCodes[i].code, static_cast<long>(i));
    }
}

TEST_P(FamilyTable, GroupZeroHoldsEveryParameterAndNoGroupIsEmpty) {
    CSimulatedStarter starter(Family());
    std::vector<long> all;
    ASSERT_TRUE(starter.GetGroupMembers(0, all));
    std::vector<long> expected;
    for (const ParameterDefinition& p : Family().parameters) {
        expected.push_back(p.number);
        // Group 0 holds every parameter in any case, so a row without group bits would pass
        // unnoticed there and show up in no other group.
        EXPECT_NE(p.groups, 0u) << "parameter " << p.number << " belongs to a group besides group 0";
    }
    // Comparing the vectors checks the order as well: group 0 must list the parameters as the
    // table does, by ascending number.
    EXPECT_EQ(all, expected);
    for (long group = 1; group < starter.GroupCount(); ++group) {
        std::vector<long> members;
        ASSERT_TRUE(starter.GetGroupMembers(group, members));
        EXPECT_FALSE(members.empty()) << "group " << group;
    }
    std::vector<long> none;
    // Groups are numbered from 0, so GroupCount() is the first number that is not a group and must
    // be refused.
    EXPECT_EQ(starter.GetGroupMembers(starter.GroupCount(), none).Result(), E_INVALIDARG);
}

TEST_P(FamilyTable, TripCodesMatchTheTripStatusBitsAndFitARecord) {
    CSimulatedStarter starter(Family());
    const ParameterDefinition* tripStatus = starter.FindParameter(Family().live.tripStatus);
    // ASSERT, since the loop below reads names through this pointer.
    ASSERT_TRUE(tripStatus);
    for (const TripCode& trip : Family().tripCodes) {
        EXPECT_LE(std::wcslen(trip.name), 16u) << trip.code;
        // A negative statusBit marks a trip without a bit in the status word; it has no name to
        // compare.
        if (trip.statusBit >= 0) {
            // The bit number is used directly as an index, so it must be lower than the number of
            // names in the trip status parameter.
            EXPECT_STREQ(tripStatus->enumeration[static_cast<std::size_t>(trip.statusBit)].text, trip.name);
        }
    }
    for (long code : Family().initialTrips) {
        // Code 0 is in the table but may not be an initial trip, and the upper bound works because
        // the codes equal their places.
        EXPECT_TRUE(code > 0 && code < static_cast<long>(Family().tripCodes.size()));
    }
}

TEST_P(FamilyTable, TheNumbersTheDeviceActsOnExist) {
    CSimulatedStarter starter(Family());
    const LiveParameters& live = Family().live;
    const SettingParameters& settings = Family().settings;
    // For the trip log only the first entry and the one four places after it are listed, and for
    // the phase currents the first and the third; what lies between is not looked up here.
    const long numbers[] = {
        live.outputStatus,
        live.tripStatus,
        live.deviceStatus,
        live.deviceStatus2,
        live.warningStatus,
        live.startsCounter,
        live.elapsedHours,
        live.elapsedTensOfHours,
        live.firstTripLog,
        live.firstTripLog + 4,
        live.thermalUtilized,
        live.averageCurrent,
        live.phaseCurrents[0],
        live.phaseCurrents[2],
        live.currentImbalance,
        live.timeToTrip,
        live.outputFrequency,
        live.commandedFrequency,
        live.outputVoltage,
        live.outputPower,
        live.torqueCurrent,
        live.dcBusVoltage,
        live.driveTemperature,
        settings.fullLoadCurrent,
        settings.tripClass,
        settings.overloadResetLevel,
        settings.overloadWarningLevel,
        settings.tripEnable,
        settings.warningEnable,
        settings.tripResetMode,
        settings.faultReset,
        settings.setToDefaults,
        settings.logicEnable,
        settings.maximumFrequency,
        settings.accelTime,
        settings.decelTime,
        settings.motorVolts,
        settings.motorHertz,
    };
    for (long number : numbers) {
        // Zero stands for a parameter that the family does not have. No real parameter can be
        // skipped this way, because the numbers in the tables start above 0.
        if (number != 0) {
            EXPECT_TRUE(starter.FindParameter(number)) << number;
        }
    }
}

// The lambda makes the test names end in T61 or T65. Anything other than the T61 family is called
// T65, so a third family would need a name of its own: GoogleTest does not accept the same name
// twice in one suite.
INSTANTIATE_TEST_SUITE_P(Families, FamilyTable, testing::Values(&T61Family(), &T65Family()),
                         [](const auto& info) { return info.param == &T61Family() ? "T61" : "T65"; });

// What the pages of each family bind to: the parameter, its type, its decimal places (-1: any) and
// its number of choices (-1: any, 0: none, n: at least n).
struct PageUse {
    // A function's address is a constant, which lets the table be constexpr; the family itself is
    // fetched when the row is checked.
    const StarterFamily& (*family)();
    long number;
    // Null if the page does not depend on the type.
    const wchar_t* type;
    int precision;
    int choices;
};

// clang-format off
constexpr PageUse kPageUses[] = {
    // Status and Fault Status pages
    {T61Family, 1, L"WORD", 0, 16}, {T61Family, 5, L"WORD", 0, 16}, {T61Family, 7, L"WORD", 0, 16},
    {T61Family, 62, L"WORD", 0, 16}, {T61Family, 101, L"UINT", 2, 0}, {T61Family, 102, L"UINT", 2, 0},
    {T61Family, 103, L"UINT", 2, 0}, {T61Family, 104, L"UINT", -1, 0}, {T61Family, 105, L"USINT", 0, 0},
    {T65Family, 1, L"WORD", 0, 16}, {T65Family, 5, L"WORD", 0, 16}, {T65Family, 7, L"WORD", 0, 16},
    {T65Family, 60, L"WORD", 0, 16}, {T65Family, 62, L"WORD", 0, 16}, {T65Family, 101, L"UINT", 1, 0},
    {T65Family, 103, L"UINT", 2, 0}, {T65Family, 104, L"UINT", 1, 0}, {T65Family, 105, L"UINT", 0, 0},
    {T65Family, 118, L"UINT", 0, 0}, {T65Family, 122, L"UINT", 2, 0}, {T65Family, 123, L"UINT", 0, 0},
    {T65Family, 124, L"UINT", 0, 0}, {T65Family, 129, L"UINT", 2, 0},
    // Tag Configuration, Fault Configuration, User I/O
    {T61Family, 13, nullptr, 0, 2}, {T61Family, 16, nullptr, 0, 2}, {T61Family, 23, nullptr, 0, 2},
    {T61Family, 24, L"WORD", 0, 16}, {T61Family, 25, L"BOOL", 0, -1}, {T61Family, 26, nullptr, 0, 2},
    {T61Family, 29, nullptr, 0, 2}, {T61Family, 30, nullptr, 0, 0}, {T61Family, 31, nullptr, 0, 0},
    {T61Family, 32, nullptr, 0, 2}, {T61Family, 33, nullptr, 0, 2}, {T61Family, 44, nullptr, 0, 2},
    {T65Family, 13, nullptr, 0, 2}, {T65Family, 16, nullptr, 0, 2}, {T65Family, 23, nullptr, 0, 2},
    {T65Family, 24, L"WORD", 0, 16}, {T65Family, 25, L"BOOL", 0, -1}, {T65Family, 26, nullptr, 0, 2},
    {T65Family, 44, nullptr, 0, 2}, {T65Family, 49, nullptr, 0, 2}, {T65Family, 54, nullptr, 0, 2},
    {T65Family, 30, nullptr, 0, 0}, {T65Family, 32, nullptr, 0, 2}, {T65Family, 198, nullptr, 1, 0},
    {T65Family, 151, nullptr, 0, 28}, {T65Family, 154, nullptr, 0, 28}, {T65Family, 155, nullptr, 0, 25},
    // Motor Protection, Advanced dialogs, Speed Limits
    {T61Family, 106, nullptr, -1, 0}, {T61Family, 107, nullptr, 0, 2}, {T61Family, 108, nullptr, 0, 0},
    {T61Family, 8, nullptr, 0, 2}, {T61Family, 9, nullptr, 0, 2}, {T61Family, 45, nullptr, 0, 2},
    {T61Family, 46, nullptr, 0, 2},
    {T65Family, 131, nullptr, 0, 0}, {T65Family, 132, nullptr, 0, 0}, {T65Family, 226, nullptr, 1, 0},
    {T65Family, 133, nullptr, 1, 0}, {T65Family, 189, nullptr, 1, 0}, {T65Family, 225, nullptr, 0, 2},
    {T65Family, 228, nullptr, 1, 0}, {T65Family, 229, nullptr, 2, 0}, {T65Family, 218, nullptr, 1, 0},
    {T65Family, 143, nullptr, 0, 2}, {T65Family, 190, nullptr, 0, 2}, {T65Family, 195, nullptr, 0, 2},
    {T65Family, 197, nullptr, 0, 2}, {T65Family, 224, nullptr, 0, 2}, {T65Family, 45, nullptr, 0, 2},
    {T65Family, 46, nullptr, 0, 2}, {T65Family, 8, nullptr, 0, 2}, {T65Family, 9, nullptr, 0, 2},
    {T65Family, 188, nullptr, 0, 0}, {T65Family, 214, nullptr, 1, 0}, {T65Family, 191, nullptr, 1, 0},
    {T65Family, 138, nullptr, 0, 5}, {T65Family, 135, nullptr, 0, 0}, {T65Family, 134, nullptr, 1, 0},
    {T65Family, 139, nullptr, 1, 0}, {T65Family, 140, nullptr, 1, 0}, {T65Family, 183, nullptr, 0, 0},
    {T65Family, 178, nullptr, 1, 0}, {T65Family, 179, nullptr, 1, 0}, {T65Family, 169, nullptr, 1, 0},
    {T65Family, 167, nullptr, 1, 0}, {T65Family, 168, nullptr, 1, 0}, {T65Family, 219, nullptr, 0, 0},
    {T65Family, 220, nullptr, 1, 0},
    // Starting and Stopping
    {T65Family, 196, nullptr, 0, 2}, {T65Family, 192, nullptr, 0, 0}, {T65Family, 193, nullptr, 1, 0},
    {T65Family, 184, nullptr, 0, 15}, {T65Family, 185, nullptr, 1, 0}, {T65Family, 186, nullptr, 1, 0},
    {T65Family, 187, nullptr, 1, 0}, {T65Family, 137, nullptr, 0, 10}, {T65Family, 217, nullptr, 0, 2},
    {T65Family, 181, nullptr, 1, 0}, {T65Family, 180, nullptr, 1, 0}, {T65Family, 182, nullptr, 0, 2},
    {T65Family, 263, nullptr, 1, 0}, {T65Family, 156, nullptr, 0, 0}, {T65Family, 261, nullptr, 2, 0},
    {T65Family, 260, nullptr, 2, 0},
};
// clang-format on

TEST(PageParameters, EveryParameterThatAPageBindsIsThereInItsForm) {
    for (const PageUse& use : kPageUses) {
        const StarterFamily& family = use.family();
        SCOPED_TRACE(testing::Message() << family.name << " parameter " << use.number);
        // The lookup goes through a starter, as a call from a page would, and not straight to the
        // family's table.
        CSimulatedStarter starter(family);
        const ParameterDefinition* p = starter.FindParameter(use.number);
        // The checks below read through p. A missing parameter ends the test here, so the rows
        // after it are not checked until it is there.
        ASSERT_TRUE(p);
        if (use.type) {
            EXPECT_STREQ(p->type, use.type);
        }
        if (use.precision >= 0) {
            EXPECT_EQ(p->precision, use.precision);
        } else {
            // Even with -1, whole numbers are refused: T61's parameter 106 may have one place or
            // two, but not none.
            EXPECT_GE(p->precision, 1) << "a decimal spin needs 1 to 5 places";
        }
        if (use.choices == 0) {
            EXPECT_TRUE(p->enumeration.empty());
        } else if (use.choices > 0) {
            // A lower limit, so a list may grow without a change here: the row for T65's parameter
            // 184 asks for 15 choices and accepts more. With -1, as for the BOOL parameter 25,
            // neither branch applies.
            EXPECT_GE(static_cast<int>(p->enumeration.size()), use.choices);
        }
        // Only rows that ask for a choice list are checked. A WORD bit field also has 16 names but
        // is not shown as a list to choose from, and the BOOL rows with -1 choices are left out by
        // the first condition.
        if (use.choices > 0 && !p->IsBitField()) {
            EXPECT_FALSE(p->IsBool()) << "a combo box takes the position of a VT_I4 value";
        }
    }
}

} // namespace
