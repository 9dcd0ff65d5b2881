// The class records of the custom cell controls, as the DLL exports them: every decorated
// accessor name of a control class is an alias of the function that answers its record here.
// A caller reaches them as member functions without arguments; these ignore the object.
#include "PVGrid/controls/ButtonControls.h"
#include "PVGrid/controls/ComboBoxWnd.h"
#include "PVGrid/controls/EditWnds.h"
#include "PVGrid/controls/HeaderControls.h"
#include "PVGrid/controls/SpinWnds.h"

#define PVGRID_EXPORT_RECORD(name)                                                                           \
    extern "C" const CGXControlClass* PVGridControlClass_##name() {                                          \
        return name::_GetControlClassRecord();                                                               \
    }

PVGRID_EXPORT_RECORD(CEditControl)
PVGRID_EXPORT_RECORD(CEditDataControl)
PVGRID_EXPORT_RECORD(CEditIntegerSpinWnd)
PVGRID_EXPORT_RECORD(CPVBitmapHeaderWnd)
PVGRID_EXPORT_RECORD(CPVCheckBoxWnd)
PVGRID_EXPORT_RECORD(CPVColHeaderCheckBoxWnd)
PVGRID_EXPORT_RECORD(CPVComboBoxWnd)
PVGRID_EXPORT_RECORD(CPVDisabledEditWnd)
PVGRID_EXPORT_RECORD(CPVEditBitDropDownWnd)
PVGRID_EXPORT_RECORD(CPVEditFloatWnd)
PVGRID_EXPORT_RECORD(CPVEditIntegerDecimalSpinWnd)
PVGRID_EXPORT_RECORD(CPVEditIntegerSpinWnd)
PVGRID_EXPORT_RECORD(CPVEditIntegerWnd)
PVGRID_EXPORT_RECORD(CPVEditTextWnd)
PVGRID_EXPORT_RECORD(CPVPushBtnWnd)
PVGRID_EXPORT_RECORD(CGXEditControl)
PVGRID_EXPORT_RECORD(CGXHeader)
PVGRID_EXPORT_RECORD(CGXCheckBox)
PVGRID_EXPORT_RECORD(CGXComboBoxWnd)
PVGRID_EXPORT_RECORD(CGXPushbutton)
