// Dispatch interfaces of the host's two event sources, with their dispatch identifiers.
#pragma once

#include <oaidl.h>

// Module events, fired by the module object's connection point.
inline constexpr IID DIID_IModuleEvents = {
    0x4D52FFB1, 0x1CEC, 0x4A22, {0x85, 0x3A, 0x2B, 0x69, 0xE8, 0xA2, 0x7C, 0x21}};
enum ModuleEventDispId : DISPID {
    kDispFlush = 2,
    kDispDataChanged = 3,
    kDispModuleDefinitionChanged = 4,
    kDispReverted = 5,
    kDispModuleStatusChanged = 6,
    kDispModuleDeleted = 7,
    kDispTarvelStateChanged = 9,
};

// Correlation events, fired by the correlation object's connection point.
inline constexpr IID DIID_ICorrelationEvents = {
    0x6718F940, 0xF747, 0x4561, {0xBA, 0xD5, 0x71, 0x99, 0x32, 0x13, 0xA2, 0x3B}};
enum CorrelationEventDispId : DISPID {
    kDispGetAndResolveDifferences = 1,
    kDispCorrelationCompleted = 2,
    kDispCorrelationNeeded = 3,
};
