#include "host/objects/ModuleIdentity.h"

CModuleIdentity DefaultIdentity(Family family) {
    CModuleIdentity identity;
    identity.vendorName = L"Velquor";
    identity.userName = L"Starter_1";
    identity.parentName = L"Local_ENET";
    identity.keying = 1;
    identity.address = L"192.168.1.20";
    if (family == Family::T61) {
        identity.catalogNumber = L"T61-ENET-2A";
        identity.typeDescription = L"T61 Networked Motor Starter, 0.5-2.0 A";
        identity.moduleCode = kModuleCodeT61;
        identity.userDescription = L"Infeed conveyor, line 3";
        identity.majorRevision = 3;
        identity.minorRevision = 2;
        identity.seriesTable = {{1, L"A"}, {2, L"B"}, {3, L"C"}};
    } else {
        identity.catalogNumber = L"T65-ENET-4B";
        identity.typeDescription = L"T65 Networked Drive Starter, 2.0-4.0 A";
        identity.moduleCode = kModuleCodeT65;
        identity.userDescription = L"Palletiser lift drive";
        identity.majorRevision = 2;
        identity.minorRevision = 1;
        identity.seriesTable = {{1, L"A"}, {2, L"B"}};
    }
    // The General page shows series, revision and keying itself and never shows the second field, so
    // the keying sits there and the rows that the page does show are the definition's other choices.
    identity.definition = {
        {L"Connection", L"Connection", L"Data with Status"},
        {L"Electronic Keying", L"Keying", L"Compatible Module"},
        {L"Data Format", L"DataFormat", L"Parameters and Tags"},
    };
    return identity;
}
