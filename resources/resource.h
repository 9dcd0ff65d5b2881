// Identifiers of the resource DLL: dialog templates, controls, strings and pictures. The profile's
// code and the resource script share this header.
#pragma once

// ---- Device pages: the frame every device page shares, and the Tag Configuration, Fault
// ---- Configuration and User I/O pages.

// Dialog templates. A page's help context is its template id + 0x20000 (help/helpids.h).
#define IDD_T61_FAULT_CONFIG 407
#define IDD_USER_IO 408
#define IDD_T65_FAULT_CONFIG 415
#define IDD_T61_TAG_CONFIGURATION 423
#define IDD_T65_TAG_CONFIGURATION 424

// The picture drawn where a template puts its background placeholder.
#define IDB_PAGE_BACKGROUND 911

// Items of every device page template: the banner under the title bar, the Set button and the row
// that moves down while the banner is shown.
#define IDC_PAGE_TITLE_BAR 4020
#define IDC_PAGE_BACKGROUND 4025
#define IDC_COMM_ERROR_TEXT 4033
#define IDC_COMM_RETRY_LINK 4036
#define IDC_PARAM_SET 4037
#define IDC_BANNER_COLOR_TEXT 4230
#define IDC_BANNER_MOVING_TEXT 4275
#define IDC_BANNER_ANCHOR_SHOWN 4276
#define IDC_BANNER_ANCHOR_HIDDEN 4277
#define IDC_BANNER_MOVING_LINE 4279
#define IDC_BANNER_WARNING_ICON 4280
#define IDC_BANNER_OFFLINE_TEXT 4281
#define IDC_FAULT_STATUS_LINK 4339
// The configuration dialogs take the two anchors the other way round: 4276 for the short banner, which
// shows nothing, 4277 for the long one, which shows an error or the offline notice.
#define IDC_DIALOG_ANCHOR_SHORT_BANNER 4276
#define IDC_DIALOG_ANCHOR_LONG_BANNER 4277

// Headings of the configuration pages.
#define IDC_PAGE_HEADING 4021
#define IDC_PAGE_SUBHEADING 4022

// Tag Configuration: the four produced tags (both families) and the four digital inputs (T65).
#define IDC_PRODUCED_TAG1 4374
#define IDC_PRODUCED_TAG2 4375
#define IDC_PRODUCED_TAG3 4376
#define IDC_PRODUCED_TAG4 4377
#define IDC_DIGITAL_INPUT1 4378
#define IDC_DIGITAL_INPUT2 4379
#define IDC_DIGITAL_INPUT3 4380
#define IDC_DIGITAL_INPUT4 4381
#define IDC_PRODUCED_TAG1_LABEL 4382
#define IDC_PRODUCED_TAG2_LABEL 4383
#define IDC_PRODUCED_TAG3_LABEL 4384
#define IDC_PRODUCED_TAG4_LABEL 4385
#define IDC_DIGITAL_INPUT1_LABEL 4386
#define IDC_DIGITAL_INPUT2_LABEL 4387
#define IDC_DIGITAL_INPUT3_LABEL 4388
#define IDC_DIGITAL_INPUT4_LABEL 4389

// Fault Configuration: one check box per bit of the trip enable word. The two families place some
// bits in different boxes; _EDIT marks the T61 boxes that the user may change.
#define IDC_TRIP_ENABLE_BIT0 4064
#define IDC_TRIP_ENABLE_BIT1 4062
#define IDC_TRIP_ENABLE_BIT2_EDIT 4060
#define IDC_TRIP_ENABLE_BIT2 4071
#define IDC_TRIP_ENABLE_BIT3 4070
#define IDC_TRIP_ENABLE_BIT4 4073
#define IDC_TRIP_ENABLE_BIT5 4063
#define IDC_TRIP_ENABLE_BIT6 4067
#define IDC_TRIP_ENABLE_BIT7 4069
#define IDC_TRIP_ENABLE_BIT8_EDIT 4061
#define IDC_TRIP_ENABLE_BIT8 4072
#define IDC_TRIP_ENABLE_BIT9 4066
#define IDC_TRIP_ENABLE_BIT10 4074
#define IDC_TRIP_ENABLE_BIT11 4235
#define IDC_TRIP_ENABLE_BIT12 4068
#define IDC_TRIP_ENABLE_BIT13 4065
#define IDC_TRIP_ENABLE_BIT14 4236
#define IDC_TRIP_ENABLE_BIT15 4237

// Fault Configuration: the fault actions, each combo with the label that carries its marker.
#define IDC_T61_TRIP_RESET_MODE 4057
#define IDC_T61_NET_FAULT_ACTION 4058
#define IDC_T61_NET_IDLE_ACTION 4059
#define IDC_T61_TRIP_RESET_MODE_LABEL 4075
#define IDC_T61_NET_FAULT_ACTION_LABEL 4077
#define IDC_T61_NET_IDLE_ACTION_LABEL 4078
#define IDC_T65_TRIP_RESET_MODE 4238
#define IDC_T65_NET_FAULT_ACTION 4239
#define IDC_T65_NET_IDLE_ACTION 4240
#define IDC_T65_NET_FAULT_ACTION_LABEL 4241
#define IDC_T65_NET_IDLE_ACTION_LABEL 4242
#define IDC_T65_TRIP_RESET_MODE_LABEL 4243
#define IDC_OUTA_PROTECTION_ACTION 4083
#define IDC_OUTA_NET_FAULT_ACTION 4084
#define IDC_OUTA_NET_IDLE_ACTION 4085
#define IDC_OUTB_PROTECTION_ACTION 4086
#define IDC_OUTB_NET_FAULT_ACTION 4087
#define IDC_OUTB_NET_IDLE_ACTION 4088
#define IDC_OUTA_PROTECTION_ACTION_LABEL 4095
#define IDC_OUTA_NET_FAULT_ACTION_LABEL 4096
#define IDC_OUTA_NET_IDLE_ACTION_LABEL 4097
#define IDC_OUTB_PROTECTION_ACTION_LABEL 4098
#define IDC_OUTB_NET_FAULT_ACTION_LABEL 4099
#define IDC_OUTB_NET_IDLE_ACTION_LABEL 4100
#define IDC_OUTC_PROTECTION_ACTION 4348
#define IDC_OUTC_NET_IDLE_ACTION 4350
#define IDC_OUTC_NET_FAULT_ACTION 4352
#define IDC_OUTC_PROTECTION_ACTION_LABEL 4354
#define IDC_OUTC_NET_IDLE_ACTION_LABEL 4355
#define IDC_OUTC_NET_FAULT_ACTION_LABEL 4356

// Fault Configuration (T65): the software current trip, switched by its check box.
#define IDC_SW_CURRENT_TRIP_ENABLE 4076
#define IDC_SW_CURRENT_TRIP_LEVEL 4402
#define IDC_SW_CURRENT_TRIP_LEVEL_SPIN 4403

// User I/O.
#define IDC_OUTA_PULSE_TIME 4079
#define IDC_OUTA_PULSE_TIME_SPIN 4080
#define IDC_OUTB_PULSE_TIME 4081
#define IDC_OUTB_PULSE_TIME_SPIN 4082
#define IDC_INPUT_FILTER_TIME 4089
#define IDC_OUTA_PULSE_TIME_LABEL 4092
#define IDC_OUTB_PULSE_TIME_LABEL 4093
#define IDC_INPUT_FILTER_TIME_LABEL 4094

// Strings.
#define IDS_INPUT_EM_BRAKE_RELEASE 5017
#define IDS_COMBO_OTHER_VALUE 5018
#define IDS_OUTA_PULSE_TIME 5032
#define IDS_OUTB_PULSE_TIME 5034
#define IDS_INPUT_JOG 5078
#define IDS_INPUT_JOG_FORWARD 5079
#define IDS_INPUT_JOG_REVERSE 5080
#define IDS_INPUT_NOT_USED 5081
#define IDS_INPUT_EXTERNAL_FAULT 5082
#define IDS_INPUT_CLEAR_FAULT 5084
#define IDS_CURRENT_TRIP_LEVEL 5098
#define IDS_CORRELATION_FAILED 5100
#define IDS_CORRELATION_DESCRIPTION 5101
// The banner's text for a failure that came without words of its own.
#define IDS_COMM_ERROR_NO_TEXT 5190
// The error box of a write that failed without words from the control or the device.
#define IDS_SAVE_FAILED_NO_REASON 5191

// ---- Parameters page (both families).
#define IDD_PARAMETERS 400
#define IDC_PARAMETERS_GROUP_LABEL 4027
#define IDC_PARAMETERS_GROUP 4028
#define IDC_PARAMETERS_GRID 4032
// Column headers of the parameter grid and the group entry that shows every parameter.
#define IDS_PARAMETERS_COL_ID 5000
#define IDS_PARAMETERS_COL_NAME 5001
#define IDS_PARAMETERS_COL_VALUE 5002
#define IDS_PARAMETERS_COL_MIN 5003
#define IDS_PARAMETERS_COL_MAX 5004
#define IDS_PARAMETERS_COL_DESCRIPTION 5005
#define IDS_PARAMETERS_ALL_GROUPS 5006

// ---- Motor Protection pages (both families) and the Advanced dialogs.

// Dialog templates; help contexts are the template id + 0x20000 (help/helpids.h).
#define IDD_T61_MOTOR_PROTECTION 405
#define IDD_T61_MOTOR_PROTECTION_ADV 406
#define IDD_T65_MOTOR_PROTECTION 409
#define IDD_T65_MOTOR_PROTECTION_ADV 410
#define IDD_T65_MOTOR_CONTROL_ADV 411
#define IDD_T65_SPEED_LIMITS_ADV 414

// The third heading of a page.
#define IDC_PAGE_HEADING3 4023

// The buttons that open the Advanced dialogs of the Motor Protection pages.
#define IDC_MOTOR_PROTECTION_ADVANCED 4271
#define IDC_MOTOR_CONTROL_ADVANCED 4291

// T61 Motor Protection: each value with its spin button and its label.
#define IDC_T61_MOTOR_FLA 4049
#define IDC_T61_MOTOR_FLA_SPIN 4050
#define IDC_T61_OL_RESET_LEVEL 4051
#define IDC_T61_OL_RESET_LEVEL_SPIN 4052
#define IDC_T61_TRIP_CLASS 4053
#define IDC_T61_MOTOR_FLA_LABEL 4054
#define IDC_T61_OL_RESET_LEVEL_LABEL 4055
#define IDC_T61_TRIP_CLASS_LABEL 4056

// T65 Motor Protection.
#define IDC_T65_RATED_VOLTS 4101
#define IDC_T65_RATED_VOLTS_SPIN 4102
#define IDC_T65_RATED_FREQ 4103
#define IDC_T65_RATED_FREQ_SPIN 4104
#define IDC_T65_OVERLOAD_CURRENT 4105
#define IDC_T65_OVERLOAD_CURRENT_SPIN 4106
#define IDC_T65_CURRENT_LIMIT 4107
#define IDC_T65_CURRENT_LIMIT_SPIN 4108
#define IDC_T65_RATED_POWER 4109
#define IDC_T65_RATED_POWER_SPIN 4110
#define IDC_T65_CONTROL_MODE 4111
#define IDC_T65_RATED_VOLTS_LABEL 4112
#define IDC_T65_RATED_FREQ_LABEL 4113
#define IDC_T65_OVERLOAD_CURRENT_LABEL 4114
#define IDC_T65_CURRENT_LIMIT_LABEL 4116
#define IDC_T65_RATED_POWER_LABEL 4117
#define IDC_T65_CONTROL_MODE_LABEL 4118
#define IDC_T65_STATOR_IR_DROP 4119
#define IDC_T65_STATOR_IR_DROP_SPIN 4120
#define IDC_T65_MAGNETIZING_CURRENT 4121
#define IDC_T65_MAGNETIZING_CURRENT_SPIN 4123
#define IDC_T65_MAGNETIZING_CURRENT_LABEL 4125
#define IDC_T65_STATOR_IR_DROP_LABEL 4127
#define IDC_T65_STATOR_IR_DROP_UNIT 4264
#define IDC_T65_MAGNETIZING_CURRENT_UNIT 4265

// Advanced dialogs: local control and the keypad (T61, and T65 Motor Control).
#define IDC_ADV_LOCAL_ON_NET_LOSS_LABEL 4282
#define IDC_ADV_LOCAL_ON_NET_LOSS 4284
#define IDC_ADV_LOCAL_IF_NO_CONNECTION_LABEL 4285
#define IDC_ADV_LOCAL_IF_NO_CONNECTION 4286
#define IDC_ADV_KEYPAD_MODE 4303
#define IDC_ADV_KEYPAD_MODE_LABEL 4304

// T65 Motor Protection - Advanced.
#define IDC_ADV_OL_SPEED_DERATE 4267
#define IDC_ADV_OL_MEMORY 4268
#define IDC_ADV_OL_SPEED_DERATE_LABEL 4269
#define IDC_ADV_OL_MEMORY_LABEL 4270
#define IDC_ADV_SERVICE_FACTOR_LABEL 4272
#define IDC_ADV_SERVICE_FACTOR 4273
#define IDC_ADV_SERVICE_FACTOR_SPIN 4274

// T65 Motor Control - Advanced.
#define IDC_ADV_CATCH_SPIN_GAIN_LABEL 4287
#define IDC_ADV_CATCH_SPIN_GAIN 4288
#define IDC_ADV_CATCH_SPIN_GAIN_SPIN 4289
#define IDC_ADV_SLIP_COMPENSATION 4290
#define IDC_ADV_SLIP_COMPENSATION_SPIN 4292
#define IDC_ADV_SLIP_COMPENSATION_LABEL 4293
#define IDC_ADV_CURRENT_LIMIT2 4294
#define IDC_ADV_CURRENT_LIMIT2_SPIN 4295
#define IDC_ADV_CURRENT_LIMIT2_LABEL 4296
#define IDC_ADV_REVERSE_DISABLE 4297
#define IDC_ADV_REVERSE_DISABLE_LABEL 4298
#define IDC_ADV_PWM_FREQUENCY 4299
#define IDC_ADV_PWM_FREQUENCY_LABEL 4300
#define IDC_ADV_DAMPING_MODE 4301
#define IDC_ADV_DAMPING_MODE_LABEL 4302

// T65 Speed Control - Advanced.
#define IDC_ADV_KEYPAD_FREQ_LABEL 4213
#define IDC_ADV_KEYPAD_FREQ 4214
#define IDC_ADV_KEYPAD_FREQ_SPIN 4215
#define IDC_ADV_ACCEL_TIME2_LABEL 4216
#define IDC_ADV_ACCEL_TIME2 4217
#define IDC_ADV_ACCEL_TIME2_SPIN 4218
#define IDC_ADV_DECEL_TIME2_LABEL 4219
#define IDC_ADV_DECEL_TIME2 4220
#define IDC_ADV_DECEL_TIME2_SPIN 4221
#define IDC_ADV_SKIP_BAND_LABEL 4222
#define IDC_ADV_SKIP_BAND 4223
#define IDC_ADV_SKIP_BAND_SPIN 4224
#define IDC_ADV_SKIP_FREQ_LABEL 4225
#define IDC_ADV_SKIP_FREQ 4226
#define IDC_ADV_SKIP_FREQ_SPIN 4227

// Labels of the values, as validation messages name them.
#define IDS_RATED_VOLTS 5021
#define IDS_RATED_FREQ 5022
#define IDS_MOTOR_CURRENT 5023
#define IDS_CURRENT_LIMIT 5024
#define IDS_RATED_POWER 5025
#define IDS_CATCH_SPIN_GAIN 5026
#define IDS_STATOR_IR_DROP 5027
#define IDS_MAGNETIZING_CURRENT 5028
#define IDS_SERVICE_FACTOR 5029
#define IDS_SLIP_COMPENSATION 5030
#define IDS_CURRENT_LIMIT2 5031
#define IDS_ACCEL_TIME2 5050
#define IDS_DECEL_TIME2 5052
#define IDS_KEYPAD_FREQ 5056
#define IDS_SKIP_BAND 5057
#define IDS_SKIP_FREQ 5058
#define IDS_OL_RESET_LEVEL 5059
// The two choices of the reverse disable, in the device's order.
#define IDS_REVERSE_ENABLED 5044
#define IDS_REVERSE_DISABLED 5085
// The Advanced dialogs' banner text for a failed read that came without words of its own.
#define IDS_ADV_NO_ANSWER 5240

// ---- T65 Speed Limits, Starting and Stopping pages.

// Dialog templates; help contexts are the template id + 0x20000 (help/helpids.h).
#define IDD_T65_STARTING 412
#define IDD_T65_SPEED_LIMITS 413
#define IDD_T65_STOPPING 417

// Speed Limits: the speed values, each with its spin button, label and unit.
#define IDC_SPEED_REFERENCE 4179
#define IDC_SPEED_REFERENCE_LABEL 4212
#define IDC_SPEED_MAX_FREQ_LABEL 4180
#define IDC_SPEED_MAX_FREQ 4181
#define IDC_SPEED_MAX_FREQ_SPIN 4182
#define IDC_SPEED_MAX_FREQ_UNIT 4183
#define IDC_SPEED_MIN_FREQ_LABEL 4184
#define IDC_SPEED_MIN_FREQ 4185
#define IDC_SPEED_MIN_FREQ_SPIN 4186
#define IDC_SPEED_MIN_FREQ_UNIT 4187
#define IDC_SPEED_ACCEL_TIME_LABEL 4188
#define IDC_SPEED_ACCEL_TIME 4189
#define IDC_SPEED_ACCEL_TIME_SPIN 4190
#define IDC_SPEED_ACCEL_TIME_UNIT 4191
#define IDC_SPEED_DECEL_TIME_LABEL 4192
#define IDC_SPEED_DECEL_TIME 4193
#define IDC_SPEED_DECEL_TIME_SPIN 4194
#define IDC_SPEED_DECEL_TIME_UNIT 4195
#define IDC_SPEED_S_CURVE_LABEL 4196
#define IDC_SPEED_S_CURVE 4197
#define IDC_SPEED_S_CURVE_SPIN 4198
#define IDC_SPEED_S_CURVE_UNIT 4199
#define IDC_SPEED_JOG_FREQ_LABEL 4200
#define IDC_SPEED_JOG_FREQ 4201
#define IDC_SPEED_JOG_FREQ_SPIN 4202
#define IDC_SPEED_JOG_RAMP_LABEL 4203
#define IDC_SPEED_JOG_RAMP 4204
#define IDC_SPEED_JOG_RAMP_SPIN 4205
#define IDC_SPEED_ADVANCED 4211
// Speed Limits: the diagram's captions, which the page moves with the ramps, and its notes.
#define IDC_SPEED_AXIS_CAPTION 4206
#define IDC_SPEED_TIME_CAPTION 4207
#define IDC_SPEED_ACCEL_NOTE 4208
#define IDC_SPEED_DECEL_NOTE 4209
#define IDC_SPEED_ACCEL_RAMP_CAPTION 4210
#define IDC_SPEED_DECEL_RAMP_CAPTION 4213

// Starting: start source and automatic restarts.
#define IDC_STARTING_SOURCE 4126
#define IDC_STARTING_RESTART_TRIES 4128
#define IDC_STARTING_RESTART_TRIES_SPIN 4129
#define IDC_STARTING_RESTART_DELAY 4130
#define IDC_STARTING_RESTART_DELAY_SPIN 4131
#define IDC_STARTING_SOURCE_LABEL 4133
#define IDC_STARTING_RESTART_TRIES_LABEL 4134
#define IDC_STARTING_RESTART_DELAY_LABEL 4135
// Starting: the profile, chosen from the presets or set by its three points.
#define IDC_STARTING_PROFILE_SELECT 4122
#define IDC_STARTING_PROFILE_SELECT_LABEL 4259
#define IDC_STARTING_BOOST_LABEL 4244
#define IDC_STARTING_BOOST 4245
#define IDC_STARTING_BOOST_SPIN 4246
#define IDC_STARTING_KNEE_VOLTS_LABEL 4247
#define IDC_STARTING_KNEE_VOLTS 4248
#define IDC_STARTING_KNEE_VOLTS_SPIN 4249
#define IDC_STARTING_KNEE_FREQ 4250
#define IDC_STARTING_KNEE_FREQ_SPIN 4251
#define IDC_STARTING_KNEE_FREQ_LABEL 4252
#define IDC_STARTING_BOOST_UNIT 4253
#define IDC_STARTING_KNEE_VOLTS_UNIT 4254
#define IDC_STARTING_KNEE_FREQ_UNIT 4255
// Starting: what a preset holds, shown in place of the spins.
#define IDC_STARTING_PRESET_BOOST 4256
#define IDC_STARTING_PRESET_KNEE_VOLTS 4257
#define IDC_STARTING_PRESET_KNEE_FREQ 4258
#define IDC_STARTING_PRESET_BOOST_LABEL 4260
#define IDC_STARTING_PRESET_KNEE_VOLTS_LABEL 4261
#define IDC_STARTING_PRESET_KNEE_FREQ_LABEL 4263
// Starting: the graph's captions and its notes for the rated point and for vector control.
#define IDC_STARTING_RATED_FREQ_NOTE 4112
#define IDC_STARTING_RATED_VOLTS_NOTE 4113
#define IDC_STARTING_VECTOR_NOTE 4115
#define IDC_STARTING_VOLTS_CAPTION 4206
#define IDC_STARTING_FREQ_CAPTION 4207

// Stopping: the stop and the braking resistor.
#define IDC_STOPPING_BRAKE_HEADING 4023
#define IDC_STOPPING_STOP_MODE 4137
#define IDC_STOPPING_STOP_MODE_LABEL 4138
#define IDC_STOPPING_BUS_LIMITER 4139
#define IDC_STOPPING_BUS_LIMITER_LABEL 4167
#define IDC_STOPPING_RESISTOR 4144
#define IDC_STOPPING_RESISTOR_LABEL 4170
#define IDC_STOPPING_CHOPPER_LEVEL 4145
#define IDC_STOPPING_CHOPPER_LEVEL_SPIN 4146
#define IDC_STOPPING_CHOPPER_LEVEL_LABEL 4171
// Stopping: the motor brake and the rows that its mode shows.
#define IDC_STOPPING_BRAKE_MODE 4147
#define IDC_STOPPING_BRAKE_MODE_LABEL 4172
#define IDC_STOPPING_BRAKE_LEVEL 4151
#define IDC_STOPPING_BRAKE_LEVEL_SPIN 4154
#define IDC_STOPPING_BRAKE_LEVEL_LABEL 4175
#define IDC_STOPPING_BRAKE_LEVEL_UNIT 4157
#define IDC_STOPPING_LIFT_DELAY 4163
#define IDC_STOPPING_LIFT_DELAY_SPIN 4164
#define IDC_STOPPING_LIFT_DELAY_LABEL 4178
#define IDC_STOPPING_LIFT_DELAY_UNIT 4090
#define IDC_STOPPING_SET_DELAY 4159
#define IDC_STOPPING_SET_DELAY_SPIN 4161
#define IDC_STOPPING_SET_DELAY_LABEL 4177
#define IDC_STOPPING_SET_DELAY_UNIT 4091
// Stopping: the DC brake section, which moves up under the brake rows that are shown, and the places
// its heading takes with no, one and two brake rows.
#define IDC_STOPPING_DC_TIME 4142
#define IDC_STOPPING_DC_TIME_SPIN 4143
#define IDC_STOPPING_DC_TIME_LABEL 4169
#define IDC_STOPPING_DC_TIME_UNIT 4405
#define IDC_STOPPING_DC_LEVEL 4140
#define IDC_STOPPING_DC_LEVEL_SPIN 4141
#define IDC_STOPPING_DC_LEVEL_LABEL 4168
#define IDC_STOPPING_DC_LEVEL_UNIT 4408
#define IDC_STOPPING_DC_LINE 4407
#define IDC_STOPPING_DC_ANCHOR_NO_ROW 4404
#define IDC_STOPPING_DC_ANCHOR_ONE_ROW 4409
#define IDC_STOPPING_DC_ANCHOR_TWO_ROWS 4406

// Strings: the brake modes, in the order of the brake-mode list.
#define IDS_BRAKE_MODE_NONE 5013
#define IDS_BRAKE_MODE_DRIVE 5014
#define IDS_BRAKE_MODE_FREQUENCY 5015
#define IDS_BRAKE_MODE_CURRENT 5016
// Labels of the values, as validation messages name them.
#define IDS_RESTART_TRIES 5035
#define IDS_RESTART_DELAY 5036
#define IDS_START_BOOST 5037
#define IDS_KNEE_VOLTS 5038
#define IDS_KNEE_FREQ 5039
#define IDS_DC_BRAKE_TIME 5040
#define IDS_DC_BRAKE_LEVEL 5041
#define IDS_CHOPPER_LEVEL 5042
#define IDS_BRAKE_LEVEL 5043
#define IDS_SET_DELAY 5045
#define IDS_LIFT_DELAY 5046
#define IDS_MAXIMUM_FREQ 5047
#define IDS_MINIMUM_FREQ 5048
#define IDS_ACCEL_TIME 5049
#define IDS_DECEL_TIME 5051
#define IDS_S_CURVE 5053
#define IDS_JOG_FREQ 5054
#define IDS_JOG_RAMP 5055
// The brake level's unit: hertz for the frequency mode, and the drive's current for the current mode
// ("%.2f" the amperes that the level stands for).
#define IDS_BRAKE_LEVEL_HERTZ 5260
#define IDS_BRAKE_LEVEL_RATED_AMPS 5261

// ---- Status pages (both families), and the state pictures and run-status group that the live-status
// ---- pages share.

// Dialog templates; help contexts are the template id + 0x20000 (help/helpids.h).
#define IDD_T61_STATUS 418
#define IDD_T65_STATUS 419

// State pictures. A picture's id is the indicator code that shows it.
#define IDB_STATE_ROW_NO_DATA 900
#define IDB_STATE_RUN_NO_DATA 902
#define IDB_STATE_BIT_CLEAR 903
#define IDB_STATE_BIT_SET 904
#define IDB_STATE_RUNNING_WARNING 905
#define IDB_STATE_STOPPED_READY 906
#define IDB_STATE_RUNNING 907
#define IDB_STATE_FAULTED 908

// The run-status group: the state, its picture (drawn over the static) and a second line.
#define IDC_RUN_STATUS_TEXT 4306
#define IDC_RUN_STATUS_PICTURE 4307
#define IDC_RUN_STATUS_TEXT2 4308

// Status pages: the indicator rows of single status bits, the device's identity and the report.
#define IDC_STATUS_INDICATOR0 4316
#define IDC_STATUS_INDICATOR1 4318
#define IDC_STATUS_INDICATOR2 4320
#define IDC_STATUS_INDICATOR3 4322
#define IDC_STATUS_INDICATOR4 4324
#define IDC_STATUS_INDICATOR5 4326
#define IDC_STATUS_ETHERNET_ADDRESS 4336
#define IDC_STATUS_SERIAL_NUMBER 4345
#define IDC_STATUS_REPORT 4340

// T61 Status: the read-outs.
#define IDC_T61_L1_CURRENT 4369
#define IDC_T61_L2_CURRENT 4370
#define IDC_T61_L3_CURRENT 4371
#define IDC_T61_AVERAGE_CURRENT 4372
#define IDC_T61_THERMAL_USED 4373

// T65 Status: the read-outs, the output frequency's label and unit, which move with it, and the brake.
#define IDC_T65_OUTPUT_CURRENT 4305
#define IDC_T65_OUTPUT_VOLTAGE 4309
#define IDC_T65_THERMAL_USED 4310
#define IDC_T65_DRIVE_TEMP 4311
#define IDC_T65_OUTPUT_FREQ_LABEL 4312
#define IDC_T65_OUTPUT_FREQ 4313
#define IDC_T65_OUTPUT_FREQ_UNIT 4314
#define IDC_T65_RUN_TIME 4329
#define IDC_T65_TORQUE_CURRENT 4341
#define IDC_T65_OUTPUT_POWER 4342
#define IDC_T65_DC_BUS_VOLTAGE 4343
#define IDC_T65_FAN_SPEED 4344
#define IDC_T65_BRAKE_LABEL 4327
#define IDC_T65_BRAKE_STATE 4328
// T65 Status: where the run group and the output frequency go with the brake's state shown and without.
#define IDC_T65_BRAKE_LAYOUT_GROUP 4361
#define IDC_T65_BRAKE_LAYOUT_FREQ 4362
#define IDC_T65_PLAIN_LAYOUT_FREQ 4364
#define IDC_T65_PLAIN_LAYOUT_GROUP 4367

// Run-status texts: the control source, the state and what qualifies it.
#define IDS_RUN_KEYPAD_HAND 5033
#define IDS_RUN_KEYPAD_OFF 5060
#define IDS_RUN_KEYPAD_JOG 5061
#define IDS_RUN_AUTO 5062
#define IDS_RUN_FAULTED 5063
#define IDS_RUN_NOT_READY 5064
#define IDS_RUN_DISCONNECT_OPEN 5065
#define IDS_RUN_FORWARD 5066
#define IDS_RUN_JOGGING 5067
#define IDS_RUN_AT_SPEED 5068
#define IDS_RUN_WARNING 5069
#define IDS_RUN_CHANGING_DIRECTION 5070
#define IDS_RUN_REVERSE 5071
#define IDS_RUN_STOPPING 5072
#define IDS_RUN_STOPPED 5073

// ---- Fault Status page (both families), the trip-log grid and the status report.

// Dialog template; its help context is the template id + 0x20000 (help/helpids.h).
#define IDD_FAULT_STATUS 422

// The trip history and the button that resets the device's fault.
#define IDC_TRIP_LOG_GRID 4035
#define IDC_FAULT_RESET 4347
#define IDC_FAULT_STATUS_NOTES 4348

// Strings: the progress of a report: its caption, and its step texts (%1 the percentage) online and
// offline.
#define IDS_REPORT_PROGRESS_CAPTION 5086
#define IDS_REPORT_PROGRESS_ONLINE 5087
#define IDS_REPORT_PROGRESS_OFFLINE 5088
#define IDS_REPORT_FILE_FILTER 5093
#define IDS_REPORT_FAILED 5096
#define IDS_REPORT_CREATED 5097
// Strings: the trip-log grid (device/triplog/TripLogGridIds.h names them for the grid).
#define IDS_TRIP_LOG_ORDER 5140
#define IDS_TRIP_LOG_ACTIVE 5141
#define IDS_TRIP_LOG_TYPE 5142
#define IDS_TRIP_LOG_DESCRIPTION 5143
#define IDS_TRIP_LOG_MOST_RECENT 5144
#define IDS_TRIP_LOG_LEAST_RECENT 5145
#define IDS_TRIP_LOG_YES 5146
#define IDS_TRIP_LOG_NO 5147
// Strings: the Fault Status page's run status and the fault reset's answers.
#define IDS_FAULT_STATUS_FAULTED 5150
#define IDS_FAULT_STATUS_WARNING 5151
#define IDS_FAULT_STATUS_FORWARD 5152
#define IDS_FAULT_STATUS_REVERSE 5153
#define IDS_FAULT_STATUS_READY 5154
#define IDS_FAULT_STATUS_NOT_READY 5155
#define IDS_FAULT_STATUS_DISCONNECT_OPEN 5156
#define IDS_FAULT_RESET_FAILED 5157
#define IDS_FAULT_RESET_DONE 5158

// ---- Correlation: the differences dialog that the General page shows when project and device differ.
#define IDD_CORRELATE_WARNING 403
#define IDC_CORRELATE_UPLOAD 4000
#define IDC_CORRELATE_DOWNLOAD 4001
#define IDC_CORRELATE_MESSAGE 4003
#define IDC_CORRELATE_GRID 4032
#define IDC_CORRELATE_BUTTONS_LINE 4042
#define IDC_CORRELATE_NOTE 4044
// Column headers of the differences grid besides the parameter grid's ID and Name.
#define IDS_DIFFERENCES_COL_PROJECT 5007
#define IDS_DIFFERENCES_COL_DEVICE 5008

// ---- General page: the module's identity, its Ethernet address, description and module definition.
#define IDD_GENERAL 431
#define IDC_GENERAL_TYPE 4420
#define IDC_GENERAL_VENDOR 4421
#define IDC_GENERAL_PARENT 4422
#define IDC_GENERAL_NAME 4423
#define IDC_GENERAL_PRIVATE_NETWORK_BTN 4424
#define IDC_GENERAL_IP_ADDRESS_BTN 4425
#define IDC_GENERAL_HOST_NAME_BTN 4426
#define IDC_GENERAL_PRIVATE_NETWORK 4428
#define IDC_GENERAL_PRIVATE_NETWORK_SPIN 4429
#define IDC_GENERAL_IP_ADDRESS 4430
#define IDC_GENERAL_HOST_NAME 4431
#define IDC_GENERAL_DESCRIPTION 4432
#define IDC_GENERAL_SERIES 4433
#define IDC_GENERAL_REVISION 4434
// The keying row's label and value: the definition grid's two columns start at their left edges.
#define IDC_GENERAL_KEYING_LABEL 4435
#define IDC_GENERAL_KEYING 4436
#define IDC_GENERAL_DEFINITION_GRID 4437
#define IDC_GENERAL_CHANGE_DEFINITION 4438
#define IDC_GENERAL_WARNING_ICON 4439
#define IDC_GENERAL_NOTE 4440
