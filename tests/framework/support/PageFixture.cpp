#include "tests/framework/support/PageFixture.h"

namespace vq::test {

namespace {

constexpr wchar_t kFrameClass[] = L"VqFrameworkTestFrame";

void RegisterFrameClass() {
    static const bool registered = [] {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = ::DefWindowProcW;
        windowClass.hInstance = ::GetModuleHandleW(nullptr);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.lpszClassName = kFrameClass;
        return ::RegisterClassW(&windowClass) != 0;
    }();
    (void)registered;
}

} // namespace

void CPageTest::SetUp() {
    ASSERT_TRUE(Dll().Loaded()) << "PVTestPages.dll did not load from "
                                << std::string(TestPagesDir().begin(), TestPagesDir().end()) << ", error "
                                << Dll().LoadError();
    Dll().ResetBench();
    RegisterFrameClass();
    m_frame = ::CreateWindowExW(0, kFrameClass, L"Frame", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE,
                                0, 0, 800, 600, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(m_frame, nullptr);
    ::SetForegroundWindow(m_frame);
}

void CPageTest::TearDown() {
    if (m_frame) {
        ::DestroyWindow(m_frame);
        m_frame = nullptr;
    }
    // Every test gives back what it made: no page or factory keeps the DLL locked.
    if (Dll().Loaded()) {
        EXPECT_EQ(Dll().CanUnloadNow(), S_OK);
    }
}

TComPtr<IPVChild> CPageTest::CreatePage(REFCLSID clsid) {
    TComPtr<IClassFactory> factory;
    HRESULT hr = Dll().GetClassObject(clsid, IID_IClassFactory, factory.PutVoid());
    EXPECT_EQ(hr, S_OK);
    TComPtr<IPVChild> page;
    if (factory) {
        hr = factory->CreateInstance(nullptr, __uuidof(IPVChild), page.PutVoid());
        EXPECT_EQ(hr, S_OK);
    }
    return page;
}

TComPtr<IPVChild> CPageTest::OpenPage(REFCLSID clsid) {
    TComPtr<IPVChild> page = CreatePage(clsid);
    if (!page) {
        return page;
    }
    EXPECT_EQ(page->Init(m_parent.Get()), S_OK);
    const auto panel = Face<IPVPanel>(page.Get());
    EXPECT_TRUE(panel);
    if (panel) {
        EXPECT_EQ(panel->Create(m_frame), S_OK);
    }
    return page;
}

ULONG CPageTest::RefCount(IUnknown* object) {
    object->AddRef();
    return object->Release();
}

} // namespace vq::test
