// Device values of the T65 brake control and stop mode that the brake-mode and stop-mode
// combos depend on.
#pragma once

// Parameters.
constexpr long kParamStopMode = 137;
constexpr long kParamFirstInputFunction = 151; // inputs 1 to 4 are 151 to 154
constexpr long kInputFunctionCount = 4;
constexpr long kParamBrakeSource = 155;
constexpr long kParamBrakeCompanion = 156;

// Stop modes: the two ramp stops, and what they become while the brake source is brake release.
constexpr long kStopRamp = 0;
constexpr long kStopRampClearFault = 4;
constexpr long kStopRampBrake = 8;
constexpr long kStopRampClearFaultBrake = 9;

// Brake sources.
constexpr long kBrakeSourceRelease = 22;
constexpr long kBrakeSourceSix = 6;
constexpr long kBrakeSourceSeven = 7;
constexpr long kBrakeSourceTwentyFour = 24;

// The input function that releases the brake.
constexpr long kInputFunctionBrakeRelease = 27;
