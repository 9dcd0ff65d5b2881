// The module's special state, in which the device pages leave the device alone.
#pragma once

struct IModule;

// Set only when the module answers its state query with VARIANT_TRUE; a null module has none.
[[nodiscard]] bool IsModuleSpecialStateSet(IModule* module);
