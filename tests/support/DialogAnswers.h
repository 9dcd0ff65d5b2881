// The top-level dialogs of the test's thread: told apart as they are created, found while they show,
// and answered. CDialogAnswers answers those that come up while it lives (a confirmation, a warning),
// by a click on the answer's button posted to each as it is created, and keeps their titles. Answerers
// nest: the innermost answers, under one hook for the thread, so that a confirmation answered inside a
// test that cancels everything else is answered once.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace vq::test {

// The top-level dialog whose creation a WH_CBT hook is told of, or nullptr for any other call.
inline HWND CreatedDialog(int code, WPARAM wParam, LPARAM lParam) {
    if (code != HCBT_CREATEWND) {
        return nullptr;
    }
    const auto window = reinterpret_cast<HWND>(wParam);
    const auto* create = reinterpret_cast<CBT_CREATEWNDW*>(lParam);
    wchar_t className[16] = {};
    ::GetClassNameW(window, className, 16);
    return (create->lpcs->style & WS_CHILD) == 0 && std::wstring(className) == L"#32770" ? window : nullptr;
}

// The title that the dialog of a HCBT_CREATEWND is created with; "" for none or a resource's.
inline std::wstring CreatedTitle(LPARAM lParam) {
    const wchar_t* name = reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs->lpszName;
    return name && !IS_INTRESOURCE(name) ? name : L"";
}

// The first visible top-level dialog of this thread that matches(HWND) takes, or nullptr.
template <typename Matches> HWND FindThreadDialog(Matches matches) {
    struct CSearch {
        Matches& matches;
        HWND found = nullptr;

        static BOOL CALLBACK Visit(HWND window, LPARAM lParam) {
            auto& search = *reinterpret_cast<CSearch*>(lParam);
            wchar_t className[16] = {};
            ::GetClassNameW(window, className, 16);
            if (std::wstring(className) == L"#32770" && ::IsWindowVisible(window) && search.matches(window)) {
                search.found = window;
                return FALSE;
            }
            return TRUE;
        }
    } search{matches};
    ::EnumThreadWindows(::GetCurrentThreadId(), &CSearch::Visit, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

class CDialogAnswers {
public:
    // leaveTitled: a dialog whose title holds it is left to the test, under nested answerers too.
    explicit CDialogAnswers(int answer, std::wstring leaveTitled = {})
        : m_answer(answer), m_leaveTitled(std::move(leaveTitled)), m_outer(s_current) {
        s_current = this;
        if (!m_outer) {
            s_hook = ::SetWindowsHookExW(WH_CBT, &OnCbt, nullptr, ::GetCurrentThreadId());
            EXPECT_NE(s_hook, nullptr);
        }
    }
    ~CDialogAnswers() {
        s_current = m_outer;
        if (!m_outer && s_hook) {
            ::UnhookWindowsHookEx(s_hook);
            s_hook = nullptr;
        }
    }
    CDialogAnswers(const CDialogAnswers&) = delete;
    CDialogAnswers& operator=(const CDialogAnswers&) = delete;

    // The dialogs answered while this lived, by whichever answerer: their titles and the answers.
    [[nodiscard]] const std::vector<std::pair<std::wstring, int>>& Answered() const { return m_answered; }
    [[nodiscard]] int Shown() const { return static_cast<int>(m_answered.size()); }

private:
    [[nodiscard]] bool Leaves(const std::wstring& title) const {
        for (const CDialogAnswers* answers = this; answers; answers = answers->m_outer) {
            if (!answers->m_leaveTitled.empty() && title.find(answers->m_leaveTitled) != std::wstring::npos) {
                return true;
            }
        }
        return false;
    }

    static LRESULT CALLBACK OnCbt(int code, WPARAM wParam, LPARAM lParam) {
        const HWND dialog = CreatedDialog(code, wParam, lParam);
        if (dialog && s_current) {
            const std::wstring title = CreatedTitle(lParam);
            if (!s_current->Leaves(title)) {
                // Taken by the dialog's own loop once it runs.
                ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(s_current->m_answer, BN_CLICKED), 0);
                for (CDialogAnswers* answers = s_current; answers; answers = answers->m_outer) {
                    answers->m_answered.emplace_back(title, s_current->m_answer);
                }
            }
        }
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline CDialogAnswers* s_current = nullptr;
    static inline HHOOK s_hook = nullptr;
    int m_answer;
    std::wstring m_leaveTitled;
    CDialogAnswers* m_outer;
    std::vector<std::pair<std::wstring, int>> m_answered;
};

} // namespace vq::test
