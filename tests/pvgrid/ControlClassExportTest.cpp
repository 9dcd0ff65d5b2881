// The cell controls' class accessors as a caller of the product DLL finds them: by decorated name and
// by ordinal, each answering the class record it names, whose base chain ends at the kit's root.
#include "platform/classlib/MessageMap.h"
#include "platform/gridkit/controls/GXControlClass.h"
#include "tests/support/DistDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Accessor = const CGXControlClass* (*)();

// One expected export. The record names are wide strings because the records hold wide names,
// while the decorated name stays narrow, as GetProcAddress takes it.
struct ExportedAccessor {
    const char* name;
    WORD ordinal;
    const wchar_t* record; // the class whose record it answers
    const wchar_t* base;   // that record's base
};

// Builds the row for a class's own accessor, whose answer is that class's record.
// PVGRID_OWN(CEditControl, 1, CGXEditControl) gives the name
// "?GetControlClass@CEditControl@@UBEPBUCGXControlClass@@XZ", ordinal 1, record L"CEditControl"
// and base L"CGXEditControl".
#define PVGRID_OWN(cls, ordinal, base)                                                                       \
    { "?GetControlClass@" #cls "@@UBEPBUCGXControlClass@@XZ", ordinal, L## #cls, L## #base }
// Builds the row for a base accessor. Its answer is the record of the base, so the expected names
// move one step up the chain: PVGRID_BASE(CEditControl, 21, CGXEditControl, CGXStatic) expects the
// record CGXEditControl with the base CGXStatic.
#define PVGRID_BASE(cls, ordinal, base, baseOfBase)                                                          \
    { "?_GetControlBaseClass@" #cls "@@KAPBUCGXControlClass@@XZ", ordinal, L## #base, L## #baseOfBase }

// A class's base accessor sits 20 ordinals above its own accessor, as with 1 and 21 or 18 and 38.
// A new class needs both rows, with the base columns in step. Ordinals 19 and 20 are the message
// map accessors, which have a test of their own below.
constexpr ExportedAccessor kExports[] = {
    PVGRID_OWN(CEditControl, 1, CGXEditControl),
    PVGRID_OWN(CEditDataControl, 2, CEditControl),
    PVGRID_OWN(CEditIntegerSpinWnd, 3, CEditDataControl),
    PVGRID_OWN(CPVBitmapHeaderWnd, 4, CGXHeader),
    PVGRID_OWN(CPVCheckBoxWnd, 5, CGXCheckBox),
    PVGRID_OWN(CPVCheckListComboBoxWnd, 6, CPVComboBoxWnd),
    PVGRID_OWN(CPVColHeaderCheckBoxWnd, 7, CGXHeader),
    PVGRID_OWN(CPVComboBoxWnd, 8, CGXComboBoxWnd),
    PVGRID_OWN(CPVDisabledEditWnd, 9, CEditControl),
    PVGRID_OWN(CPVEditBitDropDownWnd, 10, CEditDataControl),
    PVGRID_OWN(CPVEditFloatWnd, 12, CEditDataControl),
    PVGRID_OWN(CPVEditIntegerDecimalSpinWnd, 13, CEditIntegerSpinWnd),
    PVGRID_OWN(CPVEditIntegerSpinWnd, 14, CEditIntegerSpinWnd),
    PVGRID_OWN(CPVEditIntegerWnd, 16, CEditDataControl),
    PVGRID_OWN(CPVEditTextWnd, 17, CEditDataControl),
    PVGRID_OWN(CPVPushBtnWnd, 18, CGXPushbutton),
    PVGRID_BASE(CEditControl, 21, CGXEditControl, CGXStatic),
    PVGRID_BASE(CEditDataControl, 22, CEditControl, CGXEditControl),
    PVGRID_BASE(CEditIntegerSpinWnd, 23, CEditDataControl, CEditControl),
    PVGRID_BASE(CPVBitmapHeaderWnd, 24, CGXHeader, CGXStatic),
    PVGRID_BASE(CPVCheckBoxWnd, 25, CGXCheckBox, CGXControl),
    PVGRID_BASE(CPVCheckListComboBoxWnd, 26, CPVComboBoxWnd, CGXComboBoxWnd),
    PVGRID_BASE(CPVColHeaderCheckBoxWnd, 27, CGXHeader, CGXStatic),
    PVGRID_BASE(CPVComboBoxWnd, 28, CGXComboBoxWnd, CGXStatic),
    PVGRID_BASE(CPVDisabledEditWnd, 29, CEditControl, CGXEditControl),
    PVGRID_BASE(CPVEditBitDropDownWnd, 30, CEditDataControl, CEditControl),
    PVGRID_BASE(CPVEditFloatWnd, 32, CEditDataControl, CEditControl),
    PVGRID_BASE(CPVEditIntegerDecimalSpinWnd, 33, CEditIntegerSpinWnd, CEditDataControl),
    PVGRID_BASE(CPVEditIntegerSpinWnd, 34, CEditIntegerSpinWnd, CEditDataControl),
    PVGRID_BASE(CPVEditIntegerWnd, 36, CEditDataControl, CEditControl),
    PVGRID_BASE(CPVEditTextWnd, 37, CEditDataControl, CEditControl),
    PVGRID_BASE(CPVPushBtnWnd, 38, CGXPushbutton, CGXControl),
};

#undef PVGRID_OWN
#undef PVGRID_BASE

// Loads the DLL afresh for each test. The accessors and the records they answer live in that
// module, so no pointer to them may be kept past TearDown.
class ControlClassExportTest : public testing::Test {
protected:
    void SetUp() override {
        // A failed load is fatal here, which makes the test framework skip the test body, so the
        // tests can use m_dll without checking it.
        m_dll = ::LoadLibraryW(vq::test::DistFile(L"PVVelquorT61E.dll").c_str());
        ASSERT_NE(nullptr, m_dll) << ::GetLastError();
    }
    void TearDown() override {
        // TearDown also runs after a failed SetUp, when there is no module to free.
        if (m_dll) {
            ::FreeLibrary(m_dll);
        }
    }
    // Answers null when the name is not exported; the match is exact, including case. The cast
    // passes through void (*)() because FARPROC has another signature than Accessor.
    Accessor ByName(const char* name) const {
        return reinterpret_cast<Accessor>(reinterpret_cast<void (*)()>(::GetProcAddress(m_dll, name)));
    }
    // MAKEINTRESOURCEA puts the ordinal in the low word of a pointer whose upper part is zero,
    // which is how GetProcAddress tells an ordinal from a name.
    Accessor ByOrdinal(WORD ordinal) const {
        return reinterpret_cast<Accessor>(
            reinterpret_cast<void (*)()>(::GetProcAddress(m_dll, MAKEINTRESOURCEA(ordinal))));
    }

    HMODULE m_dll = nullptr;
};

TEST_F(ControlClassExportTest, EveryAccessorIsFoundByNameAndOrdinalAndAnswersItsRecord) {
    for (const ExportedAccessor& entry : kExports) {
        SCOPED_TRACE(entry.name);
        const Accessor byName = ByName(entry.name);
        ASSERT_NE(nullptr, byName);
        // The same address from both lookups proves that the name and the ordinal belong to one
        // export, not to two functions that happen to answer alike.
        EXPECT_EQ(byName, ByOrdinal(entry.ordinal));
        const CGXControlClass* record = byName();
        ASSERT_NE(nullptr, record);
        EXPECT_STREQ(entry.record, record->m_name);
        // The getter is asserted before it is called, since a record without one would crash the
        // test instead of failing it.
        ASSERT_NE(nullptr, record->m_pfnGetBaseClass);
        const CGXControlClass* base = record->m_pfnGetBaseClass();
        ASSERT_NE(nullptr, base);
        EXPECT_STREQ(entry.base, base->m_name);
        // Every chain ends at the kit's root control, whose record has no base.
        const CGXControlClass* root = record;
        // A record counts as the root when it has no getter or when its getter answers null. The
        // depth check allows ten steps up and fails at the eleventh, so a chain that loops back on
        // itself ends the test rather than hanging it.
        for (int depth = 0; root->m_pfnGetBaseClass && root->m_pfnGetBaseClass(); ++depth) {
            ASSERT_LT(depth, 10);
            root = root->m_pfnGetBaseClass();
        }
        EXPECT_STREQ(L"CGXControl", root->m_name);
    }
}

TEST_F(ControlClassExportTest, AClassRecordsBaseIsTheRecordItsBaseAccessorAnswers) {
    for (const ExportedAccessor& own : kExports) {
        const std::string prefix = "?GetControlClass@";
        const std::string name = own.name;
        // rfind with position 0 can match at the start alone, so this skips the rows of base
        // accessors, which begin with "?_GetControlBaseClass@".
        if (name.rfind(prefix, 0) != 0) {
            continue;
        }
        // The class name lies between the prefix and the first "@@". For CEditControl the prefix
        // is 17 characters long and "@@" is found at 29, so 12 characters are taken.
        const std::string cls = name.substr(prefix.size(), name.find("@@") - prefix.size());
        SCOPED_TRACE(cls);
        const Accessor ownAccessor = ByName(own.name);
        const Accessor baseAccessor =
            ByName(("?_GetControlBaseClass@" + cls + "@@KAPBUCGXControlClass@@XZ").c_str());
        ASSERT_NE(nullptr, ownAccessor);
        ASSERT_NE(nullptr, baseAccessor);
        // Compares addresses, not names: both paths must reach the same record object, so a second
        // record with an equal name would fail.
        EXPECT_EQ(ownAccessor()->m_pfnGetBaseClass(), baseAccessor());
    }
}

TEST_F(ControlClassExportTest, TheCheckListCombosMessageMapIsFoundByNameAndOrdinalAndChainsToItsBase) {
    using MapAccessor = const CMessageMapRecord* (*)();
    const auto map = [this](const char* name) {
        return reinterpret_cast<MapAccessor>(reinterpret_cast<void (*)()>(::GetProcAddress(m_dll, name)));
    };
    const auto atOrdinal = [this](WORD ordinal) {
        return reinterpret_cast<MapAccessor>(
            reinterpret_cast<void (*)()>(::GetProcAddress(m_dll, MAKEINTRESOURCEA(ordinal))));
    };
    // One accessor is virtual and the other static. The lookup goes by the text of the decorated
    // name alone, so the type through which the result is read is set by MapAccessor.
    const MapAccessor virtualMap = map("?GetMessageMap@CPVCheckListComboBoxWnd@@MBEPBUAFX_MSGMAP@@XZ");
    const MapAccessor staticMap = map("?GetThisMessageMap@CPVCheckListComboBoxWnd@@KGPBUAFX_MSGMAP@@XZ");
    ASSERT_NE(nullptr, virtualMap);
    ASSERT_NE(nullptr, staticMap);
    EXPECT_EQ(virtualMap, atOrdinal(19));
    EXPECT_EQ(staticMap, atOrdinal(20));
    const CMessageMapRecord* record = staticMap();
    ASSERT_NE(nullptr, record);
    EXPECT_EQ(record, virtualMap());
    const CMessageMapEntry* colours = record->Find(WM_CTLCOLORLISTBOX);
    ASSERT_NE(nullptr, colours);
    EXPECT_STREQ(L"OnCtlColorListBox", colours->m_handler);
    // The third argument asks for the reflected form of the notification, the one a parent hands
    // back to the control that sent it. The same lookup with FALSE must find nothing.
    const CMessageMapEntry* dropDown = record->Find(WM_COMMAND, CBN_DROPDOWN, TRUE);
    ASSERT_NE(nullptr, dropDown);
    EXPECT_STREQ(L"OnDropDown", dropDown->m_handler);
    EXPECT_EQ(nullptr, record->Find(WM_COMMAND, CBN_DROPDOWN, FALSE)) << "only the reflected one";
    // Its base is the drop-down list's, which it reaches for what it does not handle itself.
    ASSERT_NE(nullptr, record->m_pfnGetBaseMap);
    const CMessageMapRecord* base = record->m_pfnGetBaseMap();
    ASSERT_NE(nullptr, base);
    // The base has no entry for this message, so the one found above is the check list combo's
    // own.
    EXPECT_EQ(nullptr, base->Find(WM_CTLCOLORLISTBOX));
    ASSERT_NE(nullptr, record->Find(WM_GETDLGCODE));
    // Equal entry pointers show that Find on the derived map climbs to the base map and answers
    // the entry stored there.
    EXPECT_EQ(record->Find(WM_GETDLGCODE), base->Find(WM_GETDLGCODE));
}

// Covers the ordinals that the tests above leave out, such as 11 and 39 to 42, for presence alone.
// Ordinal 43 must be missing, so adding an export at the end means raising both numbers.
TEST_F(ControlClassExportTest, EveryOrdinalFromOneToFortyTwoIsExported) {
    for (WORD ordinal = 1; ordinal <= 42; ++ordinal) {
        EXPECT_NE(nullptr, ::GetProcAddress(m_dll, MAKEINTRESOURCEA(ordinal))) << ordinal;
    }
    EXPECT_EQ(nullptr, ::GetProcAddress(m_dll, MAKEINTRESOURCEA(43)));
}

} // namespace
