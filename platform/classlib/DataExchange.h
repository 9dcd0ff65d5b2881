// Dialog data exchange: DoDataExchange lists the controls once, and UpdateData runs it either way.
#pragma once

#include "platform/classlib/String.h"

#include <windows.h>

class CWnd;

// Thrown by CDataExchange::Fail and caught by UpdateData, which then answers FALSE.
class CUserException {};

class CDataExchange {
public:
    CDataExchange(CWnd* dlgWnd, BOOL saveAndValidate) noexcept
        : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dlgWnd) {}

    // The item with this id, remembered for Fail; fails when the dialog has no such item.
    HWND PrepareCtrl(int id);
    HWND PrepareEditCtrl(int id);
    // Puts the focus on the last prepared control (its text selected when it is an edit) and ends the
    // exchange.
    [[noreturn]] void Fail();

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    HWND m_hWndLastControl = nullptr;
    bool m_bEditLastControl = false;
};

// Subclasses the item into the control object, the first time only.
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
void DDX_Text(CDataExchange* dx, int id, CString& value);
// A text that is not a whole decimal integer fails the exchange.
void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Check(CDataExchange* dx, int id, int& value);
void DDX_CBIndex(CDataExchange* dx, int id, int& index);
// The id is the first radio button of a group; value is the index of the checked one, -1 for none.
void DDX_Radio(CDataExchange* dx, int id, int& value);
