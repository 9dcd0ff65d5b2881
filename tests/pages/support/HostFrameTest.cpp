/*
 * Loads the product DLL, puts the host's frame over it for the family the test is run with, and
 * takes both down again after each test. SetUp loads the library before OpenFrame, because the
 * frame is built over it. TearDown goes the other way, and the frame has to be gone before the
 * unload is expected to succeed. ShownPage and PageTitled read the current frame, so they need an
 * opened one.
 */
#include "tests/pages/support/HostFrameTest.h"

#include "tests/support/DistDir.h"

namespace vq::test {

void CHostFrameTest::SetUp() {
    std::wstring error;
    ASSERT_TRUE(m_library.Load(DistFile(L"PVVelquorT61E.dll"), &error)) << Narrow(error);
    m_host.SetInteractive(false);
    OpenFrame();
}

void CHostFrameTest::OpenFrame() {
    CHostOptions options;
    options.family = GetParam();
    options.familyGiven = true;
    m_frame = std::make_unique<CPropertyFrame>(m_host, m_library, options);
    ASSERT_TRUE(m_frame->Create());
    m_frame->Settle();
}

void CHostFrameTest::TearDown() {
    if (m_frame) {
        m_frame->Close(0);
        m_frame.reset();
    }
    // Messages still queued are removed without being dispatched, so none is left for the windows
    // of the next test.
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
    EXPECT_TRUE(m_library.Unload());
}

HWND CHostFrameTest::ShownPage() const {
    for (HWND child = ::GetWindow(m_frame->PageArea(), GW_CHILD); child;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (::IsWindowVisible(child)) {
            return child;
        }
    }
    return nullptr;
}

size_t CHostFrameTest::PageTitled(const wchar_t* title) {
    for (size_t i = 0; i < m_frame->PageCount(); ++i) {
        if (m_frame->Page(i).Title().find(title) != std::wstring::npos) {
            return i;
        }
    }
    ADD_FAILURE() << "no page " << Narrow(title);
    return 0;
}

std::string Narrow(const std::wstring& text) {
    return std::string(text.begin(), text.end());
}

std::string FamilyName(const testing::TestParamInfo<Family>& info) {
    return info.param == Family::T61 ? "T61" : "T65";
}

} // namespace vq::test
