// The Parameters page of both families: every device parameter in one grid, narrowed to a
// parameter group by the combo above it.
#pragma once

#include "CustomPages/base/PVPageVelquorBase.h"
#include "device/config/PVParameterGroupComboBox.h"
#include "device/grid/PVCtrlParameterConfigGrid.h"
#include "platform/classlib/Controls.h"
#include "pvconfigcomponents/labels/FontCtrl.h"

class CPVPanelParameterConfig2 final : public CPVPageVelquorBase {
public:
    static constexpr wchar_t kClsidText[] = L"{6E5CF149-4AF9-4B64-9F06-A0CF95841EAE}";
    static constexpr wchar_t kPageName[] = L"CPVPanelParameterConfig2 Page";
    static constexpr wchar_t kCaption[] = L" Parameters";

    CPVPanelParameterConfig2();
    ~CPVPanelParameterConfig2() override;

    HRESULT STDMETHODCALLTYPE Init(IPVParent* parent) override;
    HRESULT STDMETHODCALLTYPE OnActivate() override;

    // The reference is into the page itself, so it must not be kept beyond the page's life.
    [[nodiscard]] CPVCtrlParameterConfigGrid& Grid() { return m_grid; }

protected:
    HRESULT RefreshData(CPromptInfo* prompt) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    CFontCtrlEx<CStatic, 0, 0> m_title;
    CStatic m_groupLabel;
    // Must stay declared before m_groupFilter, whose constructor receives this grid's address.
    // Members are destroyed in reverse order, so the filter also goes before the grid it points
    // to.
    CPVCtrlParameterConfigGrid m_grid;
    CPVParameterGroupComboBox m_groupFilter;
};
