// The parameter grid's edit controls as a caller of the product DLL finds their class accessors: by
// decorated name and ordinal, each answering its own record and its base's.
#include "platform/gridkit/controls/GXControlClass.h"
#include "tests/support/DistDir.h"

#include <gtest/gtest.h>

namespace {

using Accessor = const CGXControlClass* (*)();

TEST(ParameterGridExportTest, TheEditControlsAccessorsAreFoundByNameAndOrdinal) {
    // The first two accessors answer the record of the class itself. The last two answer the
    // record of its base, so their expected names lie one step further up: for CPVEditFloatWnd2
    // that is CPVEditFloatWnd, whose own base is CEditDataControl.
    const struct {
        const char* name;
        WORD ordinal;
        const wchar_t* record;
        const wchar_t* base;
    } exports[] = {
        {"?GetControlClass@CPVEditFloatWnd2@@UBEPBUCGXControlClass@@XZ", 11, L"CPVEditFloatWnd2",
         L"CPVEditFloatWnd"},
        {"?GetControlClass@CPVEditIntegerWnd2@@UBEPBUCGXControlClass@@XZ", 15, L"CPVEditIntegerWnd2",
         L"CEditDataControl"},
        {"?_GetControlBaseClass@CPVEditFloatWnd2@@KAPBUCGXControlClass@@XZ", 31, L"CPVEditFloatWnd",
         L"CEditDataControl"},
        {"?_GetControlBaseClass@CPVEditIntegerWnd2@@KAPBUCGXControlClass@@XZ", 35, L"CEditDataControl",
         L"CEditControl"},
    };
    const HMODULE dll = ::LoadLibraryW(vq::test::DistFile(L"PVVelquorT61E.dll").c_str());
    ASSERT_NE(nullptr, dll) << ::GetLastError();
    for (const auto& entry : exports) {
        SCOPED_TRACE(entry.name);
        const auto byName =
            reinterpret_cast<Accessor>(reinterpret_cast<void (*)()>(::GetProcAddress(dll, entry.name)));
        ASSERT_NE(nullptr, byName);
        // Both lookups have to give the same address, so a caller bound by number reaches the
        // function that a caller bound by name does.
        EXPECT_EQ(reinterpret_cast<void (*)()>(byName),
                  reinterpret_cast<void (*)()>(::GetProcAddress(dll, MAKEINTRESOURCEA(entry.ordinal))));
        const CGXControlClass* record = byName();
        ASSERT_NE(nullptr, record);
        EXPECT_STREQ(entry.record, record->m_name);
        ASSERT_NE(nullptr, record->m_pfnGetBaseClass);
        // The base is reached through the function pointer in the record, which is why the pointer
        // is checked for null first.
        EXPECT_STREQ(entry.base, record->m_pfnGetBaseClass()->m_name);
    }
    ::FreeLibrary(dll);
}

} // namespace
