// The body of both Tag Configuration pages: the four produced-tag combos, each over an enumerated
// parameter with the device's own texts.
#pragma once

#include "CustomPages/base/PVPageVelquorBase.h"
#include "CustomPages/pages/ConfigControls.h"

#include <memory>
#include <span>
#include <vector>

// One combo over an enumerated parameter: the combo, the label that carries its marker, and the member.
struct TagComboBinding {
    UINT controlId;
    UINT labelId;
    const wchar_t* member;
};

class CPVPageTagConfigurationBase : public CPVPageVelquorBase {
public:
    static constexpr wchar_t kCaption[] = L" Tag Configuration";

    explicit CPVPageTagConfigurationBase(UINT templateId);
    ~CPVPageTagConfigurationBase() override;

protected:
    // The page's combos are the configuration controls it refreshes.
    HRESULT RefreshData(CPromptInfo* prompt) override { return RefreshCtrls(prompt); }
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

    // Makes a combo, remembers it for the data exchange and registers it with the page.
    CPVCtrlConfigComboBoxXNR& AddCombo(UINT controlId, UINT labelId);

private:
    void BindProducedTags();

    std::vector<std::unique_ptr<CPVCtrlConfigComboBoxXNR>> m_combos;
    std::vector<CPVCtrlConfigComboBoxXNR*> m_producedTags;
};
