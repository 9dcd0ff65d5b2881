/*
 * Turns a table of binding rows into the controls of a Fault Configuration page. The constructor
 * makes one control per row and keeps it in a typed owner and, beside its row, in m_controls. The
 * data exchange attaches the controls to their dialog items, and OnInitDialog then binds them to
 * device parameters. The binders walk m_controls and a typed owner side by side, so both must keep
 * the table's order. Rows are pointed to, not copied, so a table must outlive its page.
 */
#include "CustomPages/pages/faults/PVPageFaultConfigBase.h"

#include "CustomPages/pages/ConfigControls.h"
#include "CustomPages/pages/PageParameters.h"
#include "device/values/PVGetPreloadedEnumStrings.h"
#include "device/values/PVGetSetBit2.h"
#include "device/values/PVGetSetEnum2Values.h"
#include "device/values/PVGetSetIntegerValue2.h"
#include "platform/classlib/ModuleState.h"
#include "pvconfigcomponents/values/PVGetEnumStrings.h"
#include "pvconfigcomponents/values/PVGetSetIntegerValue.h"
#include "pvconfigcomponents/values/PVGetSetValue.h"
#include "resources/resource.h"

#include <new>

namespace {

// The level is shown and typed in amperes with one decimal place, at most "999.9".
constexpr int kCurrentTripDecimalPlaces = 1;
constexpr int kCurrentTripTextLimit = 5;
// Member names 1 and 2 of a fault action: its state and its value parameter.
constexpr UINT kActionStateMember = 1;
constexpr UINT kActionValueMember = 2;

// CCurrentTripLevel is made without the ids of its row, while the data exchange uses the row's
// ids. Should the two sets of names drift apart, the build stops here.
static_assert(IDC_SW_CURRENT_TRIP_ENABLE == IDC_CURRENT_TRIP_ENABLE &&
                  IDC_SW_CURRENT_TRIP_LEVEL == IDC_CURRENT_TRIP_LEVEL &&
                  IDC_SW_CURRENT_TRIP_LEVEL_SPIN == IDC_CURRENT_TRIP_LEVEL_SPIN,
              "the template and the current trip spin must agree on the items");

// Must name exactly the kinds that MakeControl puts into m_checkBoxes. CurrentTripBox is left out,
// as it has its own owner and is bound by BindCurrentTrip.
bool IsCheckBox(FaultCtrlKind kind) {
    return kind == FaultCtrlKind::DisplayBit || kind == FaultCtrlKind::EditBit;
}

bool IsCombo(FaultCtrlKind kind) {
    return kind == FaultCtrlKind::EnumCombo || kind == FaultCtrlKind::ActionCombo;
}

// Takes the creator's reference of a new value object; empty when it could not be made.

} // namespace

CPVPageFaultConfigBase::CPVPageFaultConfigBase(const FaultPageTraits& traits)
    : CPVPageVelquorBase(traits.templateId, kCaption, kDefaultPeriodSeconds), m_traits(traits) {
    // Taken by reference because MakeControl keeps the row's address; the address of a loop copy
    // would be stale after each pass.
    for (const FaultCtrlBinding& binding : m_traits.bindings) {
        MakeControl(binding);
    }
}

// m_controls goes first because it holds bare pointers to the windows, and the spin goes before
// the check box it is linked to. The vectors are emptied from the back because std::vector does
// not promise in which order it destroys its elements.
CPVPageFaultConfigBase::~CPVPageFaultConfigBase() {
    m_controls.clear();
    m_currentTripLevel.reset();
    m_currentTripBox.reset();
    while (!m_combos.empty()) {
        m_combos.pop_back();
    }
    while (!m_checkBoxes.empty()) {
        m_checkBoxes.pop_back();
    }
}

// Makes the control of one row and enters it in three places: its owner, m_controls and the page's
// control list. The last two keep plain pointers, which stay valid when the vectors grow because
// each control is a heap object of its own.
void CPVPageFaultConfigBase::MakeControl(const FaultCtrlBinding& binding) {
    CWnd* window = nullptr;
    IPVCtrl* control = nullptr;
    switch (binding.kind) {
    case FaultCtrlKind::DisplayBit:
        m_checkBoxes.push_back(std::make_unique<CPVCtrlConfigDisabledCheckBoxXNR>(binding.controlId));
        window = m_checkBoxes.back().get();
        control = m_checkBoxes.back().get();
        break;
    case FaultCtrlKind::EditBit:
        m_checkBoxes.push_back(std::make_unique<CPVCtrlConfigCheckBoxXNR>(binding.controlId));
        window = m_checkBoxes.back().get();
        control = m_checkBoxes.back().get();
        break;
    case FaultCtrlKind::EnumCombo:
    case FaultCtrlKind::ActionCombo:
        m_combos.push_back(std::make_unique<CPVCtrlConfigComboBoxXNR>(binding.controlId, binding.labelId));
        window = m_combos.back().get();
        control = m_combos.back().get();
        break;
    case FaultCtrlKind::CurrentTripBox:
        // A table may have at most one row of this kind: a second one would destroy the first box
        // while m_controls still points to it. The same holds for the level below.
        m_currentTripBox = std::make_unique<CPVCtrlSwCurentTripCheckBoxXNR>(binding.controlId);
        window = m_currentTripBox.get();
        control = m_currentTripBox.get();
        break;
    case FaultCtrlKind::CurrentTripLevel:
        m_currentTripLevel = std::make_unique<CCurrentTripLevel>();
        window = m_currentTripLevel.get();
        control = m_currentTripLevel.get();
        break;
    }
    m_controls.push_back({&binding, window});
    (void)AddControlToList(control);
}

void CPVPageFaultConfigBase::DoDataExchange(CDataExchange* dx) {
    CPVPageVelquorBase::DoDataExchange(dx);
    DDX_Control(dx, IDC_PAGE_HEADING, m_heading);
    DDX_Control(dx, IDC_PAGE_SUBHEADING, m_subheading);
    for (const CBoundCtrl& control : m_controls) {
        DDX_Control(dx, static_cast<int>(control.binding->controlId), *control.window);
    }
}

BOOL CPVPageFaultConfigBase::OnInitDialog() {
    CModuleStateScope state;
    // The base comes first, since the headings and the controls need their windows before fonts
    // and values are applied.
    const BOOL result = CPVPageVelquorBase::OnInitDialog();
    if (m_traits.boldHeadings) {
        for (CFontCtrl<CStatic>* heading : {&m_heading, &m_subheading}) {
            heading->m_nSetFlags = kFontBold;
            heading->m_nClearFlags = 0;
            heading->ApplyFont(TRUE);
        }
    }
    BindCheckBoxes();
    BindComboBoxes();
    SetProvidesHelp(m_traits.providesHelp ? TRUE : FALSE);
    return result;
}

// Pairs the n-th check box row with the n-th entry of m_checkBoxes. Other rows are skipped without
// moving the iterator: in the T61 table three combo rows come first, so the fourth row, bit 0,
// gets the first box.
void CPVPageFaultConfigBase::BindCheckBoxes() {
    auto box = m_checkBoxes.begin();
    for (const CBoundCtrl& control : m_controls) {
        if (!IsCheckBox(control.binding->kind) || box == m_checkBoxes.end()) {
            continue;
        }
        const auto bit = MakeValue<CPVGetSetBit2>(control.binding->member, GetGetSetAdapter(), FALSE);
        (void)(*box)->BindValue(bit.Get());
        ++box;
    }
    BindCurrentTrip();
}

void CPVPageFaultConfigBase::BindCurrentTrip() {
    // A table without the two current trip rows, such as the T61's, ends here.
    if (!m_currentTripBox || !m_currentTripLevel) {
        return;
    }
    // The box and the spin share one value: the box shows whether the level is on, the spin writes it.
    const auto level = MakeValue<CPVGetSetIntFloat>(PageParameter::kSwCurrentTripLevel, GetGetSetAdapter(),
                                                    kCurrentTripDecimalPlaces);
    // Box and spin get plain pointers to each other; the page owns both, so neither may outlive
    // it.
    m_currentTripBox->SetPartner(m_currentTripLevel.get());
    (void)m_currentTripBox->BindValue(level.Get());
    m_currentTripLevel->m_pLinkedCheckBox = m_currentTripBox.get();
    CString label;
    (void)label.LoadString(IDS_CURRENT_TRIP_LEVEL);
    (void)m_currentTripLevel->BindValue(label, level.Get(), kCurrentTripTextLimit, kCurrentTripDecimalPlaces);
    m_currentTripLevel->m_llStep = 1;
    // The check box is the spin's label: disabling the spin must leave it usable.
    m_currentTripLevel->m_keepLabelEnabled = TRUE;
    m_currentTripLevel->m_keepUnitLabelEnabled = TRUE;
}

// Gives each combo two objects, one for the value and one for the list of texts. An enumeration
// uses its one member for both, while an action needs a state and a value parameter.
void CPVPageFaultConfigBase::BindComboBoxes() {
    auto combo = m_combos.begin();
    for (const CBoundCtrl& control : m_controls) {
        const FaultCtrlBinding& binding = *control.binding;
        if (!IsCombo(binding.kind) || combo == m_combos.end()) {
            continue;
        }
        TComPtr<IPVGetSetValue> value;
        TComPtr<IPVGetSetValue> texts;
        if (binding.kind == FaultCtrlKind::EnumCombo) {
            value = MakeValue<CPVGetSetEnum2>(binding.member, GetGetSetAdapter());
            texts = MakeValue<CPVGetEnumStrings>(binding.member, GetGetSetAdapter());
        } else {
            // Made by hand because the two member names must be added through the concrete class,
            // before only the interface is kept. If the allocation fails, the names are skipped
            // and the value stays empty.
            auto* action = new (std::nothrow) CPVGetSetEnum2Values(binding.member, GetGetSetAdapter());
            if (action) {
                action->AddMemberName(binding.member, kActionStateMember);
                action->AddMemberName(binding.valueMember, kActionValueMember);
            }
            value = TComPtr<IPVGetSetValue>::Attach(action);
            // The entries come from the row, for example Off, On and Hold, because the choice
            // stands for a pair of parameters and not for one device enumeration.
            texts =
                MakeValue<CPVGetPreloadedEnumStrings>(binding.member, GetGetSetAdapter(), binding.choices);
        }
        (void)(*combo)->BindValue(value.Get(), texts.Get());
        ++combo;
    }
}
