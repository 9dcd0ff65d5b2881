/*
 * Asks a combo box for its selected index once the window has proved to exist and to be a combo
 * box.
 */
#include "device/values/ComboSelection.h"

#include "platform/classlib/Wnd.h"

#include <iterator>

HRESULT GetComboSelection(const CWnd* combo, int* selection) {
    if (!selection) {
        return E_INVALIDARG;
    }
    const HWND window = combo ? combo->GetSafeHwnd() : nullptr;
    if (!window || !::IsWindow(window)) {
        return E_FAIL;
    }
    wchar_t className[32] = {};
    // A window of another class may answer CB_GETCURSEL with 0, which would read as the first
    // item.
    if (::GetClassNameW(window, className, static_cast<int>(std::size(className))) == 0 ||
        ::CompareStringOrdinal(className, -1, L"ComboBox", -1, TRUE) != CSTR_EQUAL) {
        return E_FAIL;
    }
    *selection = static_cast<int>(::SendMessageW(window, CB_GETCURSEL, 0, 0));
    return S_OK;
}
