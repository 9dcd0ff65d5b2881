// The device's attributes as the Status, Fault Status and General pages read them.
#include "SimTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A row is one ReadAttribute call with the outcome it must have: the result, the VARIANT type left
// behind and, for an array, its length. The family is held as a function, so it is fetched when
// the test runs and not while the table is set up. Rows that expect a failure also expect
// VT_EMPTY, so a refused read must not leave a value.
struct AttributeCase {
    const StarterFamily& (*family)();
    long classId;
    long instance;
    long attribute;
    const wchar_t* type;
    HRESULT expected;
    VARTYPE vt;
    long elements; // of a byte array
};

// clang-format off
const AttributeCase kAttributes[] = {
    {T61Family, 1, 1, 4,     L"BYTEARRAY", S_OK, VT_ARRAY | VT_UI1, 2},
    {T61Family, 1, 1, 6,     L"UDINT",     S_OK, VT_I4, 0},
    {T61Family, 1, 1, 102,   L"UDINT",     S_OK, VT_I4, 0},
    {T61Family, 1, 1, 7,     L"STRING",    S_OK, VT_BSTR, 0},
    {T61Family, 246, 1, 3,   L"BYTEARRAY", S_OK, VT_ARRAY | VT_UI1, 6},
    {T61Family, 15, 5, 1,    L"WORD",      S_OK, VT_I4, 0},
    {T61Family, 15, 105, 1,  L"USINT",     S_OK, VT_I4, 0},
    {T65Family, 15, 105, 1,  L"UINT",      S_OK, VT_I4, 0},
    {T61Family, 782, 1, 1,   L"BOOL",      S_OK, VT_I4, 0},
    {T65Family, 180, 1, 103, L"UINT",      S_OK, VT_I4, 0},
    {T61Family, 180, 1, 103, L"UINT",      kAttributeNotAvailable, VT_EMPTY, 0},
    {T61Family, 15, 999, 1,  L"UINT",      kAttributeNotAvailable, VT_EMPTY, 0},
    {T61Family, 151, 6, 0,   L"BYTEARRAY", kAttributeNotAvailable, VT_EMPTY, 0},
    {T61Family, 15, 105, 1,  L"UINT",      DISP_E_TYPEMISMATCH, VT_EMPTY, 0},
    {T61Family, 1, 1, 6,     L"UINT",      DISP_E_TYPEMISMATCH, VT_EMPTY, 0},
};
// clang-format on

TEST(Attributes, EachAttributeAnswersForItsOwnTypeOnly) {
    // The rows for 15/105/1 show what the type string decides: T61 answers to USINT and T65 to
    // UINT, while T61 asked for UINT gives DISP_E_TYPEMISMATCH. An instance or attribute that the
    // family lacks gives kAttributeNotAvailable instead.
    for (const AttributeCase& c : kAttributes) {
        CSimFixture sim(c.family());
        SCOPED_TRACE(testing::Message() << sim.starter.Family().name << " " << c.classId << "/" << c.instance
                                        << "/" << c.attribute << " as " << c.type);
        CBstr type(c.type);
        CVariant value;
        (void)TakeErrorText();
        EXPECT_EQ(sim.info->ReadAttribute(c.classId, c.instance, c.attribute, type.Get(), 0, value.Put()),
                  c.expected);
        EXPECT_EQ(value.Type(), c.vt);
        if (c.elements) {
            // ASSERT leaves the whole test, so the bound below is read only from a one-dimensional
            // array, and later rows do not run after a failure here.
            ASSERT_EQ(SafeArrayGetDim(value.Get().parray), 1u);
            EXPECT_EQ(static_cast<long>(value.Get().parray->rgsabound[0].cElements), c.elements);
        }
        // An error text must be there exactly when the call fails. Any older text was taken before
        // the call, so what is found here belongs to this row.
        EXPECT_EQ(FAILED(c.expected), !TakeErrorText().empty());
    }
}

TEST(Attributes, TheParameterObjectCarriesTheRawValuesAndItsWritesFollowTheRules) {
    CSimFixture sim(T61Family());
    CBstr uint(L"UINT");
    CVariant value;
    ASSERT_EQ(sim.info->ReadAttribute(15, 106, 1, uint.Get(), 2, value.Put()), S_OK);
    EXPECT_EQ(value.Get().lVal, 50);
    // The refused 321 comes before the accepted 120, and DeviceRaw then shows that 120 reached the
    // device.
    EXPECT_EQ(sim.info->WriteAttribute(15, 106, 1, uint.Get(), I4(321).Get()), kResultOutOfRange);
    EXPECT_EQ(sim.info->WriteAttribute(15, 106, 1, uint.Get(), I4(120).Get()), S_OK);
    EXPECT_EQ(sim.starter.DeviceRaw(106), 120);
    // The write uses the type that T61 gives parameter 105, so that read-only is the reason left
    // to refuse it.
    EXPECT_EQ(sim.info->WriteAttribute(15, 105, 1, CBstr(L"USINT").Get(), I4(1).Get()), kResultReadOnly);
    CBstr udint(L"UDINT");
    EXPECT_EQ(sim.info->WriteAttribute(1, 1, 6, udint.Get(), I4(1).Get()), kResultReadOnly);
    // Attribute 6 exists but cannot be written, 99 does not exist: the two refusals must stay
    // distinct.
    EXPECT_EQ(sim.info->WriteAttribute(1, 1, 99, udint.Get(), I4(1).Get()), kAttributeNotAvailable);

    sim.starter.SetOnline(false);
    EXPECT_EQ(sim.info->ReadAttribute(15, 106, 1, uint.Get(), 0, value.Put()), kResultDeviceUnavailable);
    // Back online first, or the missing type string would be tested on an unavailable device.
    sim.starter.SetOnline(true);
    EXPECT_EQ(sim.info->ReadAttribute(15, 106, 1, nullptr, 0, value.Put()), E_INVALIDARG);
}

TEST(Attributes, IdentityAndLinkAddressComeFromTheFamily) {
    CSimFixture sim(T65Family());
    const DeviceIdentity& identity = T65Family().identity;
    CVariant value;
    ASSERT_EQ(sim.info->ReadAttribute(1, 1, 4, CBstr(L"BYTEARRAY").Get(), 0, value.Put()), S_OK);
    // This points into the array held by value, so both bytes are compared before value is passed
    // to the next read.
    const unsigned char* revision = static_cast<const unsigned char*>(value.Get().parray->pvData);
    EXPECT_EQ(revision[0], identity.revisionMajor);
    EXPECT_EQ(revision[1], identity.revisionMinor);
    ASSERT_EQ(sim.info->ReadAttribute(246, 1, 3, CBstr(L"BYTEARRAY").Get(), 0, value.Put()), S_OK);
    const unsigned char* mac = static_cast<const unsigned char*>(value.Get().parray->pvData);
    // As many bytes are compared as the family's address has, so the array must be at least that
    // long.
    EXPECT_TRUE(std::equal(identity.macAddress.begin(), identity.macAddress.end(), mac));
    EXPECT_EQ(mac[0] & 0x02, 0x02) << "a locally administered address";

    CBstr strings[5];
    ASSERT_EQ(sim.info->GetDeviceStrings(strings[0].Put(), strings[1].Put(), strings[2].Put(),
                                         strings[3].Put(), strings[4].Put()),
              S_OK);
    EXPECT_STREQ(strings[1].c_str(), identity.catalogNumber);
    // Unlike the catalog number, these two are literals: a change to the T65 family's data that
    // alters them must be repeated here.
    EXPECT_STREQ(strings[3].c_str(), L"2.004");
    EXPECT_STREQ(strings[4].c_str(), L"4A40B3E1");
}

} // namespace
