// Value objects over a recording get/set adapter: what reaches the adapter, what comes back, and the
// prompts and log lines of the failure paths.

#include "host/services/HostServiceRegistration.h"
#include "pvconfigcomponents/prompts/PromptInfo.h"
#include "pvconfigcomponents/values/ConversionCodes.h"
#include "pvconfigcomponents/values/PVGetEnumStrings.h"
#include "pvconfigcomponents/values/PVGetSetBitValue.h"
#include "pvconfigcomponents/values/PVGetSetIntegerValue.h"
#include "tests/support/QevLogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Answers every read with the values below and records each call as "Name(member,argument)".
class CRecordingAdapter : public IPVGetSetAdapter {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, __uuidof(IPVGetSetAdapter))) {
            *out = this;
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }
    ULONG STDMETHODCALLTYPE Release() override { return --m_references; }

    HRESULT STDMETHODCALLTYPE GetBool(LPCWSTR member, BOOL* value, BOOL invert) override {
        Record(L"GetBool", member, invert);
        *value = m_bool;
        return m_answer;
    }
    HRESULT STDMETHODCALLTYPE SetBool(LPCWSTR member, BOOL value, BOOL invert) override {
        Record(L"SetBool", member, value, invert);
        return m_answer;
    }
    HRESULT STDMETHODCALLTYPE GetEnum(LPCWSTR member, long* index) override {
        Record(L"GetEnum", member);
        *index = m_long;
        return m_answer;
    }
    HRESULT STDMETHODCALLTYPE SetEnum(LPCWSTR member, long index) override {
        Record(L"SetEnum", member, index);
        return m_answer;
    }
    HRESULT STDMETHODCALLTYPE GetEnumStrings(LPCWSTR member, SAFEARRAY** texts) override {
        Record(L"GetEnumStrings", member);
        *texts = m_array;
        m_array = nullptr;
        return m_answer;
    }
    HRESULT STDMETHODCALLTYPE GetFloat(LPCWSTR member, float*) override {
        return Record(L"GetFloat", member);
    }
    HRESULT STDMETHODCALLTYPE SetFloat(LPCWSTR member, float) override { return Record(L"SetFloat", member); }
    HRESULT STDMETHODCALLTYPE GetMinFloat(LPCWSTR member, float*) override {
        return Record(L"GetMinFloat", member);
    }
    HRESULT STDMETHODCALLTYPE GetMaxFloat(LPCWSTR member, float*) override {
        return Record(L"GetMaxFloat", member);
    }
    HRESULT STDMETHODCALLTYPE GetLong(LPCWSTR member, long* value) override {
        Record(L"GetLong", member);
        *value = m_long;
        return m_answer;
    }
    HRESULT STDMETHODCALLTYPE SetLong(LPCWSTR member, long value) override {
        Record(L"SetLong", member, value);
        return m_answer;
    }
    HRESULT STDMETHODCALLTYPE GetMinLong(LPCWSTR member, long* value) override {
        Record(L"GetMinLong", member);
        *value = -10;
        return m_answer;
    }
    HRESULT STDMETHODCALLTYPE GetMaxLong(LPCWSTR member, long* value) override {
        Record(L"GetMaxLong", member);
        *value = 250;
        return m_answer;
    }
    HRESULT STDMETHODCALLTYPE GetString(LPCWSTR member, CString*) override {
        return Record(L"GetString", member);
    }
    HRESULT STDMETHODCALLTYPE SetString(LPCWSTR member, const wchar_t*) override {
        return Record(L"SetString", member);
    }

    std::vector<std::wstring> m_calls;
    HRESULT m_answer = S_OK;
    long m_long = 0;
    BOOL m_bool = FALSE;
    SAFEARRAY* m_array = nullptr;
    ULONG m_references = 1;

private:
    template <class... Args> HRESULT Record(const wchar_t* name, LPCWSTR member, Args... args) {
        std::wstring call = std::wstring(name) + L"(" + member;
        ((call += L"," + std::to_wstring(args)), ...);
        m_calls.push_back(call + L")");
        return m_answer;
    }
};

using Calls = std::vector<std::wstring>;

template <class T> struct CReleaser {
    void operator()(T* object) const { object->Release(); }
};
template <class T> using TValue = std::unique_ptr<T, CReleaser<T>>;

SAFEARRAY* MakeTexts(std::initializer_list<const wchar_t*> texts) {
    SAFEARRAY* array = ::SafeArrayCreateVector(VT_BSTR, 0, static_cast<ULONG>(texts.size()));
    LONG i = 0;
    for (const wchar_t* text : texts) {
        BSTR copy = ::SysAllocString(text);
        ::SafeArrayPutElement(array, &i, copy);
        ::SysFreeString(copy);
        ++i;
    }
    return array;
}

class ValueObjectTest : public ::testing::Test {
protected:
    CHostServices m_services{std::make_shared<CHostState>(Family::T61)};
    CRecordingAdapter m_adapter;
};

TEST_F(ValueObjectTest, IntegerTextWritesConvertAndPrefixTheMemberName) {
    TValue<CPVGetSetIntegerValue> value(new CPVGetSetIntegerValue(L"23", &m_adapter));
    CPromptInfo prompt;
    EXPECT_EQ(kPromptEmptyText, value->SetValueText(CString(L""), kValueKindInteger, &prompt));
    EXPECT_EQ(CString(L"23:  Enter a value."), prompt.m_text);
    EXPECT_EQ(kPromptValueTooLarge, value->SetValueText(CString(L"2147483648"), kValueKindInteger, &prompt));
    EXPECT_EQ(0, prompt.m_text.Find(L"23: "));
    EXPECT_EQ(kPromptInvalidInteger, value->SetValueText(CString(L"12.5"), kValueKindInteger, nullptr));
    EXPECT_EQ(E_FAIL, value->SetValueText(CString(L"5"), kValueKindDecimal, nullptr));
    EXPECT_EQ(Calls{}, m_adapter.m_calls);

    EXPECT_EQ(S_OK, value->SetValueText(CString(L"-2147483648"), kValueKindInteger, &prompt));
    m_adapter.m_answer = E_ACCESSDENIED;
    prompt.m_text = L"kept";
    EXPECT_EQ(E_ACCESSDENIED, value->SetValueText(CString(L" 7 "), kValueKindInteger, &prompt));
    EXPECT_EQ(CString(L"kept"), prompt.m_text);
    EXPECT_EQ((Calls{L"SetLong(23,-2147483648)", L"SetLong(23,7)"}), m_adapter.m_calls);
}

TEST_F(ValueObjectTest, IntegerReadsGoThroughTheLongOperationOfTheirClass) {
    TValue<CPVGetSetIntegerValue> integer(new CPVGetSetIntegerValue(L"40", &m_adapter));
    TValue<CPVGetSetEnum> enumeration(new CPVGetSetEnum(L"41", &m_adapter));
    TValue<CPVGetSetEnum2> enumeration2(new CPVGetSetEnum2(L"42", &m_adapter));
    m_adapter.m_long = -7;
    CString text(L"old");
    EXPECT_EQ(E_FAIL, integer->GetValueText(text, kValueKindDecimal, nullptr));
    EXPECT_EQ(CString(L"old"), text);
    EXPECT_EQ(S_OK, integer->GetValueText(text, kValueKindInteger, nullptr));
    EXPECT_EQ(CString(L"-7"), text);
    EXPECT_EQ(S_OK, enumeration->GetValueText(text, kValueKindInteger, nullptr));
    EXPECT_EQ(S_OK, enumeration2->GetValueText(text, kValueKindInteger, nullptr));
    EXPECT_EQ(S_OK, integer->GetMinValueText(text, kValueKindInteger, nullptr));
    EXPECT_EQ(CString(L"-10"), text);
    EXPECT_EQ(S_OK, enumeration->GetMaxValueText(text, kValueKindInteger, nullptr));
    EXPECT_EQ(CString(L"250"), text);
    EXPECT_EQ(S_OK, enumeration->SetValueText(CString(L"2"), kValueKindInteger, nullptr));
    EXPECT_EQ(S_OK, enumeration2->SetValueLong(1, nullptr));
    EXPECT_EQ((Calls{L"GetLong(40)", L"GetEnum(41)", L"GetEnum(42)", L"GetMinLong(40)", L"GetMaxLong(41)",
                     L"SetEnum(41,2)", L"SetEnum(42,1)"}),
              m_adapter.m_calls);

    m_adapter.m_answer = E_INVALIDARG;
    long number = 99;
    text = L"old";
    EXPECT_EQ(E_INVALIDARG, enumeration2->GetValueLong(&number, nullptr));
    EXPECT_EQ(E_INVALIDARG, integer->GetValueText(text, kValueKindInteger, nullptr));
    EXPECT_EQ(99, number);
    EXPECT_EQ(CString(L"old"), text);
}

TEST_F(ValueObjectTest, BitTextsAreExactlyZeroOrOne) {
    TValue<CPVGetSetBitValue> bit(new CPVGetSetBitValue(L"24/3", &m_adapter, TRUE));
    for (const wchar_t* refused : {L" 1", L"01", L"true", L"", L"2"}) {
        EXPECT_EQ(E_FAIL, bit->SetValueText(CString(refused), kValueKindBool, nullptr)) << refused;
    }
    EXPECT_EQ(E_FAIL, bit->SetValueText(CString(L"1"), kValueKindInteger, nullptr));
    EXPECT_EQ(Calls{}, m_adapter.m_calls);
    EXPECT_EQ(S_OK, bit->SetValueText(CString(L"1"), kValueKindBool, nullptr));
    EXPECT_EQ(S_OK, bit->SetValueText(CString(L"0"), kValueKindBool, nullptr));
    m_adapter.m_bool = TRUE;
    CString text;
    EXPECT_EQ(S_OK, bit->GetValueText(text, kValueKindBool, nullptr));
    EXPECT_EQ(CString(L"1"), text);
    EXPECT_EQ((Calls{L"SetBool(24/3,1,1)", L"SetBool(24/3,0,1)", L"GetBool(24/3,1)"}), m_adapter.m_calls);
}

TEST_F(ValueObjectTest, EnumerationTexts) {
    TValue<CPVGetEnumStrings> texts(new CPVGetEnumStrings(L"30", &m_adapter));
    CString text(L"old");
    m_adapter.m_array = MakeTexts({L"Off", L"On"});
    EXPECT_EQ(S_OK, texts->GetValueText(text, kValueKindEnumStrings, nullptr));
    EXPECT_EQ(CString(L"Off\nOn\n"), text);
    m_adapter.m_array = MakeTexts({});
    EXPECT_EQ(S_OK, texts->GetValueText(text, kValueKindEnumStrings, nullptr));
    EXPECT_EQ(CString(L""), text);

    // An array of variants is converted element by element; one of numbers is never read as texts.
    SAFEARRAY* variants = ::SafeArrayCreateVector(VT_VARIANT, 0, 2);
    for (LONG i = 0; i < 2; ++i) {
        VARIANT element;
        element.vt = VT_I4;
        element.lVal = 10 + i;
        ::SafeArrayPutElement(variants, &i, &element);
    }
    m_adapter.m_array = variants;
    EXPECT_EQ(S_OK, texts->GetValueText(text, kValueKindEnumStrings, nullptr));
    EXPECT_EQ(CString(L"10\n11\n"), text);
    m_adapter.m_array = ::SafeArrayCreateVector(VT_I4, 0, 2);
    EXPECT_EQ(E_FAIL, texts->GetValueText(text, kValueKindEnumStrings, nullptr));
    SAFEARRAYBOUND bounds[2] = {{1, 0}, {1, 0}};
    m_adapter.m_array = ::SafeArrayCreate(VT_BSTR, 2, bounds);
    EXPECT_EQ(E_FAIL, texts->GetValueText(text, kValueKindEnumStrings, nullptr));
    EXPECT_EQ(CString(L"10\n11\n"), text);

    vq::test::QevLogCapture log;
    m_adapter.m_answer = E_INVALIDARG;
    EXPECT_EQ(E_INVALIDARG, texts->GetValueText(text, kValueKindEnumStrings, nullptr));
    EXPECT_TRUE(log.Contains(L"Error: Reading value for member 30 from services!\n"));
    EXPECT_EQ(CString(L"10\n11\n"), text);
    EXPECT_EQ(E_FAIL, texts->GetValueText(text, kValueKindInteger, nullptr));
}

TEST_F(ValueObjectTest, MemberNames) {
    vq::test::QevLogCapture log;
    TValue<CPVGetSetIntegerValue> value(new CPVGetSetIntegerValue(L"24", &m_adapter));
    EXPECT_FALSE(value->AddMemberName(L"23", 0));
    EXPECT_TRUE(log.Contains(L"Overwriting existing member name."));
    EXPECT_TRUE(value->AddMemberName(L"24", 1));
    EXPECT_FALSE(value->AddMemberName(L"25", 5));
    EXPECT_FALSE(value->AddMemberName(nullptr, 2));
    EXPECT_TRUE(log.Contains(L"Invalid member name parameter."));
    EXPECT_FALSE(value->AddMemberName(L"", 2));
    EXPECT_TRUE(log.Contains(L"Empty string specified as member name."));
    EXPECT_TRUE(value->AddMemberName(L"25", 2));

    CString name;
    EXPECT_EQ(S_OK, value->GetMemberName(0, &name));
    EXPECT_EQ(CString(L"24"), name);
    EXPECT_EQ(S_OK, value->GetMemberName(2, &name));
    EXPECT_EQ(CString(L"25"), name);
    EXPECT_EQ(E_FAIL, value->GetMemberName(3, &name));
    EXPECT_TRUE(log.Contains(L"Invalid index 3 or invalid member name  returned\n"));
    EXPECT_EQ(S_OK, value->IsMemberName(L"25"));
    EXPECT_EQ(E_FAIL, value->IsMemberName(L"2"));
}

TEST_F(ValueObjectTest, ReferenceCountingAndInterfaces) {
    auto* value = new CPVGetSetEnum(L"5", &m_adapter);
    EXPECT_EQ(2U, m_adapter.m_references);
    IUnknown* unknown = nullptr;
    EXPECT_EQ(S_OK, value->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&unknown)));
    IPVGetSetValue* face = nullptr;
    EXPECT_EQ(S_OK, value->QueryInterface(__uuidof(IPVGetSetValue), reinterpret_cast<void**>(&face)));
    void* other = &m_adapter;
    EXPECT_EQ(E_NOINTERFACE, value->QueryInterface(__uuidof(IPVGetSetAdapter), &other));
    EXPECT_EQ(nullptr, other);
    EXPECT_EQ(2U, unknown->Release());
    EXPECT_EQ(1U, face->Release());
    EXPECT_EQ(0U, value->Release());
    EXPECT_EQ(1U, m_adapter.m_references);
}

TEST_F(ValueObjectTest, UnsupportedOperationsAndMissingAdapter) {
    vq::test::QevLogCapture log;
    TValue<CPVGetSetEnum> value(new CPVGetSetEnum(L"5", &m_adapter));
    float number = 1.5F;
    LONGLONG wide = 3;
    CString text(L"old");
    const HRESULT results[] = {
        value->GetValueFloat(&number, nullptr),       value->SetValueInt64(1, nullptr),
        value->GetMinValueInt64(&wide, nullptr),      value->GetMaxValueDecimalText(text, 1, 4, nullptr),
        value->GetDefaultValueText(text, 3, nullptr), value->TestValueLong(4, nullptr),
        value->GetRawValue(nullptr, nullptr),         value->SetToDefaultValue(nullptr),
        value->GetValueBool(nullptr, nullptr),
    };
    for (HRESULT hr : results) {
        EXPECT_EQ(E_FAIL, hr);
    }
    EXPECT_EQ(1.5F, number);
    EXPECT_EQ(3, wide);
    EXPECT_EQ(CString(L"old"), text);
    const wchar_t* functions[] = {
        L"CPVGetSetValue::GetValue",    L"CPVGetSetValue::SetValue",          L"CPVGetSetValue::GetMinValue",
        L"CPVGetSetValue::GetMaxValue", L"CPVGetSetValue::GetDefaultValue",   L"CPVGetSetValue::TestValue",
        L"CPVGetSetValue::GetRawValue", L"CPVGetSetValue::SetToDefaultValue", L"CPVGetSetValue::GetValue"};
    const auto lines = log.Lines();
    ASSERT_EQ(std::size(functions), lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(L"Unsupported operation.", lines[i].message);
        EXPECT_EQ(functions[i], lines[i].function);
    }

    log.Clear();
    TValue<CPVGetSetIntegerValue> orphan(new CPVGetSetIntegerValue(L"6", nullptr));
    EXPECT_TRUE(log.Contains(L"Error: m_spIPVGetSetAdapter not initialized!"));
    long result = 8;
    EXPECT_EQ(E_FAIL, orphan->GetValueLong(&result, nullptr));
    EXPECT_EQ(E_FAIL, orphan->SetValueText(CString(L"1"), kValueKindInteger, nullptr));
    EXPECT_EQ(E_FAIL, orphan->InitializationIsValid());
    EXPECT_EQ(8, result);
    TValue<CPVGetSetBitValue> nameless(new CPVGetSetBitValue(nullptr, &m_adapter, FALSE));
    EXPECT_TRUE(log.Contains(L"Member name not initialized!"));
    BOOL flag = TRUE;
    EXPECT_EQ(E_FAIL, nameless->GetValueBool(&flag, nullptr));
    EXPECT_EQ(Calls{}, m_adapter.m_calls);
}

} // namespace
