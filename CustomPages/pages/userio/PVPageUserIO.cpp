/*
 * Runs the User I/O page: two spin fields for the output pulse times and a combo for the input
 * filter time. The constructor registers the three controls with the page, DoDataExchange attaches
 * them and the two headings to their windows, and OnInitDialog sets the headings bold and binds
 * the controls to their device parameters.
 */
#include "CustomPages/pages/userio/PVPageUserIO.h"

#include "CustomPages/pages/PageParameters.h"
#include "device/values/PVGetSetIntegerValue2.h"
#include "platform/classlib/ModuleState.h"
#include "pvconfigcomponents/server/PropPageClassFactory.h"
#include "pvconfigcomponents/values/PVGetEnumStrings.h"
#include "pvconfigcomponents/values/PVGetSetIntegerValue.h"
#include "resources/resource.h"

#include <new>

namespace {

// The device holds milliseconds; the page shows and takes whole seconds, 0 to 60.
constexpr float kMillisecondsPerSecond = 1000.0F;
constexpr long kNoOffset = 0;
// Two characters are enough for the largest value, 60.
constexpr int kPulseTimeTextLimit = 2;

// The spin is named by a pointer to member, so one constant table can serve whichever page object
// is being set up.
struct PulseTimeBinding {
    CPVCtrlConfigScaledIntegerSpinXNR CPVPageUserIO::*spin;
    const wchar_t* member;
    UINT labelTextId;
};

const TPropPageRegistration<CPVPageUserIO> g_registration(CPVPageUserIO::kPageName);

} // namespace

CPVPageUserIO::CPVPageUserIO()
    : CPVPageVelquorBase(IDD_USER_IO, kCaption, kDefaultPeriodSeconds),
      m_outAPulseTime(IDC_OUTA_PULSE_TIME, IDC_OUTA_PULSE_TIME_SPIN, IDC_OUTA_PULSE_TIME_LABEL),
      m_outBPulseTime(IDC_OUTB_PULSE_TIME, IDC_OUTB_PULSE_TIME_SPIN, IDC_OUTB_PULSE_TIME_LABEL),
      m_inputFilterTime(IDC_INPUT_FILTER_TIME, IDC_INPUT_FILTER_TIME_LABEL) {
    (void)AddControlToList(&m_outAPulseTime);
    (void)AddControlToList(&m_outBPulseTime);
    (void)AddControlToList(&m_inputFilterTime);
}

CPVPageUserIO::~CPVPageUserIO() = default;

void CPVPageUserIO::DoDataExchange(CDataExchange* dx) {
    CPVPageVelquorBase::DoDataExchange(dx);
    DDX_Control(dx, IDC_PAGE_HEADING, m_title);
    DDX_Control(dx, IDC_PAGE_SUBHEADING, m_notesTitle);
    DDX_Control(dx, IDC_OUTA_PULSE_TIME, m_outAPulseTime);
    DDX_Control(dx, IDC_OUTB_PULSE_TIME, m_outBPulseTime);
    DDX_Control(dx, IDC_INPUT_FILTER_TIME, m_inputFilterTime);
}

BOOL CPVPageUserIO::OnInitDialog() {
    CModuleStateScope state;
    const BOOL result = CPVPageVelquorBase::OnInitDialog();
    for (CFontCtrl<CStatic>* title : {&m_title, &m_notesTitle}) {
        title->m_nSetFlags = kFontBold;
        title->m_nClearFlags = 0;
        title->ApplyFont(TRUE);
    }
    BindControls();
    SetProvidesHelp(TRUE);
    return result;
}

void CPVPageUserIO::BindControls() {
    // The table sits inside the method because it names private members of the page, which code at
    // namespace scope may not do.
    static constexpr PulseTimeBinding kPulseTimes[] = {
        {&CPVPageUserIO::m_outAPulseTime, PageParameter::kOutAPulseTime, IDS_OUTA_PULSE_TIME},
        {&CPVPageUserIO::m_outBPulseTime, PageParameter::kOutBPulseTime, IDS_OUTB_PULSE_TIME},
    };
    for (const PulseTimeBinding& binding : kPulseTimes) {
        CPVCtrlConfigScaledIntegerSpinXNR& spin = this->*binding.spin;
        // With scale 1000 and offset 0, a device value of 5000 stands for 5 seconds on the page.
        spin.m_scale = kMillisecondsPerSecond;
        spin.m_offset = kNoOffset;
        CString label;
        (void)label.LoadString(binding.labelTextId);
        const TComPtr<IPVGetSetValue> value = TComPtr<IPVGetSetValue>::Attach(
            new (std::nothrow) CPVGetSetQuenmarkUnsignedInt2(binding.member, GetGetSetAdapter()));
        (void)spin.BindValue(label, value.Get(), kPulseTimeTextLimit);
        spin.m_llStep = 1;
    }
    // One parameter name feeds two objects, the first for the value and the second for the list
    // texts; the combo is bound to both. The local references are released when the method ends.
    const TComPtr<IPVGetSetValue> filter = TComPtr<IPVGetSetValue>::Attach(
        new (std::nothrow) CPVGetSetEnum2(PageParameter::kInputFilterTime, GetGetSetAdapter()));
    const TComPtr<IPVGetSetValue> filterTexts = TComPtr<IPVGetSetValue>::Attach(
        new (std::nothrow) CPVGetEnumStrings(PageParameter::kInputFilterTime, GetGetSetAdapter()));
    (void)m_inputFilterTime.BindValue(filter.Get(), filterTexts.Get());
}
