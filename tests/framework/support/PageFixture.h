// A test with the simulated host, a frame window for the pages, and PVTestPages.dll.
#pragma once

#include "host/objects/HostEnvironment.h"
#include "platform/classlib/owners/ComPtr.h"
#include "tests/framework/support/TestPagesDll.h"

#include "PVFrameworkInterfaces.h"

#include <gtest/gtest.h>

namespace vq::test {

class CPageTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    [[nodiscard]] static const CTestPagesDll& Dll() { return CTestPagesDll::Get(); }
    [[nodiscard]] HWND Frame() const { return m_frame; }

    // A page made by its class factory; empty (and a test failure) when that fails.
    [[nodiscard]] static TComPtr<IPVChild> CreatePage(REFCLSID clsid);
    // Made, given the host's parent and created as a child of the frame window, as the host does it.
    [[nodiscard]] TComPtr<IPVChild> OpenPage(REFCLSID clsid);

    template <class I> [[nodiscard]] static TComPtr<I> Face(IUnknown* page) { return QueryAs<I>(page); }

    // The current reference count of a COM object.
    [[nodiscard]] static ULONG RefCount(IUnknown* object);

    CHostEnvironment m_host{Family::T61};
    TComPtr<CHostParent> m_parent = m_host.CreateParent();

private:
    HWND m_frame = nullptr;
};

} // namespace vq::test
