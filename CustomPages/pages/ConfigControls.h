// The configuration controls that the pages are built from. Their support header declares its own
// copy of the framework's online test; the copy is renamed here so that a page can see both.
#pragma once

#include "pvconfigcomponents/util/FrameworkUtil.h"

#define IsOnlineTarvelMode ConfigCtrlIsOnlineTarvelMode
#include "device/config/PVCtrlConfigCheckBoxXNR.h"
#include "device/config/PVCtrlConfigComboBoxXNR.h"
#include "device/config/PVCtrlConfigDisabledCheckBoxXNR.h"
#include "device/config/PVCtrlConfigIntegerSpinXNR.h"
#include "device/config/PVCtrlIntegerDecimalSpinXNR.h"
#include "device/config/PVCtrlSwCurentTripCheckBoxXNR.h"
#include "device/config/TPVCtrlSwCurrentTripEnable.h"
#undef IsOnlineTarvelMode
