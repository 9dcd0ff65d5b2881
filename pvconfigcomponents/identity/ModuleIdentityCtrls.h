// The module-identity controls of the General page.
#pragma once

#include "pvconfigcomponents/identity/ModuleIdentityEdits.h"
#include "pvconfigcomponents/identity/ModuleIdentityLabels.h"
#include "pvconfigcomponents/identity/PVCtrlChangeModuleDefinition.h"
