// The body of both Motor Protection pages: each page is its binding table, in the order in which the
// page refreshes, locks, validates and saves, with its headings and the Advanced buttons that open
// the dialogs holding the rest of the motor's parameters.
#pragma once

#include "CustomPages/advanced/PVAdvancedDialog.h"
#include "CustomPages/base/PVPageVelquorBase.h"
#include "platform/classlib/Controls.h"
#include "pvconfigcomponents/labels/FontCtrl.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

class CPVCtrlConfigComboBoxXNR;
class CPVCtrlConfigIntegerSpinXNR;
class CPVCtrlDeviceScaledSpinXNR;
class CPVCtrlIntegerDecimalSpinXNR;
class CPVPageMotorProtectionBase;

enum class MotorCtrlKind {
    DecimalSpin,         // a whole count of tenths (or finer) shown as a decimal number
    DeviceScaledSpin,    // as DecimalSpin, with the decimal places that the device reports
    UnsignedSpin,        // a 16-bit count that the device reports signed
    RunningUnsignedSpin, // as UnsignedSpin, locked while the motor runs unless writable then
    EnumCombo,           // the device's choices
    RunningEnumCombo,    // as EnumCombo, locked while the motor runs unless writable then
};

struct MotorCtrlBinding {
    MotorCtrlKind kind;
    UINT controlId;
    UINT spinId = 0; // none for a combo
    UINT labelId;
    const wchar_t* member;
    UINT labelTextId = 0; // spins: the label that validation messages name
    int textLimit = 0;
    int decimalPlaces = 0;
    UINT unitLabelId = 0;       // a unit label that follows the spin's state
    UINT extraItemStringId = 0; // combos: the item for a device value that the list cannot show
};

// An Advanced button and the dialog that it opens.
struct MotorAdvancedButton {
    UINT buttonId;
    void (*open)(CPVPageMotorProtectionBase& page);
};

// How the two families differ besides their tables.
struct MotorPageTraits {
    UINT templateId;
    std::span<const MotorCtrlBinding> bindings;
    std::span<const UINT> headingIds;
    bool boldHeadings;
    bool providesHelp;
    std::span<const MotorAdvancedButton> advancedButtons;
    // Controls whose "disabled while running" tooltip needs the page's mouse moves.
    std::span<const UINT> tooltipRelayIds;
};

class CPVPageMotorProtectionBase : public CPVPageVelquorBase {
public:
    // Written as a menu text: the doubled ampersand shows as one.
    static constexpr wchar_t kCaption[] = L" Motor Protection && Control";

    explicit CPVPageMotorProtectionBase(const MotorPageTraits& traits);
    ~CPVPageMotorProtectionBase() override;

    // IPVChild: in the module's special state the Advanced buttons are disabled, for good.
    HRESULT STDMETHODCALLTYPE OnActivate() override;

    // Opens the dialog modally with this page's services, module and parameter adapter.
    template <class TDialog> void OpenAdvanced() {
        OpenAdvancedDialog<TDialog>(this, GetIPVParent(), GetModule(), GetParamAdapter());
    }

protected:
    HRESULT RefreshData(CPromptInfo* prompt) override { return RefreshCtrls(prompt); }
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // What the page does after an activation outside the special state.
    virtual void OnActivated() {}
    [[nodiscard]] CWnd* ControlWindow(UINT controlId) const;

private:
    struct CBoundCtrl {
        const MotorCtrlBinding* binding = nullptr;
        CWnd* window = nullptr;
        CPVCtrlIntegerDecimalSpinXNR* decimalSpin = nullptr;
        CPVCtrlDeviceScaledSpinXNR* deviceScaledSpin = nullptr;
        CPVCtrlConfigIntegerSpinXNR* integerSpin = nullptr;
        CPVCtrlConfigComboBoxXNR* combo = nullptr;
        // The running rule's adapter and member; empty for the other controls.
        std::function<void(IPVVelquorParamAdapter*, const CString&)> setParamAdapter;
    };

    void MakeControl(const MotorCtrlBinding& binding);
    void BindControls();
    void BindControl(const CBoundCtrl& control);

    MotorPageTraits m_traits;
    std::vector<std::unique_ptr<CFontCtrlEx<CStatic, 0, 0>>> m_headings;
    std::vector<std::unique_ptr<CWnd>> m_windows;
    std::vector<CBoundCtrl> m_controls;
};
