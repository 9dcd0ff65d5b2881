/*
 * Shows in the row header whether any cell of the row has an unsaved edit, and passes the state up
 * the dirty chain. A child's change leads to UpdateDirtyState, which asks the children again;
 * SetDirty then sets or clears the mark and has the parent do the same for its own children.
 */
#include "device/grid/PVDirtyRowHeaderCell.h"

#include "platform/gridkit/style/GXStyle.h"
#include "platform/logger/QevLog.h"
#include "PVGrid/grid/CellControlIds.h"

CPVDirtyRowHeaderCell::CPVDirtyRowHeaderCell(CGridWnd* grid, ROWCOL row)
    : CRowHeaderCell(pvgrid::kCtrlKitHeader, grid, row, 0, nullptr, nullptr, kValueKindText, L"",
                     kAlignCenter, kAlignVCenter) {}

CPVDirtyRowHeaderCell::~CPVDirtyRowHeaderCell() = default;

HRESULT CPVDirtyRowHeaderCell::QueryInterface(REFIID iid, void** out) {
    if (!out) {
        return E_POINTER;
    }
    if (IsEqualIID(iid, __uuidof(IDirty))) {
        *out = static_cast<IDirty*>(this);
        return S_OK;
    }
    return CRowHeaderCell::QueryInterface(iid, out);
}

HRESULT CPVDirtyRowHeaderCell::SetDirtyParent(IDirty* parent) {
    m_dirtyParent = parent;
    return S_OK;
}

HRESULT CPVDirtyRowHeaderCell::AddDirtyChild(IDirty* child) {
    if (!child) {
        QEV_LOG_ERROR(L"Error: Getting IDirty interface failed!");
        return E_FAIL;
    }
    // Kept without a reference: the child must outlive its use here.
    m_children.push_back(child);
    return S_OK;
}

HRESULT CPVDirtyRowHeaderCell::UpdateDirtyState() {
    BOOL any = FALSE;
    for (IDirty* child : m_children) {
        if (child->IsDirty()) {
            any = TRUE;
            break;
        }
    }
    // Only a change goes further, so a second edit in a dirty row causes no redraw and no call to
    // the parent.
    if (any != m_rowDirty) {
        m_rowDirty = any;
        (void)SetDirty(any);
    }
    return S_OK;
}

HRESULT CPVDirtyRowHeaderCell::SetDirty(BOOL dirty) {
    if (dirty) {
        ShowDirtyMark();
    } else {
        ClearDirtyMark();
    }
    // Set before the parent is told, because the parent answers by asking its children for their
    // state.
    m_rowDirty = dirty ? TRUE : FALSE;
    return m_dirtyParent ? m_dirtyParent->UpdateDirtyState() : S_OK;
}

void CPVDirtyRowHeaderCell::ShowDirtyMark() {
    // Fails quietly before the grid has added the cell; the state counts all the same.
    (void)StoreCellText(kDirtyMark);
}

void CPVDirtyRowHeaderCell::ClearDirtyMark() {
    (void)StoreCellText(L"");
}
