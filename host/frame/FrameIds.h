// Control and command identifiers of the property-sheet frame.
#pragma once

#include <windows.h>

// CreateControls gives these ids to the child windows, and Layout finds the windows again through
// GetDlgItem, so an id must stay unique within the frame.
constexpr UINT kIdPageTree = 101;
constexpr UINT kIdApply = 0x3021;
constexpr UINT kIdModeLabel = 1001;
constexpr UINT kIdModeCombo = 1002;
constexpr UINT kIdStatusBar = 1003;
constexpr UINT kIdPageArea = 1004;
constexpr UINT kIdSeparator = 1005;

// The bench row.
constexpr UINT kIdBenchOnline = 1101;
constexpr UINT kIdBenchMotorLabel = 1102;
constexpr UINT kIdBenchStart = 1103;
constexpr UINT kIdBenchStop = 1104;
constexpr UINT kIdBenchWarn = 1105;
constexpr UINT kIdBenchTripLabel = 1106;
constexpr UINT kIdBenchTripCombo = 1107;
constexpr UINT kIdBenchTrip = 1108;
constexpr UINT kIdBenchReset = 1109;
constexpr UINT kIdBenchCable = 1110;
constexpr UINT kIdBenchSetLabel = 1111;
constexpr UINT kIdBenchParameter = 1112;
constexpr UINT kIdBenchValueLabel = 1113;
constexpr UINT kIdBenchValue = 1114;
constexpr UINT kIdBenchSet = 1115;
// Compared with wParam in WM_TIMER; timer ids do not share a number space with the control ids.
constexpr UINT_PTR kBenchTimer = 1;

// Menu commands.
constexpr UINT kCmdExit = 2001;
// English and German are the two ends of the range passed to CheckMenuRadioItem, so they must stay
// adjacent and in this order.
constexpr UINT kCmdEnglish = 2101;
constexpr UINT kCmdGerman = 2102;
constexpr UINT kCmdDataChanged = 2201;
constexpr UINT kCmdModuleStatusChanged = 2202;
constexpr UINT kCmdFlush = 2203;
constexpr UINT kCmdReverted = 2204;
constexpr UINT kCmdModuleDefinitionChanged = 2205;
constexpr UINT kCmdDirtyStateChanged = 2206;
// SendModuleEvent handles these three in its switch; the commands from 2201 on go through its
// table.
constexpr UINT kCmdResolveDifferences = 2301;
constexpr UINT kCmdCorrelationCompleted = 2302;
constexpr UINT kCmdCorrelationNeeded = 2303;

constexpr LCID kLcidEnglish = 1033;
constexpr LCID kLcidGerman = 1031;
