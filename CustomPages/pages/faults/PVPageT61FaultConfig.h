// The T61 family's Fault Configuration page.
#pragma once

#include "CustomPages/pages/faults/PVPageFaultConfigBase.h"

// Adds no behaviour to the base; its constructor only hands over the T61's traits and binding
// table.
class CPVPageT61FaultConfig final : public CPVPageFaultConfigBase {
public:
    static constexpr wchar_t kClsidText[] = L"{0A53C5D0-1FE8-41D2-A26B-AF1014FCE473}";
    static constexpr wchar_t kPageName[] = L"CPVPageT61FaultConfig Page";

    CPVPageT61FaultConfig();
};
