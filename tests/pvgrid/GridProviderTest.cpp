// The accessibility providers on a real grid, with UI Automation's core replaced: the real one
// answers 0 for patterns and control types and never has listening clients.
#include "tests/pvgrid/GridFixture.h"

#include "PVGrid/accessibility/GridProviders.h"
#include "PVGrid/accessibility/UiaIds.h"

#include <map>

namespace {

class CFakeCore final : public IUiaCore {
public:
    int LookupId(int type, const GUID& guid) override {
        const auto key = std::make_pair(type, guid.Data1);
        const auto found = ids.find(key);
        if (found != ids.end()) {
            return found->second;
        }
        const int id = 30000 + static_cast<int>(ids.size());
        ids.emplace(key, id);
        return id;
    }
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
    std::vector<int> events;
};

class ProviderTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        m_previous = SetUiaCoreForTesting(&m_core);
        m_root = static_cast<AF_CGxGridCoreProvider*>(CreateGridRootProvider(&m_grid));
    }
    void TearDown() override {
        m_root->Release();
        SetUiaCoreForTesting(m_previous);
        GridTest::TearDown();
    }
    CString Text(IRawElementProviderSimple* element, const GUID& property) {
        VARIANT value;
        EXPECT_EQ(S_OK, element->GetPropertyValue(
                            m_core.LookupId(uia::AutomationIdentifierType_Property, property), &value));
        CString text = value.vt == VT_BSTR ? CString(value.bstrVal) : CString();
        ::VariantClear(&value);
        return text;
    }

    CFakeCore m_core;
    IUiaCore* m_previous = nullptr;
    AF_CGxGridCoreProvider* m_root = nullptr;
};

TEST_F(ProviderTest, TheGridIsARootOfVisibleRowsAndTheWindowHandsNoProviderOut) {
    EXPECT_EQ(0, ::SendMessageW(m_grid.m_hWnd, WM_GETOBJECT, 0, uia::UiaRootObjectId));
    EXPECT_EQ(CString(L"DataGrid"), Text(m_root, uia::kPropName));
    EXPECT_EQ(CString(L"QNMK.GXGrid.CTestGrid"), Text(m_root, uia::kPropClassName));
    EXPECT_EQ(3, m_root->GetChildCount());
    m_grid.HideRows(1, 1, TRUE, kUpdateNow);
    EXPECT_EQ(2, m_root->GetChildCount());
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
    EXPECT_TRUE(m_grid.GetCellAt(2)->IsDirty());
    ASSERT_EQ(S_OK, setValue(1, 1, L"17"));
    EXPECT_EQ(CString(L"17"), m_grid.GetValueRowCol(1, 1));
    EXPECT_EQ(CString(L"2.25"), m_grid.GetValueRowCol(1, 3));
    ASSERT_EQ(S_OK, m_grid.Save());
    EXPECT_EQ(std::vector<std::wstring>{L"17"}, m_grid.values[0]->writes);
    EXPECT_EQ(std::vector<std::wstring>{L"2.25"}, m_grid.values[2]->writes);

    EXPECT_EQ(E_INVALIDARG, setValue(1, 1, L"-"));
    EXPECT_EQ(CString(L"17"), m_grid.GetValueRowCol(1, 1));
    EXPECT_FALSE(m_grid.GetCellAt(0)->IsDirty());
    EXPECT_FALSE(m_grid.IsActiveCurrentCell());
    m_grid.m_bWarningTextDisplayed = FALSE;
    m_page.tarvelMode = 8;
    ASSERT_EQ(S_OK, m_grid.TarvelStateChanged(8));
    EXPECT_EQ(E_ACCESSDENIED, setValue(1, 2, L"xyz"));
    EXPECT_EQ(CString(L"abc"), m_grid.GetValueRowCol(1, 2));
}

TEST_F(ProviderTest, APointOnTheScreenFindsTheRowUnderItAndBelowTheRowsNothing) {
    POINT onRow = m_grid.CalcRectFromRowColEx(2, 1).CenterPoint();
    ::ClientToScreen(m_grid.m_hWnd, &onRow);
    IRawElementProviderFragment* found = nullptr;
    ASSERT_EQ(S_OK, m_root->ElementProviderFromPoint(onRow.x, onRow.y, &found));
    ASSERT_NE(nullptr, found);
    EXPECT_EQ(m_root->GetOrCreateChild(2, FALSE), dynamic_cast<UIA_ABaseFragmentProviderImpl*>(found));
    found->Release();
    POINT below = m_grid.CalcRectFromRowColEx(m_grid.GetRowCount(), 1).BottomRight();
    below.y += 20;
    ::ClientToScreen(m_grid.m_hWnd, &below);
    ASSERT_EQ(S_OK, m_root->ElementProviderFromPoint(below.x, below.y, &found));
    EXPECT_EQ(nullptr, found);
}

TEST_F(ProviderTest, ADeadRootMakesItsCachedChildrenDead) {
    IRawElementProviderSimple* item = nullptr;
    ASSERT_EQ(S_OK, m_root->GetItem(1, 1, &item));
    m_root->SetAlive(FALSE);
    BSTR text = nullptr;
    IValueProvider* value = nullptr;
    ASSERT_EQ(S_OK, item->QueryInterface(__uuidof(IValueProvider), reinterpret_cast<void**>(&value)));
    EXPECT_EQ(uia::kUiaElementNotAvailable, value->get_Value(&text));
    value->Release();
    item->Release();
}

TEST_F(ProviderTest, SelectingARowRaisesItsEventOnlyWhileClientsListen) {
    auto* row = dynamic_cast<AF_CGXGridRowProvider*>(m_root->GetOrCreateChild(1, FALSE));
    ASSERT_NE(nullptr, row);
    m_core.listening = FALSE;
    ASSERT_EQ(S_OK, row->Select());
    EXPECT_TRUE(m_core.events.empty());
    m_core.listening = TRUE;
    ASSERT_EQ(S_OK, row->Select());
    EXPECT_EQ(1u, m_core.events.size());
    BOOL selected = FALSE;
    ASSERT_EQ(S_OK, row->get_IsSelected(&selected));
    EXPECT_TRUE(selected);
}

TEST(UiaXml, AnEmptyBuilderWrapsToNothingAndColoursSplitIntoBytes) {
    UIA_CBaseUtilXml empty;
    EXPECT_EQ(CString(), empty.GetXml(TRUE));
    UIA_CBaseUtilXml xml;
    xml.AddColor(RGB(1, 2, 3));
    EXPECT_EQ(CString(L"<UIA><Color><Red>1</Red><Green>2</Green><Blue>3</Blue></Color></UIA>"),
              xml.GetXml(TRUE));
}

} // namespace
