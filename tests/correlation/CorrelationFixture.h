// The correlation workflow on its own, in this process: a page window and the page services that a
// General page gives, its parameter adapter over the host's device-access object of a simulated
// starter, the host's correlation object, and the resource DLL's templates. The user's hand in the
// modal dialogs is a list of steps, taken in order as each dialog comes up.
#pragma once

#include "CustomPages/pages/general/PVCorrelationWorkflow.h"
#include "host/objects/HostBench.h"
#include "host/objects/HostEnvironment.h"
#include "host/services/HostServiceRegistration.h"
#include "include/IPVVelquorParamAdapter.h"
#include "platform/classlib/owners/ComPtr.h"
#include "tests/correlation/support/DialogSteps.h"
#include "tests/edits/TestWindows.h"
#include "tests/motor/support/AdvancedDialogFixture.h"
#include "tests/support/QevLogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vq::test {

// The raw values of a parameter on both sides.
struct CBothValues {
    long device;
    long project;
};

class CorrelationFixture : public testing::Test {
protected:
    explicit CorrelationFixture(Family family);
    ~CorrelationFixture() override;

    void GoOnline();
    // Writable parameters, the first of each kind the family has: a value of its own on the device.
    // Answers them in ascending order.
    std::vector<long> MakeDifferences(bool includeWhileStopped = true);
    [[nodiscard]] const ParameterDefinition& Definition(long parameter);
    [[nodiscard]] std::vector<long> WritableParameters();
    // Writable parameters whose device value differs from the project's committed value.
    [[nodiscard]] std::vector<long> Unequal();
    [[nodiscard]] CBothValues Values(long parameter);
    [[nodiscard]] bool ProjectIsSetUp();

    // Device and project writes since the last ClearCalls, as "SetValue(24, "Velquor", ...)".
    [[nodiscard]] std::vector<std::wstring> Writes() const;
    void ClearCalls() { m_host.Log().Clear(); }

    QevLogCapture m_log;
    CHostEnvironment m_host;
    CHostBench m_bench{m_host};
    CHostServices m_services{m_host.State()};
    TComPtr<CHostParent> m_parent = m_host.CreateParent();
    CStandInPage m_page{m_parent.Get()};
    CTestParent m_window;
    TComPtr<IPVVelquorParamAdapter> m_spAdapter;
    TComPtr<ICorrelateMdlExt> m_spCorrelation;
    std::unique_ptr<CPVCorrelationWorkflow> m_workflow;

private:
    HMODULE m_resources = nullptr;
};

class CorrelationTest : public CorrelationFixture, public testing::WithParamInterface<Family> {
protected:
    CorrelationTest() : CorrelationFixture(GetParam()) {}
};

std::string FamilyName(const testing::TestParamInfo<Family>& info);

} // namespace vq::test
