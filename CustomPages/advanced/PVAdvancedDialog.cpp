#include "CustomPages/advanced/PVAdvancedDialog.h"

#include "device/config/PVCtrlConfigComboBoxXNR.h"
#include "device/config/PVCtrlConfigIntegerSpinXNR.h"
#include "device/config/PVCtrlIntegerDecimalSpinXNR.h"
#include "device/values/PVGetPreloadedEnumStrings.h"
#include "device/values/PVGetSetEnumKeypadMode.h"
#include "device/values/PVGetSetIntegerValue2.h"
#include "platform/classlib/ModuleState.h"
#include "pvconfigcomponents/values/PVGetEnumStrings.h"
#include "pvconfigcomponents/values/PVGetSetIntegerValue.h"
#include "pvconfigcomponents/values/PVGetSetValue.h"

#include <new>

namespace {

// Member names 1 and 2 of the keypad mode.
constexpr UINT kKeypadFirstMember = 1;
constexpr UINT kKeypadSecondMember = 2;

// Takes the creator's reference of a new value object; empty when it could not be made.

bool IsSpin(AdvancedValue value) {
    return value == AdvancedValue::DecimalSpin || value == AdvancedValue::UnsignedSpin ||
           value == AdvancedValue::IntegerSpin;
}

} // namespace

CPVAdvancedDialog::CPVAdvancedDialog(const AdvancedDialogTraits& traits, CWnd* parentPage,
                                     IPVPropPageEnum* pageServices, IModule* module,
                                     IPVVelquorParamAdapter* adapter, float periodSeconds)
    : CPVConfigDialogXNR(traits.templateId, traits.title, parentPage, pageServices, module, adapter,
                         periodSeconds),
      m_traits(traits) {
    for (std::size_t i = 0; i < m_traits.headingIds.size(); ++i) {
        m_headings.push_back(std::make_unique<CFontCtrlEx<CStatic, 0, 0>>());
    }
    for (const AdvancedCtrlBinding& binding : m_traits.bindings) {
        MakeControl(binding);
    }
}

CPVAdvancedDialog::~CPVAdvancedDialog() {
    // A dialog still open (made without its modal loop) goes while its controls are all there.
    if (m_hWnd) {
        DestroyWindow();
    }
    m_controls.clear();
    while (!m_windows.empty()) {
        m_windows.pop_back();
    }
}

void CPVAdvancedDialog::MakeControl(const AdvancedCtrlBinding& binding) {
    CBoundCtrl made{};
    made.binding = &binding;
    IPVCtrl* control = nullptr;
    if (binding.value == AdvancedValue::DecimalSpin) {
        auto spin = std::make_unique<CPVCtrlIntegerDecimalSpinXNR>(binding.controlId, binding.spinId,
                                                                   binding.labelId);
        made.decimalSpin = spin.get();
        control = spin.get();
        m_windows.push_back(std::move(spin));
    } else if (IsSpin(binding.value)) {
        auto spin =
            std::make_unique<CPVCtrlConfigIntegerSpinXNR>(binding.controlId, binding.spinId, binding.labelId);
        made.integerSpin = spin.get();
        control = spin.get();
        m_windows.push_back(std::move(spin));
    } else {
        auto combo = std::make_unique<CPVCtrlConfigComboBoxXNR>(binding.controlId, binding.labelId);
        made.combo = combo.get();
        control = combo.get();
        m_windows.push_back(std::move(combo));
    }
    made.window = m_windows.back().get();
    m_controls.push_back(made);
    (void)AddControlToList(control);
}

void CPVAdvancedDialog::DoDataExchange(CDataExchange* dx) {
    CPVConfigDialogXNR::DoDataExchange(dx);
    for (std::size_t i = 0; i < m_headings.size(); ++i) {
        DDX_Control(dx, static_cast<int>(m_traits.headingIds[i]), *m_headings[i]);
    }
    for (const CBoundCtrl& control : m_controls) {
        DDX_Control(dx, static_cast<int>(control.binding->controlId), *control.window);
    }
}

BOOL CPVAdvancedDialog::OnInitDialog() {
    CModuleStateScope state;
    const BOOL result = CPVConfigDialogXNR::OnInitDialog();
    for (const auto& heading : m_headings) {
        heading->m_nSetFlags = kFontBold;
        heading->m_nClearFlags = 0;
        heading->ApplyFont(TRUE);
    }
    BindControls();
    if (m_traits.refreshAfterBinding) {
        (void)Refresh();
    }
    return result;
}

void CPVAdvancedDialog::BindControls() {
    for (const CBoundCtrl& control : m_controls) {
        BindControl(control);
    }
}

CString CPVAdvancedDialog::ChoiceTexts(const AdvancedCtrlBinding& binding) const {
    CString texts;
    for (const UINT id : {binding.firstChoiceId, binding.secondChoiceId}) {
        CString text;
        if (id != 0 && text.LoadString(id)) {
            texts += text;
            texts += L"\n";
        }
    }
    return texts;
}

void CPVAdvancedDialog::BindControl(const CBoundCtrl& control) {
    const AdvancedCtrlBinding& binding = *control.binding;
    const auto held = TComPtr<IPVGetSetAdapter>::Attach(GetIPVGetSetAdapter());
    IPVGetSetAdapter* adapter = held.Get();
    // A failed binding leaves that control locked; the others go on.
    if (IsSpin(binding.value)) {
        CString label;
        (void)label.LoadString(binding.labelTextId);
        if (control.decimalSpin) {
            const auto value = MakeValue<CPVGetSetIntFloat>(binding.member, adapter, binding.decimalPlaces);
            (void)control.decimalSpin->BindValue(label, value.Get(), binding.textLimit,
                                                 binding.decimalPlaces);
            control.decimalSpin->m_llStep = 1;
        } else if (control.integerSpin) {
            const auto value = binding.value == AdvancedValue::UnsignedSpin
                                   ? MakeValue<CPVGetSetQuenmarkUnsignedInt2>(binding.member, adapter)
                                   : MakeValue<CPVGetSetIntegerValue2>(binding.member, adapter);
            (void)control.integerSpin->BindValue(label, value.Get(), binding.textLimit);
            control.integerSpin->m_llStep = 1;
        }
        return;
    }
    if (!control.combo) {
        return;
    }
    TComPtr<IPVGetSetValue> value;
    TComPtr<IPVGetSetValue> texts;
    switch (binding.value) {
    case AdvancedValue::KeypadCombo: {
        auto* keypad = new (std::nothrow) CPVGetSetEnumKeypadMode(binding.member, adapter);
        if (keypad) {
            keypad->AddMemberName(binding.member, kKeypadFirstMember);
            keypad->AddMemberName(binding.secondMember, kKeypadSecondMember);
        }
        value = TComPtr<IPVGetSetValue>::Attach(keypad);
        texts = MakeValue<CPVGetPreloadedEnumStrings>(binding.member, adapter, kKeypadModeTexts);
        break;
    }
    case AdvancedValue::PlainEnumCombo:
        value = MakeValue<CPVGetSetEnum>(binding.member, adapter);
        break;
    default:
        value = MakeValue<CPVGetSetEnum2>(binding.member, adapter);
        break;
    }
    if (!texts) {
        texts = binding.firstChoiceId != 0 ? MakeValue<CPVGetPreloadedEnumStrings>(
                                                 binding.member, adapter, ChoiceTexts(binding).GetString())
                                           : MakeValue<CPVGetEnumStrings>(binding.member, adapter);
    }
    (void)control.combo->BindValue(value.Get(), texts.Get());
}

BOOL CPVAdvancedDialog::OnHelpInfo(HELPINFO*) {
    CModuleStateScope state;
    (void)OnCommandHelp(0, 0);
    return TRUE;
}

BOOL CPVAdvancedDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == IDHELP && HIWORD(wParam) == BN_CLICKED) {
        CModuleStateScope state;
        (void)OnCommandHelp(0, 0);
        return TRUE;
    }
    return CPVConfigDialogXNR::OnCommand(wParam, lParam);
}
