#include "tests/framework/support/TempFolder.h"

#include <windows.h>

namespace vq::test {

CTempFolder::CTempFolder(size_t pathLength) {
    wchar_t base[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, base);
    static unsigned counter = 0;
    for (;;) {
        m_path = std::wstring(base) + L"vqfw" + std::to_wstring(::GetCurrentProcessId()) + L"_" +
                 std::to_wstring(++counter);
        if (m_path.size() + 1 < pathLength) {
            m_path.append(pathLength - 1 - m_path.size(), L'x');
        }
        if (::CreateDirectoryW(m_path.c_str(), nullptr)) {
            break;
        }
        if (::GetLastError() != ERROR_ALREADY_EXISTS) {
            m_path.clear();
            return;
        }
    }
    m_path += L'\\';
}

CTempFolder::~CTempFolder() {
    for (const std::wstring& file : m_files) {
        ::DeleteFileW(file.c_str());
    }
    if (!m_path.empty()) {
        ::RemoveDirectoryW(m_path.c_str());
    }
}

bool CTempFolder::Copy(const std::wstring& source, const std::wstring& name) {
    if (m_path.empty()) {
        return false;
    }
    const std::wstring target = m_path + name;
    if (!::CopyFileW(source.c_str(), target.c_str(), FALSE)) {
        return false;
    }
    m_files.push_back(target);
    return true;
}

} // namespace vq::test
