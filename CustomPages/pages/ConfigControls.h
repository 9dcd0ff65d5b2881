// The configuration controls that the pages are built from.
#pragma once

#include "device/config/PVCtrlConfigCheckBoxXNR.h"
#include "device/config/PVCtrlConfigComboBoxXNR.h"
#include "device/config/PVCtrlConfigDisabledCheckBoxXNR.h"
#include "device/config/PVCtrlConfigIntegerSpinXNR.h"
#include "device/config/PVCtrlIntegerDecimalSpinXNR.h"
#include "device/config/PVCtrlSwCurentTripCheckBoxXNR.h"
#include "device/config/TPVCtrlSwCurrentTripEnable.h"
