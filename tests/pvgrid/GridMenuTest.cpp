// The context menus of the cell edits, opened as the menu key opens them and answered from inside
// the menu loop; and the bit-field edit's radix texts, typed characters and pastes.
#include "host/services/HostServiceRegistration.h"
#include "platform/gridkit/core/GXGridCore.h"
#include "PVGrid/cells/Cell.h"
#include "PVGrid/controls/EditMenu.h"
#include "PVGrid/controls/EditWnds.h"
#include "PVGrid/grid/CellControlIds.h"
#include "tests/pvgrid/GridFixture.h"

#include <map>
#include <memory>
#include <optional>

namespace {

using namespace pvgrid;

// While it lives, the next menu of this thread is read when it opens and answered with one key
// once its loop waits: a menu mnemonic, or Escape.
class CMenuAnswer {
public:
    // The pointer is set before the hook is installed, because the hook procedure may run from
    // then on. One object at a time: a second one would replace the pointer.
    explicit CMenuAnswer(UINT answer) : m_answer(answer) {
        s_current = this;
        m_hook = ::SetWindowsHookExW(WH_CALLWNDPROC, &Hook, nullptr, ::GetCurrentThreadId());
    }
    // Unhooks first, so no call of the hook procedure belongs to an object that is going away.
    ~CMenuAnswer() {
        ::UnhookWindowsHookEx(m_hook);
        s_current = nullptr;
    }
    // A copy would remove the same hook a second time in its destructor.
    CMenuAnswer(const CMenuAnswer&) = delete;
    CMenuAnswer& operator=(const CMenuAnswer&) = delete;

    [[nodiscard]] bool Opened() const { return m_opened; }
    // Also false for a command the menu doesn't contain, so a negative check alone doesn't prove
    // that the item is there.
    [[nodiscard]] bool Enabled(UINT command) const {
        return State(command) && !(*State(command) & MF_GRAYED);
    }
    [[nodiscard]] bool Checked(UINT command) const {
        return State(command) && (*State(command) & MF_CHECKED);
    }
    [[nodiscard]] size_t ItemCount() const { return m_items; }

private:
    [[nodiscard]] const UINT* State(UINT command) const {
        const auto found = m_states.find(command);
        return found == m_states.end() ? nullptr : &found->second;
    }
    // Sees messages sent to windows of this thread before their window procedure does. The item
    // states are thus those the menu had when it was opened, not what a handler of
    // WM_INITMENUPOPUP would still change.
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
        const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
        // The message structure may be read only when the code is HC_ACTION; other calls are just
        // passed on.
        if (code == HC_ACTION && s_current) {
            s_current->Seen(*sent);
        }
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }
    void Seen(const CWPSTRUCT& sent) {
        // Only the first popup is read; a submenu opened later leaves the record alone.
        if (sent.message == WM_INITMENUPOPUP && !m_opened) {
            m_opened = true;
            const auto menu = reinterpret_cast<HMENU>(sent.wParam);
            m_items = static_cast<size_t>(::GetMenuItemCount(menu));
            for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
                // Separators have the identifier 0 and share one entry in the map, but the item
                // count includes each of them.
                const UINT id = ::GetMenuItemID(menu, i);
                m_states[id] = ::GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
            }
        } else if (sent.message == WM_ENTERIDLE && sent.wParam == MSGF_MENU && !m_answered) {
            // WM_ENTERIDLE can arrive repeatedly while the menu waits; the flag keeps the answer
            // to one key.
            m_answered = true;
            // Posted, not sent, so that the menu's own loop takes it from the queue. Escape works
            // as a key press, a mnemonic as a character.
            if (m_answer == VK_ESCAPE) {
                ::PostMessageW(sent.hwnd, WM_KEYDOWN, VK_ESCAPE, 0);
            } else {
                ::PostMessageW(sent.hwnd, WM_CHAR, m_answer, 0);
            }
        }
    }

    // A hook procedure gets no pointer of its own, so it finds the living object here.
    static inline CMenuAnswer* s_current = nullptr;
    UINT m_answer;
    HHOOK m_hook = nullptr;
    bool m_opened = false;
    bool m_answered = false;
    size_t m_items = 0;
    std::map<UINT, UINT> m_states;
};

// Replaces the clipboard's content; a null text leaves it empty.
void PutClipboardText(HWND owner, const wchar_t* text) {
    ASSERT_TRUE(::OpenClipboard(owner));
    ::EmptyClipboard();
    if (text) {
        // Includes the terminating zero that the format needs: "12" takes three characters, 6
        // bytes. The clipboard wants movable memory and owns it once it is set, so it isn't freed
        // here.
        const size_t bytes = (wcslen(text) + 1) * sizeof(wchar_t);
        HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, bytes);
        memcpy(::GlobalLock(memory), text, bytes);
        ::GlobalUnlock(memory);
        ::SetClipboardData(CF_UNICODETEXT, memory);
    }
    ::CloseClipboard();
}

class MenuTest : public TGridTest<CControlGrid> {
protected:
    // The services must be up before the grid opens.
    void SetUp() override {
        m_services.emplace(m_state);
        TGridTest<CControlGrid>::SetUp();
    }
    // Starts editing the cell; its edit window has the focus.
    HWND Edit(ROWCOL row, ROWCOL col) {
        EXPECT_TRUE(m_grid.SetCurrentCell(row, col, kMoveFlags));
        Key(VK_F2);
        HWND edit = ::GetFocus();
        EXPECT_TRUE(::IsChild(m_grid.m_hWnd, edit));
        return edit;
    }
    CString Text(HWND edit) {
        wchar_t text[128] = {};
        ::GetWindowTextW(edit, text, 128);
        return text;
    }
    // The menu of the menu key, answered with one key.
    void OpenMenu(HWND edit, CMenuAnswer& answer) {
        (void)answer;
        ::SendMessageW(edit, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(edit), MAKELPARAM(-1, -1));
        // Handles whatever the menu or its command left in the queue while the answer's hook is
        // still in place.
        Pump();
    }
    // Read from the cell's style, which shows that a choice made in the menu was stored and not
    // merely displayed.
    long Radix(ROWCOL row) {
        return m_grid.LookupStyleRowCol(row, CControlGrid::kBitsCol)
            .GetUserAttribute(kAttrBitRadix)
            .GetLongValue();
    }

    // Held outside the services, so its log can be read by the test and it outlives their reset.
    std::shared_ptr<CHostState> m_state = std::make_shared<CHostState>(Family::T61);
    // Optional so that a test can take the services away while the grid stays open.
    std::optional<CHostServices> m_services;
};

TEST_F(MenuTest, EditItemsAreEnabledByWhatTheEditAllows) {
    HWND edit = Edit(1, CControlGrid::kSizeCol);
    ::SendMessageW(edit, EM_SETSEL, 2, 2);
    PutClipboardText(m_frame, L"12");
    {
        CMenuAnswer answer(VK_ESCAPE);
        OpenMenu(edit, answer);
        ASSERT_TRUE(answer.Opened());
        EXPECT_EQ(8u, answer.ItemCount());
        // Nothing has been typed, so there is nothing to undo, and with the caret behind "10"
        // there is no selection to copy or cut.
        EXPECT_FALSE(answer.Enabled(kCmdEditUndo));
        EXPECT_FALSE(answer.Enabled(kCmdEditCopy));
        EXPECT_FALSE(answer.Enabled(kCmdEditCut));
        EXPECT_TRUE(answer.Enabled(kCmdEditPaste));
        EXPECT_TRUE(answer.Enabled(kCmdEditSelectAll));
    }
    ::SendMessageW(edit, EM_SETSEL, 0, -1);
    {
        CMenuAnswer answer(VK_ESCAPE);
        OpenMenu(edit, answer);
        EXPECT_TRUE(answer.Enabled(kCmdEditCopy));
        EXPECT_TRUE(answer.Enabled(kCmdEditCut));
        EXPECT_TRUE(answer.Enabled(kCmdEditClear));
        // Everything is selected already, so the command has nothing left to do.
        EXPECT_FALSE(answer.Enabled(kCmdEditSelectAll));
    }
    // A cell that turns read-only under the edit copies but takes nothing in, whatever the
    // clipboard holds.
    m_page.tarvelMode = 8;
    // The page's answer and the notification have to agree, since the grid may learn the mode from
    // either.
    ASSERT_EQ(S_OK, m_grid.TarvelStateChanged(8));
    {
        CMenuAnswer answer(VK_ESCAPE);
        OpenMenu(edit, answer);
        EXPECT_TRUE(answer.Enabled(kCmdEditCopy));
        EXPECT_FALSE(answer.Enabled(kCmdEditCut));
        // The clipboard still holds the "12" from above, so it is the read-only state that greys
        // the item.
        EXPECT_FALSE(answer.Enabled(kCmdEditPaste));
    }
}

TEST_F(MenuTest, ChosenEditCommandsRunAndPasteGoesThroughTheMask) {
    HWND edit = Edit(1, CControlGrid::kSizeCol);
    ::SendMessageW(edit, EM_SETSEL, 0, 0);
    {
        CMenuAnswer selectAll(L'a');
        OpenMenu(edit, selectAll);
    }
    // Starting values that differ from the expected 0 and 2, so a call that fills in nothing is
    // noticed.
    DWORD start = 1;
    DWORD stop = 0;
    ::SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&stop));
    EXPECT_EQ(0u, start);
    EXPECT_EQ(2u, stop);
    PutClipboardText(m_frame, L"4x");
    {
        CMenuAnswer paste(L'p');
        OpenMenu(edit, paste);
    }
    // The paste is refused as a whole; taking just the valid 4 would have replaced the selected
    // "10".
    EXPECT_EQ(CString(L"10"), Text(edit));
    PutClipboardText(m_frame, L"47");
    {
        CMenuAnswer paste(L'p');
        OpenMenu(edit, paste);
    }
    // The refused paste left the selection in place, so 47 replaces the old text instead of being
    // inserted into it.
    EXPECT_EQ(CString(L"47"), Text(edit));
    EXPECT_TRUE(m_grid.CellAt(1, CControlGrid::kSizeCol)->IsDirty());
}

TEST_F(MenuTest, TheMenuTakesItsTextsFromTheHostAndWithoutTheServiceThereIsNone) {
    HWND edit = Edit(1, CControlGrid::kSizeCol);
    // Drops what opening the grid and the edit logged; the list below holds only the calls for
    // this one menu.
    m_state->Log().Clear();
    {
        CMenuAnswer answer(VK_ESCAPE);
        OpenMenu(edit, answer);
        EXPECT_TRUE(answer.Opened());
    }
    const std::vector<std::wstring> asked = m_state->Log().Operations(L"GridStrings");
    EXPECT_EQ(std::vector<std::wstring>({L"SetLCID", L"SetOption", L"GetString", L"GetString", L"GetString",
                                         L"GetString", L"GetString", L"GetString"}),
              asked);
    // The host goes away under an open edit; the menu key then has to end without a menu instead
    // of failing.
    m_services.reset();
    CMenuAnswer none(VK_ESCAPE);
    OpenMenu(edit, none);
    EXPECT_FALSE(none.Opened());
}

TEST_F(MenuTest, TheBitEditShowsItsRadixCheckedAndSwitchesTheTextWithIt) {
    HWND edit = Edit(1, CControlGrid::kBitsCol);
    {
        CMenuAnswer answer(L'h');
        OpenMenu(edit, answer);
        EXPECT_EQ(13u, answer.ItemCount());
        // Taken when the menu opened, hence still the old radix although this menu is answered
        // with the hexadecimal item.
        EXPECT_TRUE(answer.Checked(kCmdRadixBinary));
        EXPECT_FALSE(answer.Checked(kCmdRadixHex));
        EXPECT_TRUE(answer.Enabled(kCmdRadixOctal));
    }
    // The value stays 5 and only its notation changes; two hexadecimal digits cover the 8 bits.
    EXPECT_EQ(CString(L"16#05"), Text(edit));
    EXPECT_EQ(16, Radix(1));
    {
        CMenuAnswer answer(L'b');
        OpenMenu(edit, answer);
        EXPECT_TRUE(answer.Checked(kCmdRadixHex));
    }
    EXPECT_EQ(CString(L"2#0000_0101"), Text(edit));
    EXPECT_EQ(2, Radix(1));
}

TEST_F(MenuTest, TheBitEditDropsForeignCharactersAndRefusesPastesThatDoNotFit) {
    HWND edit = Edit(2, CControlGrid::kBitsCol);
    ::SendMessageW(edit, EM_SETSEL, 0, -1);
    // The whole text is selected, so a dropped character must not clear the selection either.
    Type(L"z");
    EXPECT_EQ(CString(L"2#0000_0011"), Text(edit));
    struct Case {
        const wchar_t* clipboard;
        const wchar_t* expected;
    };
    // "zz" is no number, and 16#1FF is 511, more than the 255 that 8 bits hold. 16#0A fits and
    // appears in the cell's own radix as 2#0000_1010. The refused texts come first, so both are
    // checked against the starting text.
    const Case cases[] = {
        {L"zz", L"2#0000_0011"},
        {L"16#1FF", L"2#0000_0011"},
        {L"16#0A", L"2#0000_1010"},
    };
    for (const Case& c : cases) {
        ::SendMessageW(edit, EM_SETSEL, 0, -1);
        PutClipboardText(m_frame, c.clipboard);
        CMenuAnswer paste(L'p');
        OpenMenu(edit, paste);
        EXPECT_EQ(CString(c.expected), Text(edit)) << c.clipboard;
    }
}

} // namespace
