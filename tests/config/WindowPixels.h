// What a control shows on the screen, and the locked look drawn the same size for comparison.
#pragma once

#include <windows.h>

#include <vector>

namespace vq::test {

// The client area as painted now, after a full repaint; row by row from the top.
[[nodiscard]] std::vector<COLORREF> CaptureClient(HWND window);
// The locked look of a spin edit ("??" in the grey box that reaches under its button).
[[nodiscard]] std::vector<COLORREF> RenderLockedLook(HWND edit, HWND spinButton);
// The locked look of a combo box, over its client area.
[[nodiscard]] std::vector<COLORREF> RenderLockedLook(HWND combo);

} // namespace vq::test
