// System colours as the kit draws with them, read once and again on WM_SYSCOLORCHANGE.
#pragma once

#include <windows.h>

#include <array>

class GX_SYS_DATA {
public:
    [[nodiscard]] COLORREF GetSysColor(int index) const;
    void UpdateSysColors();

private:
    std::array<COLORREF, COLOR_MENUBAR + 1> m_colors{};
    bool m_read = false;
};

// The kit's process-wide state.
class CGXAppData {
public:
    GX_SYS_DATA m_sysData;
};

[[nodiscard]] CGXAppData* GXGetAppState();
[[nodiscard]] inline GX_SYS_DATA* GXGetSysData() {
    return &GXGetAppState()->m_sysData;
}
