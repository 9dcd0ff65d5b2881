// The framework's modal dialog base: it tells the host's dialog manager when it opens and closes.
#pragma once

#include "include/host/IPVDialogManager.h"
#include "platform/classlib/Dialog.h"

class CPVDialog : public CDialog {
public:
    CPVDialog(UINT templateId, CWnd* parent);
    ~CPVDialog() override = 0;

    [[nodiscard]] virtual HRESULT Init(IPVDialogManager* manager);
    [[nodiscard]] virtual bool IsInitialized() const;

protected:
    BOOL OnInitDialog() override;
    void OnDestroy() override;

private:
    IPVDialogManager* m_dialogManager = nullptr;
};
