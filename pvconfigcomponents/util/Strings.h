// The framework's ordered list of texts: member names of value objects and the host properties
// that a control owns.
#pragma once

#include "platform/classlib/Object.h"
#include "platform/classlib/String.h"

#include <vector>

class CStrings : public CObject {
public:
    CStrings() = default;

    static constexpr CRuntimeClass classCStrings{L"CStrings", &CObject::classCObject};
    [[nodiscard]] const CRuntimeClass* GetRuntimeClass() const override { return &classCStrings; }

    // FALSE, with a log line, for an index at or beyond the count; out is then unchanged.
    BOOL GetAt(UINT index, CString& out) const;
    [[nodiscard]] UINT GetSize() const { return static_cast<UINT>(m_entries.size()); }
    // Case-sensitive.
    [[nodiscard]] BOOL Contains(LPCWSTR text) const;
    // E_INVALIDARG when an equal entry exists.
    [[nodiscard]] HRESULT Add(LPCWSTR text);
    // An index at or beyond the count appends.
    BOOL InsertAt(LPCWSTR text, UINT index);

private:
    std::vector<CString> m_entries;
};

// The help context of a dialog resource.
[[nodiscard]] constexpr UINT MakeResourceHelpId(UINT resourceId) {
    return resourceId + 0x20000;
}
