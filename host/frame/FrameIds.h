// Control and command identifiers of the property-sheet frame.
#pragma once

#include <windows.h>

constexpr UINT kIdPageTree = 101;
constexpr UINT kIdApply = 0x3021;
constexpr UINT kIdModeLabel = 1001;
constexpr UINT kIdModeCombo = 1002;
constexpr UINT kIdStatusBar = 1003;
constexpr UINT kIdPageArea = 1004;
constexpr UINT kIdSeparator = 1005;

// Menu commands.
constexpr UINT kCmdExit = 2001;
constexpr UINT kCmdEnglish = 2101;
constexpr UINT kCmdGerman = 2102;
constexpr UINT kCmdDataChanged = 2201;
constexpr UINT kCmdModuleStatusChanged = 2202;
constexpr UINT kCmdFlush = 2203;
constexpr UINT kCmdReverted = 2204;
constexpr UINT kCmdModuleDefinitionChanged = 2205;
constexpr UINT kCmdDirtyStateChanged = 2206;
constexpr UINT kCmdResolveDifferences = 2301;
constexpr UINT kCmdCorrelationCompleted = 2302;
constexpr UINT kCmdCorrelationNeeded = 2303;

constexpr LCID kLcidEnglish = 1033;
constexpr LCID kLcidGerman = 1031;
