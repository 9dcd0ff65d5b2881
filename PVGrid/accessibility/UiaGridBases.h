// Provider bases for tables: a selectable item (a row), a grid cell with its patterns, and the
// fragment root that is a selection container, a grid and a table.
#pragma once

#include "PVGrid/accessibility/UiaProvider.h"

#include <vector>

// Adds the face of an element that a client can select (a row) to a fragment base.
template <class TBase> class UIA_TBaseSelectionItemProvider : public TBase, public ISelectionItemProvider {
public:
    using TBase::TBase;
    UIA_DECLARE_UNKNOWN()

    [[nodiscard]] CString GetName() override;
    // Raises ElementAddedToSelection (0), ElementRemovedFromSelection (1) or ElementSelected
    // (anything else), only while clients listen.
    void RaiseSelectionEvent(int kind);

protected:
    BOOL m_selectionFlag = TRUE;
};
extern template class UIA_TBaseSelectionItemProvider<UIA_CBaseFragmentProvider>;
using UIA_CBaseSelectionItemProvider = UIA_TBaseSelectionItemProvider<UIA_CBaseFragmentProvider>;

class UIA_CBaseGridRowProvider : public UIA_CBaseSelectionItemProvider {
public:
    using UIA_CBaseSelectionItemProvider::UIA_CBaseSelectionItemProvider;
    [[nodiscard]] int GetControlType() override;
};

class UIA_CBaseGridCellProvider : public UIA_CBaseFragmentProvider,
                                  public IGridItemProvider,
                                  public ITableItemProvider,
                                  public IValueProvider,
                                  public IExpandCollapseProvider,
                                  public IScrollItemProvider {
public:
    using UIA_CBaseFragmentProvider::UIA_CBaseFragmentProvider;
    UIA_DECLARE_UNKNOWN()

    [[nodiscard]] virtual BOOL CanExpand() { return FALSE; }
    [[nodiscard]] virtual int GetColumnSpan() { return 1; }
    [[nodiscard]] virtual int GetRowSpan() { return 1; }
    // Whether the containing grid has header rows or columns, which offers the table patterns.
    [[nodiscard]] virtual BOOL HasTableHeaders() { return FALSE; }

    HRESULT STDMETHODCALLTYPE get_RowSpan(int* span) override;
    HRESULT STDMETHODCALLTYPE get_ColumnSpan(int* span) override;
    HRESULT STDMETHODCALLTYPE GetRowHeaderItems(SAFEARRAY** items) override;
    HRESULT STDMETHODCALLTYPE GetColumnHeaderItems(SAFEARRAY** items) override;
    HRESULT STDMETHODCALLTYPE Expand() override;
    HRESULT STDMETHODCALLTYPE Collapse() override;
    HRESULT STDMETHODCALLTYPE get_ExpandCollapseState(int* state) override;

protected:
    void FindPatterns(int patternId, IUnknown** pattern) override;
};

// Adds the face of a fragment root (the element that owns a window) to a fragment base, and hands
// out the runtime numbers of the fragments under it.
template <class TBase>
class UIA_TBaseFragmentRootProvider : public TBase,
                                      public IRawElementProviderFragmentRoot,
                                      public IChildFragmentsIDCreator {
public:
    explicit UIA_TBaseFragmentRootProvider(HWND window) : TBase(window, nullptr, nullptr, 0) {}
    UIA_DECLARE_UNKNOWN()

    // The first number handed out is 1.
    [[nodiscard]] int CreateID() override { return static_cast<int>(::InterlockedIncrement(&m_nextId)); }

    HRESULT STDMETHODCALLTYPE ElementProviderFromPoint(double x, double y,
                                                       IRawElementProviderFragment** out) override;
    HRESULT STDMETHODCALLTYPE GetFocus(IRawElementProviderFragment** out) override;

    // The child number under a screen point; -1 for none.
    [[nodiscard]] virtual int GetChildIdFromPoint(int x, int y) = 0;
    // The child under a screen point, made on demand; borrowed from the child cache.
    [[nodiscard]] virtual UIA_ABaseFragmentProviderImpl* GetChildFromPoint(int x, int y);
    // The child numbers that are selected.
    virtual void GetSelectedChildIds(std::vector<int>& ids) = 0;

private:
    LONG m_nextId = 0;
};
extern template class UIA_TBaseFragmentRootProvider<UIA_CBaseFragmentProvider>;
using UIA_CBaseFragmentRootProvider = UIA_TBaseFragmentRootProvider<UIA_CBaseFragmentProvider>;

// Adds the face of a selection container to a fragment root; singleSelection: one child at most,
// and one is always selected.
template <class TBase> class UIA_TSelectionProvider : public TBase, public ISelectionProvider {
public:
    UIA_TSelectionProvider(HWND window, BOOL singleSelection)
        : TBase(window), m_singleSelection(singleSelection) {}
    UIA_DECLARE_UNKNOWN()

    HRESULT STDMETHODCALLTYPE GetSelection(SAFEARRAY** selection) override;
    HRESULT STDMETHODCALLTYPE get_CanSelectMultiple(BOOL* can) override;
    HRESULT STDMETHODCALLTYPE get_IsSelectionRequired(BOOL* required) override;

protected:
    BOOL m_singleSelection;
};
extern template class UIA_TSelectionProvider<UIA_CBaseFragmentRootProvider>;
using UIA_CBaseSelectionProvider = UIA_TSelectionProvider<UIA_CBaseFragmentRootProvider>;

class UIA_CBaseGridProvider : public UIA_CBaseSelectionProvider, public IGridProvider, public ITableProvider {
public:
    UIA_CBaseGridProvider(HWND window, BOOL singleSelection, BOOL rowHeaders, BOOL columnHeaders)
        : UIA_CBaseSelectionProvider(window, singleSelection), m_rowHeaders(rowHeaders),
          m_columnHeaders(columnHeaders) {}
    UIA_DECLARE_UNKNOWN()

    [[nodiscard]] CString GetName() override { return CString(L"DataGrid"); }
    [[nodiscard]] int GetControlType() override;
    [[nodiscard]] BOOL HasTableHeaders() const { return m_rowHeaders || m_columnHeaders; }
    [[nodiscard]] virtual int GetColumnCount() = 0;

    HRESULT STDMETHODCALLTYPE get_RowCount(int* count) override;
    HRESULT STDMETHODCALLTYPE get_ColumnCount(int* count) override;
    HRESULT STDMETHODCALLTYPE GetItem(int row, int column, IRawElementProviderSimple** item) override;
    HRESULT STDMETHODCALLTYPE GetRowHeaders(SAFEARRAY** headers) override;
    HRESULT STDMETHODCALLTYPE GetColumnHeaders(SAFEARRAY** headers) override;
    HRESULT STDMETHODCALLTYPE get_RowOrColumnMajor(int* major) override;

protected:
    void FindPatterns(int patternId, IUnknown** pattern) override;

    BOOL m_rowHeaders;
    BOOL m_columnHeaders;
};

// The small XML texts of the item-status property. Element texts are escaped; names are ours.
class UIA_CBaseUtilXml {
public:
    void StartElement(LPCWSTR name);
    void EndElement();
    void AddElement(LPCWSTR name, LPCWSTR text);
    void AddColor(COLORREF color);
    void AddSpanStartCell(long row, long column);
    [[nodiscard]] CString GetXml(BOOL wrap) const;

private:
    CString m_text;
    std::vector<CString> m_open;
};
