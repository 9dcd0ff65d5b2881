// Asks the host's module whether it is a secured safety module, on which nothing may be edited.
#pragma once

#include <objbase.h>

struct IModule;

class CSafetyController {
public:
    static CSafetyController& GetInstance();

    // secured is left true when there is no module, or the safety flag cannot be read on a safety module.
    [[nodiscard]] HRESULT GetSafetySecuredState(IModule* module, bool* secured) const;

private:
    CSafetyController() = default;
};
