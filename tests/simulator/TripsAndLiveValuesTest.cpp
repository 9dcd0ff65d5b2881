// Trips, their history and their reset, and the live values of a running motor.
#include "SimTestSupport.h"

#include <gtest/gtest.h>

namespace {

constexpr long kTripped = 1 << 0;
constexpr long kWarning = 1 << 1;
constexpr long kRunningForward = 1 << 2;
constexpr long kReady = 1 << 4;

long ReadLong(IVelquorInfo& info, long classId, long instance, long attribute, const wchar_t* type) {
    CBstr typeName(type);
    CVariant value;
    EXPECT_EQ(info.ReadAttribute(classId, instance, attribute, typeName.Get(), 0, value.Put()), S_OK);
    return value.Type() == VT_I4 ? value.Get().lVal : -1;
}

HRESULT FaultReset(IVelquorInfo& info) {
    CBstr type(L"BOOL");
    return info.WriteAttribute(15, 25, 1, type.Get(), I4(1).Get());
}

TEST(Trips, ATripStopsTheMotorIsLoggedAndIsResetThroughTheFaultResetParameter) {
    CSimFixture sim(T61Family());
    ASSERT_TRUE(sim.starter.Start());
    EXPECT_EQ(sim.starter.DeviceRaw(5) & (kRunningForward | kReady), kRunningForward);
    ASSERT_EQ(sim.starter.TripHistory().size(), CSimulatedStarter::kTripHistoryCapacity);
    const long oldest = sim.starter.TripHistory()[3];

    ASSERT_TRUE(sim.starter.Trip(6));
    EXPECT_FALSE(sim.starter.IsMotorRunning());
    EXPECT_EQ(sim.starter.DeviceRaw(5) & (kTripped | kRunningForward), kTripped);
    EXPECT_EQ(sim.starter.DeviceRaw(4), 1 << 6) << "the trip status shows the jam bit";
    EXPECT_EQ(sim.starter.DeviceRaw(17), 6) << "trip log 0 is the newest";
    EXPECT_EQ(sim.starter.DeviceRaw(21), oldest) << "the oldest record fell out";
    EXPECT_EQ(ReadLong(*sim.info.Get(), 151, 0, 6, L"UINT"), 5);
    EXPECT_EQ(ReadLong(*sim.info.Get(), 151, 0, 4, L"UINT"), 1) << "the active trip is the first record";

    CBstr bytes(L"BYTEARRAY");
    CVariant record;
    ASSERT_EQ(sim.info->ReadAttribute(151, 1, 0, bytes.Get(), 0, record.Put()), S_OK);
    ASSERT_EQ(record.Type(), VT_ARRAY | VT_UI1);
    const unsigned char* data = static_cast<const unsigned char*>(record.Get().parray->pvData);
    EXPECT_EQ(record.Get().parray->rgsabound[0].cElements, 20u);
    EXPECT_EQ(data[0] | (data[1] << 8), 6);
    EXPECT_STREQ(reinterpret_cast<const char*>(data + 4), "Jam");
    CBstr string(L"STRING");
    CVariant description;
    ASSERT_EQ(sim.info->ReadAttribute(151, 1, 3, string.Get(), 0, description.Put()), S_OK);
    EXPECT_STREQ(description.Get().bstrVal,
                 L"The motor current stayed above the jam trip level while running.");

    VARIANT_BOOL show = VARIANT_FALSE;
    CBstr message;
    ASSERT_EQ(sim.info->GetDeviceStatusMessage(&show, message.Put()), S_OK);
    EXPECT_EQ(show, VARIANT_TRUE);
    EXPECT_STREQ(message.c_str(), L"Tripped: Jam");
    VARIANT_BOOL flag = VARIANT_FALSE;
    ASSERT_EQ(sim.info->GetDeviceStateFlag(&flag), S_OK);
    EXPECT_EQ(flag, VARIANT_TRUE);
    EXPECT_EQ(sim.starter.Start().Result(), kResultResetRefused) << "a tripped starter does not start";

    ASSERT_EQ(FaultReset(*sim.info.Get()), S_OK);
    EXPECT_FALSE(sim.starter.IsTripped());
    EXPECT_EQ(sim.starter.DeviceRaw(25), 0) << "the command reads back 0";
    EXPECT_EQ(sim.starter.DeviceRaw(5) & (kTripped | kReady), kReady);
    EXPECT_EQ(ReadLong(*sim.info.Get(), 151, 0, 4, L"UINT"), 0);
    EXPECT_EQ(sim.starter.DeviceRaw(17), 6) << "the log keeps the trip";
    EXPECT_EQ(sim.starter.Trip(99).Result(), E_INVALIDARG);
}

TEST(Trips, AnOverloadTripsTheStarterAndWaitsForTheMotorToCool) {
    CSimFixture sim(T61Family());
    sim.starter.SetLoad(300.0);
    ASSERT_TRUE(sim.starter.Start());
    sim.starter.Advance(42'000);
    EXPECT_FALSE(sim.starter.IsTripped());
    EXPECT_TRUE(sim.starter.WarningBits() & 1) << "the overload warning comes before the trip";
    EXPECT_EQ(sim.starter.DeviceRaw(5) & kWarning, kWarning);
    sim.starter.Advance(20'000);
    ASSERT_EQ(sim.starter.ActiveTripCode(), T61Family().overloadTripCode);
    EXPECT_GE(sim.starter.DeviceRaw(105), 100);

    EXPECT_EQ(FaultReset(*sim.info.Get()), kResultResetRefused);
    EXPECT_NE(TakeErrorText().find(L"reset level of 75 %"), std::wstring::npos);
    sim.starter.Advance(30 * 60'000);
    EXPECT_LT(sim.starter.DeviceRaw(105), 75);
    EXPECT_EQ(FaultReset(*sim.info.Get()), S_OK);
    EXPECT_FALSE(sim.starter.IsTripped());
}

TEST(Trips, InAutomaticResetModeAnOverloadTripResetsItselfOnceCool) {
    CSimFixture sim(T65Family());
    ASSERT_TRUE(sim.starter.SetDeviceValue(23, 1));
    sim.starter.SetLoad(300.0);
    ASSERT_TRUE(sim.starter.Start());
    sim.starter.Advance(120'000);
    ASSERT_TRUE(sim.starter.IsTripped());
    sim.starter.Advance(30 * 60'000);
    EXPECT_FALSE(sim.starter.IsTripped());
    EXPECT_FALSE(sim.starter.IsMotorRunning()) << "a reset does not start the motor";
}

TEST(LiveValues, AStarterShowsItsCurrentsHeatAndRunningTime) {
    CSimFixture sim(T61Family());
    const long starts = sim.starter.DeviceRaw(10);
    const long hours = sim.starter.DeviceRaw(11);
    ASSERT_TRUE(sim.starter.Start());
    EXPECT_EQ(sim.starter.DeviceRaw(10), starts + 1);
    EXPECT_NEAR(sim.starter.DeviceRaw(104), 35, 1) << "70 % load of the 5.0 A setting, in tenths";
    EXPECT_NEAR(sim.starter.DeviceRaw(101), 354, 5) << "in hundredths";
    EXPECT_GT(sim.starter.DeviceRaw(91), 0) << "the phases differ a little";

    sim.starter.Advance(3'600'000);
    EXPECT_EQ(sim.starter.DeviceRaw(11), hours + 1);
    const long warm = sim.starter.DeviceRaw(105);
    EXPECT_TRUE(warm > 20 && warm < 100) << warm;
    EXPECT_EQ(sim.starter.DeviceRaw(92), 9999) << "no trip at 70 % load";

    sim.starter.Stop();
    EXPECT_EQ(sim.starter.DeviceRaw(104), 0);
    sim.starter.Advance(600'000);
    EXPECT_LT(sim.starter.DeviceRaw(105), warm) << "the motor cools";
    EXPECT_EQ(sim.starter.SetDeviceValue(104, 10).Result(), kResultReadOnly) << "computed by the device";
}

TEST(LiveValues, ADriveRampsToItsMaximumFrequencyAndBackDown) {
    CSimFixture sim(T65Family());
    ASSERT_TRUE(sim.starter.Start());
    sim.starter.Advance(5'000);
    EXPECT_EQ(sim.starter.DeviceRaw(101), 300) << "half way up a 10 s ramp to 60 Hz";
    EXPECT_EQ(sim.starter.DeviceRaw(102), 600);
    EXPECT_TRUE(sim.starter.DeviceRaw(7) & (1 << 2)) << "accelerating";
    sim.starter.Advance(5'000);
    EXPECT_EQ(sim.starter.DeviceRaw(101), 600);
    EXPECT_TRUE(sim.starter.DeviceRaw(5) & (1 << 7)) << "at reference";
    EXPECT_TRUE(sim.starter.DeviceRaw(5) & (1 << 14)) << "the brake is released while running";
    EXPECT_EQ(sim.starter.DeviceRaw(104), 2300) << "full nameplate voltage at nameplate frequency";
    EXPECT_GT(sim.starter.DeviceRaw(122), 0);

    sim.starter.Stop();
    sim.starter.Advance(2'000);
    EXPECT_TRUE(sim.starter.DeviceRaw(7) & (1 << 5)) << "decelerating";
    EXPECT_TRUE(sim.starter.IsDeviceRunning());
    sim.starter.Advance(10'000);
    EXPECT_EQ(sim.starter.DeviceRaw(101), 0);
    EXPECT_FALSE(sim.starter.IsDeviceRunning());
}

TEST(LiveValues, SetToDefaultsRestoresTheFactoryValuesOfTheDeviceOnly) {
    CSimFixture sim(T61Family());
    CBstr device(L"Velquor");
    ASSERT_EQ(sim.info->SetValue(106, device.Get(), R4(20.0f).Get()), S_OK);
    ASSERT_EQ(sim.info->SetValue(106, sim.project.Get(), R4(20.0f).Get()), S_OK);
    ASSERT_EQ(sim.info->SetValue(47, device.Get(), CVariant::FromBool(true).Get()), S_OK);
    EXPECT_EQ(sim.starter.DeviceRaw(106), 50);
    EXPECT_EQ(sim.starter.DeviceRaw(47), 0);
    EXPECT_EQ(sim.starter.ProjectRaw(106), 200);
}

} // namespace
