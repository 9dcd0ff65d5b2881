/*
 * Reads COM error objects for the code that shows failures. GetInterfaceErrorInfo fetches the
 * thread's error object once the failing object confirms that it reports errors for the interface,
 * and CIErrorInfoHelper turns such an object into plain values, with empty or 0 for whatever
 * cannot be read.
 */
#include "pvconfigcomponents/prompts/ErrorInfo.h"

#include "platform/classlib/owners/Bstr.h"

CString CIErrorInfoHelper::GetDescription() const {
    CBstr text;
    if (!m_spErrorInfo || FAILED(m_spErrorInfo->GetDescription(text.Put()))) {
        return CString();
    }
    return CString(text.c_str());
}

CString CIErrorInfoHelper::GetHelpFile() const {
    CBstr file;
    if (!m_spErrorInfo || FAILED(m_spErrorInfo->GetHelpFile(file.Put()))) {
        return CString();
    }
    return CString(file.c_str());
}

DWORD CIErrorInfoHelper::GetHelpContext() const {
    DWORD context = 0;
    if (!m_spErrorInfo || FAILED(m_spErrorInfo->GetHelpContext(&context))) {
        return 0;
    }
    return context;
}

HRESULT GetInterfaceErrorInfo(IUnknown* object, REFIID iid, IErrorInfo** errorInfo) {
    if (!errorInfo) {
        return E_POINTER;
    }
    // The parameter is in and out: a non-null value is released here, so callers must pass null or
    // a reference they own, never an uninitialised pointer.
    if (*errorInfo) {
        (*errorInfo)->Release();
        *errorInfo = nullptr;
    }
    if (!object) {
        return E_POINTER;
    }
    TComPtr<ISupportErrorInfo> support;
    HRESULT hr = object->QueryInterface(IID_ISupportErrorInfo, support.PutVoid());
    if (FAILED(hr)) {
        return hr;
    }
    hr = support->InterfaceSupportsErrorInfo(iid);
    if (FAILED(hr)) {
        return hr;
    }
    // S_FALSE is a success code, so FAILED lets it through; it means the object sets no error
    // information for this interface, and whatever the thread holds could stem from another call.
    if (hr == S_FALSE) {
        return E_NOINTERFACE;
    }
    // GetErrorInfo hands over the reference and clears the thread's error object, so a second call
    // for the same failure finds nothing and gets S_FALSE, answered as E_FAIL.
    hr = ::GetErrorInfo(0, errorInfo);
    if (hr == S_FALSE) {
        return E_FAIL;
    }
    return hr;
}
