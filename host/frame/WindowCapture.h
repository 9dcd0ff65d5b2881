// Pictures of the frame and its dialogs for the tour, written as 24-bit BMP files.
#pragma once

#include <windows.h>

#include <string>

enum class CaptureArea { Client, Window };

// Captures what the window shows now, children included; the failure as text in *error.
[[nodiscard]] bool CaptureToBitmapFile(HWND window, CaptureArea area, const std::wstring& path,
                                       std::wstring* error);
