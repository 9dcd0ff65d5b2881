#include "pvconfigcomponents/util/Strings.h"

#include "platform/logger/QevLog.h"

#include <algorithm>

BOOL CStrings::GetAt(UINT index, CString& out) const {
    if (index >= m_entries.size()) {
        QEV_LOG_ERROR(L"Index out of range.");
        return FALSE;
    }
    out = m_entries[index];
    return TRUE;
}

BOOL CStrings::Contains(LPCWSTR text) const {
    const CString wanted(text);
    return std::find(m_entries.begin(), m_entries.end(), wanted) != m_entries.end();
}

HRESULT CStrings::Add(LPCWSTR text) {
    if (Contains(text)) {
        return E_INVALIDARG;
    }
    m_entries.emplace_back(text);
    return S_OK;
}

BOOL CStrings::InsertAt(LPCWSTR text, UINT index) {
    const auto position = m_entries.begin() + std::min<size_t>(index, m_entries.size());
    m_entries.insert(position, CString(text));
    return TRUE;
}
