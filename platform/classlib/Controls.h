// Thin wrappers of the standard and common controls: each member is the control's own message.
#pragma once

#include "platform/classlib/String.h"
#include "platform/classlib/Wnd.h"

#include <windows.h>

#include <commctrl.h>

// Registers the common control classes of the given ICC_ flags once per process.
BOOL AfxInitCommonControls(DWORD classes) noexcept;

class CStatic : public CWnd {
public:
    BOOL Create(LPCWSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xffff) {
        return CWnd::Create(WC_STATICW, text, style, rect, parent, id);
    }
    HICON SetIcon(HICON icon) {
        return reinterpret_cast<HICON>(SendMessage(STM_SETICON, reinterpret_cast<WPARAM>(icon)));
    }
    HBITMAP SetBitmap(HBITMAP bitmap) {
        return reinterpret_cast<HBITMAP>(
            SendMessage(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)));
    }
    [[nodiscard]] HBITMAP GetBitmap() const {
        return reinterpret_cast<HBITMAP>(SendMessage(STM_GETIMAGE, IMAGE_BITMAP));
    }
};

class CButton : public CWnd {
public:
    BOOL Create(LPCWSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
        return CWnd::Create(WC_BUTTONW, caption, style, rect, parent, id);
    }
    // BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE.
    [[nodiscard]] int GetCheck() const { return static_cast<int>(SendMessage(BM_GETCHECK)); }
    void SetCheck(int check) { SendMessage(BM_SETCHECK, static_cast<WPARAM>(check)); }
    HBITMAP SetBitmap(HBITMAP bitmap) {
        return reinterpret_cast<HBITMAP>(
            SendMessage(BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)));
    }
    [[nodiscard]] HBITMAP GetBitmap() const {
        return reinterpret_cast<HBITMAP>(SendMessage(BM_GETIMAGE, IMAGE_BITMAP));
    }
    HICON SetIcon(HICON icon) {
        return reinterpret_cast<HICON>(SendMessage(BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon)));
    }
};

class CEdit : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
        return CWnd::Create(WC_EDITW, nullptr, style, rect, parent, id);
    }
    void SetSel(int start, int end, BOOL noScroll = FALSE) {
        SendMessage(EM_SETSEL, static_cast<WPARAM>(start), end);
        if (!noScroll) {
            SendMessage(EM_SCROLLCARET);
        }
    }
    void SetSel(DWORD selection, BOOL noScroll = FALSE) {
        SetSel(LOWORD(selection), HIWORD(selection), noScroll);
    }
    void GetSel(int& start, int& end) const {
        DWORD first = 0;
        DWORD last = 0;
        SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&first), reinterpret_cast<LPARAM>(&last));
        start = static_cast<int>(first);
        end = static_cast<int>(last);
    }
    // Start in the low word, end in the high word.
    [[nodiscard]] DWORD GetSel() const { return static_cast<DWORD>(SendMessage(EM_GETSEL)); }
    void SetLimitText(UINT limit) { SendMessage(EM_SETLIMITTEXT, limit); }
    void ReplaceSel(LPCWSTR text, BOOL canUndo = FALSE) {
        SendMessage(EM_REPLACESEL, static_cast<WPARAM>(canUndo), reinterpret_cast<LPARAM>(text));
    }
    BOOL SetReadOnly(BOOL readOnly = TRUE) {
        return static_cast<BOOL>(SendMessage(EM_SETREADONLY, readOnly));
    }
    [[nodiscard]] BOOL GetModify() const { return static_cast<BOOL>(SendMessage(EM_GETMODIFY)); }
    void SetModify(BOOL modified = TRUE) { SendMessage(EM_SETMODIFY, static_cast<WPARAM>(modified)); }
    BOOL Undo() { return static_cast<BOOL>(SendMessage(EM_UNDO)); }
    void Clear() { SendMessage(WM_CLEAR); }
    void Copy() { SendMessage(WM_COPY); }
    void Cut() { SendMessage(WM_CUT); }
    void Paste() { SendMessage(WM_PASTE); }
};

// The messages by which a combo box and a list box do the same things to their items.
struct CComboBoxMessages {
    static constexpr UINT kAddString = CB_ADDSTRING, kInsertString = CB_INSERTSTRING,
                          kDeleteString = CB_DELETESTRING, kResetContent = CB_RESETCONTENT,
                          kGetCount = CB_GETCOUNT, kGetCurSel = CB_GETCURSEL, kSetCurSel = CB_SETCURSEL,
                          kSetItemData = CB_SETITEMDATA, kGetItemData = CB_GETITEMDATA,
                          kFindString = CB_FINDSTRING, kFindStringExact = CB_FINDSTRINGEXACT,
                          kSelectString = CB_SELECTSTRING;
};
struct CListBoxMessages {
    static constexpr UINT kAddString = LB_ADDSTRING, kInsertString = LB_INSERTSTRING,
                          kDeleteString = LB_DELETESTRING, kResetContent = LB_RESETCONTENT,
                          kGetCount = LB_GETCOUNT, kGetCurSel = LB_GETCURSEL, kSetCurSel = LB_SETCURSEL,
                          kSetItemData = LB_SETITEMDATA, kGetItemData = LB_GETITEMDATA,
                          kFindString = LB_FINDSTRING, kFindStringExact = LB_FINDSTRINGEXACT,
                          kSelectString = LB_SELECTSTRING;
};

// The items of a combo box or list box. Each answers the index concerned, or CB_ERR (LB_ERR).
template <class TMessages> class TItemListCtrl : public CWnd {
public:
    int AddString(LPCWSTR text) {
        return static_cast<int>(SendMessage(TMessages::kAddString, 0, reinterpret_cast<LPARAM>(text)));
    }
    int DeleteString(UINT index) { return static_cast<int>(SendMessage(TMessages::kDeleteString, index)); }
    void ResetContent() { SendMessage(TMessages::kResetContent); }
    [[nodiscard]] int GetCount() const { return static_cast<int>(SendMessage(TMessages::kGetCount)); }
    [[nodiscard]] int GetCurSel() const { return static_cast<int>(SendMessage(TMessages::kGetCurSel)); }
    int SetCurSel(int index) {
        return static_cast<int>(SendMessage(TMessages::kSetCurSel, static_cast<WPARAM>(index)));
    }
    int SetItemData(int index, DWORD_PTR data) {
        return static_cast<int>(
            SendMessage(TMessages::kSetItemData, static_cast<WPARAM>(index), static_cast<LPARAM>(data)));
    }
    [[nodiscard]] DWORD_PTR GetItemData(int index) const {
        return static_cast<DWORD_PTR>(SendMessage(TMessages::kGetItemData, static_cast<WPARAM>(index)));
    }
    int SetItemDataPtr(int index, void* data) {
        return SetItemData(index, reinterpret_cast<DWORD_PTR>(data));
    }
    [[nodiscard]] void* GetItemDataPtr(int index) const {
        return reinterpret_cast<void*>(GetItemData(index));
    }
    [[nodiscard]] int FindStringExact(int startAfter, LPCWSTR text) const {
        return static_cast<int>(SendMessage(TMessages::kFindStringExact, static_cast<WPARAM>(startAfter),
                                            reinterpret_cast<LPARAM>(text)));
    }
    int SelectString(int startAfter, LPCWSTR text) {
        return static_cast<int>(SendMessage(TMessages::kSelectString, static_cast<WPARAM>(startAfter),
                                            reinterpret_cast<LPARAM>(text)));
    }
};

class CComboBox : public TItemListCtrl<CComboBoxMessages> {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
        return CWnd::Create(WC_COMBOBOXW, nullptr, style, rect, parent, id);
    }
    [[nodiscard]] int GetLBTextLen(int index) const {
        return static_cast<int>(SendMessage(CB_GETLBTEXTLEN, static_cast<WPARAM>(index)));
    }
    int GetLBText(int index, LPWSTR buffer) const {
        return static_cast<int>(
            SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer)));
    }
    void GetLBText(int index, CString& text) const;
    void ShowDropDown(BOOL show = TRUE) { SendMessage(CB_SHOWDROPDOWN, static_cast<WPARAM>(show)); }
    [[nodiscard]] BOOL GetDroppedState() const { return static_cast<BOOL>(SendMessage(CB_GETDROPPEDSTATE)); }
    int SetDroppedWidth(UINT width) { return static_cast<int>(SendMessage(CB_SETDROPPEDWIDTH, width)); }
    void Clear() { SendMessage(WM_CLEAR); }
    void Copy() { SendMessage(WM_COPY); }
    void Cut() { SendMessage(WM_CUT); }
    void Paste() { SendMessage(WM_PASTE); }
};

class CListBox : public TItemListCtrl<CListBoxMessages> {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
        return CWnd::Create(WC_LISTBOXW, nullptr, style, rect, parent, id);
    }
    [[nodiscard]] int GetTextLen(int index) const {
        return static_cast<int>(SendMessage(LB_GETTEXTLEN, static_cast<WPARAM>(index)));
    }
    int GetText(int index, LPWSTR buffer) const {
        return static_cast<int>(
            SendMessage(LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer)));
    }
    void GetText(int index, CString& text) const;
    // Selection in a multiple-selection list.
    [[nodiscard]] int GetSel(int index) const {
        return static_cast<int>(SendMessage(LB_GETSEL, static_cast<WPARAM>(index)));
    }
    int SetSel(int index, BOOL select = TRUE) {
        return static_cast<int>(SendMessage(LB_SETSEL, static_cast<WPARAM>(select), index));
    }
    // The nearest item; outside tells whether the point lies beyond the items.
};

// The common IP-address control: four fields of 0 to 255.
class CIPAddressCtrl : public CWnd {
public:
    void SetAddress(BYTE b0, BYTE b1, BYTE b2, BYTE b3) {
        SendMessage(IPM_SETADDRESS, 0, static_cast<LPARAM>(MAKEIPADDRESS(b0, b1, b2, b3)));
    }
    // Answers the number of fields that are not blank.
    int GetAddress(BYTE& b0, BYTE& b1, BYTE& b2, BYTE& b3) const {
        DWORD address = 0;
        const int filled =
            static_cast<int>(SendMessage(IPM_GETADDRESS, 0, reinterpret_cast<LPARAM>(&address)));
        b0 = static_cast<BYTE>(FIRST_IPADDRESS(address));
        b1 = static_cast<BYTE>(SECOND_IPADDRESS(address));
        b2 = static_cast<BYTE>(THIRD_IPADDRESS(address));
        b3 = static_cast<BYTE>(FOURTH_IPADDRESS(address));
        return filled;
    }
    void ClearAddress() { SendMessage(IPM_CLEARADDRESS); }
    [[nodiscard]] BOOL IsBlank() const { return static_cast<BOOL>(SendMessage(IPM_ISBLANK)); }
};

class CProgressCtrl : public CWnd {
public:
    void SetRange32(int lower, int upper) { SendMessage(PBM_SETRANGE32, static_cast<WPARAM>(lower), upper); }
    // Answers the previous position.
    int SetPos(int position) {
        return static_cast<int>(SendMessage(PBM_SETPOS, static_cast<WPARAM>(position)));
    }
    [[nodiscard]] int GetPos() const { return static_cast<int>(SendMessage(PBM_GETPOS)); }
};

class CSpinButtonCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    void SetRange32(int lower, int upper) { SendMessage(UDM_SETRANGE32, static_cast<WPARAM>(lower), upper); }
};

class CToolTipCtrl : public CWnd {
public:
    // A popup owned by the parent, always shown even when the parent is inactive.
    BOOL Create(CWnd* parent, DWORD style = 0);
    // A tool without an id and rectangle is the window itself. A null text asks the parent through
    // TTN_GETDISPINFO.
    BOOL AddTool(CWnd* wnd, LPCWSTR text = LPSTR_TEXTCALLBACKW, const RECT* toolRect = nullptr,
                 UINT_PTR toolId = 0);
    BOOL AddTool(CWnd* wnd, UINT textId, const RECT* toolRect = nullptr, UINT_PTR toolId = 0);
    // Mouse messages to the tools must pass through here, from PreTranslateMessage.
    void RelayEvent(MSG* msg) { SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(msg)); }
    void Activate(BOOL activate) { SendMessage(TTM_ACTIVATE, static_cast<WPARAM>(activate)); }
    void UpdateTipText(LPCWSTR text, CWnd* wnd, UINT_PTR toolId = 0);
    int SetMaxTipWidth(int width) { return static_cast<int>(SendMessage(TTM_SETMAXTIPWIDTH, 0, width)); }
    void SetDelayTime(DWORD which, int milliseconds) {
        SendMessage(TTM_SETDELAYTIME, which, MAKELPARAM(milliseconds, 0));
    }

private:
    void FillToolInfo(TOOLINFOW& info, CWnd* wnd, UINT_PTR toolId) const;
};
