// Closing the stand-in host's frame with its Cancel button, whichever page is in front and with the
// focus on it, offline and online: the pages are left and destroyed without one error in the log.
#include "tests/pages/support/HostFrameTest.h"
#include "tests/support/QevLogCapture.h"

namespace vq::test {
namespace {

using HostFrameCloseTest = CHostFrameTest;

TEST_P(HostFrameCloseTest, CancelLogsNoErrorOnAnyPage) {
    const size_t pages = m_frame->PageCount();
    ASSERT_GT(pages, 4U);
    for (const long mode : {kTarvelModeOffline, kTarvelModeOnline}) {
        for (size_t i = 0; i < pages; ++i) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << ", page " << i);
            if (!m_frame) {
                ASSERT_NO_FATAL_FAILURE(OpenFrame());
            }
            m_frame->SetTarvelMode(mode);
            ASSERT_TRUE(m_frame->SelectPage(i));
            m_frame->Settle();
            const std::string title = Narrow(m_frame->Page(i).Title());
            // The user's hand is on the page, then on Cancel: the page's control loses the focus first.
            ::SetFocus(::GetNextDlgTabItem(ShownPage(), nullptr, FALSE));
            const HWND frame = m_frame->FrameWindow();
            QevLogCapture log;
            ::SendMessageW(::GetDlgItem(frame, IDCANCEL), BM_CLICK, 0, 0);
            EXPECT_FALSE(::IsWindow(frame)) << title << ": Cancel closes the frame";
            for (const CapturedLogLine& line : log.Lines()) {
                EXPECT_NE(line.level, 0)
                    << title << ": " << Narrow(line.function) << ": " << Narrow(line.message);
            }
            m_frame.reset();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothFamilies, HostFrameCloseTest, testing::Values(Family::T61, Family::T65),
                         FamilyName);

} // namespace
} // namespace vq::test
