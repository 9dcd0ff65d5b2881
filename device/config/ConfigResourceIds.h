// Resource ids of the configuration controls and of the confirmation dialogs: the dialog items
// that some controls are built with, the dialog templates and their strings.
#pragma once

#include <windows.h>

// T65 Fault Configuration page: the current-trip level spin and its switch, which is also its label.
constexpr UINT IDC_CURRENT_TRIP_LEVEL = 4402;
constexpr UINT IDC_CURRENT_TRIP_LEVEL_SPIN = 4403;
constexpr UINT IDC_CURRENT_TRIP_ENABLE = 4076;

// T65 Starting page: the profile combo that only volts-per-hertz control offers.
constexpr UINT IDC_STARTING_PROFILE = 4122;
constexpr UINT IDC_STARTING_PROFILE_LABEL = 4259;

// T65 Stopping page: the brake level, whose range follows the brake mode.
constexpr UINT IDC_RELAY_OUT_LEVEL = 4151;
constexpr UINT IDC_RELAY_OUT_LEVEL_SPIN = 4154;
constexpr UINT IDC_RELAY_OUT_LEVEL_LABEL = 4175;
constexpr UINT IDC_RELAY_OUT_LEVEL_UNIT = 4157;

// Confirmation before a download to the device.
constexpr UINT IDD_DOWNLOAD_WARNING = 401;
constexpr UINT IDC_DOWNLOAD_WARNING_ICON = 4010;
constexpr UINT IDC_DOWNLOAD_WARNING_ICON2 = 4012;

// Confirmation before values are written while the controller is online.
constexpr UINT IDD_SET_WARNING = 402;
constexpr UINT IDC_SET_WARNING_ICON = 4011;
constexpr UINT IDC_SET_WARNING_HEADING = 4366;
constexpr UINT IDC_SET_WARNING_ICON2 = 4010;
constexpr UINT IDC_SET_WARNING_DETAIL = 4368;
constexpr UINT IDC_SET_WARNING_QUESTION = 4019;

// Progress of a long operation.
constexpr UINT IDD_STATUS = 404;
constexpr UINT IDC_STATUS_PROGRESS = 4017;
constexpr UINT IDC_STATUS_TEXT = 4018;

// Texts of the set warning: the heading and detail shown in every form, and one question per form.
constexpr UINT IDS_SET_WARNING_QUESTION_MOTION = 5090;
constexpr UINT IDS_SET_WARNING_QUESTION_RESET = 5091;
constexpr UINT IDS_SET_WARNING_QUESTION = 5092;
constexpr UINT IDS_SET_WARNING_HEADING = 5094;
constexpr UINT IDS_SET_WARNING_DETAIL = 5095;
