/*
 * Takes a folder from the environment, or else from the executable's own path, and joins file
 * names to it.
 */
#include "tests/support/DistDir.h"

#include <windows.h>

namespace vq::test {

std::wstring DistDir() {
    std::wstring dir(MAX_PATH, L'\0');
    DWORD length = GetEnvironmentVariableW(L"VQ_DIST_DIR", dir.data(), static_cast<DWORD>(dir.size()));
    // 0 means unset or empty; for a value too long for the buffer the call returns the size
    // needed.
    if (length == 0 || length >= dir.size()) {
        length = GetModuleFileNameW(nullptr, dir.data(), static_cast<DWORD>(dir.size()));
        dir.resize(length);
        dir.erase(dir.find_last_of(L"\\/") + 1);
        return dir;
    }
    dir.resize(length);
    if (dir.back() != L'\\')
        dir += L'\\';
    return dir;
}

std::wstring DistFile(const wchar_t* name) {
    return DistDir() + name;
}

} // namespace vq::test
