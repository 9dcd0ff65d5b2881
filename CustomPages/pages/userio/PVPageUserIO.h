// The User I/O page of both families: the pulse times of outputs A and B, shown in seconds of the
// milliseconds that the device holds, and the filter time of the inputs.
#pragma once

#include "CustomPages/base/PVPageVelquorBase.h"
#include "CustomPages/pages/ConfigControls.h"
#include "platform/classlib/Controls.h"
#include "pvconfigcomponents/labels/FontCtrl.h"

class CPVPageUserIO final : public CPVPageVelquorBase {
public:
    static constexpr wchar_t kClsidText[] = L"{C6309204-09EC-4B03-A0B1-A56F7C57DD04}";
    static constexpr wchar_t kPageName[] = L"CPVPageUserIO Page";
    static constexpr wchar_t kCaption[] = L" User I/O";

    CPVPageUserIO();
    ~CPVPageUserIO() override;

protected:
    HRESULT RefreshData(CPromptInfo* prompt) override { return RefreshCtrls(prompt); }
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    void BindControls();

    CFontCtrlEx<CStatic, 0, 0> m_title;
    // The heading of the notes beside the settings, bold as the title.
    CFontCtrlEx<CStatic, 0, 0> m_notesTitle;
    CPVCtrlConfigScaledIntegerSpinXNR m_outAPulseTime;
    CPVCtrlConfigScaledIntegerSpinXNR m_outBPulseTime;
    CPVCtrlConfigComboBoxXNR m_inputFilterTime;
};
