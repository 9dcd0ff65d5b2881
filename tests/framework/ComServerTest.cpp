// The COM server and the page's window face, reached only through PVTestPages.dll's exports.
#include "tests/framework/support/PageFixture.h"
#include "tests/support/QevLogCapture.h"

#include "platform/classlib/owners/Bstr.h"

#include <functional>

namespace vq::test {
namespace {

// Never dereferenced. An out pointer that starts with this value shows whether the call wrote null
// to it, which one starting as null could not.
void* const kGarbage = reinterpret_cast<void*>(static_cast<INT_PTR>(0x5A5A5A50));

using ComServerTest = CPageTest;

TEST_F(ComServerTest, UnknownClassIsNotAvailableAndLeavesNoPointer) {
    constexpr CLSID kUnknown = {0x5A0C2E71, 0x3B84, 0x4F1D, {0x9E, 0x26, 0x7C, 0x1D, 0x0B, 0x9A, 0x4E, 0xFF}};
    void* object = kGarbage;
    EXPECT_EQ(Dll().GetClassObject(kUnknown, IID_IClassFactory, &object), static_cast<HRESULT>(0x80040111));
    EXPECT_EQ(object, nullptr);
    // This class does exist, so only the null out pointer can be the reason for the error; any
    // failure code will do.
    EXPECT_TRUE(FAILED(Dll().GetClassObject(CLSID_TestEnumPage, IID_IClassFactory, nullptr)));
}

TEST_F(ComServerTest, ClassRegisteredInLowerCaseIsFound) {
    TComPtr<IClassFactory> factory;
    ASSERT_EQ(Dll().GetClassObject(CLSID_TestEnumPage, IID_IClassFactory, factory.PutVoid()), S_OK);
    EXPECT_TRUE(factory);
}

// IPVChild is a face of pages, not of factories. A factory made for the request has to be
// destroyed when it refuses the interface, and CanUnloadNow would answer S_FALSE if one were left.
TEST_F(ComServerTest, FactoryRefusingTheInterfaceIsGoneAgain) {
    void* object = kGarbage;
    EXPECT_EQ(Dll().GetClassObject(CLSID_TestPlainPage, __uuidof(IPVChild), &object), E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(Dll().CanUnloadNow(), S_OK);
}

TEST_F(ComServerTest, FactoryLastReleaseAnswersZeroAndUnlocks) {
    ASSERT_EQ(Dll().CanUnloadNow(), S_OK);
    // A raw pointer, because the test checks what AddRef and Release return: the count is 1 after
    // GetClassObject, then 2, 1 and 0.
    IClassFactory* factory = nullptr;
    ASSERT_EQ(
        Dll().GetClassObject(CLSID_TestPlainPage, IID_IClassFactory, reinterpret_cast<void**>(&factory)),
        S_OK);
    EXPECT_EQ(Dll().CanUnloadNow(), S_FALSE);
    EXPECT_EQ(factory->AddRef(), 2u);
    EXPECT_EQ(factory->Release(), 1u);

    // The lock belongs to the module, not to this factory: it outlives the factory's last Release,
    // and a second factory can take it back.
    EXPECT_EQ(factory->LockServer(TRUE), S_OK);
    EXPECT_EQ(factory->Release(), 0u);
    EXPECT_EQ(Dll().CanUnloadNow(), S_FALSE) << "LockServer keeps the module locked";

    TComPtr<IClassFactory> other;
    ASSERT_EQ(Dll().GetClassObject(CLSID_TestPlainPage, IID_IClassFactory, other.PutVoid()), S_OK);
    EXPECT_EQ(other->LockServer(FALSE), S_OK);
    // Has to go before the last check, since a living factory keeps the module locked by itself.
    other.Reset();
    EXPECT_EQ(Dll().CanUnloadNow(), S_OK);
}

TEST_F(ComServerTest, LivingPageKeepsTheModuleLockedAfterItsFactoryIsGone) {
    TComPtr<IPVChild> page = CreatePage(CLSID_TestPlainPage);
    ASSERT_TRUE(page);
    EXPECT_EQ(Dll().CanUnloadNow(), S_FALSE);
    // Detach hands over the page's only reference without releasing it, so this Release is the
    // last one and its 0 can be checked; the emptied smart pointer releases nothing more.
    EXPECT_EQ(page.Detach()->Release(), 0u);
    EXPECT_EQ(Dll().CanUnloadNow(), S_OK);
}

TEST_F(ComServerTest, FactoryRefusesAggregationAndUnknownFaces) {
    TComPtr<IClassFactory> factory;
    ASSERT_EQ(Dll().GetClassObject(CLSID_TestEnumPage, IID_IClassFactory, factory.PutVoid()), S_OK);
    void* object = nullptr;
    // Any non-null outer object will do, so the factory itself is passed as one. IID_IUnknown is
    // the interface COM demands for aggregation, so the refusal can only be about aggregation
    // itself.
    EXPECT_EQ(factory->CreateInstance(factory.Get(), IID_IUnknown, &object), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(object, nullptr);

    object = kGarbage;
    // The page has to exist before it can be asked for the interface, so a refusal must destroy it
    // again; the CanUnloadNow check at the end would see one left over.
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IClassFactory, &object), E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);
    EXPECT_TRUE(FAILED(factory->CreateInstance(nullptr, IID_IUnknown, nullptr)));
    factory.Reset();
    EXPECT_EQ(Dll().CanUnloadNow(), S_OK) << "the refused page is destroyed again";
}

TEST_F(ComServerTest, OnlyThePageThatProvidesHelpAnswersTheHelpFace) {
    struct Case {
        const CLSID* clsid;
        bool providesHelp;
    };
    for (const Case& c : {Case{&CLSID_TestPeriodicPage, true}, Case{&CLSID_TestEnumPage, false},
                          Case{&CLSID_TestPlainPage, false}}) {
        TComPtr<IPVChild> page = CreatePage(*c.clsid);
        ASSERT_TRUE(page);
        void* help = kGarbage;
        EXPECT_EQ(page->QueryInterface(__uuidof(IPVProvideHelp), &help),
                  c.providesHelp ? S_OK : E_NOINTERFACE);
        if (c.providesHelp) {
            EXPECT_NE(help, nullptr);
            // The answered face holds a reference that nothing else would release, and the page
            // would stay alive after the round.
            static_cast<IPVProvideHelp*>(help)->Release();
        } else {
            EXPECT_EQ(help, nullptr);
        }
        // Every other face is answered by every page.
        for (const IID* iid :
             {&IID_IUnknown, &__uuidof(IPVPanel), &__uuidof(IPVEventHandler2), &__uuidof(IPVDocumentation),
              &__uuidof(IPVWndMsg), &__uuidof(IPVPropPageEnum)}) {
            TComPtr<IUnknown> face;
            EXPECT_EQ(page->QueryInterface(*iid, face.PutVoid()), S_OK);
        }
    }
}

// The host calls by position: the reserved slot in front of Init keeps Init at slot 4.
TEST_F(ComServerTest, HostCallsReachTheirOperationsBySlot) {
    TComPtr<IPVChild> page = CreatePage(CLSID_TestPlainPage);
    ASSERT_TRUE(page);
    QevLogCapture log;
    // A COM object begins with the pointer to its function table, so this reads the table the host
    // would call through. A call by name would follow any shift of the slots unnoticed; a call by
    // number fails.
    void** table = *reinterpret_cast<void***>(page.Get());
    using InitSlot = HRESULT(STDMETHODCALLTYPE*)(IPVChild*, IPVParent*);
    using NoArgumentSlot = HRESULT(STDMETHODCALLTYPE*)(IPVChild*);
    // Slots count from 0 and IUnknown takes 0 to 2, so the reserved slot is 3. The function types
    // must repeat the real parameters and calling convention exactly, as the casts check nothing.
    EXPECT_EQ(reinterpret_cast<InitSlot>(table[4])(page.Get(), nullptr), E_INVALIDARG);
    EXPECT_TRUE(log.Contains(L"Invalid parameter."));
    // Slot 10 is PostModDefChange: nothing changed.
    EXPECT_EQ(reinterpret_cast<NoArgumentSlot>(table[10])(page.Get()), S_FALSE);
    // Slot 16, the last, is SetFocus.
    EXPECT_EQ(reinterpret_cast<NoArgumentSlot>(table[16])(page.Get()), S_OK);
    // The null parent refused above left the page uninitialized, so this Init is still the first
    // that counts.
    EXPECT_EQ(reinterpret_cast<InitSlot>(table[4])(page.Get(), m_parent.Get()), S_OK);

    // IPVPanel has a table of its own, so both the table and the object pointer have to come from
    // the panel face. The page is initialized by now, which GetSize needs.
    const auto panel = Face<IPVPanel>(page.Get());
    void** panelTable = *reinterpret_cast<void***>(panel.Get());
    using GetSizeSlot = HRESULT(STDMETHODCALLTYPE*)(IPVPanel*, SIZE*);
    SIZE size{};
    EXPECT_EQ(reinterpret_cast<GetSizeSlot>(panelTable[8])(panel.Get(), &size), S_OK);
    EXPECT_GT(size.cx, 0);
}

TEST_F(ComServerTest, WindowOperationsWithoutAWindow) {
    TComPtr<IPVChild> page = CreatePage(CLSID_TestEnumPage);
    ASSERT_TRUE(page);
    const auto panel = Face<IPVPanel>(page.Get());
    const RECT rect{0, 0, 100, 100};
    CBstr title;
    // Without a window Show, Move and GetTitle are errors, but Destroy answers S_FALSE, a success
    // code: there was nothing to do.
    EXPECT_EQ(panel->Show(SW_SHOW), E_UNEXPECTED);
    EXPECT_EQ(panel->Move(&rect), E_UNEXPECTED);
    EXPECT_EQ(panel->GetTitle(title.Put()), E_UNEXPECTED);
    EXPECT_EQ(title.Get(), nullptr);
    EXPECT_EQ(panel->Destroy(), S_FALSE);

    ASSERT_EQ(page->Init(m_parent.Get()), S_OK);
    ASSERT_EQ(panel->Create(Frame()), S_OK);
    // The refused second Create must leave the first window in place, as the S_OK from Destroy
    // shows.
    EXPECT_EQ(panel->Create(Frame()), E_UNEXPECTED) << "a page has one window";
    EXPECT_EQ(panel->Destroy(), S_OK);
    EXPECT_EQ(panel->Destroy(), S_FALSE);
    EXPECT_EQ(panel->Show(SW_SHOW), E_UNEXPECTED);
    EXPECT_EQ(panel->GetTitle(title.Put()), E_UNEXPECTED);
}

TEST_F(ComServerTest, ShowEnablesThePageOnlyForShow) {
    TComPtr<IPVChild> page = OpenPage(CLSID_TestEnumPage);
    ASSERT_TRUE(page);
    const auto panel = Face<IPVPanel>(page.Get());
    const HWND window = Dll().Probe(page.Get()).window;
    ASSERT_TRUE(::IsWindow(window));
    EXPECT_EQ(::GetParent(window), Frame());

    struct Case {
        int command;
        bool visible;
        bool enabled;
    };
    // The commands run in this order on one page, so each row also tests the change from the row
    // before: SW_SHOWNOACTIVATE disables a page that SW_SHOW had enabled, and the last SW_SHOW
    // brings it back from hidden and disabled.
    for (const Case& c :
         {Case{SW_SHOWNA, true, false}, Case{SW_SHOW, true, true}, Case{SW_SHOWNOACTIVATE, true, false},
          Case{SW_HIDE, false, false}, Case{SW_SHOW, true, true}}) {
        EXPECT_EQ(panel->Show(c.command), S_OK);
        // IsWindowVisible is true only when the parents are visible as well, so the frame has to
        // be shown.
        EXPECT_EQ(::IsWindowVisible(window) != FALSE, c.visible) << "command " << c.command;
        EXPECT_EQ(::IsWindowEnabled(window) != FALSE, c.enabled) << "command " << c.command;
    }

    const RECT rect{10, 20, 310, 220};
    EXPECT_EQ(panel->Move(&rect), S_OK);
    // GetWindowRect answers in screen coordinates. Mapping both corners back to the frame gives
    // values to compare with the rectangle that went in: edges 10 and 310 make a width of 300, 20
    // and 220 a height of 200.
    RECT placed{};
    ::GetWindowRect(window, &placed);
    ::MapWindowPoints(nullptr, Frame(), reinterpret_cast<POINT*>(&placed), 2);
    EXPECT_EQ(placed.left, 10);
    EXPECT_EQ(placed.top, 20);
    EXPECT_EQ(placed.right - placed.left, 300);
    EXPECT_EQ(placed.bottom - placed.top, 200);

    CBstr title;
    ASSERT_EQ(panel->GetTitle(title.Put()), S_OK);
    EXPECT_STREQ(title.c_str(), L"Extended Page");
    EXPECT_EQ(panel->Destroy(), S_OK);
}

// A page inside the host's frame is a control parent without a frame of its own.
TEST_F(ComServerTest, CreatedPageIsAFramelessChild) {
    TComPtr<IPVChild> page = OpenPage(CLSID_TestPeriodicPage);
    ASSERT_TRUE(page);
    const HWND window = Dll().Probe(page.Get()).window;
    const auto style = static_cast<DWORD>(::GetWindowLongPtrW(window, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(::GetWindowLongPtrW(window, GWL_EXSTYLE));
    // WS_BORDER with WS_DLGFRAME is WS_CAPTION, so a title bar is ruled out too.
    EXPECT_EQ(style & (WS_BORDER | WS_DLGFRAME | WS_SYSMENU | WS_THICKFRAME | DS_MODALFRAME), 0u);
    EXPECT_EQ(style & (WS_CHILD | DS_CONTROL), static_cast<DWORD>(WS_CHILD | DS_CONTROL));
    EXPECT_EQ(exStyle & (WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE), 0u);
    // Lets the dialog navigation of the frame reach into the page's controls.
    EXPECT_NE(exStyle & WS_EX_CONTROLPARENT, 0u);
    EXPECT_EQ(Face<IPVPanel>(page.Get())->Destroy(), S_OK);
}

TEST_F(ComServerTest, PreTranslateMessageTakesOnlyWhatIsForThePage) {
    TComPtr<IPVChild> page = OpenPage(CLSID_TestEnumPage);
    ASSERT_TRUE(page);
    const auto messages = Face<IPVWndMsg>(page.Get());
    ASSERT_TRUE(messages);
    const HWND window = Dll().Probe(page.Get()).window;
    const HWND edit = ::GetDlgItem(window, IDC_TEST_EDIT);
    ASSERT_NE(edit, nullptr);
    // A child of the frame beside the page, so its messages are the host's business.
    const HWND outside = ::CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 0, 400, 100, 20, Frame(),
                                           nullptr, nullptr, nullptr);
    ASSERT_NE(outside, nullptr);

    MSG foreign{outside, WM_KEYDOWN, VK_TAB, 0, 0, {0, 0}};
    // S_FALSE leaves the message to the host and S_OK says that the page has used it up. The frame
    // is the page's parent, yet its own messages are not the page's either.
    EXPECT_EQ(messages->PreTranslateMessage(&foreign), S_FALSE);
    MSG frame{Frame(), WM_KEYDOWN, VK_TAB, 0, 0, {0, 0}};
    EXPECT_EQ(messages->PreTranslateMessage(&frame), S_FALSE);
    // Tab in one of the page's own controls is the dialog's navigation.
    MSG tab{edit, WM_KEYDOWN, VK_TAB, 0, 0, {0, 0}};
    EXPECT_EQ(messages->PreTranslateMessage(&tab), S_OK);
    EXPECT_NE(messages->PreTranslateMessage(nullptr), S_OK);

    ::DestroyWindow(outside);
    EXPECT_EQ(Face<IPVPanel>(page.Get())->Destroy(), S_OK);
}

// An out pointer that is null, or a page service asked for before Init, answers an error.
TEST_F(ComServerTest, NullOutPointersAndCallsBeforeInitAnswerErrors) {
    TComPtr<IPVChild> page = CreatePage(CLSID_TestEnumPage);
    ASSERT_TRUE(page);
    const auto panel = Face<IPVPanel>(page.Get());
    const auto services = Face<IPVPropPageEnum>(page.Get());
    const auto documentation = Face<IPVDocumentation>(page.Get());
    ASSERT_TRUE(panel && services && documentation);

    QevLogCapture log;
    struct Case {
        const char* call;
        // Wrapped so that the calls run in the loop below, where a failure is reported with the
        // name of its case.
        std::function<HRESULT()> run;
    };
    const Case cases[] = {
        {"QueryInterface(null)",
         [&] {
             return page->QueryInterface(__uuidof(IPVPanel), nullptr);
         }},
        {"GetTitle(null)",
         [&] {
             return panel->GetTitle(nullptr);
         }},
        {"GetSize(null)",
         [&] {
             return panel->GetSize(nullptr);
         }},
        {"Move(null)",
         [&] {
             return panel->Move(nullptr);
         }},
        {"GetDocumentationDirtyState(null)",
         [&] {
             return documentation->GetDocumentationDirtyState(nullptr);
         }},
        {"GetPropPageEnumCWnd(null)",
         [&] {
             return services->GetPropPageEnumCWnd(nullptr);
         }},
        {"QueryState(null)",
         [&] {
             return services->QueryState(nullptr, 1);
         }},
        {"GetTarvelMode(null)",
         [&] {
             return services->GetTarvelMode(nullptr);
         }},
        {"GetRedundancyState(null)",
         [&] {
             return services->GetRedundancyState(nullptr);
         }},
        {"GetIPVDialogManager(null)",
         [&] {
             return services->GetIPVDialogManager(nullptr);
         }},
        {"RequestInputFocus(null)",
         [&] {
             return services->RequestInputFocus(nullptr);
         }},
        {"Init(null)",
         [&] {
             return page->Init(nullptr);
         }},
        // Before Init: no parent to ask, and no module or services for the controls.
        {"Create",
         [&] {
             // Frame() is a real window, so the error comes from the missing Init alone.
             return panel->Create(Frame());
         }},
        {"OnActivate",
         [&] {
             return page->OnActivate();
         }},
        {"Save",
         [&] {
             return page->Save();
         }},
        {"SetLocale",
         [&] {
             return page->SetLocale(0x0409);
         }},
        {"GetSize",
         [&] {
             SIZE size{};
             return panel->GetSize(&size);
         }},
        {"ChangeModuleDefinition",
         [&] {
             return services->ChangeModuleDefinition();
         }},
        {"ShowError",
         [&] {
             return services->ShowError(L"text", L"", 0);
         }},
        {"QueryState",
         [&] {
             VARIANT_BOOL state = VARIANT_TRUE;
             return services->QueryState(&state, 1);
         }},
        {"GetTarvelMode",
         [&] {
             long mode = 0;
             return services->GetTarvelMode(&mode);
         }},
        {"GetRedundancyState",
         [&] {
             long state = 0;
             return services->GetRedundancyState(&state);
         }},
        {"GetIPVDialogManager",
         [&] {
             IPVDialogManager* manager = reinterpret_cast<IPVDialogManager*>(kGarbage);
             const HRESULT hr = services->GetIPVDialogManager(&manager);
             return manager ? E_POINTER : hr;
         }},
        {"HostRequest",
         [&] {
             return services->HostRequest(0, 0, 0, 0, 0);
         }},
        {"HostNotify",
         [&] {
             return services->HostNotify(0, 0);
         }},
    };
    for (const Case& c : cases) {
        // Only failure is asked for, not a certain code. S_FALSE counts as success and would not
        // pass.
        EXPECT_TRUE(FAILED(c.run())) << c.call;
    }
}

} // namespace
} // namespace vq::test
