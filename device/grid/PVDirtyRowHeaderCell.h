// The row header of a parameter row: "*" while any value cell of the row holds an unsaved edit.
// It is the middle link of the dirty chain, between the row's value cells and the grid.
#pragma once

#include "include/DirtyChain.h"
#include "PVGrid/cells/TextCells.h"

#include <vector>

class CPVDirtyRowHeaderCell final : public CRowHeaderCell, public IDirty {
public:
    static constexpr wchar_t kDirtyMark[] = L"*";

    CPVDirtyRowHeaderCell(CGridWnd* grid, ROWCOL row);
    ~CPVDirtyRowHeaderCell() override;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    HRESULT STDMETHODCALLTYPE SetDirtyParent(IDirty* parent) override;
    HRESULT STDMETHODCALLTYPE AddDirtyChild(IDirty* child) override;
    HRESULT STDMETHODCALLTYPE UpdateDirtyState() override;
    BOOL STDMETHODCALLTYPE IsDirty() override { return m_rowDirty; }
    HRESULT STDMETHODCALLTYPE SetDirty(BOOL dirty) override;
    HRESULT STDMETHODCALLTYPE Validate(CPromptInfo*) override { return S_OK; }
    using CRowHeaderCell::SetDirty;

    virtual void ShowDirtyMark();
    virtual void ClearDirtyMark();

private:
    std::vector<IDirty*> m_children;
    BOOL m_rowDirty = FALSE;
    IDirty* m_dirtyParent = nullptr;
};
