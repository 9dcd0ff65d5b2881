#include "pvconfigcomponents/app/FilePath.h"

#include <shlwapi.h>

namespace {

constexpr DWORD kPathBufferLength = 261;

} // namespace

CFilePath::CFilePath(HMODULE module) {
    wchar_t buffer[kPathBufferLength] = {};
    if (::GetModuleFileNameW(module, buffer, kPathBufferLength) == 0) {
        return;
    }
    const DWORD length = ::GetLongPathNameW(buffer, buffer, kPathBufferLength);
    if (length == 0 || length >= kPathBufferLength) {
        return;
    }
    m_path = buffer;
}

CString CFilePath::GetDirectory() const {
    const int slash = m_path.ReverseFind(L'\\');
    return slash < 0 ? CString() : m_path.Left(slash);
}

CString CFilePath::GetFileTitle(bool withExtension) const {
    const int start = m_path.ReverseFind(L'\\') + 1;
    const CString name = m_path.Mid(start);
    const int dot = name.ReverseFind(L'.');
    CString title = dot < 0 ? name : name.Left(dot);
    const CString extension = GetExtension();
    if (withExtension && !extension.IsEmpty()) {
        title += L".";
        title += extension;
    }
    return title;
}

CString CFilePath::GetExtension() const {
    const int slash = m_path.ReverseFind(L'\\');
    const int dot = m_path.ReverseFind(L'.');
    return dot <= slash ? CString() : m_path.Mid(dot + 1);
}

bool CFilePath::Exists() const {
    return !m_path.IsEmpty() && ::PathFileExistsW(m_path);
}

CString GetLanguageAbbreviation(LCID lcid) {
    wchar_t abbreviation[4] = {};
    if (::GetLocaleInfoW(lcid, LOCALE_SABBREVLANGNAME | LOCALE_NOUSEROVERRIDE, abbreviation, 4) == 0) {
        return CString();
    }
    return CString(abbreviation);
}

CString GetLocaleFileName(HMODULE module, LCID lcid, LPCWSTR extension) {
    const CFilePath self(module);
    CString name = self.GetDirectory();
    name += L"\\";
    name += self.GetFileTitle(false);
    name += GetLanguageAbbreviation(lcid);
    name += L".";
    name += extension;
    return name;
}
