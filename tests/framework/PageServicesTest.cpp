// What a page and its controls give each other: the module handed to every control at Init, the page
// services that pass on to the host's parent, and the control base's own faces and defaults.
#include "tests/framework/support/PageFixture.h"
#include "tests/support/QevLogCapture.h"

#include <functional>

namespace vq::test {
namespace {

class PageServicesTest : public CPageTest {
protected:
    [[nodiscard]] ULONG ModuleReferences() { return RefCount(m_host.Module().Unknown()); }
};

TEST_F(PageServicesTest, InitHandsTheModuleToEveryControl) {
    TComPtr<IPVChild> page = CreatePage(CLSID_TestPlainPage);
    ASSERT_TRUE(page);
    const ULONG before = ModuleReferences();
    ASSERT_EQ(page->Init(m_parent.Get()), S_OK);
    EXPECT_EQ(ModuleReferences(), before + kTestControlCount) << "each control holds one reference";

    QevLogCapture log;
    EXPECT_EQ(page->Init(m_parent.Get()), E_UNEXPECTED) << "the controls take the module once only";
    EXPECT_EQ(log.Count(L"IPVCtrl::SetIModule() failed."), static_cast<size_t>(kTestControlCount));
    EXPECT_EQ(log.Count(L"SetIModule should only be called once."), static_cast<size_t>(kTestControlCount));
    EXPECT_EQ(ModuleReferences(), before + kTestControlCount);

    page.Reset();
    EXPECT_EQ(ModuleReferences(), before) << "the controls let go with their page";
}

TEST_F(PageServicesTest, InitWithoutAModuleFails) {
    TComPtr<IPVChild> page = CreatePage(CLSID_TestPlainPage);
    ASSERT_TRUE(page);
    m_host.Log().FailCall(1, E_FAIL, FailMode::Once, L"GetIModule");
    QevLogCapture log;
    EXPECT_EQ(page->Init(m_parent.Get()), E_UNEXPECTED);
    EXPECT_TRUE(log.Contains(L"Unable to get IModule interface."));
}

TEST_F(PageServicesTest, ServicesPassOnToTheParent) {
    TComPtr<IPVChild> page = OpenPage(CLSID_TestEnumPage);
    ASSERT_TRUE(page);
    const auto services = Face<IPVPropPageEnum>(page.Get());
    ASSERT_TRUE(services);
    CCallLog& calls = m_host.Log();

    m_host.State()->QueueModuleDefinitionAnswer(E_ABORT);
    EXPECT_EQ(services->ChangeModuleDefinition(), E_ABORT) << "the user cancelled";

    EXPECT_EQ(services->ShowError(L"Bad value", L"page.chm", 77), S_OK);
    ASSERT_NE(calls.Last(L"ShowError"), nullptr);
    const std::wstring shown = calls.Last(L"ShowError")->arguments;
    EXPECT_NE(shown.find(L"Bad value"), std::wstring::npos) << shown;
    EXPECT_NE(shown.find(L"page.chm"), std::wstring::npos) << shown;
    EXPECT_NE(shown.find(L"77"), std::wstring::npos) << shown;

    m_host.State()->SetQueryStateAnswer(7, 5);
    VARIANT_BOOL state = VARIANT_FALSE;
    EXPECT_EQ(services->QueryState(&state, 7), S_OK);
    EXPECT_EQ(state, VARIANT_TRUE) << "any non-zero answer is true";
    EXPECT_EQ(services->QueryState(&state, 8), S_OK);
    EXPECT_EQ(state, VARIANT_FALSE);

    m_host.State()->SetTarvelMode(3);
    m_host.State()->SetRedundancyState(2);
    long mode = 0;
    long redundancy = 0;
    EXPECT_EQ(services->GetTarvelMode(&mode), S_OK);
    EXPECT_EQ(services->GetRedundancyState(&redundancy), S_OK);
    EXPECT_EQ(mode, 3);
    EXPECT_EQ(redundancy, 2);

    IPVDialogManager* manager = nullptr;
    const ULONG managerReferences = RefCount(m_host.DialogManager().Unknown());
    ASSERT_EQ(services->GetIPVDialogManager(&manager), S_OK);
    EXPECT_EQ(manager, static_cast<IPVDialogManager*>(&m_host.DialogManager()));
    EXPECT_EQ(RefCount(m_host.DialogManager().Unknown()), managerReferences + 1) << "the caller owns one";
    manager->Release();

    m_host.State()->QueueMessageAnswer(IDNO);
    const wchar_t* question = L"Download?";
    EXPECT_EQ(services->HostRequest(0, reinterpret_cast<INT_PTR>(question), MB_YESNO, 4, 5), S_FALSE);
    ASSERT_NE(calls.Last(L"HostRequest"), nullptr);
    EXPECT_NE(calls.Last(L"HostRequest")->arguments.find(L"Download?"), std::wstring::npos);
    EXPECT_EQ(services->HostNotify(3, 9), S_OK);
    ASSERT_NE(calls.Last(L"HostNotify"), nullptr);
    EXPECT_EQ(calls.Last(L"HostNotify")->arguments, L"3, 9");

    CWnd* window = nullptr;
    EXPECT_EQ(services->GetPropPageEnumCWnd(&window), S_OK);
    EXPECT_NE(window, nullptr);
    EXPECT_EQ(Face<IPVPanel>(page.Get())->Destroy(), S_OK);
}

// Controls belong to their page: their counts do not move, and each answers the faces of the control
// base with its defaults.
TEST_F(PageServicesTest, ControlFacesAndDefaults) {
    TComPtr<IPVChild> page = OpenPage(CLSID_TestEnumPage);
    ASSERT_TRUE(page);
    IPVCtrl* edit = Dll().Control(page.Get(), kEditControl);
    IPVCtrl* silent = Dll().Control(page.Get(), kSilentControl);
    ASSERT_TRUE(edit && silent);
    EXPECT_EQ(Dll().Control(page.Get(), static_cast<TestControl>(kTestControlCount)), nullptr);

    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(edit->AddRef(), 2u);
        EXPECT_EQ(edit->Release(), 1u);
    }
    for (const IID* iid :
         {&IID_IUnknown, &__uuidof(IPVCtrl), &__uuidof(IPVEventHandler2), &__uuidof(IPVCloseDlgHandler),
          &__uuidof(IPVDocumentation), &__uuidof(IPVTarvelProperties)}) {
        void* face = nullptr;
        EXPECT_EQ(edit->QueryInterface(*iid, &face), S_OK);
        EXPECT_NE(face, nullptr);
    }
    void* face = &face;
    EXPECT_EQ(edit->QueryInterface(__uuidof(IPVChild), &face), E_NOINTERFACE);
    EXPECT_EQ(face, nullptr);

    m_host.State()->SetTarvelMode(6);
    m_host.State()->SetRedundancyState(2);
    const auto properties = QueryAs<IPVTarvelProperties>(edit);
    long mode = 0;
    long redundancy = 0;
    EXPECT_EQ(properties->GetTarvelMode(&mode), S_OK);
    EXPECT_EQ(properties->GetRedundancyState(&redundancy), S_OK);
    EXPECT_EQ(mode, 6);
    EXPECT_EQ(redundancy, 2);

    QevLogCapture log;
    const auto documentation = QueryAs<IPVDocumentation>(edit);
    VARIANT_BOOL dirty = VARIANT_TRUE;
    EXPECT_EQ(documentation->GetDocumentationDirtyState(&dirty), S_OK);
    EXPECT_EQ(dirty, VARIANT_FALSE);
    EXPECT_EQ(documentation->GetDocumentationDirtyState(nullptr), E_INVALIDARG);
    EXPECT_TRUE(log.Contains(L"Pointer pUserDescriptionDirtyState is NULL"));

    const ULONG moduleReferences = RefCount(m_host.Module().Unknown());
    EXPECT_EQ(edit->SetIModule(nullptr), E_INVALIDARG);
    EXPECT_TRUE(log.Contains(L"Invalid parameter 'pIModule'"));
    EXPECT_EQ(edit->SetIModule(&m_host.Module()), E_UNEXPECTED);
    EXPECT_EQ(RefCount(m_host.Module().Unknown()), moduleReferences) << "the refused module is not kept";
    EXPECT_EQ(edit->SetIPVPropPageEnum(nullptr), E_INVALIDARG);
    EXPECT_TRUE(log.Contains(L"Invalid argument 'pIPVPropPageEnum'"));
    EXPECT_EQ(edit->SetIPVPropPageEnum(Face<IPVPropPageEnum>(page.Get()).Get()), E_UNEXPECTED);
    EXPECT_TRUE(log.Contains(L"SetIPVPropPageEnum should only be called once."));

    EXPECT_EQ(edit->PostModDefChange(), S_FALSE);
    EXPECT_EQ(edit->HandleValidationError(0, L"UserName", nullptr), E_FAIL) << "not this control's property";
    EXPECT_EQ(QueryAs<IPVCloseDlgHandler>(edit)->CloseDialogs(), S_OK);
    const auto events = QueryAs<IPVEventHandler2>(edit);
    EXPECT_EQ(events->ModuleDeleted(), S_OK);
    EXPECT_TRUE(log.Contains(L"ModuleDeleted() should never get called"));
    EXPECT_EQ(Face<IPVPanel>(page.Get())->Destroy(), S_OK);
}

TEST_F(PageServicesTest, ControlEventsRunTheirOperations) {
    TComPtr<IPVChild> page = OpenPage(CLSID_TestEnumPage);
    ASSERT_TRUE(page);
    IPVCtrl* edit = Dll().Control(page.Get(), kEditControl);
    ASSERT_NE(edit, nullptr);
    const auto events = QueryAs<IPVEventHandler2>(edit);
    TestBench& bench = Dll().Bench();

    struct Case {
        const char* name;
        std::function<HRESULT()> run;
        HRESULT clearDirty;
        HRESULT expected;
        const wchar_t* calls;
    };
    const Case cases[] = {
        {"data changed refreshes", [&] { return events->DataChanged(); }, S_OK, S_OK,
         L"edit:DataChanged edit:Refresh"},
        {"reverted clears and refreshes", [&] { return events->Reverted(); }, S_OK, S_OK,
         L"edit:Reverted edit:ClearDirty edit:Refresh"},
        {"reverted stops when clearing fails", [&] { return events->Reverted(); }, E_ABORT, E_ABORT,
         L"edit:Reverted edit:ClearDirty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dll().ResetBench();
        bench.scripted[kEditControl][kOpClearDirty] = FAILED(c.clearDirty);
        bench.results[kEditControl][kOpClearDirty] = c.clearDirty;
        EXPECT_EQ(c.run(), c.expected);
        EXPECT_EQ(DescribeCalls(bench), c.calls);
    }
    EXPECT_EQ(Face<IPVPanel>(page.Get())->Destroy(), S_OK);
}

// A change makes the control dirty only when the control makes the profile dirty; ClearDirty resets it.
TEST_F(PageServicesTest, ChangesMakeAControlDirty) {
    TComPtr<IPVChild> page = OpenPage(CLSID_TestEnumPage);
    ASSERT_TRUE(page);
    const HWND window = Dll().Probe(page.Get()).window;
    IPVCtrl* edit = Dll().Control(page.Get(), kEditControl);
    IPVCtrl* button = Dll().Control(page.Get(), kButtonControl);
    ASSERT_EQ(Dll().ControlDirty(edit), 0);

    ::SetWindowTextW(::GetDlgItem(window, IDC_TEST_EDIT), L"7");
    ::SendMessageW(::GetDlgItem(window, IDC_TEST_BUTTON), BM_CLICK, 0, 0);
    EXPECT_EQ(Dll().ControlDirty(edit), 1);
    EXPECT_EQ(Dll().ControlDirty(button), 0) << "the button does not make the profile dirty";
    EXPECT_EQ(page->ClearDirty(), S_OK);
    EXPECT_EQ(Dll().ControlDirty(edit), 0);
    EXPECT_EQ(Face<IPVPanel>(page.Get())->Destroy(), S_OK);
}

} // namespace
} // namespace vq::test
