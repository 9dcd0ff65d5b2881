// The T65 family's Tag Configuration page: the four produced tags and the functions of the drive's
// four digital inputs, of which the page offers seven.
#pragma once

#include "CustomPages/pages/tags/PVPageTagConfigurationBase.h"
#include "platform/classlib/Controls.h"
#include "pvconfigcomponents/labels/FontCtrl.h"

#include <array>

class CPVPageT65TagConfiguration final : public CPVPageTagConfigurationBase {
public:
    static constexpr wchar_t kClsidText[] = L"{C2EFCC0B-794F-4F5F-9C58-895D5B6B2204}";
    static constexpr wchar_t kPageName[] = L"CPVPageT65TagConfiguration Page";

    CPVPageT65TagConfiguration();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    void BindDigitalInputs();

    CFontCtrlEx<CStatic, 0, 0> m_producedTagsTitle;
    CFontCtrlEx<CStatic, 0, 0> m_digitalInputsTitle;
    std::array<CPVCtrlConfigComboBoxXNR*, 4> m_digitalInputs{};
};
