#include "tests/device/TestCombo.h"

#include <string>

CTestCombo::CTestCombo(int items) {
    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    const HWND parent =
        ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, instance, nullptr);
    const HWND combo = ::CreateWindowExW(0, L"ComboBox", L"", WS_CHILD | CBS_DROPDOWNLIST, 0, 0, 100, 200,
                                         parent, reinterpret_cast<HMENU>(1), instance, nullptr);
    for (int i = 0; i < items; ++i) {
        const std::wstring text = L"Item " + std::to_wstring(i);
        ::SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    m_parent.Attach(parent);
    m_combo.Attach(combo);
}

CTestCombo::~CTestCombo() {
    m_combo.Detach();
    const HWND parent = m_parent.Detach();
    ::DestroyWindow(parent);
}

void CTestCombo::Select(int index) {
    ::SendMessageW(m_combo.GetSafeHwnd(), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}
