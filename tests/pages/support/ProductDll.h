// PVVelquorT61E.dll as the host reaches it: loaded once per process from dist/, through its COM exports.
#pragma once

#include <objbase.h>

namespace vq::test {

class CProductDll {
public:
    // Loads the DLL on the first call; Loaded() tells whether that worked.
    static CProductDll& Get();

    [[nodiscard]] bool Loaded() const { return m_module != nullptr; }
    [[nodiscard]] DWORD LoadError() const { return m_loadError; }
    [[nodiscard]] HRESULT GetClassObject(REFCLSID clsid, REFIID iid, void** object) const;
    [[nodiscard]] HRESULT CanUnloadNow() const;

private:
    CProductDll();

    using GetClassObjectFn = HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, void**);
    using CanUnloadNowFn = HRESULT(STDAPICALLTYPE*)();

    HMODULE m_module = nullptr;
    DWORD m_loadError = 0;
    GetClassObjectFn m_getClassObject = nullptr;
    CanUnloadNowFn m_canUnloadNow = nullptr;
};

} // namespace vq::test
