#include "platform/classlib/CmdTarget.h"
#include "platform/classlib/HResultGuard.h"
#include "platform/classlib/owners/ComPtr.h"
#include "platform/classlib/owners/Variant.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <vector>

namespace {

constexpr IID kEventsIid = {0x1b2c3d4e, 0x0001, 0x4000, {0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01}};
constexpr DISPID kDispDataChanged = 3;
constexpr DISPID kDispAdd = 10;
constexpr DISPID kDispPing = 11;
constexpr DISPID kDispFail = 12;

class CSink : public CCmdTarget {
public:
    explicit CSink(bool* released) : m_released(released) { EnableAutomation(); }

    void OnDataChanged(long id, const CString& text) {
        m_id = id;
        m_text = text;
    }
    long Add(long a, long b) { return a + b; }
    void Ping() { ++m_pings; }
    void Fail() { throw std::runtime_error("sink failed"); }

    const CDispatchEntry* GetDispatchMap(UINT* count) const override {
        static constexpr CDispatchEntry kEntries[] = {
            MakeDispatchEntry<&CSink::OnDataChanged>(L"DataChanged", kDispDataChanged),
            MakeDispatchEntry<&CSink::Add>(L"Add", kDispAdd),
            MakeDispatchEntry<&CSink::Ping>(L"Ping", kDispPing),
            MakeDispatchEntry<&CSink::Fail>(L"Fail", kDispFail),
        };
        *count = static_cast<UINT>(std::size(kEntries));
        return kEntries;
    }
    bool AnswersDispatchFor(REFIID iid) const override { return ::IsEqualIID(iid, kEventsIid); }
    void OnFinalRelease() override {
        *m_released = true;
        delete this;
    }

    long m_id = 0;
    CString m_text;
    int m_pings = 0;

private:
    bool* m_released;
};

// The arguments in the order of the parameters; DISPPARAMS wants them the other way round.
HRESULT Call(IDispatch* dispatch, DISPID id, std::vector<CVariant> args, VARIANT* result = nullptr,
             UINT* argError = nullptr) {
    std::vector<VARIANT> reversed;
    for (auto it = args.rbegin(); it != args.rend(); ++it) {
        reversed.push_back(it->Get());
    }
    DISPPARAMS params{reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};
    return dispatch->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, result, nullptr,
                            argError);
}

TEST(CCmdTarget, InvokesByNameAndIdWithCoercedArguments) {
    bool released = false;
    auto* sink = new CSink(&released);
    IDispatch* dispatch = sink->GetIDispatch(FALSE);
    ASSERT_NE(nullptr, dispatch);

    OLECHAR name[] = L"add";
    LPOLESTR names[] = {name};
    DISPID id = 0;
    ASSERT_EQ(S_OK, dispatch->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id));
    EXPECT_EQ(kDispAdd, id);

    CVariant result;
    ASSERT_EQ(S_OK,
              Call(dispatch, id, {CVariant::FromString(L"5"), CVariant::FromDouble(2.0)}, result.Put()));
    EXPECT_EQ(VT_I4, result.Type());
    EXPECT_EQ(7, result.Get().lVal);

    ASSERT_EQ(S_OK, Call(dispatch, kDispDataChanged, {CVariant::FromString(L"17"), CVariant::FromLong(42)}));
    EXPECT_EQ(17, sink->m_id);
    EXPECT_STREQ(L"42", sink->m_text);

    ASSERT_EQ(S_OK, Call(dispatch, kDispPing, {}));
    EXPECT_EQ(1, sink->m_pings);

    EXPECT_EQ(1, sink->GetRefCount());
    sink->ExternalRelease();
    EXPECT_TRUE(released);
}

TEST(CCmdTarget, AnswersDispatchErrorsAndStopsExceptions) {
    bool released = false;
    auto* sink = new CSink(&released);
    IDispatch* dispatch = sink->GetIDispatch(FALSE);
    struct CCase {
        const char* what;
        DISPID id;
        std::vector<CVariant> args;
        HRESULT expected;
        UINT argError;
    };
    const CCase cases[] = {
        {"unknown id", 99, {}, DISP_E_MEMBERNOTFOUND, 0},
        {"too few", kDispAdd, {CVariant::FromLong(1)}, DISP_E_BADPARAMCOUNT, 0},
        {"too many", kDispPing, {CVariant::FromLong(1)}, DISP_E_BADPARAMCOUNT, 0},
        // The second parameter is rgvarg[0].
        {"not a number",
         kDispAdd,
         {CVariant::FromLong(1), CVariant::FromString(L"abc")},
         DISP_E_TYPEMISMATCH,
         0},
        {"first not a number",
         kDispAdd,
         {CVariant::FromString(L"x"), CVariant::FromLong(1)},
         DISP_E_TYPEMISMATCH,
         1},
        {"throws", kDispFail, {}, E_FAIL, 0},
    };
    for (const CCase& c : cases) {
        UINT argError = 0;
        EXPECT_EQ(c.expected, Call(dispatch, c.id, c.args, nullptr, &argError)) << c.what;
        EXPECT_EQ(c.argError, argError) << c.what;
    }

    OLECHAR name[] = L"Nope";
    LPOLESTR names[] = {name};
    DISPID id = 0;
    EXPECT_EQ(DISP_E_UNKNOWNNAME, dispatch->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id));
    EXPECT_EQ(DISPID_UNKNOWN, id);
    DISPPARAMS none{};
    EXPECT_EQ(DISP_E_UNKNOWNINTERFACE,
              dispatch->Invoke(kDispPing, kEventsIid, 0, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr));

    sink->ExternalRelease();
    EXPECT_TRUE(released);
}

TEST(CCmdTarget, QueryInterfaceAnswersTheEventInterfaceAndCountsReferences) {
    bool released = false;
    auto* sink = new CSink(&released);
    TComPtr<IDispatch> dispatch = TComPtr<IDispatch>::Attach(sink->GetIDispatch(TRUE));
    EXPECT_EQ(2, sink->GetRefCount());
    {
        TComPtr<IUnknown> events;
        ASSERT_EQ(S_OK, dispatch->QueryInterface(kEventsIid, events.PutVoid()));
        EXPECT_EQ(static_cast<IUnknown*>(dispatch.Get()), events.Get());
        EXPECT_EQ(3, sink->GetRefCount());
        TComPtr<IUnknown> other;
        EXPECT_EQ(E_NOINTERFACE, dispatch->QueryInterface(IID_IPersist, other.PutVoid()));
        EXPECT_EQ(nullptr, other.Get());
    }
    sink->ExternalRelease();
    EXPECT_FALSE(released);
    dispatch.Reset();
    EXPECT_TRUE(released);

    CCmdTarget plain;
    EXPECT_EQ(nullptr, plain.GetIDispatch(FALSE)) << "no IDispatch until automation is enabled";
}

TEST(GuardHResult, TurnsExceptionsIntoResults) {
    EXPECT_EQ(S_FALSE, GuardHResult([] { return S_FALSE; }));
    EXPECT_EQ(S_OK, GuardHResult([] {}));
    EXPECT_EQ(E_OUTOFMEMORY, GuardHResult([]() -> HRESULT { throw std::bad_alloc(); }));
    EXPECT_EQ(E_FAIL, GuardHResult([]() -> HRESULT { throw std::logic_error("x"); }));
    EXPECT_EQ(E_FAIL, GuardHResult([]() -> HRESULT { throw 7; }));
    EXPECT_EQ(0, GuardWndProc([]() -> LRESULT { throw std::runtime_error("in a window procedure"); }));
    EXPECT_EQ(5, GuardWndProc([] { return LRESULT{5}; }));
}

} // namespace
