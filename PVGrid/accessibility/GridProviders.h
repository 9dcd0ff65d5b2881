// The UI Automation view of a kit grid: the grid is the root, its visible rows (headers
// included) its children, a row's visible cells the row's children, and the kit's child
// controls inside the current cell the cell's children. Everything is read from the grid core
// on every call; nothing of the grid is copied.
#pragma once

#include "platform/gridkit/style/GXRange.h"
#include "PVGrid/accessibility/UiaGridBases.h"

class CGXGridCore;
class CGXChild;

// Optional source of cell states and decorator texts; no grid of ours sets one.
class IAFCellStateSource {
public:
    virtual ~IAFCellStateSource() = default;
    virtual void GetDecoratorStatus(CString& text, ROWCOL row, ROWCOL col) = 0;
    // 0 depressed, 1 normal, 2 nothing to say.
    [[nodiscard]] virtual int GetCellState(ROWCOL row, ROWCOL col) = 0;
};

// Visible positions against grid numbers: hidden and zero-sized rows and columns do not count.
namespace afgrid {
[[nodiscard]] ROWCOL VisibleRowToGrid(const CGXGridCore* grid, int index);
[[nodiscard]] ROWCOL VisibleColToGrid(const CGXGridCore* grid, int index);
[[nodiscard]] int GridRowToVisible(const CGXGridCore* grid, ROWCOL row);
[[nodiscard]] int GridColToVisible(const CGXGridCore* grid, ROWCOL col);
[[nodiscard]] int VisibleRowCount(const CGXGridCore* grid);
[[nodiscard]] int VisibleColCount(const CGXGridCore* grid);
// "QNMK." kind, and "." with the object's bare class name when it has one.
[[nodiscard]] CString BuildProviderClassName(LPCWSTR kind, const CString& className);
} // namespace afgrid

class AF_CGxGridCoreProvider : public UIA_CBaseGridProvider {
public:
    explicit AF_CGxGridCoreProvider(CGXGridCore* grid);
    ~AF_CGxGridCoreProvider() override;

    [[nodiscard]] CString GetClassName() override;
    [[nodiscard]] CString GetHelpText() override;
    [[nodiscard]] int GetChildCount() override;
    [[nodiscard]] UIA_ABaseFragmentProviderImpl* CreateChild(int child) override;
    [[nodiscard]] int GetChildIdFromPoint(int x, int y) override;
    void GetSelectedChildIds(std::vector<int>& ids) override;
    [[nodiscard]] int GetColumnCount() override;
    HWND GetBoundingRect(RECT* rect) override;

    [[nodiscard]] CGXGridCore* Grid() const { return m_grid; }
    [[nodiscard]] IAFCellStateSource* CellStateSource() const { return m_cellStates; }
    // Takes ownership.
    void SetCellStateSource(IAFCellStateSource* source);

private:
    CGXGridCore* m_grid;
    IAFCellStateSource* m_cellStates = nullptr;
};

class AF_CGXGridRowProvider : public UIA_CBaseGridRowProvider {
public:
    AF_CGXGridRowProvider(int child, AF_CGxGridCoreProvider* gridProvider);

    [[nodiscard]] CString GetAutomationId() override { return GetName(); }
    [[nodiscard]] int GetChildCount() override;
    [[nodiscard]] UIA_ABaseFragmentProviderImpl* CreateChild(int child) override;
    HWND GetBoundingRect(RECT* rect) override;
    void FindPatterns(int patternId, IUnknown** pattern) override;

    HRESULT STDMETHODCALLTYPE Select() override;
    HRESULT STDMETHODCALLTYPE AddToSelection() override;
    HRESULT STDMETHODCALLTYPE RemoveFromSelection() override;
    HRESULT STDMETHODCALLTYPE get_IsSelected(BOOL* selected) override;
    HRESULT STDMETHODCALLTYPE get_SelectionContainer(IRawElementProviderSimple** container) override;

    [[nodiscard]] virtual AF_CGxGridCoreProvider* GetSelectionContainer() { return m_gridProvider; }
    virtual void DeselectRow();
    virtual BOOL SelectOnlyRow();

    [[nodiscard]] ROWCOL GridRow() const;
    [[nodiscard]] AF_CGxGridCoreProvider* GridProvider() const { return m_gridProvider; }

private:
    AF_CGxGridCoreProvider* m_gridProvider;
    CGXGridCore* m_grid;
};

class AF_CGXGridCellProvider : public UIA_CBaseGridCellProvider {
public:
    AF_CGXGridCellProvider(int child, AF_CGXGridRowProvider* row, AF_CGxGridCoreProvider* gridProvider,
                           CGXGridCore* grid);

    [[nodiscard]] CString GetName() override;
    [[nodiscard]] CString GetClassName() override;
    [[nodiscard]] CString GetItemStatus() override;
    [[nodiscard]] int GetControlType() override;
    HRESULT GetIsEnabled(BOOL* out) override;
    HRESULT GetHasKeyboardFocus(BOOL* out) override;
    HWND GetBoundingRect(RECT* rect) override;
    [[nodiscard]] int GetChildCount() override;
    [[nodiscard]] UIA_ABaseFragmentProviderImpl* CreateChild(int child) override;
    [[nodiscard]] int GetColumnSpan() override;
    [[nodiscard]] int GetRowSpan() override;
    [[nodiscard]] BOOL HasTableHeaders() override { return m_gridProvider->HasTableHeaders(); }

    HRESULT STDMETHODCALLTYPE get_Row(int* row) override;
    HRESULT STDMETHODCALLTYPE get_Column(int* column) override;
    HRESULT STDMETHODCALLTYPE get_ContainingGrid(IRawElementProviderSimple** grid) override;
    HRESULT STDMETHODCALLTYPE SetValue(LPCWSTR value) override;
    HRESULT STDMETHODCALLTYPE get_Value(BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_IsReadOnly(BOOL* readOnly) override;
    HRESULT STDMETHODCALLTYPE ScrollIntoView() override;

    // Both grid numbers; FALSE when the row or column no longer maps.
    BOOL Map(ROWCOL& row, ROWCOL& col) const;

private:
    [[nodiscard]] int Span(bool rows);

    AF_CGXGridRowProvider* m_rowProvider;
    AF_CGxGridCoreProvider* m_gridProvider;
    CGXGridCore* m_grid;
};

class AF_CGXGridChildProvider : public UIA_CBaseFragmentProvider {
public:
    AF_CGXGridChildProvider(int child, AF_CGXGridCellProvider* cell, AF_CGxGridCoreProvider* gridProvider,
                            CGXGridCore* grid);

    [[nodiscard]] CString GetClassName() override;
    HWND GetBoundingRect(RECT* rect) override;
    [[nodiscard]] int GetChildCount() override { return 0; }
    [[nodiscard]] UIA_ABaseFragmentProviderImpl* CreateChild(int) override { return nullptr; }

private:
    [[nodiscard]] CGXChild* Child() const;

    AF_CGXGridCellProvider* m_cellProvider;
    CGXGridCore* m_grid;
};

// A new root provider for the grid, with one reference for the caller.
[[nodiscard]] UIA_IProvider* CreateGridRootProvider(CGXGridCore* grid);
