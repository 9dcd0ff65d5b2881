// The stand-in host's frame with the product's pages in it, for one family of starter, as host.exe
// opens it.
#pragma once

#include "host/frame/PropertyFrame.h"
#include "host/services/HostServiceRegistration.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vq::test {

class CHostFrameTest : public testing::TestWithParam<Family> {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new frame over the same host and library, as host.exe opens it.
    void OpenFrame();

    // The page that the frame shows now.
    [[nodiscard]] HWND ShownPage() const;
    // The index of the first page whose title holds the text.
    [[nodiscard]] size_t PageTitled(const wchar_t* title);

    CHostEnvironment m_host{GetParam()};
    CHostServices m_services{m_host.State()};
    CProfileLibrary m_library;
    std::unique_ptr<CPropertyFrame> m_frame;
};

[[nodiscard]] std::string Narrow(const std::wstring& text);
[[nodiscard]] std::string FamilyName(const testing::TestParamInfo<Family>& info);

} // namespace vq::test
