// The T65 family's Fault Configuration page, with the software current trip.
#pragma once

#include "CustomPages/pages/faults/PVPageFaultConfigBase.h"

class CPVPageT65FaultConfig final : public CPVPageFaultConfigBase {
public:
    static constexpr wchar_t kClsidText[] = L"{7550E445-D335-4D81-8D95-F0EEA643D06F}";
    static constexpr wchar_t kPageName[] = L"CPVPageT65FaultConfig Page";

    CPVPageT65FaultConfig();
};
