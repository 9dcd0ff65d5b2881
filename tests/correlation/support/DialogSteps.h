// The user's hand in the modal dialogs of a resolution: a list of steps, taken in order as each dialog
// comes up, through real messages to its windows. The modeless progress window is left alone.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

namespace vq::test {

enum class DialogKind { Differences, DownloadWarning, Other };

// Answers the modal dialogs of one run, one step per dialog, through real messages to their windows.
class CDialogSteps {
public:
    using Act = std::function<void(HWND dialog)>;
    struct Step {
        DialogKind kind;
        Act act;
    };

    CDialogSteps();
    ~CDialogSteps();
    CDialogSteps(const CDialogSteps&) = delete;
    CDialogSteps& operator=(const CDialogSteps&) = delete;

    void Add(DialogKind kind, Act act) { m_steps.push_back({kind, std::move(act)}); }
    // Clicks the button of the dialog.
    void Click(DialogKind kind, UINT buttonId);

    // The dialogs that came up, in order; one that no step expected is cancelled.
    [[nodiscard]] const std::vector<DialogKind>& Seen() const { return m_seen; }
    [[nodiscard]] size_t StepsLeft() const { return m_steps.size() - m_next; }

private:
    static LRESULT CALLBACK OnCbt(int code, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Answer(HWND dialog);

    std::vector<Step> m_steps;
    size_t m_next = 0;
    std::vector<DialogKind> m_seen;
    HWND m_window = nullptr;
    HHOOK m_hook = nullptr;
};

// Whether the wait cursor or the progress window of a pass is still there.
[[nodiscard]] bool WaitCursorShown();
[[nodiscard]] bool ProgressWindowOpen();

} // namespace vq::test
