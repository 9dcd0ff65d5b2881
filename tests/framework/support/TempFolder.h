// A folder of its own under the temporary directory, with copies of DLLs and their neighbours; removed
// with everything in it when the object goes.
#pragma once

#include <string>
#include <vector>

namespace vq::test {

class CTempFolder {
public:
    CTempFolder();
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
