// A real combo box whose selection the value objects' rules read.
#pragma once

#include "platform/classlib/Wnd.h"

#include <windows.h>

class CTestCombo {
public:
    explicit CTestCombo(int items = 10);
    ~CTestCombo();
    CTestCombo(const CTestCombo&) = delete;
    CTestCombo& operator=(const CTestCombo&) = delete;

    void Select(int index);
    [[nodiscard]] CWnd* Combo() { return &m_combo; }
    // A window that is not a combo box.
    [[nodiscard]] CWnd* NotACombo() { return &m_parent; }

private:
    CWnd m_parent;
    CWnd m_combo;
};
