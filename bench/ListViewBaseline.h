// The yardstick for making the Parameters page: a native report list view showing the same seven
// columns of text, made, filled, fitted to its texts and painted.
#pragma once

#include <windows.h>

#include <array>
#include <string>
#include <vector>

using CRowTexts = std::array<std::wstring, 7>;

// Milliseconds from creating the list view at rect in parent to the end of its first paint. The list
// view is destroyed afterwards.
[[nodiscard]] double TimeListView(HWND parent, const RECT& rect, const CRowTexts& headers,
                                  const std::vector<CRowTexts>& rows);
