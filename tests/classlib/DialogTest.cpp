#include "platform/classlib/Dialog.h"
#include "platform/classlib/Controls.h"
#include "platform/classlib/HtmlHelp.h"
#include "platform/classlib/WinApp.h"
#include "tests/classlib/TestResources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::wstring>;
Log g_log;

// Counts the edit's EN_CHANGE as its reflected notification; the parent still gets it.
class CCountingEdit : public CEdit {
public:
    BOOL OnReflectCommand(UINT code) override {
        if (code == EN_CHANGE) {
            g_log.push_back(L"edit change");
        }
        return FALSE;
    }
};

class CDataDialog : public CDialog {
public:
    explicit CDataDialog(CWnd* parent = nullptr) : CDialog(IDD_DATA, parent) {}

    CString m_name = L"Pump";
    int m_count = 12;
    int m_enabled = BST_CHECKED;
    int m_choice = 2;
    int m_radio = 1;
    CCountingEdit m_nameEdit;

    BOOL OnInitDialog() override {
        CComboBox* choice = static_cast<CComboBox*>(GetDlgItem(IDC_CHOICE));
        for (const wchar_t* item : {L"first", L"second", L"third"}) {
            choice->AddString(item);
        }
        return CDialog::OnInitDialog();
    }
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Control(dx, IDC_NAME, m_nameEdit);
        DDX_Text(dx, IDC_NAME, m_name);
        DDX_Text(dx, IDC_COUNT, m_count);
        DDX_Check(dx, IDC_ENABLED, m_enabled);
        DDX_CBIndex(dx, IDC_CHOICE, m_choice);
        DDX_Radio(dx, IDC_RADIO_FIRST, m_radio);
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (HIWORD(wParam) == EN_CHANGE) {
            g_log.push_back(L"dialog change " + std::to_wstring(LOWORD(wParam)));
        }
        return CDialog::OnCommand(wParam, lParam);
    }
};

CString ItemText(const CWnd& dialog, int id) {
    CString text;
    dialog.GetDlgItemText(id, text);
    return text;
}

TEST(CDialog, DataExchangeHoldsBackTheNotificationsItCauses) {
    CDataDialog dialog;
    g_log.clear();
    ASSERT_TRUE(dialog.Create(IDD_DATA));
    EXPECT_STREQ(L"Pump", ItemText(dialog, IDC_NAME));
    EXPECT_EQ(Log{}, g_log) << "filling the controls notified nobody";

    ::SetWindowTextW(dialog.m_nameEdit.m_hWnd, L"typed");
    EXPECT_EQ((Log{L"edit change", L"dialog change " + std::to_wstring(IDC_NAME)}), g_log)
        << "outside the exchange the control hears first, then the dialog";

    g_log.clear();
    dialog.m_name = L"again";
    dialog.m_count = 99;
    ASSERT_TRUE(dialog.UpdateData(FALSE));
    EXPECT_STREQ(L"again", ItemText(dialog, IDC_NAME));
    EXPECT_EQ(Log{}, g_log);
    ASSERT_TRUE(dialog.DestroyWindow());
}

TEST(CDialog, DataExchangeFillsSavesAndValidates) {
    CDataDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_DATA));
    dialog.ShowWindow(SW_SHOW);
    EXPECT_STREQ(L"12", ItemText(dialog, IDC_COUNT));
    EXPECT_EQ(BST_CHECKED, dialog.IsDlgButtonChecked(IDC_ENABLED));
    EXPECT_EQ(2, dialog.SendDlgItemMessage(IDC_CHOICE, CB_GETCURSEL));
    EXPECT_EQ(BST_CHECKED, dialog.IsDlgButtonChecked(IDC_RADIO_SECOND));
    EXPECT_EQ(BST_UNCHECKED, dialog.IsDlgButtonChecked(IDC_RADIO_FIRST));

    const HWND nameEdit = ::GetDlgItem(dialog, IDC_NAME);
    EXPECT_EQ(nameEdit, dialog.m_nameEdit.m_hWnd);
    EXPECT_EQ(&dialog.m_nameEdit, CWnd::FromHandlePermanent(nameEdit));

    dialog.SetDlgItemText(IDC_NAME, L"Fan");
    dialog.SetDlgItemText(IDC_COUNT, L" -34 ");
    dialog.CheckDlgButton(IDC_ENABLED, BST_UNCHECKED);
    dialog.SendDlgItemMessage(IDC_CHOICE, CB_SETCURSEL, 0);
    dialog.CheckRadioButton(IDC_RADIO_FIRST, IDC_RADIO_THIRD, IDC_RADIO_THIRD);
    ASSERT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_STREQ(L"Fan", dialog.m_name);
    EXPECT_EQ(-34, dialog.m_count);
    EXPECT_EQ(BST_UNCHECKED, dialog.m_enabled);
    EXPECT_EQ(0, dialog.m_choice);
    EXPECT_EQ(2, dialog.m_radio);
    EXPECT_EQ(&dialog.m_nameEdit, CWnd::FromHandlePermanent(nameEdit)) << "subclassed once";

    for (const wchar_t* invalid : {L"12x", L"", L"99999999999"}) {
        dialog.SetDlgItemText(IDC_COUNT, invalid);
        dialog.m_count = 5;
        EXPECT_FALSE(dialog.UpdateData(TRUE)) << invalid;
        EXPECT_EQ(5, dialog.m_count) << invalid;
        EXPECT_EQ(::GetDlgItem(dialog, IDC_COUNT), ::GetFocus()) << "the failing control gets the focus";
    }

    ASSERT_TRUE(dialog.DestroyWindow());
    EXPECT_EQ(nullptr, dialog.m_nameEdit.m_hWnd) << "the control's object detaches with its window";
}

TEST(CDialog, ModelessDialogNavigatesThroughPreTranslate) {
    CDataDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_DATA));
    dialog.ShowWindow(SW_SHOW);
    const HWND name = ::GetDlgItem(dialog, IDC_NAME);
    ::SetFocus(name);
    ASSERT_EQ(name, ::GetFocus());
    // As the host's loop does for a page: the walk from the focused control reaches the dialog.
    MSG tab{name, WM_KEYDOWN, VK_TAB, 0, 0, {}};
    EXPECT_TRUE(WalkPreTranslateTree(dialog.m_hWnd, &tab));
    EXPECT_EQ(::GetDlgItem(dialog, IDC_COUNT), ::GetFocus());
    MSG outside{nullptr, WM_KEYDOWN, VK_TAB, 0, 0, {}};
    EXPECT_FALSE(dialog.PreTranslateMessage(&outside));
    MSG paint{name, WM_PAINT, 0, 0, 0, {}};
    EXPECT_FALSE(dialog.PreTranslateMessage(&paint)) << "only input is the dialog manager's";
    ASSERT_TRUE(dialog.DestroyWindow());
}

// Sends itself a key when it starts; which key decides how the dialog manager ends it.
class CKeyDialog : public CDataDialog {
public:
    explicit CKeyDialog(CWnd* owner) : CDataDialog(owner), m_owner(owner->m_hWnd) {}

    UINT m_key = 0;
    HWND m_owner;
    bool m_ownerDisabled = false;
    int m_preTranslated = 0;

    BOOL OnInitDialog() override {
        const BOOL result = CDataDialog::OnInitDialog();
        m_ownerDisabled = !::IsWindowEnabled(m_owner);
        ::SetDlgItemTextW(m_hWnd, IDC_NAME, L"entered");
        ::PostMessageW(::GetDlgItem(m_hWnd, IDC_NAME), WM_KEYDOWN, m_key, 0);
        return result;
    }
    BOOL PreTranslateMessage(MSG* msg) override {
        if (msg->message == WM_KEYDOWN && msg->wParam == m_key) {
            ++m_preTranslated;
        }
        return FALSE;
    }
};

TEST(CDialog, ModalLoopPreTranslatesThenLetsTheDialogManagerEndIt) {
    CWnd owner;
    ASSERT_TRUE(
        owner.CreateEx(0, nullptr, L"owner", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
    struct CCase {
        UINT key;
        INT_PTR expected;
        const wchar_t* savedName;
    };
    const CCase cases[] = {
        {VK_ESCAPE, IDCANCEL, L"Pump"},
        {VK_RETURN, IDOK, L"entered"},
    };
    for (const CCase& c : cases) {
        CKeyDialog dialog(&owner);
        dialog.m_key = c.key;
        EXPECT_EQ(c.expected, dialog.DoModal()) << c.key;
        EXPECT_EQ(1, dialog.m_preTranslated) << c.key;
        EXPECT_TRUE(dialog.m_ownerDisabled) << c.key;
        EXPECT_TRUE(owner.IsWindowEnabled()) << c.key;
        EXPECT_STREQ(c.savedName, dialog.m_name) << "OK saves, Cancel does not";
        EXPECT_EQ(nullptr, dialog.m_hWnd);
    }
}

constexpr UINT kRunInner = WM_APP + 20;
constexpr UINT kEndSelf = WM_APP + 21;

class CNestingDialog : public CDialog {
public:
    CNestingDialog(CWnd* parent, int endCode, bool nests)
        : CDialog(IDD_EMPTY, parent), m_endCode(endCode), m_nests(nests) {}

    INT_PTR m_innerResult = 0;
    bool m_disabledDuringInner = false;

    BOOL OnInitDialog() override {
        PostMessage(m_nests ? kRunInner : kEndSelf);
        return CDialog::OnInitDialog();
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == kRunInner) {
            CNestingDialog inner(this, 7, false);
            inner.m_outer = m_hWnd;
            m_innerResult = inner.DoModal();
            m_disabledDuringInner = inner.m_outerWasDisabled;
            EndDialog(m_endCode);
            return 0;
        }
        if (message == kEndSelf) {
            m_outerWasDisabled = m_outer && !::IsWindowEnabled(m_outer);
            EndDialog(m_endCode);
            return 0;
        }
        return CDialog::WindowProc(message, wParam, lParam);
    }

private:
    int m_endCode;
    bool m_nests;
    HWND m_outer = nullptr;
    bool m_outerWasDisabled = false;
};

TEST(CDialog, NestedModalLoopsEndInTurn) {
    CNestingDialog outer(nullptr, 8, true);
    EXPECT_EQ(8, outer.DoModal());
    EXPECT_EQ(7, outer.m_innerResult);
    EXPECT_TRUE(outer.m_disabledDuringInner) << "the inner dialog disables the outer one";
}

struct CHelpCall {
    HWND caller;
    std::wstring file;
    UINT command;
    DWORD_PTR data;
};
std::vector<CHelpCall> g_helpCalls;

HWND WINAPI RecordHelp(HWND caller, LPCWSTR file, UINT command, DWORD_PTR data) {
    g_helpCalls.push_back({caller, file ? file : L"", command, data});
    return caller;
}

TEST(CDialog, CommandHelpOpensTheTemplatesHelpContext) {
    CWinApp app;
    app.EnableHtmlHelp();
    ::free(const_cast<wchar_t*>(app.m_pszHelpFilePath));
    app.m_pszHelpFilePath = ::_wcsdup(L"C:\\help\\pages.chm");
    const HtmlHelpFunction previous = AfxSetHtmlHelpFunction(&RecordHelp);
    g_helpCalls.clear();

    CDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_EMPTY));
    EXPECT_EQ(static_cast<UINT>(IDD_EMPTY), dialog.m_nIDHelp);
    EXPECT_EQ(TRUE, dialog.SendMessage(WM_COMMANDHELP, 0, 0));
    EXPECT_EQ(TRUE, dialog.SendMessage(WM_COMMANDHELP, 0, 0x1234));
    AfxSetHtmlHelpFunction(previous);

    ASSERT_EQ(2u, g_helpCalls.size());
    EXPECT_EQ(dialog.m_hWnd, g_helpCalls[0].caller);
    EXPECT_EQ(L"C:\\help\\pages.chm", g_helpCalls[0].file);
    EXPECT_EQ(kHtmlHelpContext, g_helpCalls[0].command);
    EXPECT_EQ(static_cast<DWORD_PTR>(0x20000 + IDD_EMPTY), g_helpCalls[0].data);
    EXPECT_EQ(static_cast<DWORD_PTR>(0x1234), g_helpCalls[1].data);
    dialog.DestroyWindow();
}

} // namespace
