// The pages that the frame asks the profile for, per family, in the order of the page tree.
#pragma once

#include "host/core/Family.h"

#include <objbase.h>

#include <span>

struct CPageEntry {
    CLSID clsid;
    const wchar_t* name;     // shown until the page gives its title
    const wchar_t* fileName; // the tour's picture names
};

[[nodiscard]] std::span<const CPageEntry> PagesOf(Family family);
