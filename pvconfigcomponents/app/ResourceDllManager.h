// Owns the resource DLL of the user's language, from which every template and text is loaded.
#pragma once

#include "platform/classlib/String.h"

#include <windows.h>

class CResourceDllManager {
public:
    // Created on the first call, which loads the English resources.
    static CResourceDllManager* GetInstance();
    // The manager if it has been created; never creates it.
    static CResourceDllManager* PeekInstance();

    CResourceDllManager(const CResourceDllManager&) = delete;
    CResourceDllManager& operator=(const CResourceDllManager&) = delete;
    virtual ~CResourceDllManager();

    [[nodiscard]] CString GetResourceDllName(LCID lcid) const;
    [[nodiscard]] bool ResourceDllExists(LCID lcid) const;
    [[nodiscard]] bool LoadResourceDll(LCID lcid);
    [[nodiscard]] LCID GetCurrentLCID() const { return m_currentLcid; }
    [[nodiscard]] HINSTANCE GetModuleHandle() const { return m_module; }
    [[nodiscard]] HINSTANCE GetResourceDllHandle() const { return m_resourceDll; }

private:
    CResourceDllManager();
    void ReleaseResourceDll();

    LCID m_currentLcid = 0;
    HINSTANCE m_module = nullptr;
    HINSTANCE m_resourceDll = nullptr;
};

constexpr LCID kEnglishLcid = 1033;

// S_OK when the manager exists with both its module and a resource DLL.
[[nodiscard]] HRESULT IsResourceDllLoaded();

// The language of the loaded resources; English when the module has no instance handle.
[[nodiscard]] LCID CurrentResourceLcid();
