/*
 * Checks the host's own objects inside the test process: the rules for typed addresses and names,
 * the planned failures of the call log, and the parent, module and port as a page uses them. Apart
 * from the entry rules, each test builds a CHostEnvironment, scripts an answer or a failure
 * through its state or log, makes the call and compares the result with what was kept. Order
 * matters within a test, because scripted answers and one-time failures are used up by the calls
 * that follow. The count of live objects is shared by the whole process, so it is compared with
 * its value before the test.
 */
#include "host/objects/EntryRules.h"
#include "host/objects/HostEnvironment.h"
#include "host/services/PromptCodes.h"
#include "platform/classlib/owners/Bstr.h"
#include "platform/classlib/owners/SafeArray.h"

#include <gtest/gtest.h>

namespace {

TEST(EntryRules, AddressesNamesAndModuleNames) {
    // One text with the verdict of the four rules. A text may pass more than one: a private
    // network address is also a valid IPv4 address.
    struct CCase {
        const wchar_t* text;
        bool address;
        bool hostName;
        bool privateNetwork;
        bool moduleName;
    };
    const CCase cases[] = {
        {L"192.168.1.20", true, false, true, false},
        {L"192.168.1.255", true, false, false, false},
        {L"192.168.2.20", true, false, false, false},
        {L"10.0.0.1", true, false, false, false},
        {L"127.0.0.1", false, false, false, false},
        {L"0.1.2.3", false, false, false, false},
        {L"224.0.0.1", false, false, false, false},
        {L"192.168.01.2", false, false, false, false},
        {L"192.168.1", false, false, false, false},
        {L"192.168.1.2.3", false, false, false, false},
        {L"256.1.1.1", false, false, false, false},
        {L"starter-1.plant.local", false, true, false, false},
        {L"-starter", false, false, false, false},
        {L"starter-", false, false, false, false},
        {L"starter..local", false, false, false, false},
        {L"a_b", false, false, false, true},
        {L"Starter_1", false, false, false, true},
        {L"_Starter", false, false, false, true},
        {L"1Starter", false, true, false, false},
        {L"Starter__1", false, false, false, false},
        {L"Starter_", false, false, false, false},
        {L"", false, false, false, false},
    };
    for (const CCase& c : cases) {
        EXPECT_EQ(c.address, IsValidIPv4Address(c.text)) << c.text;
        EXPECT_EQ(c.hostName, IsValidHostName(c.text)) << c.text;
        EXPECT_EQ(c.privateNetwork, IsValidPrivateNetworkAddress(c.text)) << c.text;
        EXPECT_EQ(c.moduleName, IsValidModuleName(c.text)) << c.text;
    }
    // The limits from both sides: a host name part of 63 characters passes and 64 fails, a module
    // name of 40 passes and 41 fails.
    EXPECT_TRUE(IsValidHostName(std::wstring(63, L'a')));
    EXPECT_FALSE(IsValidHostName(std::wstring(64, L'a')));
    EXPECT_TRUE(IsValidModuleName(std::wstring(40, L'S')));
    EXPECT_FALSE(IsValidModuleName(std::wstring(41, L'S')));
}

TEST(CallLog, FailsTheNthCallOnceOrFromThenOn) {
    CHostEnvironment host(Family::T61);
    IModule& module = host.Module();
    long code = 0;
    // Makes four calls in a row and returns all the results, so the position of a failure in the
    // vector is its call number.
    const auto calls = [&] {
        std::vector<HRESULT> results;
        for (int i = 0; i < 4; ++i) {
            results.push_back(module.get_ModuleCode(&code));
        }
        return results;
    };
    host.Log().FailCall(2, E_ACCESSDENIED, FailMode::Once);
    EXPECT_EQ((std::vector<HRESULT>{S_OK, E_ACCESSDENIED, S_OK, S_OK}), calls());
    // The new plan counts from here, not from the start of the log: the four calls already made
    // don't matter, and calls 3 and 4 of the next batch fail.
    host.Log().FailCall(3, E_FAIL, FailMode::FromThenOn);
    EXPECT_EQ((std::vector<HRESULT>{S_OK, S_OK, E_FAIL, E_FAIL}), calls());
    // Kept before the plan is cleared, so that it can be compared with the value that the working
    // calls give.
    const long leftByTheFailure = code;
    host.Log().ClearFailure();
    EXPECT_EQ((std::vector<HRESULT>{S_OK, S_OK, S_OK, S_OK}), calls());
    EXPECT_NE(0, code);
    EXPECT_EQ(code, leftByTheFailure) << "a failed read leaves the answer that it would have given";

    // Counted by operation: the other operations pass.
    host.Log().FailCall(1, E_OUTOFMEMORY, FailMode::Once, L"get_UserName");
    EXPECT_EQ(S_OK, module.get_ModuleCode(&code));
    CBstr name;
    EXPECT_EQ(E_OUTOFMEMORY, module.get_UserName(name.Put()));
    EXPECT_FALSE(name);
    EXPECT_EQ(S_OK, module.get_UserName(name.Put()));
    // The last record is the retry that worked, so the failed call is the one before it. The
    // record keeps the error that was put in.
    EXPECT_EQ(E_OUTOFMEMORY, host.Log().Records()[host.Log().Records().size() - 2].injected);
}

TEST(HostParent, MessageDisplayAnswersFromTheScript) {
    CHostEnvironment host(Family::T61);
    const TComPtr<CHostParent> parent = host.CreateParent();
    const wchar_t* text = L"Download the project values to the device?";
    struct CCase {
        UINT style;
        int scripted; // 0: none, the default button answers
        HRESULT expected;
    };
    // OK, Yes and Retry answer S_OK, No answers S_FALSE and Cancel answers E_ABORT. With nothing
    // scripted the style picks the button: the second of Yes and No is No, so S_FALSE; the third
    // of Yes, No and Cancel is Cancel, so E_ABORT.
    const CCase cases[] = {
        {MB_OK, 0, S_OK},
        {MB_YESNO, IDNO, S_FALSE},
        {MB_YESNO, 0, S_OK},
        {MB_YESNO | MB_DEFBUTTON2, 0, S_FALSE},
        {MB_OKCANCEL, IDCANCEL, E_ABORT},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, 0, E_ABORT},
        {MB_RETRYCANCEL, IDRETRY, S_OK},
    };
    for (const CCase& c : cases) {
        // A scripted answer serves one request. The IDNO of the second case must be gone by the
        // third, which has the same style and expects the default, Yes.
        if (c.scripted != 0) {
            host.State()->QueueMessageAnswer(c.scripted);
        }
        EXPECT_EQ(c.expected, parent->HostRequest(0, reinterpret_cast<INT_PTR>(text), c.style, 0, 0))
            << c.style;
        EXPECT_NE(std::wstring::npos, host.Log().Last()->arguments.find(text));
    }
}

TEST(HostParent, ServicesTowardsThePage) {
    CHostEnvironment host(Family::T65);
    const TComPtr<CHostParent> parent = host.CreateParent();

    IModule* module = nullptr;
    ASSERT_EQ(S_OK, parent->GetIModule(&module));
    EXPECT_EQ(static_cast<IModule*>(&host.Module()), module);
    // AddRef returns the count with its own reference included, and the Release restores it. Had
    // the second GetIModule added a reference, the same probe would give one more. A page must
    // therefore not release the pointer it gets here.
    const ULONG references = module->AddRef();
    module->Release();
    ASSERT_EQ(S_OK, parent->GetIModule(&module));
    EXPECT_EQ(references, module->AddRef()) << "GetIModule lends the module without a reference";
    module->Release();

    // One queued answer covers one call; after it the parent goes back to S_OK.
    host.State()->QueueModuleDefinitionAnswer(E_ABORT);
    EXPECT_EQ(E_ABORT, parent->ChangeModuleDefinition());
    EXPECT_EQ(S_OK, parent->ChangeModuleDefinition());

    EXPECT_FALSE(host.State()->IsProfileDirty());
    EXPECT_EQ(S_OK, parent->SetProfileDirty());
    EXPECT_TRUE(host.State()->IsProfileDirty());

    EXPECT_EQ(S_OK, parent->ShowError(L"The device refused the value.", L"HostMessagesENU.chm", 20012));
    EXPECT_EQ(L"\"The device refused the value.\", \"HostMessagesENU.chm\", 20012",
              host.Log().Last()->arguments);

    // The answer is filed under the number 3, the same number that QueryState is asked for.
    host.State()->SetQueryStateAnswer(3, TRUE);
    BOOL state = FALSE;
    EXPECT_EQ(S_OK, parent->QueryState(&state, 3));
    EXPECT_TRUE(state);

    TComPtr<IPVTarvelProperties> tarvel = QueryAs<IPVTarvelProperties>(parent->Unknown());
    // The values are set after the interface was obtained, so the getters must read the shared
    // state at the time of the call.
    host.State()->SetTarvelMode(4);
    host.State()->SetRedundancyState(1);
    long mode = 0;
    long redundancy = 0;
    EXPECT_EQ(S_OK, tarvel->GetTarvelMode(&mode));
    EXPECT_EQ(S_OK, tarvel->GetRedundancyState(&redundancy));
    EXPECT_EQ(4, mode);
    EXPECT_EQ(1, redundancy);

    TComPtr<IPVDialogManager> dialogs;
    ASSERT_EQ(S_OK, parent->GetIPVDialogManager(dialogs.Put()));
    // The dialog manager is handed a real window. It has no visible style, so nothing appears on
    // the screen.
    const HWND window =
        CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(S_OK, dialogs->DialogCreated(window));
    // Reporting the same window twice gives S_FALSE and doesn't count it again, so the count below
    // is 1. Removing it twice is answered the same way.
    EXPECT_EQ(S_FALSE, dialogs->DialogCreated(window));
    long count = 0;
    EXPECT_EQ(S_OK, dialogs->GetDialogCount(&count));
    EXPECT_EQ(1, count);
    EXPECT_EQ(S_OK, dialogs->DialogDestroyed(window));
    EXPECT_EQ(S_FALSE, dialogs->DialogDestroyed(window));
    DestroyWindow(window);
}

TEST(HostModule, IdentityDefinitionAndWrites) {
    CHostEnvironment host(Family::T61);
    CHostModule& module = host.Module();

    CSafeArray majors;
    CSafeArray series;
    ASSERT_EQ(S_OK, module.GetSeriesTable(majors.Put(), series.Put()));
    LONG lower = 0;
    LONG upper = 0;
    ASSERT_TRUE(majors.GetBounds(&lower, &upper));
    // Bounds are inclusive, so a difference of 2 means three rows. The last one pairs major
    // revision 3 with series C, read at the same index from both arrays.
    EXPECT_EQ(2, upper - lower);
    long major = 0;
    BSTR text = nullptr;
    ASSERT_EQ(S_OK, SafeArrayGetElement(majors.Get(), &upper, &major));
    ASSERT_EQ(S_OK, SafeArrayGetElement(series.Get(), &upper, &text));
    EXPECT_EQ(3, major);
    EXPECT_STREQ(L"C", text);
    // SafeArrayGetElement hands out a copy of the string, which the caller has to free.
    SysFreeString(text);

    CSafeArray labels;
    CSafeArray ids;
    ASSERT_EQ(S_OK, module.GetModuleDefinitionFields(labels.Put(), ids.Put()));
    LONG idLower = 0;
    LONG idUpper = 0;
    ASSERT_TRUE(labels.GetBounds(&lower, &upper));
    ASSERT_TRUE(ids.GetBounds(&idLower, &idUpper));
    // Labels and ids are parallel arrays: the same index in both describes one field, so their
    // bounds must agree.
    EXPECT_EQ(lower, idLower);
    EXPECT_EQ(upper, idUpper);
    // Keying is counted from 0 here: 2 gives the text that the keying string service holds as
    // number 3.
    module.SetKeying(2);
    CBstr choice;
    EXPECT_EQ(S_OK, module.GetModuleDefinitionChoice(CBstr(L"Keying").Get(), choice.Put()));
    EXPECT_STREQ(L"Disable Keying", choice.c_str());
    EXPECT_EQ(E_INVALIDARG, module.GetModuleDefinitionChoice(CBstr(L"Colour").Get(), choice.Put()));

    // The space breaks the module name rule. A refused name must leave the old one in place, which
    // the next line checks.
    EXPECT_EQ(kPromptInvalidModuleName, module.put_UserName(CBstr(L"Starter 2").Get()));
    EXPECT_EQ(L"Starter_1", module.Identity().userName);
    EXPECT_EQ(S_OK, module.put_UserName(CBstr(L"Starter_2").Get()));
    EXPECT_EQ(L"Starter_2", module.Identity().userName);

    // Starts as true, so that the false expected below must have been written by the call.
    VARIANT_BOOL dirty = VARIANT_TRUE;
    EXPECT_EQ(S_OK, module.get_UserDescriptionDirtyState(&dirty));
    EXPECT_EQ(VARIANT_FALSE, dirty);
    // The 513 characters are refused with a prompt code. The short text after it is accepted and
    // sets the dirty state.
    EXPECT_EQ(kPromptDescriptionTooLong,
              module.put_UserDescription(CBstr(std::wstring(513, L'x').c_str()).Get()));
    EXPECT_EQ(S_OK, module.put_UserDescription(CBstr(L"Feeder").Get()));
    EXPECT_EQ(S_OK, module.get_UserDescriptionDirtyState(&dirty));
    EXPECT_EQ(VARIANT_TRUE, dirty);

    VARIANT_BOOL enabled = VARIANT_TRUE;
    EXPECT_EQ(S_OK, module.GetFeatureState(kSafetyFeature, &enabled));
    EXPECT_EQ(VARIANT_FALSE, enabled);
    module.SetSafety(false, true, false);
    // The same query answers S_OK before SetSafety and S_FALSE after it, so callers have to tell
    // the two success codes apart.
    EXPECT_EQ(S_FALSE, module.GetFeatureState(kSafetyFeature, &enabled));

    TComPtr<IPort> port;
    TComPtr<ITopology> topology = QueryAs<ITopology>(module.Unknown());
    ASSERT_EQ(S_OK, topology->GetPort(port.Put()));
    TComPtr<IPort2> port2 = port.As<IPort2>();
    ASSERT_TRUE(port2);
    // 300 doesn't fit into one part of an address, so the port answers with a prompt code.
    EXPECT_EQ(kPromptInvalidAddress, port2->put_Address(CBstr(L"192.168.1.300").Get()));
    EXPECT_EQ(S_OK, port2->put_Address(CBstr(L"192.168.1.21").Get()));
    // Support for the private network shows in whether the port offers the interface. Once it is
    // switched off, a new query fails, even from a port pointer obtained earlier.
    module.Port().SetPrivateNetworkSupported(false);
    EXPECT_FALSE(port2.As<IPortPrivateNetwork>());
}

TEST(HostObjects, AllReferencesComeBack) {
    // Taken before the host exists and compared after the block has destroyed it. The pointers
    // inside are declared after the host and so let go first; a reference that was not given back
    // would leave the count higher.
    const long before = CHostObjectCount::Live();
    {
        CHostEnvironment host(Family::T65);
        const TComPtr<CHostParent> parent = host.CreateParent();
        TComPtr<IUnknown> correlation;
        ASSERT_EQ(S_OK, host.Module().QueryInterface(__uuidof(ICorrelateMdlExt), correlation.PutVoid()));
        EXPECT_GT(CHostObjectCount::Live(), before);
    }
    EXPECT_EQ(before, CHostObjectCount::Live());
}

} // namespace
