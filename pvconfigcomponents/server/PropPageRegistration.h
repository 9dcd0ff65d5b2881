// The process-wide list of the DLL's pages, built by static registration objects while the DLL
// loads, and the COM exports that walk it.
#pragma once

#include <objbase.h>

using PageMatchCallback = bool (*)(REFCLSID clsid);
using PageCreateCallback = HRESULT (*)(REFCLSID clsid, IClassFactory** factory);

class CPVPropPageRegData {
public:
    CPVPropPageRegData(PageMatchCallback match, PageCreateCallback create, LPCWSTR pageName,
                       LPCWSTR clsidText);
    CPVPropPageRegData(const CPVPropPageRegData&) = delete;
    CPVPropPageRegData& operator=(const CPVPropPageRegData&) = delete;
    virtual ~CPVPropPageRegData();

    LPWSTR m_clsidText = nullptr;
    LPWSTR m_pageName = nullptr;
    PageMatchCallback m_match = nullptr;
    PageCreateCallback m_create = nullptr;
    CPVPropPageRegData* m_next = nullptr;
};

// One static instance per page. The exports make short-lived ones so that the list cannot be
// torn down while they walk it.
class CPVPropPageRegistration {
public:
    CPVPropPageRegistration(PageMatchCallback match, PageCreateCallback create, LPCWSTR pageName,
                            LPCWSTR clsidText);
    CPVPropPageRegistration(const CPVPropPageRegistration&) = delete;
    CPVPropPageRegistration& operator=(const CPVPropPageRegistration&) = delete;
    virtual ~CPVPropPageRegistration();

protected:
    // Counts an export's temporary registration without listing a page.
    CPVPropPageRegistration();
};

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper case.
void GuidToString(REFGUID guid, LPWSTR buffer, int bufferLength);

// Whether clsid, formatted, equals clsidText regardless of case.
[[nodiscard]] bool ClsidMatches(REFCLSID clsid, LPCWSTR clsidText);

[[nodiscard]] HRESULT PageServerGetClassObject(REFCLSID clsid, REFIID iid, void** object);
[[nodiscard]] HRESULT PageServerCanUnloadNow();
[[nodiscard]] HRESULT PageServerRegister();
[[nodiscard]] HRESULT PageServerUnregister();

// The registered pages from the head of the list (the last registered first), for tests.
[[nodiscard]] const CPVPropPageRegData* GetPageRegistrationList();
