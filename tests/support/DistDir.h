#pragma once

#include <string>

namespace vq::test {

// The dist folder of the tree the test was built in, ending in a backslash, from VQ_DIST_DIR; without it,
// the folder of the test executable.
[[nodiscard]] std::wstring DistDir();

// DistDir() + name.
[[nodiscard]] std::wstring DistFile(const wchar_t* name);

} // namespace vq::test
