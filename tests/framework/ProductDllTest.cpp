// The built DLLs as Windows loads them: registered by regsvr32 in a process of their own, refused
// when a file they need is missing, and loaded and unloaded again and again.
#include "tests/framework/support/TempFolder.h"
#include "tests/framework/support/TestPagesDll.h"
#include "tests/support/DistDir.h"
#include "tests/support/QevLogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vq::test {
namespace {

constexpr DWORD kChildTimeoutMs = 300000;

// regsvr32 of the test's own prefix, as a child process; its exit code, or ~0u when it did not run.
DWORD RunRegsvr32(const std::wstring& arguments) {
    std::wstring commandLine = L"regsvr32.exe /s " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &process)) {
        return ~0u;
    }
    DWORD exitCode = ~0u;
    if (::WaitForSingleObject(process.hProcess, kChildTimeoutMs) == WAIT_OBJECT_0) {
        ::GetExitCodeProcess(process.hProcess, &exitCode);
    } else {
        ::TerminateProcess(process.hProcess, 1);
    }
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return exitCode;
}

std::wstring Quoted(const std::wstring& path) {
    return L"\"" + path + L"\"";
}

// The default value of a key under HKEY_CLASSES_ROOT; false when the key is not there.
bool ReadDefault(const std::wstring& key, std::wstring* value) {
    wchar_t buffer[1024] = {};
    DWORD bytes = sizeof buffer;
    if (::RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, buffer, &bytes) !=
        ERROR_SUCCESS) {
        return false;
    }
    *value = buffer;
    return true;
}

bool KeyExists(const std::wstring& key) {
    HKEY handle = nullptr;
    if (::RegOpenKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS) {
        return false;
    }
    ::RegCloseKey(handle);
    return true;
}

bool ValueExists(const std::wstring& key, const wchar_t* name) {
    return ::RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), name, RRF_RT_ANY, nullptr, nullptr, nullptr) ==
           ERROR_SUCCESS;
}

std::wstring ClsidText(REFCLSID clsid) {
    wchar_t text[64] = {};
    ::StringFromGUID2(clsid, text, 64);
    return text;
}

std::wstring ClsidKey(const std::wstring& clsidText) {
    return L"CLSID\\" + clsidText;
}

std::wstring ClsidKey(REFCLSID clsid) {
    return ClsidKey(ClsidText(clsid));
}

std::wstring LongPath(const std::wstring& path) {
    wchar_t buffer[MAX_PATH + 1] = {};
    const DWORD length = ::GetLongPathNameW(path.c_str(), buffer, MAX_PATH + 1);
    return length > 0 && length <= MAX_PATH ? std::wstring(buffer) : path;
}

struct CPageKey {
    std::wstring clsid; // in registry form, {XXXXXXXX-...}
    std::wstring name;
};

// Each page's key holds its name, and its InProcServer32 key the DLL's path and no threading model.
void ExpectRegistered(const std::vector<CPageKey>& pages, const std::wstring& dll) {
    for (const CPageKey& page : pages) {
        const std::wstring key = ClsidKey(page.clsid);
        std::wstring value;
        ASSERT_TRUE(ReadDefault(key, &value)) << key;
        EXPECT_EQ(value, page.name);
        ASSERT_TRUE(ReadDefault(key + L"\\InProcServer32", &value)) << key;
        EXPECT_EQ(::lstrcmpiW(LongPath(value).c_str(), LongPath(dll).c_str()), 0) << value;
        EXPECT_FALSE(ValueExists(key + L"\\InProcServer32", L"ThreadingModel")) << key;
    }
}

void ExpectUnregistered(const std::vector<CPageKey>& pages) {
    for (const CPageKey& page : pages) {
        EXPECT_FALSE(KeyExists(ClsidKey(page.clsid))) << page.clsid;
    }
}

TEST(ProductDllTest, Regsvr32RegistersAndUnregistersTheProduct) {
    // The fifteen pages, as the host looks for them.
    const std::vector<CPageKey> pages = {
        {L"{EF73BE14-0AA0-4787-84DB-A71212308CB9}", L"CPVPageT61Status Page"},
        {L"{E9836DD8-BFE2-4BA8-931C-ADC221BDBB85}", L"CPVPageT61TagConfiguration Page"},
        {L"{7550E445-D335-4D81-8D95-F0EEA643D06F}", L"CPVPageT65FaultConfig Page"},
        {L"{C1D40431-1BAE-4DB8-9FAD-51A26ECDE5F6}", L"CPVPageT65SpeedLimits Page"},
        {L"{F581ADAB-2CE6-4756-9FFC-EA2D46A18F8C}", L"CPVPageT65Status Page"},
        {L"{C2EFCC0B-794F-4F5F-9C58-895D5B6B2204}", L"CPVPageT65TagConfiguration Page"},
        {L"{E3074163-13C0-4CD0-B721-1CA20E12770A}", L"CPVPageT6xFaultStatus Page"},
        {L"{6E5CF149-4AF9-4B64-9F06-A0CF95841EAE}", L"CPVPanelParameterConfig2 Page"},
        {L"{D7266884-DE0A-40B7-8E1D-B41BCA6ADAA5}", L"PVPageGeneralVelquor Page"},
        {L"{0A53C5D0-1FE8-41D2-A26B-AF1014FCE473}", L"CPVPageT61FaultConfig Page"},
        {L"{3610E042-F61A-4646-9EAC-88B1A9A0DE9D}", L"CPVPageT61MotorProtection Page"},
        {L"{C05D8663-34A3-45D8-9969-812853BED212}", L"CPVPageT65MotorProtection Page"},
        {L"{C2671EA4-BBFF-45E1-926A-19E1F8C174B9}", L"CPVPageT65Starting Page"},
        {L"{9E432883-CB54-42C7-9E8D-63D2EECEF6CB}", L"CPVPageT65Stopping Page"},
        {L"{C6309204-09EC-4B03-A0B1-A56F7C57DD04}", L"CPVPageUserIO Page"},
    };
    const std::wstring product = DistFile(L"PVVelquorT61E.dll");
    ASSERT_EQ(RunRegsvr32(Quoted(product)), 0u);
    ExpectRegistered(pages, product);
    EXPECT_EQ(RunRegsvr32(L"/u " + Quoted(product)), 0u);
    ExpectUnregistered(pages);
}

TEST(ProductDllTest, Regsvr32WritesAndRemovesThePageKeys) {
    const std::wstring dll = TestPagesDir() + L"PVTestPages.dll";
    const std::vector<CPageKey> pages = {{ClsidText(CLSID_TestPeriodicPage), kTestPeriodicPageName},
                                         {ClsidText(CLSID_TestEnumPage), kTestEnumPageName},
                                         {ClsidText(CLSID_TestPlainPage), kTestPlainPageName}};

    ASSERT_EQ(RunRegsvr32(Quoted(dll)), 0u);
    ExpectRegistered(pages, dll);

    // Unregistering deletes whatever lies below a page's key.
    HKEY deeper = nullptr;
    ASSERT_EQ(::RegCreateKeyExW(HKEY_CLASSES_ROOT,
                                (ClsidKey(CLSID_TestEnumPage) + L"\\InProcServer32\\One\\Two").c_str(), 0,
                                nullptr, 0, KEY_ALL_ACCESS, nullptr, &deeper, nullptr),
              ERROR_SUCCESS);
    ::RegCloseKey(deeper);

    EXPECT_EQ(RunRegsvr32(L"/u " + Quoted(dll)), 0u);
    ExpectUnregistered(pages);
    // Keys that are already gone are what unregistering wants.
    EXPECT_EQ(RunRegsvr32(L"/u " + Quoted(dll)), 0u);
}

// A module path that fills the whole path buffer may have been cut short: it is never registered.
TEST(ProductDllTest, RegistrationRefusesAModulePathThatFillsTheBuffer) {
    const std::wstring title = L"PVTestPagesLong";
    CTempFolder folder(MAX_PATH - (title.size() + 4));
    const std::wstring source = TestPagesDir();
    ASSERT_TRUE(folder.Copy(source + L"PVTestPages.dll", title + L".dll"));
    ASSERT_TRUE(folder.Copy(source + L"PVTestPagesENU.dll", title + L"ENU.dll"));
    ASSERT_TRUE(folder.Copy(source + L"PVTestPagesENU.chm", title + L"ENU.chm"));
    const std::wstring path = folder.Path() + title + L".dll";
    ASSERT_EQ(path.size(), static_cast<size_t>(MAX_PATH));

    const HMODULE module = ::LoadLibraryW(path.c_str());
    ASSERT_NE(module, nullptr) << ::GetLastError();
    wchar_t loaded[MAX_PATH + 8] = {};
    EXPECT_EQ(::GetModuleFileNameW(module, loaded, MAX_PATH + 8), static_cast<DWORD>(MAX_PATH));
    const auto registerServer = LoadExport<CanUnloadNowFn>(module, "DllRegisterServer");
    ASSERT_NE(registerServer, nullptr);
    EXPECT_EQ(registerServer(), E_FAIL);
    EXPECT_FALSE(KeyExists(ClsidKey(CLSID_TestPeriodicPage)));
    EXPECT_FALSE(KeyExists(ClsidKey(CLSID_TestPlainPage)));
    ::FreeLibrary(module);
}

// Each DLL needs its English resource DLL and help file beside it; without one it does not load, and
// the log says which file is missing.
TEST(ProductDllTest, LoadingFailsWithoutItsEnglishFiles) {
    struct Dll {
        std::wstring folder;
        const wchar_t* title;
    };
    const Dll dlls[] = {{DistDir(), L"PVVelquorT61E"}, {TestPagesDir(), L"PVTestPages"}};
    for (const Dll& dll : dlls) {
        const std::wstring title = dll.title;
        const std::vector<std::wstring> neighbours = {title + L"ENU.dll", title + L"ENU.chm"};
        // The empty name: nothing missing, the copy loads.
        for (const std::wstring& missing : {std::wstring(), neighbours[0], neighbours[1]}) {
            SCOPED_TRACE(testing::Message() << title << " without " << missing);
            CTempFolder folder;
            ASSERT_TRUE(folder.Copy(dll.folder + title + L".dll", title + L".dll"));
            for (const std::wstring& neighbour : neighbours) {
                if (neighbour != missing) {
                    ASSERT_TRUE(folder.Copy(dll.folder + neighbour, neighbour));
                }
            }
            QevLogCapture log;
            const HMODULE module = ::LoadLibraryW((folder.Path() + title + L".dll").c_str());
            if (missing.empty()) {
                EXPECT_NE(module, nullptr) << ::GetLastError();
            } else {
                EXPECT_EQ(module, nullptr);
                bool named = false;
                for (const CapturedLogLine& line : log.Lines()) {
                    named = named || line.message.find(missing) != std::wstring::npos;
                }
                EXPECT_TRUE(named) << "no log line names " << missing;
            }
            if (module) {
                ::FreeLibrary(module);
            }
        }
    }
}

TEST(ProductDllTest, LoadsAndUnloadsTwoHundredTimes) {
    const std::wstring path = DistFile(L"PVVelquorT61E.dll");
    DWORD handlesBefore = 0;
    ::GetProcessHandleCount(::GetCurrentProcess(), &handlesBefore);
    const DWORD tlsBefore = ::TlsAlloc();
    ::TlsFree(tlsBefore);

    for (int i = 0; i < 200; ++i) {
        const HMODULE module = ::LoadLibraryW(path.c_str());
        ASSERT_NE(module, nullptr) << "load " << i << ", error " << ::GetLastError();
        const auto canUnloadNow = LoadExport<CanUnloadNowFn>(module, "DllCanUnloadNow");
        ASSERT_NE(canUnloadNow, nullptr);
        ASSERT_EQ(canUnloadNow(), S_OK) << "load " << i;
        ASSERT_TRUE(::FreeLibrary(module)) << "load " << i;
    }
    EXPECT_EQ(::GetModuleHandleW(path.c_str()), nullptr);

    DWORD handlesAfter = 0;
    ::GetProcessHandleCount(::GetCurrentProcess(), &handlesAfter);
    EXPECT_LE(handlesAfter, handlesBefore + 4) << "handles left by the loads";
    const DWORD tlsAfter = ::TlsAlloc();
    ::TlsFree(tlsAfter);
    EXPECT_LE(tlsAfter, tlsBefore + 4) << "TLS indexes left by the loads";
}

} // namespace
} // namespace vq::test
