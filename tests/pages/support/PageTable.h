// Every page that the DLL makes, with its class id, its template and the family of starter it is shown
// for; the tests that go over all pages read this one table.
#pragma once

#include "host/core/Family.h"
#include "resources/resource.h"

#include <gtest/gtest.h>

#include <objbase.h>

#include <string>

namespace vq::test {

// One row is one page in one family. A class that serves both families, such as the one behind
// T61General and T65General, has two rows with the same class id and template.
struct CPageCase {
    // Becomes the suffix of the test's name through PageName, so it has to be unique in the table
    // and made of letters and digits, as googletest asks of parameter names.
    const char* name;
    // Kept as text so that the table stays readable; Clsid() turns it into the binary form. The
    // braces belong to it: CLSIDFromString takes text without them for a program id.
    const wchar_t* clsid;
    UINT templateId;
    Family family;

    [[nodiscard]] CLSID Clsid() const {
        // Parsed anew at each call, which keeps the row a plain aggregate that the braces of
        // kPages can fill.
        CLSID id{};
        (void)::CLSIDFromString(clsid, &id);
        return id;
    }
};

// clang-format off
inline const CPageCase kPages[] = {
    {"T61General",          L"{D7266884-DE0A-40B7-8E1D-B41BCA6ADAA5}", IDD_GENERAL,               Family::T61},
    {"T65General",          L"{D7266884-DE0A-40B7-8E1D-B41BCA6ADAA5}", IDD_GENERAL,               Family::T65},
    {"T61TagConfiguration", L"{E9836DD8-BFE2-4BA8-931C-ADC221BDBB85}", IDD_T61_TAG_CONFIGURATION, Family::T61},
    {"T65TagConfiguration", L"{C2EFCC0B-794F-4F5F-9C58-895D5B6B2204}", IDD_T65_TAG_CONFIGURATION, Family::T65},
    {"T61FaultConfig",      L"{0A53C5D0-1FE8-41D2-A26B-AF1014FCE473}", IDD_T61_FAULT_CONFIG,      Family::T61},
    {"T65FaultConfig",      L"{7550E445-D335-4D81-8D95-F0EEA643D06F}", IDD_T65_FAULT_CONFIG,      Family::T65},
    {"T65SpeedLimits",      L"{C1D40431-1BAE-4DB8-9FAD-51A26ECDE5F6}", IDD_T65_SPEED_LIMITS,      Family::T65},
    {"T61Parameters",       L"{6E5CF149-4AF9-4B64-9F06-A0CF95841EAE}", IDD_PARAMETERS,            Family::T61},
    {"T65Parameters",       L"{6E5CF149-4AF9-4B64-9F06-A0CF95841EAE}", IDD_PARAMETERS,            Family::T65},
    {"T61MotorProtection",  L"{3610E042-F61A-4646-9EAC-88B1A9A0DE9D}", IDD_T61_MOTOR_PROTECTION,  Family::T61},
    {"T65MotorProtection",  L"{C05D8663-34A3-45D8-9969-812853BED212}", IDD_T65_MOTOR_PROTECTION,  Family::T65},
    {"T65Starting",         L"{C2671EA4-BBFF-45E1-926A-19E1F8C174B9}", IDD_T65_STARTING,          Family::T65},
    {"T65Stopping",         L"{9E432883-CB54-42C7-9E8D-63D2EECEF6CB}", IDD_T65_STOPPING,          Family::T65},
    {"UserIO",              L"{C6309204-09EC-4B03-A0B1-A56F7C57DD04}", IDD_USER_IO,               Family::T65},
    {"T61Status",           L"{EF73BE14-0AA0-4787-84DB-A71212308CB9}", IDD_T61_STATUS,            Family::T61},
    {"T65Status",           L"{F581ADAB-2CE6-4756-9FFC-EA2D46A18F8C}", IDD_T65_STATUS,            Family::T65},
    {"T61FaultStatus",      L"{E3074163-13C0-4CD0-B721-1CA20E12770A}", IDD_FAULT_STATUS,          Family::T61},
    {"T65FaultStatus",      L"{E3074163-13C0-4CD0-B721-1CA20E12770A}", IDD_FAULT_STATUS,          Family::T65},
};
// clang-format on

inline std::string PageName(const testing::TestParamInfo<CPageCase>& info) {
    // For the first row this gives "T61General", so a failure names its page and not an index.
    return info.param.name;
}

} // namespace vq::test
