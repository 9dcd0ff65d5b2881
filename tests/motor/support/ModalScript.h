// The test's hand inside a modal dialog: a modal dialog's DoModal returns only when the dialog is
// closed, so what the test does with the dialog open runs as a script from the dialog's own loop,
// once the dialog is shown, through a message posted before the dialog opens.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace vq::test {

class CModalScript {
public:
    using Script = std::function<void(HWND dialog)>;
    using Finder = std::function<HWND()>;

    // find names the dialog once it is open.
    explicit CModalScript(Finder find);
    ~CModalScript();
    CModalScript(const CModalScript&) = delete;
    CModalScript& operator=(const CModalScript&) = delete;

    // Runs open, which opens the modal dialog (a click, or DoModal), with the script run inside the
    // dialog's loop. A dialog that the script leaves open is cancelled afterwards.
    void Run(const std::function<void()>& open, Script script);

    // A dialog that may come up after other windows, or not at all (when opening it fails): the
    // script waits for it through the loops that run before it, and a dialog that never opens is
    // no failure; Ran tells.
    void MayComeLate() { m_mayComeLate = true; }

    // Whether the last script ran, and whether the dialog was still open after it.
    [[nodiscard]] bool Ran() const { return m_ran; }
    [[nodiscard]] bool LeftOpen() const { return m_leftOpen; }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void OnRun();
    void OnCheckOpen();

    Finder m_find;
    Script m_script;
    HWND m_window = nullptr;
    HWND m_dialog = nullptr;
    bool m_mayComeLate = false;
    bool m_ran = false;
    bool m_leftOpen = false;
};

// What the user does in a dialog, by real messages to its windows.
[[nodiscard]] HWND DialogItem(HWND dialog, UINT id);
[[nodiscard]] std::wstring ItemText(HWND dialog, UINT id);
[[nodiscard]] bool ItemShown(HWND dialog, UINT id);
[[nodiscard]] bool ItemEnabled(HWND dialog, UINT id);
// The text of the combo's selection, empty without one.
[[nodiscard]] std::wstring SelectedItemText(HWND dialog, UINT comboId);
[[nodiscard]] std::vector<std::wstring> ComboItemTexts(HWND dialog, UINT comboId);
// Replaces the edit's text by typing it.
void TypeInto(HWND dialog, UINT editId, const wchar_t* text);
// Picks the item as a click in the dropped list does.
void ChooseIn(HWND dialog, UINT comboId, int index);
// Clicks the button; a confirmation that comes up on the way is answered with warningAnswer.
// Answers how many confirmations came up.
int ClickAnswering(HWND dialog, UINT buttonId, int warningAnswer = IDOK);

} // namespace vq::test
