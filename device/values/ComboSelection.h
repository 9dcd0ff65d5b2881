// The selection of a combo box that a value object's rules depend on.
#pragma once

#include <windows.h>

class CWnd;

// E_FAIL when the window is missing or is not a combo box; CB_ERR when nothing is selected.
[[nodiscard]] HRESULT GetComboSelection(const CWnd* combo, int* selection);
