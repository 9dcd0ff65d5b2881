// The General page's grid of the module definition: one row per definition field, its label on the
// left and the module's current choice on the right, in columns that continue the page's own label
// and value columns. The grid only shows what the module gives.
#pragma once

#include "platform/classlib/String.h"
#include "pvconfigcomponents/controls/PVCtrl.h"
#include "PVGrid/grid/GridWndEx.h"

#include <cstdint>
#include <set>
#include <vector>

class CPVCtrlModDefGridVelquor final : public CGridWndEx, public CPVCtrl {
public:
    // The page's items whose left edges start the two columns.
    static constexpr UINT kLabelCtrlId = 4435;
    static constexpr UINT kChoiceCtrlId = 4436;

    explicit CPVCtrlModDefGridVelquor(UINT controlId);
    ~CPVCtrlModDefGridVelquor() override;

    virtual void ClearHiddenFields();
    // Comma-separated 0-based field positions whose rows are not shown.
    virtual void SetHiddenFields(const CString& fields);
    virtual HRESULT CreateCells();
    virtual HRESULT UpdateGridValues();

    HRESULT STDMETHODCALLTYPE PreInitialActivate() override;
    HRESULT STDMETHODCALLTYPE OnActivate() override { return UpdateGridValues(); }
    HRESULT STDMETHODCALLTYPE Refresh() override { return UpdateGridValues(); }
    HRESULT UpdateEnableState() override { return S_OK; }

    [[nodiscard]] const std::set<int32_t>& HiddenFields() const { return m_hiddenFields; }
    [[nodiscard]] size_t FieldCount() const { return m_fieldIds.size(); }

private:
    HRESULT InitializeGrid();
    HRESULT GetFieldIDs();
    HRESULT ValidateFieldArrays(SAFEARRAY* fieldIds, SAFEARRAY* fieldLabels);
    HRESULT AddStaticTextCell(const CString* text, ROWCOL row, ROWCOL col);
    HRESULT ResizeGrid();

    std::vector<CString> m_fieldIds;
    std::vector<CString> m_fieldLabels;
    std::set<int32_t> m_hiddenFields;
    bool m_built = false;
};
