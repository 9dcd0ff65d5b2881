// Every page of the DLL as a host that breaks the rules meets it: a null out pointer answers an
// error; nothing crashes.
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
    ASSERT_EQ(CProductDll::Get().GetClassObject(GetParam().Clsid(), IID_IClassFactory, factory.PutVoid()), S_OK);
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

INSTANTIATE_TEST_SUITE_P(EveryPage, HostContractTest, testing::ValuesIn(kPages), PageName);

} // namespace
} // namespace vq::test
