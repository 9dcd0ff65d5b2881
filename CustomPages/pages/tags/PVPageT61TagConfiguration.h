// The T61 family's Tag Configuration page: the four produced tags.
#pragma once

#include "CustomPages/pages/tags/PVPageTagConfigurationBase.h"

class CPVPageT61TagConfiguration final : public CPVPageTagConfigurationBase {
public:
    static constexpr wchar_t kClsidText[] = L"{E9836DD8-BFE2-4BA8-931C-ADC221BDBB85}";
    static constexpr wchar_t kPageName[] = L"CPVPageT61TagConfiguration Page";

    CPVPageT61TagConfiguration();
};
