// Every page of the DLL as a host that breaks the rules meets it: a null out pointer, and the calls
// that come before Init. Each answers an error and the page stays usable; nothing crashes.
#include "tests/pages/support/DevicePageTest.h"
#include "tests/pages/support/PageTable.h"
#include "tests/pages/support/ProductDll.h"

#include "include/host/HostEvents.h"
#include "include/host/ICorrelateMdlExt.h"

#include <ocidl.h>

#include <vector>

namespace vq::test {
namespace {

class HostContractTest : public CDevicePageTest, public testing::WithParamInterface<CPageCase> {
protected:
    HostContractTest() : CDevicePageTest(GetParam().family) {}

    [[nodiscard]] TComPtr<IPVChild> CreatePage() const {
        TComPtr<IClassFactory> factory;
        EXPECT_EQ(CProductDll::Get().GetClassObject(GetParam().Clsid(), IID_IClassFactory, factory.PutVoid()),
                  S_OK);
        TComPtr<IPVChild> page;
        if (factory) {
            EXPECT_EQ(factory->CreateInstance(nullptr, __uuidof(IPVChild), page.PutVoid()), S_OK);
        }
        return page;
    }
};

// Each object that the host is handed, with the faces it answers; through every face, a lookup of any
// of them with a null out pointer answers E_POINTER.
void ExpectNullOutPointersRefused(IUnknown* object, const std::vector<IID>& faces, const char* what) {
    for (const IID& face : faces) {
        TComPtr<IUnknown> through;
        ASSERT_EQ(object->QueryInterface(face, through.PutVoid()), S_OK) << what;
        for (const IID& asked : faces) {
            EXPECT_EQ(through->QueryInterface(asked, nullptr), E_POINTER) << what;
        }
    }
}

TEST_P(HostContractTest, EveryFaceRefusesANullOutPointer) {
    TComPtr<IClassFactory> factory;
    ASSERT_EQ(CProductDll::Get().GetClassObject(GetParam().Clsid(), IID_IClassFactory, factory.PutVoid()),
              S_OK);
    ExpectNullOutPointersRefused(factory.Get(), {IID_IUnknown, IID_IClassFactory}, "class factory");
    factory.Reset();

    OpenPage(GetParam().Clsid(), GetParam().templateId);
    std::vector<IID> faces = {IID_IUnknown,
                              __uuidof(IPVChild),
                              __uuidof(IPVPanel),
                              __uuidof(IPVEventHandler2),
                              __uuidof(IPVDocumentation),
                              __uuidof(IPVWndMsg),
                              __uuidof(IPVPropPageEnum),
                              __uuidof(IPVCorrelationEvent)};
    if (QueryAs<IPVProvideHelp>(m_page.Get())) {
        faces.push_back(__uuidof(IPVProvideHelp));
    }
    ExpectNullOutPointersRefused(m_page.Get(), faces, "page");

    // The page's correlation sink, as the host's correlation object holds it.
    IModule* module = nullptr;
    ASSERT_EQ(m_parent->GetIModule(&module), S_OK);
    const auto container = QueryAs<IConnectionPointContainer>(QueryAs<ICorrelateMdlExt>(module).Get());
    ASSERT_TRUE(container);
    TComPtr<IConnectionPoint> point;
    ASSERT_EQ(container->FindConnectionPoint(DIID_ICorrelationEvents, point.Put()), S_OK);
    TComPtr<IEnumConnections> connections;
    ASSERT_EQ(point->EnumConnections(connections.Put()), S_OK);
    CONNECTDATA connection{};
    int sinks = 0;
    while (connections->Next(1, &connection, nullptr) == S_OK) {
        ++sinks;
        ExpectNullOutPointersRefused(connection.pUnk, {IID_IUnknown, IID_IDispatch, DIID_ICorrelationEvents},
                                     "correlation sink");
        connection.pUnk->Release();
    }
    EXPECT_EQ(sinks, 1);
    ClosePage();
}

// Before Init the page has no parent, so no module and no services for its controls: the window is
// not made, and what needs the parent is refused. After Init the same calls succeed.
TEST_P(HostContractTest, CallsBeforeInitAreRefusedAndLeaveThePageUsable) {
    TComPtr<IPVChild> page = CreatePage();
    ASSERT_TRUE(page);
    const auto panel = QueryAs<IPVPanel>(page.Get());
    ASSERT_TRUE(panel);
    SIZE size{};
    EXPECT_EQ(panel->Create(PageArea()), E_UNEXPECTED);
    EXPECT_EQ(::GetWindow(PageArea(), GW_CHILD), nullptr) << "no window before Init";
    EXPECT_EQ(page->OnActivate(), E_UNEXPECTED);
    EXPECT_EQ(page->Save(), E_UNEXPECTED);
    EXPECT_EQ(page->SetLocale(1033), E_UNEXPECTED);
    EXPECT_EQ(panel->GetSize(&size), E_UNEXPECTED);
    EXPECT_EQ(page->OnDeactivate(), S_OK) << "leaving a page that was never entered is harmless";
    EXPECT_TRUE(m_log.Contains(L"Panel has invalid parent pointer."));

    ASSERT_EQ(page->Init(m_parent.Get()), S_OK);
    EXPECT_EQ(panel->GetSize(&size), S_OK);
    EXPECT_GT(size.cx, 0);
    EXPECT_EQ(page->SetLocale(1033), S_OK);
    ASSERT_EQ(panel->Create(PageArea()), S_OK);
    EXPECT_NE(::GetWindow(PageArea(), GW_CHILD), nullptr);
    EXPECT_EQ(page->OnActivate(), S_OK);
    EXPECT_EQ(page->Save(), S_OK);
    EXPECT_EQ(page->OnDeactivate(), S_OK);
    EXPECT_EQ(panel->Destroy(), S_OK);
}

INSTANTIATE_TEST_SUITE_P(EveryPage, HostContractTest, testing::ValuesIn(kPages), PageName);

} // namespace
} // namespace vq::test
