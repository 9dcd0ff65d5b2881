/*
 * The fixture puts a correlation workflow on a simulated starter, makes the device and project
 * differ, and reads back what a pass did to either side. Tests go online first, then call
 * MakeDifferences, then clear the call log, so that Writes lists only what follows. Values and
 * Unequal look at the starter's state, while Writes looks at the recorded calls; a test needs both
 * to tell a value that was kept from one that was written again.
 */
#include "tests/correlation/CorrelationFixture.h"

#include "device/params/PVVelquorParamAdapter.h"
#include "host/core/CallLog.h"
#include "host/simulator/CallRecorder.h"
#include "include/host/IVelquorInfo.h"
#include "platform/classlib/ModuleState.h"
#include "platform/gridkit/GXInit.h"
#include "tests/support/DistDir.h"
#include "tests/support/ProgressWindow.h"

#include <algorithm>

namespace vq::test {

std::string FamilyName(const testing::TestParamInfo<Family>& info) {
    return info.param == Family::T61 ? "T61" : "T65";
}

// The host, services, page and window are members built in the header's order before this body
// runs, and the adapter and workflow rely on them. A failed EXPECT here is recorded but does not
// stop the test, as gtest's ASSERT macros cannot be used in a constructor.
CorrelationFixture::CorrelationFixture(Family family) : m_host(family) {
    // Loaded as data, the DLL gives its dialog templates without running any of its code.
    m_resources = ::LoadLibraryExW(DistFile(L"PVVelquorT61EENU.dll").c_str(), nullptr,
                                   LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    EXPECT_NE(m_resources, nullptr) << "the resource DLL did not load";
    AfxSetResourceHandle(m_resources ? m_resources : ::GetModuleHandleW(nullptr));
    EXPECT_TRUE(GXInit(0x0A00));
    const auto info = QueryAs<IVelquorInfo>(&m_host.Module());
    EXPECT_TRUE(info);
    m_spAdapter = TComPtr<IPVVelquorParamAdapter>::Attach(new CPVVelquorParamAdapter(&m_page, info.Get()));
    m_spCorrelation = QueryAs<ICorrelateMdlExt>(&m_host.Module());
    EXPECT_TRUE(m_spCorrelation);
    EXPECT_EQ(m_services.Result(), S_OK);
    m_host.SetInteractive(false);
    ::SetForegroundWindow(m_window.m_hWnd);
    // The workflow gets plain pointers to the adapter and window, so it must be made after them
    // and released before them.
    m_workflow = std::make_unique<CPVCorrelationWorkflow>(m_spAdapter.Get(), &m_window);
    ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
}

CorrelationFixture::~CorrelationFixture() {
    // The workflow goes before the adapter it points to, and the resource handle moves back to the
    // executable before the DLL is freed, so that no resource lookup meets an unloaded module.
    m_workflow.reset();
    m_spAdapter.Reset();
    AfxSetResourceHandle(::GetModuleHandleW(nullptr));
    if (m_resources) {
        ::FreeLibrary(m_resources);
    }
}

void CorrelationFixture::GoOnline() {
    // A failed ASSERT leaves only this function; the calling test goes on, marked as failed.
    ASSERT_EQ(m_host.ChangeTarvelMode(kTarvelModeOnline), S_OK);
}

const ParameterDefinition& CorrelationFixture::Definition(long parameter) {
    const ParameterDefinition* definition = m_host.Starter().FindParameter(parameter);
    EXPECT_NE(definition, nullptr) << parameter;
    return *definition;
}

std::vector<long> CorrelationFixture::WritableParameters() {
    std::vector<long> numbers;
    for (const ParameterDefinition& definition : m_host.Starter().Family().parameters) {
        if (definition.IsWritable()) {
            numbers.push_back(definition.number);
        }
    }
    return numbers;
}

// For each kind in turn, the first suitable parameter gets a device value unlike the project's. A
// parameter is used once, so a later kind that also matches it has to find another.
std::vector<long> CorrelationFixture::MakeDifferences(bool includeWhileStopped) {
    struct CKind {
        const char* what;
        std::function<bool(const ParameterDefinition&)> is;
    };
    const CKind kinds[] = {
        {"scaled",
         [](const ParameterDefinition& d) {
             return d.IsScaled();
         }},
        {"on/off",
         [](const ParameterDefinition& d) {
             return d.IsBool();
         }},
        {"bit field",
         [](const ParameterDefinition& d) {
             return d.IsBitField();
         }},
        {"choice",
         [](const ParameterDefinition& d) {
             return d.HasChoices() && !d.IsBool();
         }},
        {"hexadecimal",
         [](const ParameterDefinition& d) {
             return d.radix == Radix::Hex && !d.IsBitField();
         }},
        {"number",
         [](const ParameterDefinition& d) {
             return !d.IsScaled() && d.enumeration.empty();
         }},
        {"while stopped",
         [](const ParameterDefinition& d) {
             return !d.IsWritableWhileRunning();
         }},
    };
    std::vector<long> chosen;
    for (const CKind& kind : kinds) {
        for (const ParameterDefinition& d : m_host.Starter().Family().parameters) {
            const bool taken = std::find(chosen.begin(), chosen.end(), d.number) != chosen.end();
            // Commands act on the whole device and read back as they were.
            const SettingParameters& settings = m_host.Starter().Family().settings;
            const bool command = d.number == settings.faultReset || d.number == settings.setToDefaults;
            if (taken || command || !d.IsWritable() || !kind.is(d) ||
                (!includeWhileStopped && !d.IsWritableWhileRunning())) {
                continue;
            }
            const long current = m_host.Starter().ProjectRaw(d.number);
            // With a minimum of 0, a project value of 0 gives 1 and a project value of 7 gives 0.
            long other = current == d.minRaw ? d.minRaw + 1 : d.minRaw;
            // Choice values need not be consecutive, so the new value comes from the list: the
            // first entry that is not the current one.
            if (d.HasChoices()) {
                for (const EnumEntry& entry : d.enumeration) {
                    if (entry.value != current) {
                        other = entry.value;
                        break;
                    }
                }
            }
            // A refused value does not end the search; the next parameter of the same kind is
            // tried. The break keeps it to one parameter per kind.
            if (m_host.Starter().SetDeviceValue(d.number, other).Succeeded()) {
                chosen.push_back(d.number);
                break;
            }
        }
    }
    // Parameters are found in the order of the kinds, but tests compare this list directly with
    // rows and writes in parameter order.
    std::sort(chosen.begin(), chosen.end());
    EXPECT_GE(chosen.size(), 4u) << "too few kinds of parameter differ";
    return chosen;
}

std::vector<long> CorrelationFixture::Unequal() {
    std::vector<long> unequal;
    for (const long parameter : WritableParameters()) {
        // The committed project value counts here, so an edit that is still pending does not hide
        // or make a difference.
        if (m_host.Starter().DeviceRaw(parameter) != m_host.Starter().CommittedProjectRaw(parameter)) {
            unequal.push_back(parameter);
        }
    }
    return unequal;
}

CBothValues CorrelationFixture::Values(long parameter) {
    return {m_host.Starter().DeviceRaw(parameter), m_host.Starter().CommittedProjectRaw(parameter)};
}

bool CorrelationFixture::ProjectIsSetUp() {
    CVariant value;
    if (!m_host.Starter().GetCommittedExtendedProperty(CPVCorrelationWorkflow::kSetupProperty, value)) {
        return false;
    }
    // Only the string TRUE counts. A missing property, another type or a null string answers
    // false.
    return value.Type() == VT_BSTR &&
           std::wstring(value.Get().bstrVal ? value.Get().bstrVal : L"") == L"TRUE";
}

std::vector<std::wstring> CorrelationFixture::Writes() const {
    std::vector<std::wstring> writes;
    for (const CCallRecord& record : m_host.State()->Log().Records()) {
        // Project writes pass through the same object as device writes and differ only in the
        // source among their arguments. Results are not looked at, so a refused write is listed
        // too.
        if (record.object == kDeviceObject &&
            (record.operation == L"SetValue" || record.operation == L"SetRawValue")) {
            writes.push_back(record.ToString());
        }
    }
    return writes;
}

} // namespace vq::test
