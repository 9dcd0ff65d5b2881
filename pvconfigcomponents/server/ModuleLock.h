// The module lock count: pages, factories and LockServer keep the DLL loaded.
#pragma once

void LockModule();
void UnlockModule();
[[nodiscard]] long GetModuleLockCount();
