/*
 * Keeps the DLL's list of page classes and answers the COM exports from it. Registration objects
 * add nodes as they are constructed; an export then walks the list to find a factory, or to write
 * or delete the pages' registry keys. The list, the module path and the enabled flag are shared by
 * all of this without a lock. A count of live registration objects decides when the list and the
 * path are freed.
 */
#include "pvconfigcomponents/server/PropPageRegistration.h"

#include "platform/classlib/ModuleState.h"
#include "pvconfigcomponents/server/ModuleLock.h"

#include <cwchar>
#include <new>

namespace {

constexpr DWORD kModulePathLength = MAX_PATH;
constexpr int kGuidTextLength = 128;
constexpr DWORD kSubkeyNameLength = 128;

// Once false it is never set back: every later register or unregister call answers E_FAIL. Class
// lookup does not consult it, so listed pages can still be created.
bool g_registrationEnabled = true;
// Counts live registration objects, including the temporary scopes inside exports, not list nodes.
long g_registrationCount = 0;
CPVPropPageRegData* g_head = nullptr;
wchar_t* g_modulePath = nullptr;

// Keeps the list alive while an export walks it.
class CExportScope : public CPVPropPageRegistration {
public:
    CExportScope() = default;
};

// The caller owns the copy and frees it with delete[]. The text must not be null, and exhausted
// memory throws std::bad_alloc.
LPWSTR CopyText(LPCWSTR text) {
    const size_t length = std::wcslen(text) + 1;
    auto* copy = new wchar_t[length];
    std::wmemcpy(copy, text, length);
    return copy;
}

// Win32 error 5, for example, becomes 0x80070005.
HRESULT FromRegistryError(LSTATUS status) {
    return status == ERROR_SUCCESS ? S_OK : HRESULT_FROM_WIN32(status);
}

HRESULT SetDefaultValue(HKEY key, LPCWSTR text) {
    // The registry wants bytes with the terminator included: "abc" gives (3 + 1) * 2 = 8.
    const DWORD bytes = static_cast<DWORD>((std::wcslen(text) + 1) * sizeof(wchar_t));
    return FromRegistryError(
        ::RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(text), bytes));
}

HRESULT CreateKey(HKEY parent, LPCWSTR name, HKEY* key) {
    return FromRegistryError(::RegCreateKeyExW(parent, name, 0, nullptr, REG_OPTION_NON_VOLATILE,
                                               KEY_ALL_ACCESS, nullptr, key, nullptr));
}

// Deletes a key with everything below it; the first error stops the walk.
LSTATUS DeleteKeyTree(HKEY parent, LPCWSTR name) {
    HKEY key = nullptr;
    LSTATUS status = ::RegOpenKeyExW(parent, name, 0, KEY_READ, &key);
    if (status != ERROR_SUCCESS) {
        return status;
    }
    for (;;) {
        wchar_t subkey[kSubkeyNameLength] = {};
        DWORD length = kSubkeyNameLength;
        // The index stays 0 because each pass deletes the subkey it found, and the next one moves
        // up to 0. Counting upwards would skip keys.
        status = ::RegEnumKeyExW(key, 0, subkey, &length, nullptr, nullptr, nullptr, nullptr);
        if (status == ERROR_NO_MORE_ITEMS) {
            break;
        }
        // A failed enumeration, such as a name too long for the buffer, skips the recursion and
        // leaves through the check below.
        if (status == ERROR_SUCCESS) {
            status = DeleteKeyTree(key, subkey);
        }
        if (status != ERROR_SUCCESS) {
            ::RegCloseKey(key);
            return status;
        }
    }
    ::RegCloseKey(key);
    // RegDeleteKeyW refuses a key that still has subkeys, so the key itself goes last.
    return ::RegDeleteKeyW(parent, name);
}

bool FillModulePath() {
    if (!g_modulePath) {
        // Allocated once and reused by later calls; the last registration object to be destroyed
        // frees it.
        g_modulePath = new (std::nothrow) wchar_t[kModulePathLength]();
        if (!g_modulePath) {
            return false;
        }
    }
    const DWORD length = ::GetModuleFileNameW(AfxGetInstanceHandle(), g_modulePath, kModulePathLength);
    // A full buffer means the path was cut short; never register a truncated path.
    return length != 0 && length < kModulePathLength;
}

// Writes CLSID\{id} with the page name as its default value and, below it, InProcServer32 with the
// DLL's path. FillModulePath must have succeeded first.
HRESULT RegisterPage(const CPVPropPageRegData& page) {
    // Room for the 6 characters of the prefix, up to 128 of id text and the terminator: 135 of
    // 136.
    wchar_t keyName[kGuidTextLength + 8] = L"CLSID\\";
    std::wcsncat(keyName, page.m_clsidText, kGuidTextLength);
    HKEY clsidKey = nullptr;
    HRESULT hr = CreateKey(HKEY_CLASSES_ROOT, keyName, &clsidKey);
    if (FAILED(hr)) {
        return hr;
    }
    HKEY serverKey = nullptr;
    hr = SetDefaultValue(clsidKey, page.m_pageName);
    if (SUCCEEDED(hr)) {
        hr = CreateKey(clsidKey, L"InProcServer32", &serverKey);
    }
    ::RegCloseKey(clsidKey);
    // The server key is open only if every step so far succeeded, so it is written and closed in
    // this branch alone.
    if (SUCCEEDED(hr)) {
        hr = SetDefaultValue(serverKey, g_modulePath);
        ::RegCloseKey(serverKey);
    }
    return hr;
}

HRESULT UnregisterPage(const CPVPropPageRegData& page) {
    HKEY clsidRoot = nullptr;
    HRESULT hr = FromRegistryError(::RegOpenKeyExW(HKEY_CLASSES_ROOT, L"CLSID", 0, KEY_READ, &clsidRoot));
    if (FAILED(hr)) {
        return hr;
    }
    // The direct delete is enough for a key without subkeys. A registered page has InProcServer32
    // below it, so that delete fails and the whole tree is removed instead.
    LSTATUS status = ::RegDeleteKeyW(clsidRoot, page.m_clsidText);
    if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND) {
        status = DeleteKeyTree(clsidRoot, page.m_clsidText);
    }
    // A key that is already gone is what unregistering wants.
    hr = status == ERROR_FILE_NOT_FOUND ? S_OK : FromRegistryError(status);
    const LSTATUS closed = ::RegCloseKey(clsidRoot);
    // An error from the deletion takes precedence over one from closing the key.
    return SUCCEEDED(hr) ? FromRegistryError(closed) : hr;
}

} // namespace

CPVPropPageRegData::CPVPropPageRegData(PageMatchCallback match, PageCreateCallback create, LPCWSTR pageName,
                                       LPCWSTR clsidText)
    : m_clsidText(CopyText(clsidText)), m_match(match), m_create(create) {
    // If the second copy throws, the destructor does not run for the half-built object, so the
    // first copy has to be freed here.
    try {
        m_pageName = CopyText(pageName);
    } catch (...) {
        delete[] m_clsidText;
        throw;
    }
}

CPVPropPageRegData::~CPVPropPageRegData() {
    delete[] m_clsidText;
    delete[] m_pageName;
}

// Counts without adding a page; the export scopes use it to hold the list.
CPVPropPageRegistration::CPVPropPageRegistration() {
    ++g_registrationCount;
}

CPVPropPageRegistration::CPVPropPageRegistration(PageMatchCallback match, PageCreateCallback create,
                                                 LPCWSTR pageName, LPCWSTR clsidText) {
    // Counted before any early exit, because the destructor counts down whether or not a node was
    // added.
    ++g_registrationCount;
    if (!g_registrationEnabled) {
        return;
    }
    try {
        auto* node = new CPVPropPageRegData(match, create, pageName, clsidText);
        // New nodes go to the front, so pages registered as A then B are walked as B, A.
        node->m_next = g_head;
        g_head = node;
    } catch (const std::bad_alloc&) {
        // Running out of memory is only remembered here, and the register and unregister exports
        // report it later.
        g_registrationEnabled = false;
    }
}

CPVPropPageRegistration::~CPVPropPageRegistration() {
    // With two static registrations and one export scope the count is 3; the end of the scope
    // makes it 2 and frees nothing. Only the step to 0 goes on to the cleanup.
    if (--g_registrationCount > 0) {
        return;
    }
    while (g_head) {
        // The link is read before the node that holds it is deleted.
        CPVPropPageRegData* next = g_head->m_next;
        delete g_head;
        g_head = next;
    }
    delete[] g_modulePath;
    g_modulePath = nullptr;
}

// Gives upper-case hex in braces, 38 characters plus the terminator. A null buffer or a length of
// 0 or less is ignored.
void GuidToString(REFGUID guid, LPWSTR buffer, int bufferLength) {
    if (!buffer || bufferLength <= 0) {
        return;
    }
    std::swprintf(
        buffer, static_cast<size_t>(bufferLength), L"{%08lX-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
        static_cast<unsigned long>(guid.Data1), guid.Data2, guid.Data3, guid.Data4[0], guid.Data4[1],
        guid.Data4[2], guid.Data4[3], guid.Data4[4], guid.Data4[5], guid.Data4[6], guid.Data4[7]);
}

bool ClsidMatches(REFCLSID clsid, LPCWSTR clsidText) {
    wchar_t text[kGuidTextLength] = {};
    GuidToString(clsid, text, kGuidTextLength);
    // The comparison ignores case, but the class's text needs the same braces and dashes. A null
    // text matches nothing.
    return clsidText && ::lstrcmpiW(text, clsidText) == 0;
}

HRESULT PageServerGetClassObject(REFCLSID clsid, REFIID iid, void** object) {
    if (!object) {
        return E_POINTER;
    }
    *object = nullptr;
    CExportScope scope;
    const CPVPropPageRegData* page = g_head;
    while (page && !page->m_match(clsid)) {
        page = page->m_next;
    }
    if (!page) {
        return CLASS_E_CLASSNOTAVAILABLE;
    }
    IClassFactory* factory = nullptr;
    const HRESULT created = page->m_create(clsid, &factory);
    if (FAILED(created)) {
        return created;
    }
    // The create callback can succeed with a null factory when memory runs out.
    if (!factory) {
        return E_OUTOFMEMORY;
    }
    // The factory arrives with count 0. This makes it 1, a successful QueryInterface 2, and
    // Release leaves the caller's 1; after a refused interface Release reaches 0 and deletes the
    // factory.
    factory->AddRef();
    const HRESULT hr = factory->QueryInterface(iid, object);
    factory->Release();
    if (FAILED(hr)) {
        *object = nullptr;
    }
    return hr;
}

HRESULT PageServerCanUnloadNow() {
    // S_FALSE tells COM to keep the DLL loaded while any lock is held.
    return GetModuleLockCount() == 0 ? S_OK : S_FALSE;
}

HRESULT PageServerRegister() {
    CExportScope scope;
    if (!g_registrationEnabled || g_registrationCount == 0) {
        return E_FAIL;
    }
    if (!FillModulePath()) {
        return E_FAIL;
    }
    for (const CPVPropPageRegData* page = g_head; page; page = page->m_next) {
        if (FAILED(RegisterPage(*page))) {
            // The first failure ends the walk; keys written for earlier pages stay in the
            // registry.
            g_registrationEnabled = false;
            return E_FAIL;
        }
    }
    return g_registrationEnabled ? S_OK : E_FAIL;
}

HRESULT PageServerUnregister() {
    CExportScope scope;
    if (!g_registrationEnabled || g_registrationCount == 0) {
        return E_FAIL;
    }
    // Every page is tried, so one stubborn key does not leave the others behind.
    for (const CPVPropPageRegData* page = g_head; page; page = page->m_next) {
        if (FAILED(UnregisterPage(*page))) {
            g_registrationEnabled = false;
        }
    }
    return g_registrationEnabled ? S_OK : E_FAIL;
}

// The nodes still belong to this list and are valid only until the last registration object is
// destroyed.
const CPVPropPageRegData* GetPageRegistrationList() {
    return g_head;
}
