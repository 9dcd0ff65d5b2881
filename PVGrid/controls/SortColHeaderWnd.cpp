/*
 * Supplies the kit's control implementation for the abstract sorting header.
 */
#include "PVGrid/controls/SortColHeaderWnd.h"

GX_IMPLEMENT_CONTROL(CPVSortColHeaderWnd, CGXHeader)
