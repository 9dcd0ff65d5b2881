// The modeless progress window of a long operation, as the test's thread has it at this moment: found
// by its bar whether it shows or not, with its caption, its line of text and the bar's position.
#pragma once

#include "device/config/ConfigResourceIds.h"

#include <windows.h>

#include <commctrl.h>

#include <string>

namespace vq::test {

struct CProgressSample {
    bool open = false;
    std::wstring caption;
    std::wstring text;
    int position = 0;
};

[[nodiscard]] inline CProgressSample SampleProgressWindow() {
    struct CSearch {
        static BOOL CALLBACK Visit(HWND window, LPARAM out) {
            const HWND bar = ::GetDlgItem(window, static_cast<int>(IDC_STATUS_PROGRESS));
            if (!bar) {
                return TRUE;
            }
            auto& sample = *reinterpret_cast<CProgressSample*>(out);
            wchar_t text[200] = {};
            ::GetWindowTextW(window, text, 200);
            sample.caption = text;
            text[0] = L'\0';
            ::GetWindowTextW(::GetDlgItem(window, static_cast<int>(IDC_STATUS_TEXT)), text, 200);
            sample.text = text;
            sample.position = static_cast<int>(::SendMessageW(bar, PBM_GETPOS, 0, 0));
            sample.open = true;
            return FALSE;
        }
    };
    CProgressSample sample;
    ::EnumThreadWindows(::GetCurrentThreadId(), &CSearch::Visit, reinterpret_cast<LPARAM>(&sample));
    return sample;
}

} // namespace vq::test
