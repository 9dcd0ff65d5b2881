// Identifiers under which the grids register their cell controls, and the style user attributes
// that cells and cell controls share.
#pragma once

#include <windows.h>

namespace pvgrid {

// Cell control identifiers; one control of each per grid.
constexpr WORD kCtrlComboBox = 30001;
constexpr WORD kCtrlCheckBox = 30002;
constexpr WORD kCtrlEditBitDropDown = 30004;
constexpr WORD kCtrlEditIntegerDecimalSpin = 30006;
constexpr WORD kCtrlEditIntegerSpin = 30007;
constexpr WORD kCtrlDisabledEdit = 30016;
constexpr WORD kCtrlPushButton = 30017;
constexpr WORD kCtrlEditFloat = 30018;
constexpr WORD kCtrlEditInteger = 30019;
constexpr WORD kCtrlEditText = 30020;
constexpr WORD kCtrlBitmapHeader = 30023;
constexpr WORD kCtrlColHeaderCheckBox = 30027;
// A row header built with its flag set names this one; no grid registers a control under it.
constexpr WORD kCtrlFlaggedRowHeader = 30037;
constexpr WORD kCtrlCheckListDropDown = 30050;
constexpr WORD kCtrlKitStatic = 52513;
constexpr WORD kCtrlKitHeader = 52520;

// Style user attributes of our own.
constexpr WORD kAttrBitRadix = 30008;
constexpr WORD kAttrBitDisplayWidth = 30009;
constexpr WORD kAttrSpinMinimum = 30010;
constexpr WORD kAttrSpinMaximum = 30011;
constexpr WORD kAttrSpinRangeCheck = 30012;
constexpr WORD kAttrSpinStep = 30013;
constexpr WORD kAttrSpinWrap = 30014;
constexpr WORD kAttrSpinSnap = 30015;
constexpr WORD kAttrEditAttribute = 30021;
constexpr WORD kAttrBitDataType = 30022;
constexpr WORD kAttrHeaderImageSide = 30024;
constexpr WORD kAttrHeaderImage = 30025;
constexpr WORD kAttrDecimalPlaces = 30026;
constexpr WORD kAttrBitValue = 30051;
constexpr WORD kAttrBitText = 30052;
constexpr WORD kAttrBitLsbFirst = 30054;

// The kit's SetCurrentCell flags that the framework passes: draw now and scroll into view.
constexpr UINT kMoveFlags = 10;

} // namespace pvgrid
