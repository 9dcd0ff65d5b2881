/*
 * Turns a page's binding table into working controls. The constructor makes the headings and one
 * control per table row, DoDataExchange ties them to the dialog's items, and OnInitDialog binds
 * them to the device members through the page's adapters. m_windows owns the controls, while
 * m_controls holds plain pointers into it beside the row that each control came from. OnActivate
 * then either disables the Advanced buttons or calls the derived page's OnActivated, and OnCommand
 * opens the dialog that belongs to a clicked button.
 */
#include "CustomPages/pages/motor/PVPageMotorProtectionBase.h"

#include "CustomPages/pages/motor/PVCtrlDeviceScaledSpinXNR.h"
#include "device/config/PVCtrlConfigComboBoxXNR.h"
#include "device/config/PVCtrlConfigIntegerSpinXNR.h"
#include "device/config/PVCtrlIntegerDecimalSpinXNR.h"
#include "device/config/TPVCtrlEnabledWhileVelquorRunning.h"
#include "device/values/PVGetSetIntegerValue2.h"
#include "platform/classlib/ModuleState.h"
#include "pvconfigcomponents/values/PVGetEnumStrings.h"
#include "pvconfigcomponents/values/PVGetSetIntegerValue.h"
#include "pvconfigcomponents/values/PVGetSetValue.h"

#include <new>

namespace {

using CRunningIntegerSpin = TPVCtrlEnabledWhileVelquorRunning<CPVCtrlConfigIntegerSpinXNR>;
using CRunningCombo = TPVCtrlEnabledWhileVelquorRunning<CPVCtrlConfigComboBoxXNR>;

// The running rule holds offline too: there the controls are enabled.
constexpr bool kEnableWhenOffline = true;

// Hands the running rule of a control its adapter, the one place that knows the control's type.
template <class T> std::function<void(IPVVelquorParamAdapter*, const CString&)> RunningRuleOf(T& control) {
    // The lambda refers to the control itself, so it must not outlive it. Moving the owning
    // unique_ptr into m_windows keeps the reference good, because the control stays at its place
    // on the heap.
    return [&control](IPVVelquorParamAdapter* adapter, const CString& member) {
        control.SetParamAdapter(adapter, member, kEnableWhenOffline);
    };
}

} // namespace

// m_traits copies the spans but not the arrays behind them, so the tables must outlive the page.
// Both families pass constexpr tables with static storage.
CPVPageMotorProtectionBase::CPVPageMotorProtectionBase(const MotorPageTraits& traits)
    : CPVPageVelquorBase(traits.templateId, kCaption, kDefaultPeriodSeconds), m_traits(traits) {
    // One heading per id, made here so that DoDataExchange can use the same index for both lists.
    for (std::size_t i = 0; i < m_traits.headingIds.size(); ++i) {
        m_headings.push_back(std::make_unique<CFontCtrlEx<CStatic, 0, 0>>());
    }
    for (const MotorCtrlBinding& binding : m_traits.bindings) {
        MakeControl(binding);
    }
}

CPVPageMotorProtectionBase::~CPVPageMotorProtectionBase() {
    // The entries go first, as they hold pointers and lambdas that refer to the windows. The
    // windows are then destroyed from the last made to the first, an order that clearing the
    // vector would not guarantee.
    m_controls.clear();
    while (!m_windows.empty()) {
        m_windows.pop_back();
    }
}

// Makes the control for one row. Each case keeps a pointer of the concrete kind before the owner
// moves into m_windows, because BindControl needs that kind and a CWnd pointer no longer tells it.
void CPVPageMotorProtectionBase::MakeControl(const MotorCtrlBinding& binding) {
    CBoundCtrl made{};
    // Points into the page's table, not at a copy, so the row stays readable through the control's
    // life.
    made.binding = &binding;
    IPVCtrl* control = nullptr;
    switch (binding.kind) {
    case MotorCtrlKind::DecimalSpin: {
        auto spin = std::make_unique<CPVCtrlIntegerDecimalSpinXNR>(binding.controlId, binding.spinId,
                                                                   binding.labelId, binding.unitLabelId);
        made.decimalSpin = spin.get();
        control = spin.get();
        m_windows.push_back(std::move(spin));
        break;
    }
    case MotorCtrlKind::DeviceScaledSpin: {
        auto spin = std::make_unique<CPVCtrlDeviceScaledSpinXNR>(binding.controlId, binding.spinId,
                                                                 binding.labelId, binding.unitLabelId);
        made.deviceScaledSpin = spin.get();
        control = spin.get();
        m_windows.push_back(std::move(spin));
        break;
    }
    case MotorCtrlKind::UnsignedSpin: {
        auto spin =
            std::make_unique<CPVCtrlConfigIntegerSpinXNR>(binding.controlId, binding.spinId, binding.labelId);
        made.integerSpin = spin.get();
        control = spin.get();
        m_windows.push_back(std::move(spin));
        break;
    }
    case MotorCtrlKind::RunningUnsignedSpin: {
        auto spin = std::make_unique<CRunningIntegerSpin>(binding.controlId, binding.spinId, binding.labelId);
        made.integerSpin = spin.get();
        // A running spin also fills integerSpin, so BindControl binds it just like an unsigned
        // spin; this function is all that sets it apart.
        made.setParamAdapter = RunningRuleOf(*spin);
        control = spin.get();
        m_windows.push_back(std::move(spin));
        break;
    }
    case MotorCtrlKind::EnumCombo: {
        auto combo = std::make_unique<CPVCtrlConfigComboBoxXNR>(binding.controlId, binding.labelId);
        made.combo = combo.get();
        control = combo.get();
        m_windows.push_back(std::move(combo));
        break;
    }
    case MotorCtrlKind::RunningEnumCombo: {
        auto combo = std::make_unique<CRunningCombo>(binding.controlId, binding.labelId);
        made.combo = combo.get();
        made.setParamAdapter = RunningRuleOf(*combo);
        control = combo.get();
        m_windows.push_back(std::move(combo));
        break;
    }
    }
    // The window that the case above has just pushed.
    made.window = m_windows.back().get();
    m_controls.push_back(std::move(made));
    (void)AddControlToList(control);
}

// Finds a control by the id of its edit or combo; the ids of its label and spin button do not
// match. An id outside the table gives null, which callers have to check.
CWnd* CPVPageMotorProtectionBase::ControlWindow(UINT controlId) const {
    for (const CBoundCtrl& control : m_controls) {
        if (control.binding->controlId == controlId) {
            return control.window;
        }
    }
    return nullptr;
}

void CPVPageMotorProtectionBase::DoDataExchange(CDataExchange* dx) {
    CPVPageVelquorBase::DoDataExchange(dx);
    for (std::size_t i = 0; i < m_headings.size(); ++i) {
        DDX_Control(dx, static_cast<int>(m_traits.headingIds[i]), *m_headings[i]);
    }
    // Just the edit or combo is tied here. The ids of the spin button and labels went to the
    // control's constructor.
    for (const CBoundCtrl& control : m_controls) {
        DDX_Control(dx, static_cast<int>(control.binding->controlId), *control.window);
    }
}

BOOL CPVPageMotorProtectionBase::OnInitDialog() {
    CModuleStateScope state;
    const BOOL result = CPVPageVelquorBase::OnInitDialog();
    if (m_traits.boldHeadings) {
        for (const auto& heading : m_headings) {
            heading->m_nSetFlags = kFontBold;
            heading->m_nClearFlags = 0;
            heading->ApplyFont(TRUE);
        }
    }
    // Binding follows the base's OnInitDialog, so that the dialog and its items exist by then.
    BindControls();
    for (const UINT id : m_traits.tooltipRelayIds) {
        // An id without a row in the table is skipped, which keeps null pointers out of the relay
        // list.
        if (CWnd* window = ControlWindow(id)) {
            m_tooltipRelay.push_back(window);
        }
    }
    SetProvidesHelp(m_traits.providesHelp ? TRUE : FALSE);
    return result;
}

void CPVPageMotorProtectionBase::BindControls() {
    for (const CBoundCtrl& control : m_controls) {
        BindControl(control);
    }
}

// Binds one control to its member, choosing the branch by the typed pointer that MakeControl set.
void CPVPageMotorProtectionBase::BindControl(const CBoundCtrl& control) {
    const MotorCtrlBinding& binding = *control.binding;
    const CString member(binding.member);
    CString label;
    // Id 0 leaves the label empty, as in the combo rows, whose binding takes no label.
    if (binding.labelTextId != 0) {
        (void)label.LoadString(binding.labelTextId);
    }
    // A failed binding leaves that control locked; the page goes on with the next row.
    if (control.deviceScaledSpin) {
        (void)control.deviceScaledSpin->BindWithDevicePlaces(label, binding.member, GetGetSetAdapter(),
                                                             GetParamAdapter(), binding.textLimit);
        control.deviceScaledSpin->m_llStep = 1;
    } else if (control.decimalSpin) {
        // The row's decimal places go to the value and to the spin, so that both scale alike: with
        // 2 places a count of 125 stands for 1.25.
        const auto value =
            MakeValue<CPVGetSetIntFloat>(binding.member, GetGetSetAdapter(), binding.decimalPlaces);
        (void)control.decimalSpin->BindValue(label, value.Get(), binding.textLimit, binding.decimalPlaces);
        control.decimalSpin->m_llStep = 1;
    } else if (control.integerSpin) {
        const auto value = MakeValue<CPVGetSetQuenmarkUnsignedInt2>(binding.member, GetGetSetAdapter());
        (void)control.integerSpin->BindValue(label, value.Get(), binding.textLimit);
        control.integerSpin->m_llStep = 1;
    } else if (control.combo) {
        control.combo->m_extraItemStringId = binding.extraItemStringId;
        const auto value = MakeValue<CPVGetSetEnum2>(binding.member, GetGetSetAdapter());
        const auto texts = MakeValue<CPVGetEnumStrings>(binding.member, GetGetSetAdapter());
        (void)control.combo->BindValue(value.Get(), texts.Get());
    }
    // Empty for the kinds without a running rule, and calling an empty std::function would throw.
    if (control.setParamAdapter) {
        control.setParamAdapter(GetParamAdapter(), member);
    }
}

HRESULT CPVPageMotorProtectionBase::OnActivate() {
    CModuleStateScope state;
    if (!IsInitialized()) {
        return E_UNEXPECTED;
    }
    (void)CPVPageVelquorBase::OnActivate();
    if (IsModuleSpecialStateSet()) {
        for (const MotorAdvancedButton& button : m_traits.advancedButtons) {
            // PageItem gives null when the dialog has no such button.
            if (const HWND item = PageItem(button.buttonId)) {
                ::EnableWindow(item, FALSE);
            }
        }
        // Returning here skips OnActivated, so a derived page's own activation step does not run
        // in the special state.
        return S_OK;
    }
    OnActivated();
    return S_OK;
}

BOOL CPVPageMotorProtectionBase::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED) {
        for (const MotorAdvancedButton& button : m_traits.advancedButtons) {
            if (LOWORD(wParam) == button.buttonId) {
                CModuleStateScope state;
                // The dialog is modal, so the module state set above stays in force until it
                // closes.
                button.open(*this);
                return TRUE;
            }
        }
    }
    // Whatever is not a click on a listed button goes on to the base.
    return CPVPageVelquorBase::OnCommand(wParam, lParam);
}
