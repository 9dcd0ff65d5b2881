// The body of both Fault Configuration pages: check boxes on the bits of the trip enable word, combos
// for the trip reset mode and the fault actions, and on the T65 the software current trip. Each page
// is its binding table, in the order in which the page refreshes, locks, validates and saves.
#pragma once

#include "CustomPages/base/PVPageVelquorBase.h"
#include "CustomPages/pages/ConfigControls.h"
#include "platform/classlib/Controls.h"
#include "pvconfigcomponents/labels/FontCtrl.h"

#include <memory>
#include <span>
#include <vector>

enum class FaultCtrlKind {
    DisplayBit,     // shows a protection that is always active; never enabled
    EditBit,        // a protection that the user may switch
    EnumCombo,      // an enumerated parameter with the device's texts
    ActionCombo,    // a fault action: a state and a value parameter as Off, On and Hold or Ignore
    CurrentTripBox, // switches the current trip level on and off
    CurrentTripLevel,
};

struct FaultCtrlBinding {
    FaultCtrlKind kind;
    UINT controlId;
    UINT labelId;                         // combos: the label that carries the marker
    const wchar_t* member;                // bit, enumeration, the action's state parameter, the trip level
    const wchar_t* valueMember = nullptr; // the action's value parameter
    const wchar_t* choices = nullptr;     // the action's texts
};

// How the two families differ besides their tables.
struct FaultPageTraits {
    UINT templateId;
    std::span<const FaultCtrlBinding> bindings;
    bool boldHeadings;
    bool providesHelp;
};

class CPVPageFaultConfigBase : public CPVPageVelquorBase {
public:
    static constexpr wchar_t kCaption[] = L" Fault Configuration";
    static constexpr wchar_t kOffOnHold[] = L"Off\nOn\nHold\n";
    static constexpr wchar_t kOffOnIgnore[] = L"Off\nOn\nIgnore\n";

    explicit CPVPageFaultConfigBase(const FaultPageTraits& traits);
    ~CPVPageFaultConfigBase() override;

protected:
    HRESULT RefreshData(CPromptInfo* prompt) override { return RefreshCtrls(prompt); }
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

    void BindCheckBoxes();
    void BindComboBoxes();

private:
    using CCurrentTripLevel = TPVCtrlSwCurrentTripEnable<CPVCtrlIntegerDecimalSpinXNR>;

    // Every control of the table, made in table order, with the window that the exchange subclasses.
    struct CBoundCtrl {
        const FaultCtrlBinding* binding;
        CWnd* window;
    };

    void MakeControl(const FaultCtrlBinding& binding);
    void BindCurrentTrip();

    FaultPageTraits m_traits;
    CFontCtrlEx<CStatic, 0, 0> m_heading;
    CFontCtrlEx<CStatic, 0, 0> m_subheading;
    std::vector<std::unique_ptr<CPVCtrlConfigCheckBoxXNR>> m_checkBoxes;
    std::vector<std::unique_ptr<CPVCtrlConfigComboBoxXNR>> m_combos;
    std::unique_ptr<CPVCtrlSwCurentTripCheckBoxXNR> m_currentTripBox;
    std::unique_ptr<CCurrentTripLevel> m_currentTripLevel;
    std::vector<CBoundCtrl> m_controls;
};
