// Resource ids of the class library's tests.
#pragma once

#define IDD_DATA 1100
#define IDD_EMPTY 1101

#define IDC_NAME 1200
#define IDC_COUNT 1201
#define IDC_ENABLED 1202
#define IDC_CHOICE 1203
#define IDC_RADIO_FIRST 1204
#define IDC_RADIO_SECOND 1205
#define IDC_RADIO_THIRD 1206

#define IDS_GREETING 1300
#define IDS_FORMAT 1301
