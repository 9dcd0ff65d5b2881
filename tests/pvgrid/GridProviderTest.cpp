// The accessibility providers on a real grid, with UI Automation's core replaced: the real one
// answers 0 for patterns and control types and never has listening clients.
#include "tests/pvgrid/GridFixture.h"

#include "PVGrid/accessibility/GridProviders.h"
#include "PVGrid/accessibility/UiaIds.h"

#include <functional>
#include <map>

namespace {

// Stands in for the automation core in these tests: it hands out property ids on demand, keeps the
// event ids raised through it, and lets a test decide whether clients listen. An id is only good
// for the instance that gave it, so the tests look ids up in the same object that the providers
// ask.
class CFakeCore final : public IUiaCore {
public:
    int LookupId(int type, const GUID& guid) override {
        // Only the first field of the GUID goes into the key, so two GUIDs of one type that share
        // Data1 would get the same id.
        const auto key = std::make_pair(type, guid.Data1);
        const auto found = ids.find(key);
        if (found != ids.end()) {
            return found->second;
        }
        // The next id follows from the number of ids given so far: the first new key gets 30000,
        // the second 30001. Nothing is ever erased from the map, so no id is given twice.
        const int id = 30000 + static_cast<int>(ids.size());
        ids.emplace(key, id);
        return id;
    }
    // Any answer but 0 would do: it tells a request that reached the core from one that a provider
    // or the window turned down with 0.
    LRESULT ReturnRawElementProvider(HWND, WPARAM, LPARAM, IRawElementProviderSimple*) override { return 7; }
    HRESULT HostProviderFromHwnd(HWND, IRawElementProviderSimple** provider) override {
        *provider = nullptr;
        return S_OK;
    }
    BOOL ClientsAreListening() override { return listening; }
    HRESULT RaiseAutomationEvent(IRawElementProviderSimple*, int id) override {
        events.push_back(id);
        return S_OK;
    }

    std::map<std::pair<int, unsigned long>, int> ids;
    BOOL listening = TRUE;
    // Event ids in the order they were raised; the element that raised them is not kept.
    std::vector<int> events;
};

// Gives each test a grid with its root provider, created while the fake core is installed.
class ProviderTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        // The fake goes in before the root is created, so that whatever the providers ask the core
        // for from then on is answered by it.
        m_previous = SetUiaCoreForTesting(&m_core);
        m_root = static_cast<AF_CGxGridCoreProvider*>(m_grid.CreateRootProvider());
        // When this fails the test body is skipped but TearDown still runs, which is one reason
        // for its null check.
        ASSERT_NE(nullptr, m_root);
    }
    void TearDown() override {
        // Null also after a test that has given up the root itself; a second Release would then
        // touch a freed object.
        if (m_root) {
            m_root->Release();
        }
        // The fake is a member and dies with the fixture, so the former core must be back before
        // that or the global pointer would dangle. The root is released first, while the fake
        // still answers.
        SetUiaCoreForTesting(m_previous);
        GridTest::TearDown();
    }
    // Reads a property as text, with the id that the fake core gives for its GUID. A value that is
    // not a string comes back as an empty text, just like an empty string.
    CString Text(IRawElementProviderSimple* element, const GUID& property) {
        VARIANT value;
        EXPECT_EQ(S_OK, element->GetPropertyValue(
                            m_core.LookupId(uia::AutomationIdentifierType_Property, property), &value));
        // The text is copied here because VariantClear frees the BSTR right after.
        CString text = value.vt == VT_BSTR ? CString(value.bstrVal) : CString();
        ::VariantClear(&value);
        return text;
    }

    // The cell's row and column spans, as its grid-item face answers them.
    std::pair<int, int> Spans(IRawElementProviderSimple* cell) {
        IGridItemProvider* item = nullptr;
        // A cell without the grid-item interface leaves 0 and 0, which no expected span matches,
        // so the caller's comparison fails.
        std::pair<int, int> spans{0, 0};
        if (SUCCEEDED(cell->QueryInterface(__uuidof(IGridItemProvider), reinterpret_cast<void**>(&item)))) {
            EXPECT_EQ(S_OK, item->get_RowSpan(&spans.first));
            EXPECT_EQ(S_OK, item->get_ColumnSpan(&spans.second));
            item->Release();
        }
        return spans;
    }

    CFakeCore m_core;
    IUiaCore* m_previous = nullptr;
    // One reference owned by the fixture. A test that releases it early must set it to null.
    AF_CGxGridCoreProvider* m_root = nullptr;
};

TEST_F(ProviderTest, TheGridIsARootOfVisibleRowsAndTheWindowHandsNoProviderOut) {
    // The fake core would have answered 7, so 0 shows that the window did not pass its provider
    // on.
    EXPECT_EQ(0, ::SendMessageW(m_grid.m_hWnd, WM_GETOBJECT, 0, uia::UiaRootObjectId));
    EXPECT_EQ(CString(L"DataGrid"), Text(m_root, uia::kPropName));
    EXPECT_EQ(CString(L"QNMK.GXGrid.CTestGrid"), Text(m_root, uia::kPropClassName));
    EXPECT_EQ(3, m_root->GetChildCount());
    m_grid.HideRows(1, 1, TRUE, kUpdateNow);
    EXPECT_EQ(2, m_root->GetChildCount());
    // With grid row 1 hidden, the first visible row is grid row 2; visible rows count from 1 here.
    EXPECT_EQ(ROWCOL{2}, afgrid::VisibleRowToGrid(&m_grid, 1));
}

TEST_F(ProviderTest, CellsAnswerValueSpanAndNavigation) {
    IRawElementProviderSimple* item = nullptr;
    ASSERT_EQ(S_OK, m_root->GetItem(1, 1, &item));
    IValueProvider* value = nullptr;
    ASSERT_EQ(S_OK, item->QueryInterface(__uuidof(IValueProvider), reinterpret_cast<void**>(&value)));
    BSTR text = nullptr;
    ASSERT_EQ(S_OK, value->get_Value(&text));
    EXPECT_STREQ(L"42", text);
    ::SysFreeString(text);
    value->Release();

    // Rows 1 and 2 of columns 2 and 3 make one cell; every cell of it spans the visible rows and
    // columns of the range and names its first cell, a cell on its own spans itself.
    ASSERT_TRUE(m_grid.SetCoveredCellsRowCol(1, 2, 2, 3));
    IRawElementProviderSimple* first = nullptr;
    ASSERT_EQ(S_OK, m_root->GetItem(1, 2, &first));
    IRawElementProviderSimple* inside = nullptr;
    ASSERT_EQ(S_OK, m_root->GetItem(1, 3, &inside));
    // Searched for as a part of the whole status text; Find answers -1 when it is not there.
    const CString start = L"<SpanStartCell><Row>1</Row><Column>2</Column></SpanStartCell>";
    for (IRawElementProviderSimple* covered : {first, inside}) {
        EXPECT_EQ(std::make_pair(2, 2), Spans(covered));
        EXPECT_NE(-1, Text(covered, uia::kPropItemStatus).Find(start))
            << std::wstring(Text(covered, uia::kPropItemStatus).GetString());
    }
    EXPECT_EQ(std::make_pair(1, 1), Spans(item));
    EXPECT_EQ(-1, Text(item, uia::kPropItemStatus).Find(L"SpanStartCell"));
    // A hidden row of the range is not spanned; a range of one visible cell names no first cell.
    m_grid.HideRows(2, 2, TRUE, kUpdateNow);
    // The element was obtained before the row was hidden, so the spans are worked out at each
    // call: two rows by two columns less the hidden row 2 leaves 1 by 2.
    EXPECT_EQ(std::make_pair(1, 2), Spans(first));
    m_grid.HideCols(3, 3, TRUE, kUpdateNow);
    // With column 3 hidden as well, only row 1, column 2 is left of the range.
    EXPECT_EQ(std::make_pair(1, 1), Spans(first));
    EXPECT_EQ(-1, Text(first, uia::kPropItemStatus).Find(L"SpanStartCell"));
    // Column 3 must be visible again for the walk below, which expects two more siblings after the
    // cell in column 1.
    m_grid.HideCols(3, 3, FALSE, kUpdateNow);
    inside->Release();
    first->Release();

    IRawElementProviderFragment* fragment = nullptr;
    ASSERT_EQ(S_OK, item->QueryInterface(__uuidof(IRawElementProviderFragment),
                                         reinterpret_cast<void**>(&fragment)));
    IRawElementProviderFragment* next = nullptr;
    ASSERT_EQ(S_OK, fragment->Navigate(uia::NavigateDirection_NextSibling, &next));
    ASSERT_NE(nullptr, next);
    IRawElementProviderFragment* beyond = nullptr;
    ASSERT_EQ(S_OK, next->Navigate(uia::NavigateDirection_NextSibling, &beyond));
    ASSERT_NE(nullptr, beyond);
    IRawElementProviderFragment* none = nullptr;
    // The end of the row is no error: the call succeeds and hands out null.
    EXPECT_EQ(S_OK, beyond->Navigate(uia::NavigateDirection_NextSibling, &none));
    EXPECT_EQ(nullptr, none);
    SAFEARRAY* id = nullptr;
    ASSERT_EQ(S_OK, fragment->GetRuntimeId(&id));
    ASSERT_NE(nullptr, id);
    ::SafeArrayDestroy(id);
    beyond->Release();
    next->Release();
    fragment->Release();
    item->Release();
}

// A value set through automation goes into the cell that was asked for, as if typed there: the cell
// is dirty and the save writes it. A value that the cell refuses changes nothing and says so.
TEST_F(ProviderTest, SetValueTypesIntoTheCellAskedForOrAnswersAnError) {
    // Fetches the cell anew for each call and drops both references before returning. The checks
    // are EXPECT because a failing ASSERT returns without a value, which a lambda that returns an
    // HRESULT cannot do.
    auto setValue = [this](int row, int col, LPCWSTR text) {
        IRawElementProviderSimple* item = nullptr;
        EXPECT_EQ(S_OK, m_root->GetItem(row, col, &item));
        IValueProvider* value = nullptr;
        EXPECT_EQ(S_OK, item->QueryInterface(__uuidof(IValueProvider), reinterpret_cast<void**>(&value)));
        const HRESULT hr = value->SetValue(text);
        value->Release();
        item->Release();
        return hr;
    };
    // The float cell while the integer cell is current, then the integer cell while the float cell is.
    ASSERT_EQ(S_OK, setValue(1, 3, L"2.25"));
    EXPECT_EQ(CString(L"2.25"), m_grid.GetValueRowCol(1, 3));
    EXPECT_EQ(CString(L"42"), m_grid.GetValueRowCol(1, 1));
    // GetCellAt counts columns from 0, so column 3 is index 2; the values list below is indexed
    // the same way.
    EXPECT_TRUE(m_grid.GetCellAt(2)->IsDirty());
    ASSERT_EQ(S_OK, setValue(1, 1, L"17"));
    EXPECT_EQ(CString(L"17"), m_grid.GetValueRowCol(1, 1));
    EXPECT_EQ(CString(L"2.25"), m_grid.GetValueRowCol(1, 3));
    ASSERT_EQ(S_OK, m_grid.Save());
    // Comparing the whole list also proves that the save wrote each value exactly once.
    EXPECT_EQ(std::vector<std::wstring>{L"17"}, m_grid.values[0]->writes);
    EXPECT_EQ(std::vector<std::wstring>{L"2.25"}, m_grid.values[2]->writes);

    // A lone minus sign is no integer. The cell keeps the saved 17, is not dirty, and no edit is
    // left open in the grid.
    EXPECT_EQ(E_INVALIDARG, setValue(1, 1, L"-"));
    EXPECT_EQ(CString(L"17"), m_grid.GetValueRowCol(1, 1));
    EXPECT_FALSE(m_grid.GetCellAt(0)->IsDirty());
    EXPECT_FALSE(m_grid.IsActiveCurrentCell());
    m_grid.m_bWarningTextDisplayed = FALSE;
    // The mode is set at the page and then announced to the grid; after that the cell refuses the
    // value with another error than a malformed one gets.
    m_page.tarvelMode = 8;
    ASSERT_EQ(S_OK, m_grid.TarvelStateChanged(8));
    EXPECT_EQ(E_ACCESSDENIED, setValue(1, 2, L"xyz"));
    EXPECT_EQ(CString(L"abc"), m_grid.GetValueRowCol(1, 2));
}

TEST_F(ProviderTest, APointOnTheScreenFindsTheRowUnderItAndBelowTheRowsNothing) {
    // The grid calculates in client coordinates while the provider expects a point on the screen,
    // hence the conversion.
    POINT onRow = m_grid.CalcRectFromRowColEx(2, 1).CenterPoint();
    ::ClientToScreen(m_grid.m_hWnd, &onRow);
    IRawElementProviderFragment* found = nullptr;
    ASSERT_EQ(S_OK, m_root->ElementProviderFromPoint(onRow.x, onRow.y, &found));
    ASSERT_NE(nullptr, found);
    // The cast is needed because an interface pointer can differ in address from the object that
    // implements it; comparing through the base class compares the same subobject.
    EXPECT_EQ(m_root->GetOrCreateChild(2, FALSE), dynamic_cast<UIA_ABaseFragmentProviderImpl*>(found));
    found->Release();
    POINT below = m_grid.CalcRectFromRowColEx(m_grid.GetRowCount(), 1).BottomRight();
    below.y += 20;
    ::ClientToScreen(m_grid.m_hWnd, &below);
    // The variable still holds the released row, so null afterwards shows that the call cleared
    // it.
    ASSERT_EQ(S_OK, m_root->ElementProviderFromPoint(below.x, below.y, &found));
    EXPECT_EQ(nullptr, found);
}

TEST_F(ProviderTest, ADeadRootMakesItsCachedChildrenDead) {
    IRawElementProviderSimple* item = nullptr;
    ASSERT_EQ(S_OK, m_root->GetItem(1, 1, &item));
    m_root->SetAlive(FALSE);
    BSTR text = nullptr;
    IValueProvider* value = nullptr;
    // Asking a dead element for an interface still works; it is the interface's methods that
    // answer "not available".
    ASSERT_EQ(S_OK, item->QueryInterface(__uuidof(IValueProvider), reinterpret_cast<void**>(&value)));
    EXPECT_EQ(uia::kUiaElementNotAvailable, value->get_Value(&text));
    value->Release();
    item->Release();
}

// The window keeps the root that it hands out, so that its going tells every element handed out:
// from then on each answers "not available" and reaches nothing of the grid.
TEST_F(ProviderTest, ProvidersOfAGridWindowThatIsGoneAnswerNotAvailable) {
    UIA_IProvider* again = m_grid.CreateRootProvider();
    EXPECT_EQ(static_cast<UIA_IProvider*>(m_root), again) << "one root for the window";
    // Each call hands out a reference of its own, even for the same root, so this one is given
    // back at once.
    again->Release();
    auto* row = dynamic_cast<AF_CGXGridRowProvider*>(m_root->GetOrCreateChild(1, FALSE));
    ASSERT_NE(nullptr, row);
    IRawElementProviderSimple* item = nullptr;
    ASSERT_EQ(S_OK, m_root->GetItem(1, 1, &item));
    // Borrows the reference held by item, so it may be used only until item is released at the
    // end.
    auto* cell = dynamic_cast<AF_CGXGridCellProvider*>(item);
    ASSERT_NE(nullptr, cell);

    ASSERT_TRUE(m_grid.DestroyWindow());
    EXPECT_EQ(nullptr, m_grid.CreateRootProvider()) << "no new root for a window that is gone";
    // Again 0 rather than the fake core's 7: a dead root does not go to the core.
    EXPECT_EQ(0, m_root->HandleGetObject(0, uia::UiaRootObjectId));
    VARIANT variant;
    IUnknown* unknown = nullptr;
    IRawElementProviderSimple* simple = nullptr;
    IRawElementProviderFragment* fragment = nullptr;
    IRawElementProviderFragmentRoot* fragmentRoot = nullptr;
    SAFEARRAY* array = nullptr;
    uia::UiaRect rect{};
    int number = 0;
    BOOL flag = FALSE;
    BSTR text = nullptr;
    const int name = m_core.LookupId(uia::AutomationIdentifierType_Property, uia::kPropName);
    // The calls run in this order and share the variables above by reference. A failure prints the
    // position in this list, counted from 0.
    const std::function<HRESULT()> calls[] = {
        [&] { return m_root->GetPropertyValue(name, &variant); },
        [&] { return m_root->GetPatternProvider(0, &unknown); },
        [&] { return m_root->get_HostRawElementProvider(&simple); },
        [&] { return m_root->get_ProviderOptions(&number); },
        [&] { return m_root->Navigate(uia::NavigateDirection_FirstChild, &fragment); },
        [&] { return m_root->GetRuntimeId(&array); },
        [&] { return m_root->get_BoundingRectangle(&rect); },
        [&] { return m_root->GetEmbeddedFragmentRoots(&array); },
        [&] { return m_root->SetFocus(); },
        [&] { return m_root->get_FragmentRoot(&fragmentRoot); },
        [&] { return m_root->ElementProviderFromPoint(0, 0, &fragment); },
        [&] { return m_root->GetFocus(&fragment); },
        [&] { return m_root->GetSelection(&array); },
        [&] { return m_root->get_CanSelectMultiple(&flag); },
        [&] { return m_root->get_IsSelectionRequired(&flag); },
        [&] { return m_root->get_RowCount(&number); },
        [&] { return m_root->get_ColumnCount(&number); },
        [&] { return m_root->GetItem(1, 1, &simple); },
        [&] { return m_root->GetRowHeaders(&array); },
        [&] { return m_root->GetColumnHeaders(&array); },
        [&] { return m_root->get_RowOrColumnMajor(&number); },
        [&] { return row->Select(); },
        [&] { return row->AddToSelection(); },
        [&] { return row->RemoveFromSelection(); },
        [&] { return row->get_IsSelected(&flag); },
        [&] { return row->get_SelectionContainer(&simple); },
        [&] { return row->GetPropertyValue(name, &variant); },
        [&] { return cell->get_Row(&number); },
        [&] { return cell->get_Column(&number); },
        [&] { return cell->get_RowSpan(&number); },
        [&] { return cell->get_ColumnSpan(&number); },
        [&] { return cell->get_ContainingGrid(&simple); },
        [&] { return cell->GetRowHeaderItems(&array); },
        [&] { return cell->GetColumnHeaderItems(&array); },
        [&] { return cell->get_Value(&text); },
        [&] { return cell->get_IsReadOnly(&flag); },
        [&] { return cell->SetValue(L"7"); },
        [&] { return cell->Expand(); },
        [&] { return cell->Collapse(); },
        [&] { return cell->get_ExpandCollapseState(&number); },
        [&] { return cell->ScrollIntoView(); },
        [&] { return cell->Navigate(uia::NavigateDirection_Parent, &fragment); },
    };
    for (size_t i = 0; i < std::size(calls); ++i) {
        EXPECT_EQ(uia::kUiaElementNotAvailable, calls[i]()) << "call " << i;
    }
    // A call that fails must not hand out a pointer either, since a client would not release it.
    EXPECT_EQ(nullptr, unknown);
    EXPECT_EQ(nullptr, simple);
    EXPECT_EQ(nullptr, fragment);
    EXPECT_EQ(nullptr, array);

    // The root goes with the client's last reference; a cell that the client still holds stays
    // dead without reaching the row that held it.
    m_root->Release();
    // Keeps TearDown from releasing the root a second time.
    m_root = nullptr;
    // Starts at a value that the call cannot leave by chance: the 0 below shows that a dead cell
    // still clears its result.
    number = -1;
    EXPECT_EQ(uia::kUiaElementNotAvailable, cell->get_Row(&number));
    EXPECT_EQ(0, number);
    item->Release();
}

// Texts inside the item status are escaped, so that no decorator text can end an element.
TEST_F(ProviderTest, TextsInTheItemStatusAreEscaped) {
    // Its text holds all five characters that XML escapes: both angle brackets, the ampersand and
    // both kinds of quote.
    class CDecorator final : public IAFCellStateSource {
    public:
        void GetDecoratorStatus(CString& text, ROWCOL, ROWCOL) override { text = L"<b>R&D</b> \"x\" 'y'"; }
        int GetCellState(ROWCOL, ROWCOL) override { return 2; }
    };
    m_root->SetCellStateSource(new CDecorator);
    IRawElementProviderSimple* item = nullptr;
    ASSERT_EQ(S_OK, m_root->GetItem(1, 1, &item));
    const CString status = Text(item, uia::kPropItemStatus);
    // The ampersand of R&D becomes &amp;amp; once, while those of the other escapes stay as they
    // are; escaping the ampersand last would turn &amp;lt; into &amp;amp;lt;. The closing tags
    // show that the decorator text comes last in the status.
    EXPECT_NE(-1, status.Find(L"<DecoratorStatus>&lt;b&gt;R&amp;D&lt;/b&gt; &quot;x&quot; "
                              L"&apos;y&apos;</DecoratorStatus></UIA>"))
        << std::wstring(status.GetString());
    item->Release();
}

TEST_F(ProviderTest, SelectingARowRaisesItsEventOnlyWhileClientsListen) {
    auto* row = dynamic_cast<AF_CGXGridRowProvider*>(m_root->GetOrCreateChild(1, FALSE));
    ASSERT_NE(nullptr, row);
    m_core.listening = FALSE;
    ASSERT_EQ(S_OK, row->Select());
    EXPECT_TRUE(m_core.events.empty());
    m_core.listening = TRUE;
    // The row is already selected by the first call, yet selecting it again raises the one event
    // counted below.
    ASSERT_EQ(S_OK, row->Select());
    EXPECT_EQ(1u, m_core.events.size());
    BOOL selected = FALSE;
    ASSERT_EQ(S_OK, row->get_IsSelected(&selected));
    EXPECT_TRUE(selected);
}

TEST(UiaXml, AnEmptyBuilderWrapsToNothingAndColoursSplitIntoBytes) {
    UIA_CBaseUtilXml empty;
    // TRUE asks for the enclosing UIA element, but with nothing inside even that is left out.
    EXPECT_EQ(CString(), empty.GetXml(TRUE));
    UIA_CBaseUtilXml xml;
    // RGB puts red into the lowest byte, giving 0x030201 here; three different values would reveal
    // swapped channels.
    xml.AddColor(RGB(1, 2, 3));
    EXPECT_EQ(CString(L"<UIA><Color><Red>1</Red><Green>2</Green><Blue>3</Blue></Color></UIA>"),
              xml.GetXml(TRUE));
}

} // namespace
