// The body of the four Advanced dialogs: each is its template, its title, its headings and a binding
// table, in the order in which the dialog refreshes, locks, validates and saves its controls.
#pragma once

#include "device/configdialog/PVConfigDialogXNR.h"
#include "include/host/IModule.h"
#include "include/host/IPVParent.h"
#include "platform/classlib/Controls.h"
#include "pvconfigcomponents/labels/FontCtrl.h"
#include "pvconfigcomponents/panel/PVPanelEnum.h"

#include <memory>
#include <span>
#include <vector>

class CPVCtrlConfigComboBoxXNR;
class CPVCtrlConfigIntegerSpinXNR;
class CPVCtrlIntegerDecimalSpinXNR;

// The value object of a row, which also decides its control: the spins take the numbers, the combos
// the choices.
enum class AdvancedValue {
    DecimalSpin,  // a whole count of tenths (or finer) shown as a decimal number
    UnsignedSpin, // a 16-bit count that the device reports signed
    IntegerSpin,
    EnumCombo,      // the position in the device's choices; a value that none matches is refused
    PlainEnumCombo, // the position in the device's choices
    KeypadCombo,    // the keypad mode over its two parameters
};

struct AdvancedCtrlBinding {
    AdvancedValue value;
    UINT controlId;
    UINT spinId = 0; // none for a combo
    UINT labelId;
    const wchar_t* member;
    // The keypad mode's second parameter; the first is member.
    const wchar_t* secondMember = nullptr;
    UINT labelTextId = 0; // spins: the label that validation messages name
    int textLimit = 0;
    int decimalPlaces = 0;
    // A combo whose choices the dialog names itself rather than the device, in the device's order.
    UINT firstChoiceId = 0;
    UINT secondChoiceId = 0;
};

struct AdvancedDialogTraits {
    UINT templateId;
    const wchar_t* title;
    std::span<const UINT> headingIds;
    std::span<const AdvancedCtrlBinding> bindings;
    // Reads every control right after binding, before the dialog is shown.
    bool refreshAfterBinding;
};

class CPVAdvancedDialog : public CPVConfigDialogXNR {
public:
    // The period that every page gives its Advanced dialogs.
    static constexpr float kPeriodSeconds = 1.0F;
    // The keypad mode's choices, in the order of its values.
    static constexpr wchar_t kKeypadModeTexts[] = L"Disabled\nMomentary\nMaintained\n";

    CPVAdvancedDialog(const AdvancedDialogTraits& traits, CWnd* parentPage, IPVPropPageEnum* pageServices,
                      IModule* module, IPVVelquorParamAdapter* adapter, float periodSeconds);
    ~CPVAdvancedDialog() override;

    // The dialog reads nothing but its controls, and those only while the run flag is set.
    HRESULT ReadDeviceData(CPromptInfo* prompt) override { return RefreshAll(prompt); }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnHelpInfo(HELPINFO* info) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    struct CBoundCtrl {
        const AdvancedCtrlBinding* binding = nullptr;
        CWnd* window = nullptr;
        CPVCtrlIntegerDecimalSpinXNR* decimalSpin = nullptr;
        CPVCtrlConfigIntegerSpinXNR* integerSpin = nullptr;
        CPVCtrlConfigComboBoxXNR* combo = nullptr;
    };

    void MakeControl(const AdvancedCtrlBinding& binding);
    void BindControls();
    void BindControl(const CBoundCtrl& control);
    [[nodiscard]] CString ChoiceTexts(const AdvancedCtrlBinding& binding) const;

    AdvancedDialogTraits m_traits;
    std::vector<std::unique_ptr<CFontCtrlEx<CStatic, 0, 0>>> m_headings;
    std::vector<std::unique_ptr<CWnd>> m_windows;
    std::vector<CBoundCtrl> m_controls;
};

// Opens an Advanced dialog modally from a page's button, as every page does: the page's services,
// its module and its parameter adapter; the page neither locks nor refreshes its own controls around
// it. TDialog is constructed from (page, module, adapter, period).
template <class TDialog>
void OpenAdvancedDialog(CPVPanelEnum* page, IPVParent* parent, IModule* module,
                        IPVVelquorParamAdapter* adapter) {
    TDialog dialog(page, module, adapter, CPVAdvancedDialog::kPeriodSeconds);
    TComPtr<IPVDialogManager> manager;
    (void)dialog.GetIPVDialogManager(manager.Put());
    (void)dialog.Init(manager.Get(), parent);
    (void)dialog.DoModal();
}
