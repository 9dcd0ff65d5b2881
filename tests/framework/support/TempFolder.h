// A folder of its own under the temporary directory, with copies of DLLs and their neighbours; removed
// with everything in it when the object goes.
#pragma once

#include <string>
#include <vector>

namespace vq::test {

class CTempFolder {
public:
    // With a length, the folder's name is padded until its path, backslash included, is that long.
    explicit CTempFolder(size_t pathLength = 0);
    ~CTempFolder();
    CTempFolder(const CTempFolder&) = delete;
    CTempFolder& operator=(const CTempFolder&) = delete;

    // Ends in a backslash.
    [[nodiscard]] const std::wstring& Path() const { return m_path; }
    // Copies source to the folder under name; false when the copy failed.
    bool Copy(const std::wstring& source, const std::wstring& name);

private:
    std::wstring m_path;
    std::vector<std::wstring> m_files;
};

} // namespace vq::test
