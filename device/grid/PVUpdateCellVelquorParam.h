// Decides whether a Value cell of the parameter grid may be edited: from its unknown state, the
// parameter's attributes, the controller's mode and whether the device runs.
#pragma once

#include "include/DirtyChain.h"
#include "include/IPVVelquorParamAdapter.h"
#include "PVGrid/cells/UpdateCell.h"

class CPVUpdateCellVelquorParam final : public CUpdateCell {
public:
    CPVUpdateCellVelquorParam(long parameter, IPVVelquorParamAdapter* adapter);
    ~CPVUpdateCellVelquorParam() override;

    HRESULT STDMETHODCALLTYPE Init(IPVCell* owner) override;
    HRESULT STDMETHODCALLTYPE OnCellModified(IPVCell*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE UpdateState() override;

    // What UpdateState decides, apart from the cell.
    [[nodiscard]] static bool DecideEnabled(bool unknown, bool readOnly, bool online, bool writeWhileRunning,
                                            bool deviceRunning);

private:
    long m_parameter;
    IPVVelquorParamAdapter* m_adapter;
    bool m_readOnly = false;
    IReadOnly* m_readOnlyFace = nullptr;
};
