#include "host/frame/WindowCapture.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace {

struct CDcDeleter {
    HWND window;
    void operator()(HDC dc) const { ::ReleaseDC(window, dc); }
};

// A bitmap of the same size that nothing but black: the copy saw no drawing at all.
bool AllBlack(const std::vector<BYTE>& pixels) {
    for (BYTE value : pixels) {
        if (value != 0) {
            return false;
        }
    }
    return true;
}

bool WriteBmp(const std::wstring& path, LONG width, LONG height, const std::vector<BYTE>& pixels) {
    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = width;
    info.biHeight = height; // bottom-up, as GetDIBits delivered it
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    info.biSizeImage = static_cast<DWORD>(pixels.size());
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42; // "BM"
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + info.biSizeImage;

    FILE* out = _wfopen(path.c_str(), L"wb");
    if (!out) {
        return false;
    }
    const bool written = std::fwrite(&file, sizeof file, 1, out) == 1 &&
                         std::fwrite(&info, sizeof info, 1, out) == 1 &&
                         std::fwrite(pixels.data(), 1, pixels.size(), out) == pixels.size();
    return std::fclose(out) == 0 && written;
}

} // namespace

bool CaptureToBitmapFile(HWND window, CaptureArea area, const std::wstring& path, std::wstring* error) {
    RECT rect{};
    if (area == CaptureArea::Client) {
        ::GetClientRect(window, &rect);
    } else {
        ::GetWindowRect(window, &rect);
        ::OffsetRect(&rect, -rect.left, -rect.top);
    }
    const LONG width = rect.right;
    const LONG height = rect.bottom;
    if (width <= 0 || height <= 0) {
        *error = L"the window has no area to capture";
        return false;
    }
    const std::unique_ptr<HDC__, CDcDeleter> source(
        area == CaptureArea::Client ? ::GetDC(window) : ::GetWindowDC(window), CDcDeleter{window});
    HDC memory = ::CreateCompatibleDC(source.get());
    HBITMAP bitmap = ::CreateCompatibleBitmap(source.get(), width, height);
    HGDIOBJ previous = ::SelectObject(memory, bitmap);

    const LONG stride = ((width * 3) + 3) & ~3;
    std::vector<BYTE> pixels(static_cast<size_t>(stride) * static_cast<size_t>(height));
    BITMAPINFO format{};
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), width, height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};

    // Reading back the window's own surface shows the controls as drawn; when that comes back empty,
    // the window is asked to print itself.
    bool captured =
        ::BitBlt(memory, 0, 0, width, height, source.get(), 0, 0, SRCCOPY) &&
        ::GetDIBits(memory, bitmap, 0, static_cast<UINT>(height), pixels.data(), &format, DIB_RGB_COLORS);
    if (!captured || AllBlack(pixels)) {
        const UINT flags = area == CaptureArea::Client ? PW_CLIENTONLY : 0;
        captured =
            ::PrintWindow(window, memory, flags) &&
            ::GetDIBits(memory, bitmap, 0, static_cast<UINT>(height), pixels.data(), &format, DIB_RGB_COLORS);
    }
    ::SelectObject(memory, previous);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    if (!captured) {
        *error = L"the window's picture cannot be read";
        return false;
    }
    if (!WriteBmp(path, width, height, pixels)) {
        *error = L"cannot write " + path;
        return false;
    }
    return true;
}
