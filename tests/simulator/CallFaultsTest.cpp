// The record of calls and the switch that fails the n-th one or spoils its answer.
#include "SimTestSupport.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <functional>
#include <string>
#include <vector>

namespace {

// One call of every operation: its result, and what it left in its out-parameters: a number, a flag or
// a VARIANT without memory of its own as its value, a string, an array or a text VARIANT as "owned"
// or "empty".
struct Probe {
    // Used only to label a failing step; the probe's place in the list is what ties it to a call
    // number.
    const wchar_t* name;
    // Makes a single call, returns its result unchanged and writes the description of the
    // out-parameters to left.
    std::function<HRESULT(IVelquorInfo&, std::wstring& left)> call;
};

// These words are joined to other text or to each other, and LeftByAFailure finds them by search,
// so neither may contain the other.
constexpr wchar_t kOwned[] = L"owned";
constexpr wchar_t kEmpty[] = L"empty";

// What a failed call may leave: the plain answers that a success would give, and nothing to free.
std::wstring LeftByAFailure(std::wstring usual) {
    // Every occurrence is replaced, since one probe can describe several outputs. "-1owned"
    // becomes "-1empty", and five joined "owned" become five "empty". A plain value such as "3:50"
    // has no match and stays as it is, so a failed call is expected to give it too.
    for (std::size_t at = usual.find(kOwned); at != std::wstring::npos; at = usual.find(kOwned, at)) {
        usual.replace(at, std::wcslen(kOwned), kEmpty);
    }
    return usual;
}

// The order is part of the tests: probe i makes call i + 1 on a fresh simulator, which is how a
// planned failure finds its probe. A probe must therefore make exactly one call. The lambdas copy
// the small helpers, so the returned list stays usable after this function ends.
std::vector<Probe> EveryOperation() {
    // The VARIANT comes by reference because the call that fills it stands in the same argument
    // list, whose order of evaluation is not fixed. It is read only in this body, after the call
    // is done; a copy could be taken too early. The helpers below do the same.
    const auto variant = [](HRESULT hr, const CVariant& v, std::wstring& left) {
        const VARTYPE type = v.Type();
        if (type == VT_EMPTY) {
            left = kEmpty;
        } else if (type == VT_BSTR || (type & VT_ARRAY) != 0) {
            // Only the fact of ownership is noted, not the text or the elements, since that is
            // what a failed call must not leave behind.
            left = kOwned;
        } else {
            // The conversion goes to a second VARIANT, so the answer itself stays as the call left
            // it. The type number is put in front to tell equal texts of different types apart: a
            // VT_I4 of 50 becomes "3:50". A value that has no text form still gives a comparable
            // "?".
            CVariant shown;
            left = std::to_wstring(type) + L':' +
                   (SUCCEEDED(::VariantChangeType(shown.Ptr(), const_cast<VARIANT*>(&v.Get()), 0, VT_BSTR))
                        ? std::wstring(shown.Get().bstrVal)
                        : L"?");
        }
        return hr;
    };
    const auto number = [](HRESULT hr, const long& n, std::wstring& left) {
        left = std::to_wstring(n);
        return hr;
    };
    const auto text = [](HRESULT hr, const CBstr& b, std::wstring& left) {
        // A null BSTR counts as empty, any other as owned, even one of length zero.
        left = b ? kOwned : kEmpty;
        return hr;
    };
    const auto flag = [](HRESULT hr, const VARIANT_BOOL& b, std::wstring& left) {
        // VARIANT_TRUE shows as -1 and VARIANT_FALSE as 0, so a flag set to some other number is
        // visible.
        left = std::to_wstring(b);
        return hr;
    };
    const auto none = [](HRESULT hr, std::wstring& left) {
        // These operations have no out-parameter, so success and failure both read as "empty" and
        // only the result tells them apart.
        left = kEmpty;
        return hr;
    };
    // Static, because the probes use these strings after this function has returned. Statics are
    // not captured by [=], so no string is copied into the lambdas.
    static const CBstr device(L"Velquor");
    static const CBstr project(L"ExtendedProperties");
    static const CBstr name(L"Name");
    static const CBstr setup(L"VelquorSetup");
    static const CBstr word(L"WORD");
    static const CBstr boolean(L"BOOL");
    static const CBstr six(L"6.0");
    return {
        {L"GetNumParameters",
         [=](IVelquorInfo& i, std::wstring& c) {
             // Starts at a value that a count would not have, so a call that leaves n alone shows
             // up as "-1".
             long n = -1;
             return number(i.GetNumParameters(&n), n, c);
         }},
        {L"GetParameterData",
         [=](IVelquorInfo& i, std::wstring& c) {
             CVariant v;
             return variant(i.GetParameterData(106, name.Get(), v.Put()), v, c);
         }},
        {L"GetCurrentValue",
         [=](IVelquorInfo& i, std::wstring& c) {
             CVariant v;
             return variant(i.GetCurrentValue(106, v.Put()), v, c);
         }},
        {L"GetValue",
         [=](IVelquorInfo& i, std::wstring& c) {
             CVariant v;
             return variant(i.GetValue(106, device.Get(), v.Put()), v, c);
         }},
        {L"SetValue",
         [=](IVelquorInfo& i, std::wstring& c) {
             // A successful write changes what later probes read, so moving a setter changes the
             // usual answers after it. Both runs use the same order, which keeps them comparable.
             return none(i.SetValue(106, project.Get(), R4(12.0f).Get()), c);
         }},
        {L"GetCurrentRawValue",
         [=](IVelquorInfo& i, std::wstring& c) {
             CVariant v;
             return variant(i.GetCurrentRawValue(106, v.Put()), v, c);
         }},
        {L"GetRawValue",
         [=](IVelquorInfo& i, std::wstring& c) {
             CVariant v;
             return variant(i.GetRawValue(106, project.Get(), v.Put()), v, c);
         }},
        {L"SetRawValue",
         [=](IVelquorInfo& i, std::wstring& c) {
             return none(i.SetRawValue(106, device.Get(), I4(60).Get()), c);
         }},
        {L"TestValue",
         [=](IVelquorInfo& i, std::wstring& c) {
             return none(i.TestValue(106, six.Get(), R4(6.0f).Get()), c);
         }},
        {L"GetNumParameterEnums",
         [=](IVelquorInfo& i, std::wstring& c) {
             long n = -1;
             return number(i.GetNumParameterEnums(107, &n), n, c);
         }},
        {L"GetParameterEnumValue",
         [=](IVelquorInfo& i, std::wstring& c) {
             long n = -1;
             return number(i.GetParameterEnumValue(107, 1, &n), n, c);
         }},
        {L"GetParameterEnumText",
         [=](IVelquorInfo& i, std::wstring& c) {
             CBstr b;
             return text(i.GetParameterEnumText(107, 1, b.Put()), b, c);
         }},
        {L"CheckValue",
         [=](IVelquorInfo& i, std::wstring& c) {
             return none(i.CheckValue(106, six.Get(), R4(6.0f).Get()), c);
         }},
        {L"GetNumGroups",
         [=](IVelquorInfo& i, std::wstring& c) {
             long n = -1;
             return number(i.GetNumGroups(&n), n, c);
         }},
        {L"GetGroupName",
         [=](IVelquorInfo& i, std::wstring& c) {
             CBstr b;
             return text(i.GetGroupName(1, b.Put()), b, c);
         }},
        {L"GetGroupMembers",
         [=](IVelquorInfo& i, std::wstring& c) {
             CVariant v;
             return variant(i.GetGroupMembers(1, v.Put()), v, c);
         }},
        {L"GetExtendedProperty",
         [=](IVelquorInfo& i, std::wstring& c) {
             CVariant v;
             return variant(i.GetExtendedProperty(setup.Get(), v.Put()), v, c);
         }},
        {L"SetExtendedProperty",
         [=](IVelquorInfo& i, std::wstring& c) {
             return none(i.SetExtendedProperty(setup.Get(), Text(L"TRUE").Get()), c);
         }},
        {L"Commit",
         [=](IVelquorInfo& i, std::wstring& c) {
             return none(i.Commit(), c);
         }},
        {L"GetDeviceStrings",
         [=](IVelquorInfo& i, std::wstring& c) {
             CBstr s[5];
             const HRESULT hr =
                 i.GetDeviceStrings(s[0].Put(), s[1].Put(), s[2].Put(), s[3].Put(), s[4].Put());
             // The loop appends, so the text is cleared first; the result is five words run
             // together, one for each string.
             c.clear();
             for (const CBstr& one : s) {
                 c += one ? kOwned : kEmpty;
             }
             return hr;
         }},
        {L"IsDeviceAvailable",
         [=](IVelquorInfo& i, std::wstring& c) {
             // Neither VARIANT_TRUE (-1) nor VARIANT_FALSE (0): a call that fails without setting
             // the flag leaves "7", which does not match the usual answer.
             VARIANT_BOOL b = 7;
             return flag(i.IsDeviceAvailable(&b), b, c);
         }},
        {L"IsDeviceRunning",
         [=](IVelquorInfo& i, std::wstring& c) {
             VARIANT_BOOL b = 7;
             return flag(i.IsDeviceRunning(&b), b, c);
         }},
        {L"GetDeviceStatusMessage",
         [=](IVelquorInfo& i, std::wstring& c) {
             VARIANT_BOOL show = 7;
             CBstr b;
             const HRESULT hr = i.GetDeviceStatusMessage(&show, b.Put());
             // Two outputs in one text: a true flag with a message gives "-1owned", and after a
             // failure "-1empty" is expected, the flag still set but no string to free.
             c = std::to_wstring(show) + (b ? kOwned : kEmpty);
             return hr;
         }},
        {L"GetDeviceStateFlag",
         [=](IVelquorInfo& i, std::wstring& c) {
             VARIANT_BOOL b = 7;
             return flag(i.GetDeviceStateFlag(&b), b, c);
         }},
        {L"IsDeviceWriteEnabled",
         [=](IVelquorInfo& i, std::wstring& c) {
             VARIANT_BOOL b = 7;
             return flag(i.IsDeviceWriteEnabled(&b), b, c);
         }},
        {L"ReadAttribute",
         [=](IVelquorInfo& i, std::wstring& c) {
             CVariant v;
             return variant(i.ReadAttribute(15, 5, 1, word.Get(), 0, v.Put()), v, c);
         }},
        {L"WriteAttribute",
         [=](IVelquorInfo& i, std::wstring& c) {
             return none(i.WriteAttribute(15, 25, 1, boolean.Get(), I4(1).Get()), c);
         }},
        {L"SetOnline",
         [=](IVelquorInfo& i, std::wstring& c) {
             // Switches online and not offline, so that the probes after it still run against an
             // available device.
             return none(i.SetOnline(VARIANT_TRUE), c);
         }},
        {L"InitializeExtendedProperties",
         [=](IVelquorInfo& i, std::wstring& c) {
             return none(i.InitializeExtendedProperties(), c);
         }},
        {L"WriteReport",
         [=](IVelquorInfo& i, std::wstring& c) {
             return none(i.WriteReport(1033, nullptr, nullptr), c);
         }},
        {L"Reserved",
         [=](IVelquorInfo& i, std::wstring& c) {
             // Kept last: the baseline run expects E_NOTIMPL from the final probe.
             return none(i.Reserved3(), c);
         }},
    };
}

// Runs the probes in list order on one object, without stopping at a failure, so results[i] and
// left[i] belong to call i + 1. The descriptions are gathered only if the caller passes a vector.
std::vector<HRESULT> RunAll(IVelquorInfo& info, std::vector<std::wstring>* left = nullptr) {
    std::vector<HRESULT> results;
    for (const Probe& probe : EveryOperation()) {
        std::wstring outputs;
        results.push_back(probe.call(info, outputs));
        if (left) {
            left->push_back(outputs);
        }
    }
    return results;
}

// As SQLite does: fail call n for every n, and accept only the planned failure at n and the usual
// answer everywhere else. The failed call leaves the plain answers that it would have given, so that
// only a caller that reads its result can tell the failure.
TEST(CallFaults, FailingEachCallOnceFailsThatCallAloneAndLeavesOnlyItsPlainAnswers) {
    std::vector<HRESULT> usual;
    std::vector<std::wstring> usualLeft;
    {
        // The baseline run has no fault planned and its own scope, so its simulator is gone before
        // the failing runs start.
        CSimFixture sim(T61Family());
        usual = RunAll(*sim.info.Get(), &usualLeft);
        EXPECT_EQ(usual.back(), E_NOTIMPL);
        // The loop below uses n as a call number, a probe number and a place in the record; that
        // holds only while each probe is recorded exactly once.
        EXPECT_EQ(sim.starter.Calls().Calls().size(), usual.size()) << "every call is recorded";
    }
    const std::vector<Probe> probes = EveryOperation();
    for (unsigned n = 1; n <= usual.size(); ++n) {
        SCOPED_TRACE(testing::Message() << "failing call " << n << ", " << probes[n - 1].name);
        // A new simulator for each n, so that the count of calls starts again and no earlier write
        // is left over.
        CSimFixture sim(T61Family());
        sim.starter.Calls().InjectFault(n, FaultKind::Fail, FaultRepeat::Once, E_FAIL);
        std::vector<std::wstring> left;
        const std::vector<HRESULT> results = RunAll(*sim.info.Get(), &left);
        for (std::size_t i = 0; i < results.size(); ++i) {
            // Calls are numbered from 1, results from 0: for n = 3, results[2] must be E_FAIL and
            // the others as usual. The last round shows that a planned failure replaces E_NOTIMPL
            // too.
            EXPECT_EQ(results[i], i + 1 == n ? E_FAIL : usual[i]) << "call " << i + 1;
        }
        // Only the failed call's outputs are compared. The calls before it ran as in the baseline,
        // so the simulator is in the same state when call n arrives, and its plain answers must
        // match.
        EXPECT_EQ(LeftByAFailure(usualLeft[n - 1]), left[n - 1]);
        const SimCall failed = sim.starter.Calls().Calls()[n - 1];
        EXPECT_EQ(failed.fault, FaultKind::Fail);
        EXPECT_EQ(failed.result, E_FAIL);
    }
}

TEST(CallFaults, FromThenOnEveryCallFailsWithAnErrorObject) {
    CSimFixture sim(T61Family());
    // No result is named here, so the failing calls give kResultInjectedFailure. The plan counts
    // calls of any operation: GetNumGroups and GetNumParameters are the first two, and the loop
    // makes calls 3 to 5.
    sim.starter.Calls().InjectFault(3, FaultKind::Fail, FaultRepeat::FromThenOn);
    long count = 0;
    EXPECT_EQ(sim.info->GetNumGroups(&count), S_OK);
    EXPECT_EQ(sim.info->GetNumParameters(&count), S_OK);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(sim.info->GetNumGroups(&count), kResultInjectedFailure);
        // Taken inside the loop, so that each failing call has to supply its own text.
        EXPECT_EQ(TakeErrorText(), L"Simulated failure of GetNumGroups().");
    }
    // A plan of this kind does not run out by itself; the next call succeeds only because it is
    // cleared.
    sim.starter.Calls().ClearFault();
    EXPECT_EQ(sim.info->GetNumGroups(&count), S_OK);
}

TEST(CallFaults, APlanForOneOperationCountsOnlyThatOperation) {
    CSimFixture sim(T61Family());
    // With an operation named, other calls are not counted. The two GetNumGroups calls pass
    // without using up the plan, so the failure falls on the fourth call overall, the second
    // GetValue, and the fifth is normal again.
    sim.starter.Calls().InjectFault(2, FaultKind::Fail, FaultRepeat::Once, E_FAIL, SimOperation::GetValue);
    CVariant value;
    long count = 0;
    EXPECT_EQ(sim.info->GetValue(106, sim.device.Get(), value.Put()), S_OK);
    EXPECT_EQ(sim.info->GetNumGroups(&count), S_OK);
    EXPECT_EQ(sim.info->GetNumGroups(&count), S_OK);
    EXPECT_EQ(sim.info->GetValue(106, sim.device.Get(), value.Put()), E_FAIL);
    EXPECT_EQ(sim.info->GetValue(106, sim.device.Get(), value.Put()), S_OK);
}

TEST(CallFaults, SpoiltAnswersHaveTheWrongTypeOrNothingInThem) {
    CSimFixture sim(T61Family());
    CCallRecorder& calls = sim.starter.Calls();
    CVariant value;

    // The count starts when a plan is set, not with the simulator's first call, so a plan for call
    // 1 hits the next call each time below. A spoilt call still returns S_OK; only a caller that
    // looks at the answer can notice.
    calls.InjectFault(1, FaultKind::WrongType);
    ASSERT_EQ(sim.info->GetValue(106, sim.device.Get(), value.Put()), S_OK);
    EXPECT_EQ(value.Type(), VT_BSTR);
    calls.InjectFault(1, FaultKind::WrongType);
    CBstr name(L"Name");
    ASSERT_EQ(sim.info->GetParameterData(106, name.Get(), value.Put()), S_OK);
    // The wrong type depends on the usual one: a number comes back as text, and the text of Name
    // or the array of members as a number.
    EXPECT_EQ(value.Type(), VT_I4);
    calls.InjectFault(1, FaultKind::WrongType);
    ASSERT_EQ(sim.info->GetGroupMembers(0, value.Put()), S_OK);
    EXPECT_EQ(value.Type(), VT_I4);
    calls.InjectFault(1, FaultKind::WrongType);
    VARIANT_BOOL available = VARIANT_FALSE;
    ASSERT_EQ(sim.info->IsDeviceAvailable(&available), S_OK);
    // Code that tests for nonzero takes this as true, while a comparison with VARIANT_TRUE, which
    // is -1, does not.
    EXPECT_EQ(available, 1) << "true, but not VARIANT_TRUE";

    calls.InjectFault(1, FaultKind::Null);
    ASSERT_EQ(sim.info->GetValue(106, sim.device.Get(), value.Put()), S_OK);
    EXPECT_EQ(value.Type(), VT_NULL);
    calls.InjectFault(1, FaultKind::Null);
    ASSERT_EQ(sim.info->GetGroupMembers(0, value.Put()), S_OK);
    // The type still promises an array but the pointer is null, so a check of the type alone is
    // not enough before the elements are read.
    EXPECT_EQ(value.Type(), VT_ARRAY | VT_I4);
    EXPECT_EQ(value.Get().parray, nullptr);
    calls.InjectFault(1, FaultKind::Null);
    CBstr group;
    ASSERT_EQ(sim.info->GetGroupName(1, group.Put()), S_OK);
    // Success with a null BSTR, which by COM convention means the same as an empty string.
    EXPECT_FALSE(group);

    // No new plan is set here. The last one was used up by GetGroupName, since a plan without a
    // stated repeat applies once.
    ASSERT_EQ(sim.info->GetValue(106, sim.device.Get(), value.Put()), S_OK);
    EXPECT_EQ(value.Type(), VT_R4) << "a plan that ran out spoils nothing more";
}

TEST(CallFaults, CallsAreRecordedInOrderWithTheirArguments) {
    CSimFixture sim(T61Family());
    CVariant value = R4(12.5f);
    ASSERT_EQ(sim.info->SetValue(106, sim.device.Get(), value.Get()), S_OK);
    CBstr word(L"WORD");
    ASSERT_EQ(sim.info->ReadAttribute(15, 5, 1, word.Get(), 0, value.Put()), S_OK);
    // The device refuses this write, yet it must appear in the record like the others.
    ASSERT_EQ(sim.info->SetValue(105, sim.device.Get(), I4(1).Get()), kResultReadOnly);

    const CCallRecorder& calls = sim.starter.Calls();
    const std::vector<SimOperation> expected = {SimOperation::SetValue, SimOperation::ReadAttribute,
                                                SimOperation::SetValue};
    ASSERT_EQ(calls.Operations(), expected);
    EXPECT_EQ(calls.Calls()[0].ToString(), L"SetValue(106, \"Velquor\", 12.5)");
    // The recorded text puts the type string after the numbers, whereas the call passes it before
    // the last number.
    EXPECT_EQ(calls.Calls()[1].ToString(), L"ReadAttribute(15, 5, 1, 0, \"WORD\")");
    // Last must find the second SetValue, the refused one; the first had returned S_OK.
    EXPECT_EQ(calls.Last(SimOperation::SetValue)->result, kResultReadOnly);
    EXPECT_EQ(calls.Count(SimOperation::SetValue), 2u);
}

TEST(CallFaults, AnObserverCanFailCallsForTheWholeHost) {
    CSimFixture sim(T61Family());
    std::vector<std::wstring> seen;
    // The observer sees a call before it is carried out, and what it returns decides: S_OK lets
    // the call go on, a failure becomes the call's result. It holds seen by reference, so seen
    // must outlive the calls.
    sim.starter.Calls().SetObserver([&](const SimCall& call) {
        seen.push_back(call.operation);
        return call.operation == OperationName(SimOperation::Commit) ? E_ABORT : S_OK;
    });
    long count = 0;
    EXPECT_EQ(sim.info->GetNumGroups(&count), S_OK);
    EXPECT_EQ(sim.info->Commit(), E_ABORT);
    // The failed Commit was stopped before it reached the starter, though the observer still saw
    // it.
    EXPECT_EQ(sim.starter.CommitCount(), 0);
    EXPECT_EQ(seen, (std::vector<std::wstring>{L"GetNumGroups", L"Commit"}));
}

TEST(DeviceAccessObject, CountsItsReferencesAndAnswersItsInterfaces) {
    CSimulatedStarter starter(T65Family());
    TComPtr<IVelquorInfo> info = CreateSimVelquorInfo(starter);
    TComPtr<ISupportErrorInfo> support = info.As<ISupportErrorInfo>();
    ASSERT_TRUE(support);
    // info and support hold one reference each, so AddRef must give 3 and Release must bring it
    // back to 2. Another pointer taken before this line would change both numbers.
    EXPECT_EQ(info->AddRef(), 3u);
    EXPECT_EQ(info->Release(), 2u);
    TComPtr<IUnknown> fromInfo = info.As<IUnknown>();
    TComPtr<IUnknown> fromSupport = support.As<IUnknown>();
    // COM requires the same IUnknown pointer whichever interface is asked, because callers compare
    // it to tell whether two interfaces belong to one object.
    EXPECT_EQ(fromInfo.Get(), fromSupport.Get());
    TComPtr<IDispatch> none;
    EXPECT_EQ(info->QueryInterface(IID_IDispatch, none.PutVoid()), E_NOINTERFACE);
    // A refused interface must also leave the out-pointer null, so that there is nothing to
    // release.
    EXPECT_FALSE(none);
}

} // namespace
