/*
 * Measures a live page window for tests: rectangles, painted pixels, the cursor, recorded writes
 * and error texts. Rectangles and mouse positions are in the page's client pixels, so they can be
 * compared with each other. Pixel reads come from a stored snapshot, so Capture has to run before
 * them and again after the page paints anew.
 */
#include "tests/motor2/support/T65PageTest.h"

#include "host/simulator/CallRecorder.h"
#include "tests/config/WindowPixels.h"

#include <cwchar>

namespace vq::test {

RECT CT65PageTest::ItemRect(UINT id) const {
    RECT rect{};
    ::GetWindowRect(Item(id), &rect);
    ::MapWindowPoints(nullptr, Page(), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

void CT65PageTest::Capture() {
    m_pixels = CaptureClient(Page());
    RECT client{};
    ::GetClientRect(Page(), &client);
    m_width = client.right;
}

COLORREF CT65PageTest::Pixel(int x, int y) const {
    // A negative coordinate wraps to a huge size_t here; the test below rejects it before the
    // index is used.
    const size_t index = static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x);
    // Without the width check, x equal to m_width would read the first pixel of the next row.
    // Before the first Capture the width is 0, so any point gives CLR_INVALID.
    if (x < 0 || y < 0 || x >= m_width || index >= m_pixels.size()) {
        return CLR_INVALID;
    }
    const COLORREF bits = m_pixels[index];
    // The snapshot holds 0x00RRGGBB but a COLORREF is 0x00BBGGRR, so red and blue change places:
    // 0x00112233 becomes 0x00332211.
    return RGB((bits >> 16) & 0xFF, (bits >> 8) & 0xFF, bits & 0xFF);
}

bool CT65PageTest::ColourNear(int x, int y, COLORREF colour) const {
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (Pixel(x + dx, y + dy) == colour) {
                return true;
            }
        }
    }
    return false;
}

std::set<long> CT65PageTest::WrittenParameters() const {
    std::set<long> parameters;
    for (const std::wstring& write : Writes()) {
        const size_t open = write.find(L'(');
        if (open != std::wstring::npos) {
            // Parsing stops at the comma, so "SetRawValue(24, ..." gives 24. The set merges
            // repeated writes to one parameter.
            parameters.insert(std::wcstol(write.c_str() + open + 1, nullptr, 10));
        }
    }
    return parameters;
}

bool CT65PageTest::ShowedError(const std::wstring& part) const {
    for (const std::wstring& error : Errors()) {
        if (error.find(part) != std::wstring::npos) {
            return true;
        }
    }
    return false;
}

void CT65PageTest::Mouse(UINT message, UINT keys, int x, int y) {
    ::SendMessageW(Page(), message, keys, MAKELPARAM(x, y));
}

HCURSOR CT65PageTest::CursorAt(int x, int y) {
    // WM_SETCURSOR carries no position, so the move has to come first to tell the page where the
    // pointer is.
    Mouse(WM_MOUSEMOVE, 0, x, y);
    ::SendMessageW(Page(), WM_SETCURSOR, reinterpret_cast<WPARAM>(Page()),
                   MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    return ::GetCursor();
}

std::vector<std::wstring> CT65PageTest::OverlappingItems() const {
    struct CShown {
        UINT id;
        RECT rect;
    };
    std::vector<CShown> shown;
    for (HWND child = ::GetWindow(Page(), GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (::IsWindowVisible(child)) {
            RECT rect{};
            ::GetWindowRect(child, &rect);
            ::MapWindowPoints(nullptr, Page(), reinterpret_cast<POINT*>(&rect), 2);
            shown.push_back({static_cast<UINT>(::GetDlgCtrlID(child)), rect});
        }
    }
    std::vector<std::wstring> overlaps;
    for (size_t i = 0; i < shown.size(); ++i) {
        for (size_t j = i + 1; j < shown.size(); ++j) {
            RECT both{};
            // Items without an id of their own are decoration; two of them never matter.
            const bool named = shown[i].id != static_cast<UINT>(-1) || shown[j].id != static_cast<UINT>(-1);
            // IntersectRect needs a shared area; rectangles that merely touch at an edge do not
            // count.
            if (named && ::IntersectRect(&both, &shown[i].rect, &shown[j].rect)) {
                overlaps.push_back(std::to_wstring(static_cast<int>(shown[i].id)) + L" and " +
                                   std::to_wstring(static_cast<int>(shown[j].id)));
            }
        }
    }
    return overlaps;
}

} // namespace vq::test
