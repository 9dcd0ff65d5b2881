/*
 * Holds what the tag pages share: it creates combos, ties them to dialog controls and binds the
 * four produced-tag combos to their device parameters. m_combos owns the combos, including those
 * that a derived constructor adds through AddCombo, while m_producedTags only points at the first
 * four. Combos must be added before the data exchange runs, since its loop is what attaches them
 * to their windows.
 */
#include "CustomPages/pages/tags/PVPageTagConfigurationBase.h"

#include "CustomPages/pages/PageParameters.h"
#include "platform/classlib/ModuleState.h"
#include "pvconfigcomponents/values/PVGetEnumStrings.h"
#include "pvconfigcomponents/values/PVGetSetIntegerValue.h"
#include "pvconfigcomponents/values/PVGetSetValue.h"
#include "resources/resource.h"

#include <new>

namespace {

constexpr TagComboBinding kProducedTags[] = {
    {IDC_PRODUCED_TAG1, IDC_PRODUCED_TAG1_LABEL, PageParameter::kProducedTag1},
    {IDC_PRODUCED_TAG2, IDC_PRODUCED_TAG2_LABEL, PageParameter::kProducedTag2},
    {IDC_PRODUCED_TAG3, IDC_PRODUCED_TAG3_LABEL, PageParameter::kProducedTag3},
    {IDC_PRODUCED_TAG4, IDC_PRODUCED_TAG4_LABEL, PageParameter::kProducedTag4},
};

} // namespace

CPVPageTagConfigurationBase::CPVPageTagConfigurationBase(UINT templateId)
    : CPVPageVelquorBase(templateId, kCaption, kDefaultPeriodSeconds) {
    for (const TagComboBinding& binding : kProducedTags) {
        m_producedTags.push_back(&AddCombo(binding.controlId, binding.labelId));
    }
}

// The combos release their value objects as they go, the last made first.
CPVPageTagConfigurationBase::~CPVPageTagConfigurationBase() {
    // A vector's own destructor leaves the order of destruction open, hence the explicit loop from
    // the back.
    while (!m_combos.empty()) {
        m_combos.pop_back();
    }
}

// Each combo lives in its own heap allocation, so the returned reference and the pointer given to
// the page stay valid when m_combos grows.
CPVCtrlConfigComboBoxXNR& CPVPageTagConfigurationBase::AddCombo(UINT controlId, UINT labelId) {
    m_combos.push_back(std::make_unique<CPVCtrlConfigComboBoxXNR>(controlId, labelId));
    CPVCtrlConfigComboBoxXNR& combo = *m_combos.back();
    (void)AddControlToList(&combo);
    return combo;
}

void CPVPageTagConfigurationBase::DoDataExchange(CDataExchange* dx) {
    CPVPageVelquorBase::DoDataExchange(dx);
    for (const auto& combo : m_combos) {
        DDX_Control(dx, static_cast<int>(combo->GetCtrlId()), *combo);
    }
}

BOOL CPVPageTagConfigurationBase::OnInitDialog() {
    CModuleStateScope state;
    const BOOL result = CPVPageVelquorBase::OnInitDialog();
    BindProducedTags();
    return result;
}

void CPVPageTagConfigurationBase::BindProducedTags() {
    // m_producedTags was filled from kProducedTags in the same order, so index i names the same
    // tag in both.
    for (std::size_t i = 0; i < m_producedTags.size(); ++i) {
        const wchar_t* member = kProducedTags[i].member;
        // The combos keep counted references; the page lets go of its own.
        const TComPtr<IPVGetSetValue> value = MakeValue<CPVGetSetEnum2>(member, GetGetSetAdapter());
        const TComPtr<IPVGetSetValue> texts = MakeValue<CPVGetEnumStrings>(member, GetGetSetAdapter());
        m_producedTags[i]->m_extraItemStringId = IDS_COMBO_OTHER_VALUE;
        (void)m_producedTags[i]->BindValue(value.Get(), texts.Get());
    }
}
