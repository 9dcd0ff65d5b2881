// Who the simulated module is: its identity, revision, keying and module definition, per family.
#pragma once

#include "host/core/Family.h"

#include <string>
#include <vector>

struct CSeriesEntry {
    long majorRevision;
    std::wstring series; // may be empty: the pages then show their fallback text
};

struct CDefinitionField {
    std::wstring label;
    std::wstring fieldId;
    std::wstring choice;
};

struct CModuleIdentity {
    std::wstring catalogNumber;
    std::wstring typeDescription;
    std::wstring vendorName;
    long moduleCode = 0;
    std::wstring userName;
    std::wstring userDescription;
    std::wstring parentName;
    long majorRevision = 1;
    long minorRevision = 1;
    long keying = 1; // 0 exact match, 1 compatible module, 2 disabled
    std::vector<CSeriesEntry> seriesTable;
    std::vector<CDefinitionField> definition;
    std::wstring address;
};

[[nodiscard]] CModuleIdentity DefaultIdentity(Family family);

// Module codes of the simulated starters; the T65 code names its drive rating.
constexpr long kModuleCodeT61 = 0x6102;
constexpr long kModuleCodeT65 = 0x6504;
