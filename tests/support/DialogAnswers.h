// Answers the top-level dialogs that come up on this thread while it lives (a confirmation, a
// warning), by a click on the answer's button posted to each as it is created, and counts them.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace vq::test {

class CDialogAnswers {
public:
    explicit CDialogAnswers(int answer) : m_answer(answer), m_previous(s_current) {
        s_current = this;
        m_hook = ::SetWindowsHookExW(WH_CBT, &OnCbt, nullptr, ::GetCurrentThreadId());
        EXPECT_NE(m_hook, nullptr);
    }
    ~CDialogAnswers() {
        if (m_hook) {
            ::UnhookWindowsHookEx(m_hook);
        }
        s_current = m_previous;
    }
    CDialogAnswers(const CDialogAnswers&) = delete;
    CDialogAnswers& operator=(const CDialogAnswers&) = delete;

    // How many dialogs came up so far.
    [[nodiscard]] int Shown() const { return m_shown; }

private:
    static LRESULT CALLBACK OnCbt(int code, WPARAM wParam, LPARAM lParam) {
        if (code == HCBT_CREATEWND && s_current) {
            const auto window = reinterpret_cast<HWND>(wParam);
            const auto* create = reinterpret_cast<CBT_CREATEWNDW*>(lParam);
            wchar_t className[16] = {};
            ::GetClassNameW(window, className, 16);
            if ((create->lpcs->style & WS_CHILD) == 0 && std::wstring(className) == L"#32770") {
                // Taken by the dialog's own loop once it runs.
                ::PostMessageW(window, WM_COMMAND, MAKEWPARAM(s_current->m_answer, BN_CLICKED), 0);
                ++s_current->m_shown;
            }
        }
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline CDialogAnswers* s_current = nullptr;
    int m_answer;
    int m_shown = 0;
    CDialogAnswers* m_previous;
    HHOOK m_hook = nullptr;
};

} // namespace vq::test
