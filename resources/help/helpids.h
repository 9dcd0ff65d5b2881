#define IDH_PROFILE_OVERVIEW 0x20000

// Device pages: the template id + 0x20000.
#define IDH_T61_FAULT_CONFIG 0x20197
#define IDH_USER_IO 0x20198
#define IDH_PARAMETERS 0x20190
#define IDH_T65_FAULT_CONFIG 0x2019F
#define IDH_T61_TAG_CONFIGURATION 0x201A7
#define IDH_T65_TAG_CONFIGURATION 0x201A8

// Motor Protection pages and the Advanced dialogs: the template id + 0x20000.
#define IDH_T61_MOTOR_PROTECTION 0x20195
#define IDH_T61_MOTOR_PROTECTION_ADV 0x20196
#define IDH_T65_MOTOR_PROTECTION 0x20199
#define IDH_T65_MOTOR_PROTECTION_ADV 0x2019A
#define IDH_T65_MOTOR_CONTROL_ADV 0x2019B
#define IDH_T65_SPEED_LIMITS_ADV 0x2019E

// T65 Speed Limits, Starting and Stopping pages: the template id + 0x20000.
#define IDH_T65_STARTING 0x2019C
#define IDH_T65_SPEED_LIMITS 0x2019D
#define IDH_T65_STOPPING 0x201A1

// Fault Status page: the template id + 0x20000.
#define IDH_FAULT_STATUS 0x201A6

// Status pages: the template id + 0x20000.
#define IDH_T61_STATUS 0x201A2
#define IDH_T65_STATUS 0x201A3

// The differences dialog of the correlation: the template id + 0x20000.
#define IDH_CORRELATE_WARNING 0x20193

// The General page: the template id + 0x20000.
#define IDH_GENERAL 0x201AF
