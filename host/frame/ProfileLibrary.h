// The profile DLL as the frame reaches it: loaded by path and used only through its COM exports.
#pragma once

#include "platform/classlib/owners/ComPtr.h"

#include <windows.h>

#include <string>

class CProfileLibrary {
public:
    CProfileLibrary() = default;
    CProfileLibrary(const CProfileLibrary&) = delete;
    CProfileLibrary& operator=(const CProfileLibrary&) = delete;
    ~CProfileLibrary();

    // The failure as text in *error.
    [[nodiscard]] bool Load(const std::wstring& path, std::wstring* error);
    [[nodiscard]] HRESULT GetClassFactory(REFCLSID clsid, TComPtr<IClassFactory>* factory) const;
    // Frees the DLL when it says it can be unloaded; false (and the DLL stays) otherwise.
    [[nodiscard]] bool Unload();

private:
    using CGetClassObject = HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, void**);
    using CCanUnloadNow = HRESULT(STDAPICALLTYPE*)();

    HMODULE m_module = nullptr;
    CGetClassObject m_getClassObject = nullptr;
    CCanUnloadNow m_canUnloadNow = nullptr;
};
