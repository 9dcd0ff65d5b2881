// The prompt and string services as the pages reach them: CoCreateInstance with class context 23,
// OleRun, then the service interface and its locale face.

#include "host/HostClassIds.h"
#include "host/HostServices.h"
#include "host/objects/HostEnvironment.h"
#include "host/services/HostServiceRegistration.h"
#include "host/services/PromptCodes.h"
#include "platform/classlib/owners/Bstr.h"

#include <gtest/gtest.h>

#include <ole2.h>

namespace {

// The sum of the CLSCTX flags 1, 2, 4 and 16.
constexpr DWORD kPagesClassContext = 23; // in-process server and handler, local and remote server

// Goes the way of a page: create, run, set the language, then ask for the service. The checks are
// EXPECTs because an ASSERT can't be used in a function that returns a value; a failed creation or
// query gives an empty pointer instead, so it has to be tested before use.
template <class T> TComPtr<T> Connect(REFCLSID clsid, LCID lcid) {
    TComPtr<IUnknown> unknown;
    EXPECT_EQ(S_OK, CoCreateInstance(clsid, nullptr, kPagesClassContext, IID_IUnknown, unknown.PutVoid()));
    if (!unknown) {
        return {};
    }
    EXPECT_EQ(S_OK, OleRun(unknown.Get()));
    TComPtr<IHostLocale> locale = unknown.As<IHostLocale>();
    EXPECT_TRUE(locale);
    if (locale) {
        EXPECT_EQ(S_OK, locale->SetLCID(lcid));
    }
    return unknown.As<T>();
}

// Fills %1 and %2 from an array of pointer-sized values instead of a va_list, hence the cast and
// the ARGUMENT_ARRAY flag. Two inserts are passed even if the pattern uses fewer. A failed call
// returns length 0 and so an empty string.
std::wstring Format(const std::wstring& pattern, const wchar_t* first, const wchar_t* second) {
    const DWORD_PTR inserts[] = {reinterpret_cast<DWORD_PTR>(first), reinterpret_cast<DWORD_PTR>(second)};
    wchar_t buffer[1024] = {};
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_ARGUMENT_ARRAY, pattern.c_str(), 0, 0,
                       buffer, 1024, reinterpret_cast<va_list*>(const_cast<DWORD_PTR*>(inserts)));
    return std::wstring(buffer, length);
}

struct CPromptAnswer {
    HRESULT hr;
    CBstr helpFile;
    long helpContext = 0;
    CBstr text;
};

CPromptAnswer Ask(IHostPromptService* service, HRESULT code) {
    CPromptAnswer answer;
    answer.hr = service->GetPrompt(code, answer.helpFile.Put(), &answer.helpContext, answer.text.Put());
    return answer;
}

class Services : public testing::Test {
protected:
    // Members are built in the order of declaration and destroyed in reverse. The services need
    // the host's state, so the host must stay first.
    CHostEnvironment m_host{Family::T61};
    CHostServices m_services{m_host.State()};
};

TEST_F(Services, EveryPromptCodeHasAFormattableTextWithHelp) {
    ASSERT_EQ(S_OK, m_services.Result());
    const TComPtr<IHostPromptService> prompts = Connect<IHostPromptService>(CLSID_HostPromptService, 1033);
    ASSERT_TRUE(prompts);
    // Runs over the whole range without a gap, so a new code between the two ends needs a text and
    // a help context as well.
    for (HRESULT code = kPromptFirst; code <= kPromptLast; ++code) {
        const CPromptAnswer answer = Ask(prompts.Get(), code);
        ASSERT_EQ(S_OK, answer.hr) << std::hex << code;
        EXPECT_GT(answer.text.Length(), 10u) << std::hex << code;
        EXPECT_STREQ(L"HostMessagesENU.chm", answer.helpFile.c_str());
        EXPECT_GT(answer.helpContext, 0);
        const std::wstring shown = Format(answer.text.c_str(), L"16#1_0000", L"16#FFFF");
        EXPECT_FALSE(shown.empty()) << std::hex << code;
        // A percent sign left in the result would point to an insert that was not replaced.
        EXPECT_EQ(std::wstring::npos, shown.find(L'%')) << std::hex << code;
    }
    EXPECT_EQ(L"The value 70000 is too large. Enter a value no greater than 65535.",
              Format(Ask(prompts.Get(), 0x80040217).text.c_str(), L"70000", L"65535"));

    // The outputs start with marks where it matters: the context is 5 beforehand, so the 0
    // expected afterwards shows that the refused call resets it.
    BSTR untouched = nullptr;
    long context = 5;
    BSTR text = nullptr;
    EXPECT_EQ(E_INVALIDARG, prompts->GetPrompt(0x80040229, &untouched, &context, &text));
    EXPECT_EQ(nullptr, text);
    EXPECT_EQ(0, context);
}

// Both services are held at the same time and asked after both languages are set, so the language
// must belong to the object and not to the process.
TEST_F(Services, LocaleSwitchIsVisible) {
    const TComPtr<IHostPromptService> english = Connect<IHostPromptService>(CLSID_HostPromptService, 1033);
    const TComPtr<IHostPromptService> german = Connect<IHostPromptService>(CLSID_HostPromptService, 1031);
    const CPromptAnswer en = Ask(english.Get(), 0x80040214);
    const CPromptAnswer de = Ask(german.Get(), 0x80040214);
    EXPECT_STREQ(L"Enter a value.", en.text.c_str());
    EXPECT_STREQ(L"Geben Sie einen Wert ein.", de.text.c_str());
    EXPECT_STREQ(L"HostMessagesDEU.chm", de.helpFile.c_str());
    // Connect sets the language once per service, which makes two. The German one was connected
    // second, so its 1031 is the last logged.
    EXPECT_EQ(2u, m_host.Log().Count(L"SetLCID"));
    EXPECT_EQ(L"1031", m_host.Log().Last(L"SetLCID")->arguments);
}

TEST_F(Services, StringTablesByClass) {
    struct CCase {
        const CLSID* clsid;
        LCID lcid;
        bool keepAccelerators;
        long number;
        const wchar_t* expected;
    };
    const CCase cases[] = {
        {&CLSID_HostKeyingStrings, 1033, false, 1, L"Exact Match"},
        {&CLSID_HostKeyingStrings, 1033, false, 2, L"Compatible Module"},
        {&CLSID_HostKeyingStrings, 1033, false, 3, L"Disable Keying"},
        {&CLSID_HostKeyingStrings, 1031, false, 3, L"Codierung deaktiviert"},
        {&CLSID_HostSeriesStrings, 1033, false, 6, L"Not specified"},
        {&CLSID_HostGridStrings, 1033, true, 6, L"Select &All"},
        {&CLSID_HostGridStrings, 1033, false, 6, L"Select All"},
        {&CLSID_HostGridStrings, 1033, true, 10, L"&Hexadecimal"},
        {&CLSID_HostGridStrings, 1031, true, 1, L"&Rückgängig"},
    };
    for (const CCase& c : cases) {
        const TComPtr<IHostStringService> service = Connect<IHostStringService>(*c.clsid, c.lcid);
        ASSERT_TRUE(service);
        // The option decides whether the ampersand marking the access key stays: string 6 of the
        // grid is "Select &All" with it and "Select All" without.
        EXPECT_EQ(S_OK, service->SetOption(c.keepAccelerators ? VARIANT_TRUE : VARIANT_FALSE));
        CBstr text;
        EXPECT_EQ(S_OK, service->GetString(c.number, text.Put()));
        EXPECT_STREQ(c.expected, text.c_str());
    }
    const TComPtr<IHostStringService> keying = Connect<IHostStringService>(CLSID_HostKeyingStrings, 1033);
    CBstr none;
    // The keying strings are numbered from 1 to 3, so 4 is the first number past the end and gives
    // an error and no text.
    EXPECT_EQ(E_INVALIDARG, keying->GetString(4, none.Put()));
    EXPECT_FALSE(none);
}

TEST(ServiceRegistration, EndsWithItsOwner) {
    CHostEnvironment host(Family::T65);
    {
        // The registration lasts as long as this object. Inside the block the class can be
        // created; after it the same class id must fail.
        CHostServices services(host.State());
        TComPtr<IUnknown> prompts;
        EXPECT_EQ(S_OK, CoCreateInstance(CLSID_HostPromptService, nullptr, kPagesClassContext, IID_IUnknown,
                                         prompts.PutVoid()));
    }
    TComPtr<IUnknown> gone;
    EXPECT_NE(S_OK, CoCreateInstance(CLSID_HostPromptService, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                                     gone.PutVoid()));
}

} // namespace
