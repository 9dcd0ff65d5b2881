// Path arithmetic for the files that sit beside the profile's DLL.
#pragma once

#include "platform/classlib/String.h"

#include <windows.h>

class CFilePath {
public:
    explicit CFilePath(const CString& path) : m_path(path) {}
    // The long form of the module's own file; empty when it cannot be read.
    explicit CFilePath(HMODULE module);

    [[nodiscard]] const CString& GetPath() const { return m_path; }
    [[nodiscard]] CString GetDirectory() const;
    [[nodiscard]] CString GetFileTitle(bool withExtension) const;
    [[nodiscard]] CString GetExtension() const;
    [[nodiscard]] bool Exists() const;

private:
    CString m_path;
};

// The locale's three-letter language abbreviation ("ENU" for 1033), empty for an unknown locale.
[[nodiscard]] CString GetLanguageAbbreviation(LCID lcid);

// The file beside the module named after it for a language: directory\<title><abbreviation>.<extension>.
[[nodiscard]] CString GetLocaleFileName(HMODULE module, LCID lcid, LPCWSTR extension);
