// The confirmation and progress dialogs on their templates: what they show, and the answer of a modal
// one when its button is clicked.
#include "device/config/ConfigResourceIds.h"
#include "device/dialogs/DownloadWarningDlg.h"
#include "device/dialogs/SetWarningDlg.h"
#include "device/dialogs/StatusDlg.h"
#include "platform/classlib/ModuleState.h"
#include "tests/edits/TestWindows.h"

#include <gtest/gtest.h>

#include <commctrl.h>

namespace vq::test {
namespace {

// Checks real dialog windows built from their templates, by reading back the texts, icons and
// progress range that the child controls hold. Modeless tests create a dialog, inspect it and
// destroy it within one call chain, without a message loop. The modal test cannot do that, because
// DoModal blocks, so RunModal starts a thread timer first and its callback clicks the button named
// in s_button from inside the dialog's own loop. SetUp points the MFC resource handle at the test
// executable, where the templates are looked up.
class DialogTest : public testing::Test {
protected:
    void SetUp() override { AfxSetResourceHandle(::GetModuleHandleW(nullptr)); }

    // STM_GETICON yields null while the static control holds no icon, which is how the tests tell
    // a shown warning from a bare form.
    static HICON Icon(HWND dialog, UINT id) {
        return reinterpret_cast<HICON>(
            ::SendDlgItemMessageW(dialog, static_cast<int>(id), STM_GETICON, 0, 0));
    }
    static std::wstring ItemText(HWND dialog, UINT id) {
        return WindowText(::GetDlgItem(dialog, static_cast<int>(id)));
    }

    // As a fixture member the parent outlives the dialogs, which are locals of the test bodies.
    CTestParent m_parent;
};

TEST_F(DialogTest, TheSetWarningShowsTheQuestionOfItsForm) {
    struct Case {
        int mode;
        const wchar_t* question;
    };
    // Modes 0 and 4 lie outside the three forms. Their null question stands for a dialog that is
    // created successfully but has neither icons nor texts.
    constexpr Case kCases[] = {
        {CSetWarningDlg::kModeDefault, L"Write the changed values to the starter now?"},
        {CSetWarningDlg::kModeMotion,
         L"The motor may start or stop when these values are written. Write them now?"},
        {CSetWarningDlg::kModeReset, L"Writing these values restarts the starter. Write them now?"},
        {0, nullptr},
        {4, nullptr},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode);
        CSetWarningDlg dialog(&m_parent);
        // The mode has to be set before Create, since the controls are read straight after it.
        dialog.m_mode = c.mode;
        ASSERT_TRUE(dialog.Create(IDD_SET_WARNING, &m_parent));
        const bool shown = c.question != nullptr;
        EXPECT_EQ(Icon(dialog.m_hWnd, IDC_SET_WARNING_ICON) != nullptr, shown);
        EXPECT_EQ(Icon(dialog.m_hWnd, IDC_SET_WARNING_ICON2) != nullptr, shown);
        EXPECT_EQ(ItemText(dialog.m_hWnd, IDC_SET_WARNING_HEADING),
                  shown ? L"The controller is online." : L"");
        EXPECT_EQ(ItemText(dialog.m_hWnd, IDC_SET_WARNING_DETAIL),
                  shown ? L"The values are written to the starter at once." : L"");
        EXPECT_EQ(ItemText(dialog.m_hWnd, IDC_SET_WARNING_QUESTION), shown ? c.question : L"");
        dialog.DestroyWindow();
    }
}

// Clicks a button of the modal dialog once its loop runs.
UINT s_button = 0;
// Ticks until the active window has the wanted button, so a tick that comes before the dialog is
// up does nothing and the next one tries again.
void CALLBACK ClickWhenShown(HWND, UINT, UINT_PTR timer, DWORD) {
    const HWND dialog = ::GetActiveWindow();
    if (dialog && ::GetDlgItem(dialog, static_cast<int>(s_button))) {
        ::KillTimer(nullptr, timer);
        ::SendMessageW(::GetDlgItem(dialog, static_cast<int>(s_button)), BM_CLICK, 0, 0);
    }
}

// The timer must exist before DoModal, which returns only once the dialog is closed. A button that
// the dialog lacks would therefore leave the test waiting.
INT_PTR RunModal(CDialog& dialog, UINT button) {
    s_button = button;
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 20, ClickWhenShown);
    const INT_PTR result = dialog.DoModal();
    ::KillTimer(nullptr, timer);
    return result;
}

TEST_F(DialogTest, ModalAnswersAreTheButtonsClicked) {
    for (UINT button : {static_cast<UINT>(IDOK), static_cast<UINT>(IDCANCEL)}) {
        SCOPED_TRACE(testing::Message() << "button " << button);
        CSetWarningDlg warning(&m_parent);
        EXPECT_EQ(RunModal(warning, button), static_cast<INT_PTR>(button));
        CDownloadWarningDlg download(&m_parent);
        EXPECT_EQ(RunModal(download, button), static_cast<INT_PTR>(button));
    }
}

TEST_F(DialogTest, TheDownloadWarningShowsTwoWarningIcons) {
    CDownloadWarningDlg dialog(&m_parent);
    ASSERT_TRUE(dialog.Create(IDD_DOWNLOAD_WARNING, &m_parent));
    EXPECT_NE(Icon(dialog.m_hWnd, IDC_DOWNLOAD_WARNING_ICON), nullptr);
    EXPECT_NE(Icon(dialog.m_hWnd, IDC_DOWNLOAD_WARNING_ICON2), nullptr);
    dialog.DestroyWindow();
}

TEST_F(DialogTest, TheStatusWindowCountsToOneHundred) {
    CStatusDlg status;
    ASSERT_TRUE(status.Create(&m_parent));
    const HWND bar = ::GetDlgItem(status.m_hWnd, static_cast<int>(IDC_STATUS_PROGRESS));
    // TRUE asks for the low end, FALSE for the high one.
    EXPECT_EQ(::SendMessageW(bar, PBM_GETRANGE, TRUE, 0), 0);
    EXPECT_EQ(::SendMessageW(bar, PBM_GETRANGE, FALSE, 0), CStatusDlg::kProgressMax);
    status.SetWindowText(L"Velquor Correlation");
    status.SetStatusText(L"Uploading 40% complete.");
    status.SetProgress(40);
    EXPECT_EQ(status.GetProgress(), 40);
    EXPECT_EQ(ItemText(status.m_hWnd, IDC_STATUS_TEXT), L"Uploading 40% complete.");
    // A position past the end is clamped: 150 reads back as kProgressMax.
    status.SetProgress(150);
    EXPECT_EQ(status.GetProgress(), CStatusDlg::kProgressMax);
    EXPECT_TRUE(status.DestroyWindow());
}

} // namespace
} // namespace vq::test
