// Prompts through the host's prompt service, the prompt-code range and the label in front of a prompt.
#include "host/services/HostServiceRegistration.h"
#include "include/host/HostServices.h"
#include "pvconfigcomponents/prompts/PromptInfo.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

namespace vq::test {
namespace {

std::wstring Text(const CString& text) {
    return text.GetString();
}

class PromptsTest : public testing::Test {
protected:
    std::shared_ptr<CHostState> m_state = std::make_shared<CHostState>(Family::T61);
};

TEST_F(PromptsTest, PromptTextsWithTheirInserts) {
    CHostServices services(m_state);
    ASSERT_EQ(services.Result(), S_OK);
    struct Case {
        HRESULT code;
        int inserts;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {static_cast<HRESULT>(0x80040214), 0, L"Enter a value."},
        {static_cast<HRESULT>(0x80040215), 1, L"'12x' is not a valid whole number."},
        {static_cast<HRESULT>(0x80040217), 2,
         L"The value 300 is too large. Enter a value no greater than 255."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        CPromptInfo prompt(L"old text", L"old.chm", 9);
        HRESULT hr = E_UNEXPECTED;
        if (c.inserts == 0) {
            hr = GetPromptInfo(c.code, &prompt);
        } else if (c.inserts == 1) {
            hr = GetPromptInfo(c.code, L"12x", &prompt);
        } else {
            hr = GetPromptInfo(c.code, L"300", L"255", &prompt);
        }
        ASSERT_EQ(hr, S_OK);
        EXPECT_EQ(Text(prompt.m_text), c.expected);
        EXPECT_EQ(Text(prompt.m_helpFile), L"HostMessagesENU.chm");
        EXPECT_EQ(prompt.m_helpContext,
                  20000u + static_cast<DWORD>(c.code - static_cast<HRESULT>(0x80040200)));
    }
    // Each call connects afresh and asks for the language of the loaded resources.
    EXPECT_EQ(m_state->Log().Count(L"SetLCID"), 3u);
    EXPECT_EQ(m_state->Log().Last(L"SetLCID")->arguments, L"1033");
}

TEST_F(PromptsTest, FailuresLeaveTheRecordEmpty) {
    CPromptInfo prompt(L"old text", L"old.chm", 9);
    EXPECT_TRUE(FAILED(GetPromptInfo(static_cast<HRESULT>(0x80040214), &prompt))) << "no prompt service";

    CHostServices services(m_state);
    EXPECT_EQ(GetPromptInfo(static_cast<HRESULT>(0x80040214), nullptr), E_INVALIDARG);
    EXPECT_EQ(GetPromptInfo(static_cast<HRESULT>(0x80040214), L"a", L"b", nullptr), E_INVALIDARG);

    m_state->Log().FailCall(1, E_ACCESSDENIED, FailMode::Once, L"GetPrompt");
    EXPECT_EQ(GetPromptInfo(static_cast<HRESULT>(0x80040214), L"a", &prompt), E_ACCESSDENIED);
    EXPECT_TRUE(prompt.m_text.IsEmpty());
    EXPECT_TRUE(prompt.m_helpFile.IsEmpty());
    EXPECT_EQ(prompt.m_helpContext, 0u);
}

// A prompt service of our own whose text names more inserts than any caller gives.
class CManyInsertsService final : public IHostPromptService {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (!object) {
            return E_POINTER;
        }
        *object = nullptr;
        if (iid != IID_IUnknown && iid != __uuidof(IHostPromptService)) {
            return E_NOINTERFACE;
        }
        *object = static_cast<IHostPromptService*>(this);
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(++m_references); }
    ULONG STDMETHODCALLTYPE Release() override { return static_cast<ULONG>(--m_references); }
    HRESULT STDMETHODCALLTYPE Reserved3() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Reserved4() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Reserved5() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Reserved6() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetPrompt(long, BSTR* helpFile, long* helpContext, BSTR* text) override {
        *helpFile = ::SysAllocString(L"many.chm");
        *helpContext = 5;
        *text = ::SysAllocString(L"A%1B%2C%3D%9E");
        return S_OK;
    }

private:
    std::atomic<long> m_references{1};
};

class CManyInsertsFactory final : public IClassFactory {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        *object = nullptr;
        if (iid != IID_IUnknown && iid != IID_IClassFactory) {
            return E_NOINTERFACE;
        }
        *object = static_cast<IClassFactory*>(this);
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown*, REFIID iid, void** object) override {
        return m_service.QueryInterface(iid, object);
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }

private:
    CManyInsertsService m_service;
};

TEST_F(PromptsTest, InsertsBeyondTheCallersAreEmpty) {
    CManyInsertsFactory factory;
    DWORD cookie = 0;
    ASSERT_EQ(::CoRegisterClassObject(CLSID_HostPromptService, &factory, CLSCTX_INPROC_SERVER,
                                      REGCLS_MULTIPLEUSE, &cookie),
              S_OK);
    CPromptInfo prompt;
    EXPECT_EQ(GetPromptInfo(static_cast<HRESULT>(0x80040201), L"x", L"y", &prompt), S_OK);
    EXPECT_EQ(Text(prompt.m_text), L"AxByCDE");
    EXPECT_EQ(GetPromptInfo(static_cast<HRESULT>(0x80040201), L"x", &prompt), S_OK);
    EXPECT_EQ(Text(prompt.m_text), L"AxBCDE");
    EXPECT_EQ(GetPromptInfo(static_cast<HRESULT>(0x80040201), &prompt), S_OK);
    EXPECT_EQ(Text(prompt.m_text), L"A%1B%2C%3D%9E") << "without inserts the text is not formatted";
    EXPECT_EQ(Text(prompt.m_helpFile), L"many.chm");
    ::CoRevokeClassObject(cookie);
}

TEST(PromptCodeTest, RangeBoundaries) {
    struct Case {
        unsigned long code;
        bool prompt;
    };
    for (const Case& c :
         {Case{0x800401FF, false}, Case{0x80040200, true}, Case{0x80040214, true}, Case{0x80040228, true},
          Case{0x80040229, false}, Case{0x00040200, false}, Case{0, false}, Case{0x80004005, false}}) {
        EXPECT_EQ(IsPromptCode(static_cast<HRESULT>(c.code)), c.prompt) << std::hex << c.code;
    }
}

TEST(PromptCodeTest, PrefixPutsTheLabelColonAndTwoBlanksInFront) {
    CPromptInfo prompt(L"Enter a value.", L"", 0);
    PrefixPromptText(&prompt, L"Acceleration time");
    EXPECT_EQ(Text(prompt.m_text), L"Acceleration time:  Enter a value.");
    PrefixPromptText(&prompt, nullptr);
    EXPECT_EQ(Text(prompt.m_text), L"Acceleration time:  Enter a value.");
    PrefixPromptText(nullptr, L"ignored");
}

} // namespace
} // namespace vq::test
