// Parameter values through the device-access object: limits and access rules, device and project
// kept apart, the commit, the error objects and the VARIANT types that the profile relies on.
#include "SimTestSupport.h"

#include <gtest/gtest.h>

namespace {

struct Value {
    VARTYPE type;
    double number = 0.0;
    const wchar_t* text = nullptr;
};

CVariant Make(const Value& value) {
    CVariant variant;
    switch (value.type) {
    case VT_BSTR:
        return Text(value.text);
    case VT_BOOL:
        return CVariant::FromBool(value.number != 0.0);
    case VT_R4:
        return R4(static_cast<float>(value.number));
    case VT_R8:
        return CVariant::FromDouble(value.number);
    case VT_I4:
        return I4(static_cast<long>(value.number));
    default:
        return variant;
    }
}

enum class Target { Device, Project };
enum class Form { Engineering, Raw };

struct WriteCase {
    const StarterFamily& (*family)();
    long parameter;
    Target target;
    Form form;
    Value value;
    HRESULT expected;
    long stored; // raw value read back after a successful write
};

// clang-format off
const WriteCase kWrites[] = {
    {T61Family, 106, Target::Device,  Form::Engineering, {VT_R4, 0.4},        kResultOutOfRange,   0},
    {T61Family, 106, Target::Device,  Form::Engineering, {VT_R4, 32.0},       S_OK,                320},
    {T61Family, 106, Target::Project, Form::Engineering, {VT_R8, 32.1},       kResultOutOfRange,   0},
    {T61Family, 106, Target::Device,  Form::Engineering, {VT_BSTR, 0, L"12.5"}, S_OK,              125},
    {T61Family, 106, Target::Device,  Form::Engineering, {VT_BSTR, 0, L"twelve"}, DISP_E_TYPEMISMATCH, 0},
    {T61Family, 106, Target::Device,  Form::Engineering, {VT_EMPTY, 0},       DISP_E_TYPEMISMATCH, 0},
    {T61Family, 106, Target::Device,  Form::Raw,         {VT_I4, 321},        kResultOutOfRange,   0},
    {T61Family, 106, Target::Project, Form::Raw,         {VT_I4, 77},         S_OK,                77},
    {T61Family, 107, Target::Device,  Form::Engineering, {VT_I4, 4},          kResultNotAChoice,   0},
    {T61Family, 107, Target::Project, Form::Engineering, {VT_I4, 3},          S_OK,                3},
    {T61Family, 23,  Target::Device,  Form::Engineering, {VT_BSTR, 0, L"Automatic"}, S_OK,         1},
    {T61Family, 22,  Target::Device,  Form::Engineering, {VT_R4, 50.5},       kResultOutOfRange,   0},
    {T61Family, 22,  Target::Project, Form::Engineering, {VT_I4, 101},        kResultOutOfRange,   0},
    {T61Family, 24,  Target::Device,  Form::Engineering, {VT_I4, 0xFFFF},     S_OK,                0xFFFF},
    {T61Family, 77,  Target::Device,  Form::Engineering, {VT_BOOL, 1},        S_OK,                1},
    {T61Family, 105, Target::Device,  Form::Engineering, {VT_I4, 5},          kResultReadOnly,     0},
    {T61Family, 105, Target::Project, Form::Raw,         {VT_I4, 5},          kResultReadOnly,     0},
    {T61Family, 999, Target::Device,  Form::Engineering, {VT_I4, 1},          E_INVALIDARG,        0},
    {T65Family, 135, Target::Device,  Form::Engineering, {VT_I4, 401},        kResultOutOfRange,   0},
    {T65Family, 137, Target::Device,  Form::Engineering, {VT_I4, 10},         kResultNotAChoice,   0},
    {T65Family, 229, Target::Project, Form::Engineering, {VT_R4, 8.0},        S_OK,                800},
    {T65Family, 229, Target::Project, Form::Engineering, {VT_R4, 8.01},       kResultOutOfRange,   0},
    {T65Family, 139, Target::Device,  Form::Raw,         {VT_R4, 12.6},       S_OK,                13},
};
// clang-format on

TEST(ParameterWrites, LimitsAndAccessAreEnforcedAndTheOtherSideStaysAsItWas) {
    for (const WriteCase& write : kWrites) {
        CSimFixture sim(write.family());
        SCOPED_TRACE(testing::Message() << sim.starter.Family().name << " parameter " << write.parameter
                                        << (write.target == Target::Device ? " device" : " project"));
        const CBstr& source = write.target == Target::Device ? sim.device : sim.project;
        const long deviceBefore = sim.starter.DeviceRaw(write.parameter);
        const long projectBefore = sim.starter.ProjectRaw(write.parameter);
        CVariant value = Make(write.value);
        const HRESULT hr = write.form == Form::Raw
                               ? sim.info->SetRawValue(write.parameter, source.Get(), value.Get())
                               : sim.info->SetValue(write.parameter, source.Get(), value.Get());
        EXPECT_EQ(hr, write.expected);
        const std::wstring error = TakeErrorText();
        if (FAILED(hr)) {
            EXPECT_FALSE(error.empty()) << "a refusal leaves an error object";
            EXPECT_EQ(sim.starter.DeviceRaw(write.parameter), deviceBefore);
            EXPECT_EQ(sim.starter.ProjectRaw(write.parameter), projectBefore);
        } else if (write.target == Target::Device) {
            EXPECT_EQ(sim.starter.DeviceRaw(write.parameter), write.stored);
            EXPECT_EQ(sim.starter.ProjectRaw(write.parameter), projectBefore);
        } else {
            EXPECT_EQ(sim.starter.ProjectRaw(write.parameter), write.stored);
            EXPECT_EQ(sim.starter.DeviceRaw(write.parameter), deviceBefore);
        }
    }
}

TEST(ParameterWrites, AStoppedOnlyParameterIsRefusedOnTheRunningDeviceOnly) {
    CSimFixture sim(T65Family());
    ASSERT_TRUE(sim.starter.Start());
    VARIANT_BOOL running = VARIANT_FALSE;
    ASSERT_EQ(sim.info->IsDeviceRunning(&running), S_OK);
    EXPECT_EQ(running, VARIANT_TRUE);

    CVariant volts = I4(200);
    EXPECT_EQ(sim.info->SetValue(131, sim.device.Get(), volts.Get()), kResultRunning);
    EXPECT_NE(TakeErrorText().find(L"while the motor is running"), std::wstring::npos);
    CBstr typed(L"200");
    EXPECT_EQ(sim.info->TestValue(131, typed.Get(), volts.Get()), kResultRunning);
    EXPECT_EQ(sim.info->SetValue(131, sim.project.Get(), volts.Get()), S_OK) << "the project does not run";
    CVariant accel = R4(5.0f);
    EXPECT_EQ(sim.info->SetValue(139, sim.device.Get(), accel.Get()), S_OK)
        << "accel time may change anytime";

    CVariant stopped;
    CBstr field(L"STOPPED");
    ASSERT_EQ(sim.info->GetParameterData(131, field.Get(), stopped.Put()), S_OK);
    EXPECT_EQ(stopped.Get().boolVal, VARIANT_FALSE);
    ASSERT_EQ(sim.info->GetParameterData(139, field.Get(), stopped.Put()), S_OK);
    EXPECT_EQ(stopped.Get().boolVal, VARIANT_TRUE);

    // A drive is running until it has ramped down.
    sim.starter.Advance(3000);
    sim.starter.Stop();
    EXPECT_EQ(sim.info->SetValue(131, sim.device.Get(), volts.Get()), kResultRunning);
    sim.starter.Advance(6000);
    EXPECT_FALSE(sim.starter.IsMotorRunning());
    EXPECT_EQ(sim.info->SetValue(131, sim.device.Get(), volts.Get()), S_OK);
    EXPECT_EQ(sim.starter.DeviceRaw(131), 200);
}

TEST(ParameterWrites, TheRefusalTextNamesParameterValueAndLimit) {
    CSimFixture sim(T61Family());
    TComPtr<ISupportErrorInfo> support = sim.info.As<ISupportErrorInfo>();
    ASSERT_TRUE(support);
    EXPECT_EQ(support->InterfaceSupportsErrorInfo(__uuidof(IVelquorInfo)), S_OK);
    EXPECT_EQ(support->InterfaceSupportsErrorInfo(IID_IDispatch), S_FALSE);

    CVariant tooMuch = R4(40.0f);
    ASSERT_EQ(sim.info->SetValue(106, sim.device.Get(), tooMuch.Get()), kResultOutOfRange);
    EXPECT_EQ(TakeErrorText(), L"Parameter 106 (Motor FLA): 40.0 A is above the maximum of 32.0 A.");
}

TEST(DeviceAndProject, CurrentValuesComeFromTheDeviceWhileOnline) {
    CSimFixture sim(T61Family());
    CVariant project = R4(12.5f);
    CVariant device = R4(20.0f);
    ASSERT_EQ(sim.info->SetValue(106, sim.project.Get(), project.Get()), S_OK);
    ASSERT_EQ(sim.info->SetValue(106, sim.device.Get(), device.Get()), S_OK);

    CVariant current;
    ASSERT_EQ(sim.info->GetCurrentValue(106, current.Put()), S_OK);
    EXPECT_EQ(current.Get().fltVal, 20.0f);

    // Online with the cable pulled, the current value is the device's, which cannot be read.
    sim.starter.PullCable();
    EXPECT_EQ(sim.info->GetCurrentValue(106, current.Put()), kResultDeviceUnavailable);
    EXPECT_EQ(sim.info->GetCurrentRawValue(106, current.Put()), kResultDeviceUnavailable);
    EXPECT_EQ(sim.info->GetValue(106, sim.device.Get(), current.Put()), kResultDeviceUnavailable);
    EXPECT_NE(TakeErrorText().find(L"connection"), std::wstring::npos);
    VARIANT_BOOL answer = VARIANT_TRUE;
    EXPECT_EQ(sim.info->IsDeviceAvailable(&answer), S_OK);
    EXPECT_EQ(answer, VARIANT_FALSE);
    EXPECT_EQ(sim.info->IsDeviceWriteEnabled(&answer), S_OK);
    EXPECT_EQ(answer, VARIANT_FALSE);

    sim.starter.PlugCable();
    ASSERT_EQ(sim.info->SetOnline(VARIANT_FALSE), S_OK);
    EXPECT_EQ(sim.info->SetValue(106, sim.device.Get(), device.Get()), kResultDeviceUnavailable);
    EXPECT_NE(TakeErrorText().find(L"offline"), std::wstring::npos);
    // Offline the current value is the project's.
    ASSERT_EQ(sim.info->GetCurrentValue(106, current.Put()), S_OK);
    EXPECT_EQ(current.Get().fltVal, 12.5f);
    ASSERT_EQ(sim.info->GetCurrentRawValue(106, current.Put()), S_OK);
    EXPECT_EQ(current.Get().lVal, 125);
    ASSERT_EQ(sim.info->SetOnline(VARIANT_TRUE), S_OK);
    EXPECT_EQ(sim.info->IsDeviceWriteEnabled(&answer), S_OK);
    EXPECT_EQ(answer, VARIANT_TRUE);

    CBstr nowhere(L"Elsewhere");
    EXPECT_EQ(sim.info->GetValue(106, nowhere.Get(), current.Put()), E_INVALIDARG);
    EXPECT_EQ(sim.info->GetValue(106, nullptr, current.Put()), E_INVALIDARG);
}

TEST(DeviceAndProject, ProjectChangesWaitForTheCommit) {
    CSimFixture sim(T61Family());
    CVariant value = R4(12.5f);
    ASSERT_EQ(sim.info->SetValue(106, sim.project.Get(), value.Get()), S_OK);
    CBstr setup(L"VelquorSetup");
    CVariant yes = Text(L"TRUE");
    ASSERT_EQ(sim.info->SetExtendedProperty(setup.Get(), yes.Get()), S_OK);
    EXPECT_TRUE(sim.starter.HasUncommittedChanges());
    EXPECT_EQ(sim.starter.CommittedProjectRaw(106), 50);

    ASSERT_EQ(sim.info->Commit(), S_OK);
    EXPECT_FALSE(sim.starter.HasUncommittedChanges());
    EXPECT_EQ(sim.starter.CommittedProjectRaw(106), 125);
    CVariant committed;
    ASSERT_TRUE(sim.starter.GetCommittedExtendedProperty(L"VelquorSetup", committed));
    EXPECT_STREQ(committed.Get().bstrVal, L"TRUE");
    EXPECT_EQ(sim.starter.CommitCount(), 1);

    CVariant other = R4(7.0f);
    ASSERT_EQ(sim.info->SetValue(106, sim.project.Get(), other.Get()), S_OK);
    sim.starter.RevertProject();
    EXPECT_EQ(sim.starter.ProjectRaw(106), 125);

    ASSERT_EQ(sim.info->InitializeExtendedProperties(), S_OK);
    EXPECT_EQ(sim.starter.ProjectRaw(106), 50);
    CVariant read;
    ASSERT_EQ(sim.info->GetExtendedProperty(setup.Get(), read.Put()), S_OK);
    EXPECT_STREQ(read.Get().bstrVal, L"FALSE");
    EXPECT_TRUE(sim.starter.HasUncommittedChanges());

    CBstr unknown(L"ID_0000");
    EXPECT_EQ(sim.info->GetExtendedProperty(unknown.Get(), read.Put()), E_INVALIDARG);
    EXPECT_EQ(read.Type(), VT_EMPTY);
}

struct TypeCase {
    const StarterFamily& (*family)();
    long parameter;
    const wchar_t* field; // null: the engineering value
    VARTYPE type;
};

// clang-format off
const TypeCase kTypes[] = {
    {T61Family, 106, nullptr, VT_R4}, {T61Family, 25, nullptr, VT_BOOL}, {T61Family, 107, nullptr, VT_I4},
    {T61Family, 24, nullptr, VT_I4},  {T65Family, 229, nullptr, VT_R4},  {T65Family, 137, nullptr, VT_I4},
    {T61Family, 106, L"Name", VT_BSTR},   {T61Family, 106, L"Type", VT_BSTR},      {T61Family, 106, L"Radix", VT_BSTR},
    {T61Family, 106, L"ReadWrite", VT_BOOL}, {T61Family, 106, L"STOPPED", VT_BOOL}, {T61Family, 106, L"Description", VT_BSTR},
    {T61Family, 106, L"Enum", VT_BOOL},   {T61Family, 106, L"Min", VT_R4},         {T61Family, 106, L"MinRaw", VT_I4},
    {T61Family, 106, L"Max", VT_R4},      {T61Family, 106, L"MaxRaw", VT_I4},      {T61Family, 106, L"Default", VT_R4},
    {T61Family, 106, L"DefaultRaw", VT_I4}, {T61Family, 106, L"DecimalPrecision", VT_I4}, {T61Family, 106, L"Units", VT_BSTR},
    {T61Family, 107, L"Min", VT_I4},      {T61Family, 25, L"Max", VT_I4},          {T61Family, 24, L"Max", VT_I4},
};
// clang-format on

TEST(ValueTypes, EngineeringValuesAndParameterDataHaveTheTypesTheProfileReads) {
    for (const TypeCase& c : kTypes) {
        CSimFixture sim(c.family());
        SCOPED_TRACE(testing::Message() << sim.starter.Family().name << " parameter " << c.parameter << " "
                                        << (c.field ? c.field : L"value"));
        CVariant value;
        CBstr field(c.field);
        const HRESULT hr = c.field ? sim.info->GetParameterData(c.parameter, field.Get(), value.Put())
                                   : sim.info->GetValue(c.parameter, sim.device.Get(), value.Put());
        ASSERT_EQ(hr, S_OK);
        EXPECT_EQ(value.Type(), c.type);
        ASSERT_EQ(sim.info->GetRawValue(c.parameter, sim.device.Get(), value.Put()), S_OK);
        EXPECT_EQ(value.Type(), VT_I4) << "raw values are integers";
    }
}

TEST(ValueTypes, ParameterDataAnswersByFieldNameAndRefusesOthers) {
    CSimFixture sim(T61Family());
    CVariant value;
    CBstr min(L"Min");
    ASSERT_EQ(sim.info->GetParameterData(106, min.Get(), value.Put()), S_OK);
    EXPECT_EQ(value.Get().fltVal, 0.5f);
    CBstr radix(L"Radix");
    ASSERT_EQ(sim.info->GetParameterData(56, radix.Get(), value.Put()), S_OK);
    EXPECT_STREQ(value.Get().bstrVal, L"Hex");
    CBstr unknown(L"Colour");
    EXPECT_EQ(sim.info->GetParameterData(106, unknown.Get(), value.Put()), E_INVALIDARG);
    EXPECT_EQ(sim.info->GetParameterData(106, nullptr, value.Put()), E_INVALIDARG);
    EXPECT_EQ(sim.info->GetParameterData(999, min.Get(), value.Put()), E_INVALIDARG);

    long count = 0;
    ASSERT_EQ(sim.info->GetNumParameterEnums(107, &count), S_OK);
    EXPECT_EQ(count, 4);
    long choice = -1;
    ASSERT_EQ(sim.info->GetParameterEnumValue(107, 3, &choice), S_OK);
    EXPECT_EQ(choice, 3);
    CBstr text;
    ASSERT_EQ(sim.info->GetParameterEnumText(107, 3, text.Put()), S_OK);
    EXPECT_STREQ(text.c_str(), L"Class 30");
    EXPECT_EQ(sim.info->GetParameterEnumText(107, 4, text.Put()), E_INVALIDARG);
    EXPECT_FALSE(text);

    CVariant members;
    ASSERT_EQ(sim.info->GetGroupMembers(0, members.Put()), S_OK);
    ASSERT_EQ(members.Type(), VT_ARRAY | VT_I4);
    LONG lower = -1;
    LONG upper = -1;
    SafeArrayGetLBound(members.Get().parray, 1, &lower);
    SafeArrayGetUBound(members.Get().parray, 1, &upper);
    EXPECT_EQ(lower, 0);
    EXPECT_EQ(upper + 1, sim.starter.ParameterCount());
}

} // namespace
