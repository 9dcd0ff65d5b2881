/*
 * Builds the T65 variant of the tag page: four digital-input combos on top of the produced-tag
 * combos that the base makes. The constructor creates and registers the combos, the data exchange
 * ties them to their windows, and OnInitDialog then binds them to the device. Two tables drive
 * this: one says which control and parameter each input has, the other which functions the list
 * offers and in what order.
 */
#include "CustomPages/pages/tags/PVPageT65TagConfiguration.h"

#include "CustomPages/pages/PageParameters.h"
#include "device/values/PVGetPreloadedEnumStrings.h"
#include "device/values/PVGetSetDriveFuncEnumValues.h"
#include "platform/classlib/ModuleState.h"
#include "pvconfigcomponents/server/PropPageClassFactory.h"
#include "resources/resource.h"

#include <map>
#include <new>

namespace {

struct DigitalInputBinding {
    UINT controlId;
    UINT labelId;
    long input; // 1 to 4, as the messages name the input
    const wchar_t* member;
};

constexpr DigitalInputBinding kDigitalInputs[] = {
    {IDC_DIGITAL_INPUT1, IDC_DIGITAL_INPUT1_LABEL, 1, PageParameter::kDigitalIn1Function},
    {IDC_DIGITAL_INPUT2, IDC_DIGITAL_INPUT2_LABEL, 2, PageParameter::kDigitalIn2Function},
    {IDC_DIGITAL_INPUT3, IDC_DIGITAL_INPUT3_LABEL, 3, PageParameter::kDigitalIn3Function},
    {IDC_DIGITAL_INPUT4, IDC_DIGITAL_INPUT4_LABEL, 4, PageParameter::kDigitalIn4Function},
};

// The functions the page offers, in list order: the device value and the text of each. Any other
// function set at the drive shows as the combo's extra item.
struct InputChoice {
    long deviceValue;
    UINT textId;
};

// The row order is the list order, and the position is the key of the value map, so moving a row
// moves text and device value together. Position 4, for example, is the external fault with device
// value 25, and position 6 is clear fault with 3.
constexpr InputChoice kInputChoices[] = {
    {0, IDS_INPUT_NOT_USED},        {8, IDS_INPUT_JOG},
    {9, IDS_INPUT_JOG_FORWARD},     {10, IDS_INPUT_JOG_REVERSE},
    {25, IDS_INPUT_EXTERNAL_FAULT}, {27, IDS_INPUT_EM_BRAKE_RELEASE},
    {3, IDS_INPUT_CLEAR_FAULT},
};

const TPropPageRegistration<CPVPageT65TagConfiguration> g_registration(CPVPageT65TagConfiguration::kPageName);

} // namespace

CPVPageT65TagConfiguration::CPVPageT65TagConfiguration()
    : CPVPageTagConfigurationBase(IDD_T65_TAG_CONFIGURATION) {
    // Indexes kDigitalInputs with the same i as m_digitalInputs, so both must hold four entries;
    // BindDigitalInputs relies on the same pairing.
    for (std::size_t i = 0; i < m_digitalInputs.size(); ++i) {
        m_digitalInputs[i] = &AddCombo(kDigitalInputs[i].controlId, kDigitalInputs[i].labelId);
    }
}

void CPVPageT65TagConfiguration::DoDataExchange(CDataExchange* dx) {
    CPVPageTagConfigurationBase::DoDataExchange(dx);
    DDX_Control(dx, IDC_PAGE_HEADING, m_producedTagsTitle);
    DDX_Control(dx, IDC_PAGE_SUBHEADING, m_digitalInputsTitle);
}

BOOL CPVPageT65TagConfiguration::OnInitDialog() {
    CModuleStateScope state;
    const BOOL result = CPVPageTagConfigurationBase::OnInitDialog();
    BindDigitalInputs();
    for (CFontCtrl<CStatic>* title : {&m_producedTagsTitle, &m_digitalInputsTitle}) {
        title->m_nSetFlags = kFontBold;
        title->m_nClearFlags = 0;
        title->ApplyFont(TRUE);
    }
    SetProvidesHelp(TRUE);
    return result;
}

void CPVPageT65TagConfiguration::BindDigitalInputs() {
    std::map<long, long> positions;
    CString texts;
    for (std::size_t position = 0; position < std::size(kInputChoices); ++position) {
        positions[static_cast<long>(position)] = kInputChoices[position].deviceValue;
        CString text;
        (void)text.LoadString(kInputChoices[position].textId);
        // Each text ends with a line break and is appended in table order, so the line at position
        // n belongs to key n of positions.
        texts += text;
        texts += L"\n";
    }
    for (std::size_t i = 0; i < m_digitalInputs.size(); ++i) {
        const DigitalInputBinding& binding = kDigitalInputs[i];
        auto* function = new (std::nothrow) CPVGetSetDriveFuncEnumValues(
            binding.input, binding.member, PageParameter::kRelayOutFunction, GetGetSetAdapter());
        // If the allocation failed there is no object to give the map to, and BindValue is then
        // handed a null value.
        if (function) {
            function->SetValueMap(positions);
        }
        const TComPtr<IPVGetSetValue> value = TComPtr<IPVGetSetValue>::Attach(function);
        const TComPtr<IPVGetSetValue> choiceTexts = TComPtr<IPVGetSetValue>::Attach(
            new (std::nothrow) CPVGetPreloadedEnumStrings(binding.member, GetGetSetAdapter(), texts));
        m_digitalInputs[i]->m_extraItemStringId = IDS_COMBO_OTHER_VALUE;
        (void)m_digitalInputs[i]->BindValue(value.Get(), choiceTexts.Get());
        m_digitalInputs[i]->m_validate = true;
    }
}
