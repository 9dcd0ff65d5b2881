// COM error information left behind by a failed call.
#pragma once

#include "platform/classlib/owners/ComPtr.h"
#include "platform/classlib/String.h"

#include <oaidl.h>

class CIErrorInfoHelper {
public:
    explicit CIErrorInfoHelper(IErrorInfo* errorInfo) : m_spErrorInfo(errorInfo) {}

    // Empty when the error cannot be read.
    [[nodiscard]] CString GetDescription() const;
    [[nodiscard]] CString GetHelpFile() const;
    // 0 when it cannot be read.
    [[nodiscard]] DWORD GetHelpContext() const;

private:
    TComPtr<IErrorInfo> m_spErrorInfo;
};

// The error information of the object's last failed call on that interface; the caller owns it.
[[nodiscard]] HRESULT GetInterfaceErrorInfo(IUnknown* object, REFIID iid, IErrorInfo** errorInfo);
