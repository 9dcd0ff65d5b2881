// Interior colours of enabled and disabled cells: the system colour, marked in the top byte as the
// kit's system colours are (the kit draws with the low 24 bits).
#pragma once

#include "platform/gridkit/style/GXSysData.h"

namespace pvgrid {

[[nodiscard]] inline COLORREF EnabledInterior() {
    return (GXGetSysData()->GetSysColor(COLOR_WINDOW) & 0x00FFFFFF) | 0xF9000000;
}

[[nodiscard]] inline COLORREF DisabledInterior() {
    return (GXGetSysData()->GetSysColor(COLOR_BTNFACE) & 0x00FFFFFF) | 0xEF000000;
}

} // namespace pvgrid
