/*
 * Loads the profile DLL by path, hands out its class factories and frees it again. Load must
 * succeed before GetClassFactory can work, and Unload asks the DLL itself before letting it go.
 */
#include "host/frame/ProfileLibrary.h"

namespace {

std::wstring SystemMessage(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD length = ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                              FORMAT_MESSAGE_IGNORE_INSERTS,
                                          nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    // The system allocates the buffer. When it has no text, length is 0 and the number is used
    // instead, such as "error 193".
    std::wstring message = length ? std::wstring(text, length) : L"error " + std::to_wstring(error);
    ::LocalFree(text);
    // System messages end in a line break, which would split the sentence they are put into.
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r')) {
        message.pop_back();
    }
    return message;
}

// A missing export comes back as null, which Load tests.
template <class T> T Export(HMODULE module, const char* name) {
    return reinterpret_cast<T>(reinterpret_cast<void*>(::GetProcAddress(module, name)));
}

} // namespace

CProfileLibrary::~CProfileLibrary() {
    (void)Unload();
}

// Expects that nothing is loaded yet, since m_module is overwritten.
bool CProfileLibrary::Load(const std::wstring& path, std::wstring* error) {
    m_module = ::LoadLibraryW(path.c_str());
    if (!m_module) {
        *error =
            L"The property pages cannot be loaded from " + path + L": " + SystemMessage(::GetLastError());
        return false;
    }
    m_getClassObject = Export<CGetClassObject>(m_module, "DllGetClassObject");
    m_canUnloadNow = Export<CCanUnloadNow>(m_module, "DllCanUnloadNow");
    if (!m_getClassObject || !m_canUnloadNow) {
        *error = path + L" does not export DllGetClassObject and DllCanUnloadNow.";
        ::FreeLibrary(m_module);
        m_module = nullptr;
        return false;
    }
    return true;
}

HRESULT CProfileLibrary::GetClassFactory(REFCLSID clsid, TComPtr<IClassFactory>* factory) const {
    if (!m_getClassObject) {
        return E_UNEXPECTED;
    }
    return m_getClassObject(clsid, IID_IClassFactory, factory->PutVoid());
}

bool CProfileLibrary::Unload() {
    if (!m_module) {
        return true;
    }
    // S_FALSE, the answer while objects are alive, is also a success code, so the test is for S_OK
    // itself. Freeing the DLL then would leave those objects without code.
    if (m_canUnloadNow() != S_OK) {
        return false;
    }
    ::FreeLibrary(m_module);
    // Cleared pointers make a later GetClassFactory return E_UNEXPECTED and a second Unload return
    // true.
    m_module = nullptr;
    m_getClassObject = nullptr;
    m_canUnloadNow = nullptr;
    return true;
}
