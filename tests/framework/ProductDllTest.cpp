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

std::wstring ClsidKey(REFCLSID clsid) {
    wchar_t text[64] = {};
    ::StringFromGUID2(clsid, text, 64);
    return std::wstring(L"CLSID\\") + text;
}

std::wstring LongPath(const std::wstring& path) {
    wchar_t buffer[MAX_PATH + 1] = {};
    const DWORD length = ::GetLongPathNameW(path.c_str(), buffer, MAX_PATH + 1);
    return length > 0 && length <= MAX_PATH ? std::wstring(buffer) : path;
}

TEST(ProductDllTest, Regsvr32RegistersAndUnregistersTheProduct) {
    const std::wstring product = Quoted(DistFile(L"PVVelquorT61E.dll"));
    EXPECT_EQ(RunRegsvr32(product), 0u);
    EXPECT_EQ(RunRegsvr32(L"/u " + product), 0u);
}

TEST(ProductDllTest, Regsvr32WritesAndRemovesThePageKeys) {
    const std::wstring dll = TestPagesDir() + L"PVTestPages.dll";
    struct Page {
        const CLSID* clsid;
        const wchar_t* name;
    };
    const Page pages[] = {{&CLSID_TestPeriodicPage, kTestPeriodicPageName},
                          {&CLSID_TestEnumPage, kTestEnumPageName},
                          {&CLSID_TestPlainPage, kTestPlainPageName}};

    ASSERT_EQ(RunRegsvr32(Quoted(dll)), 0u);
    for (const Page& page : pages) {
        const std::wstring key = ClsidKey(*page.clsid);
        std::wstring value;
        ASSERT_TRUE(ReadDefault(key, &value)) << key;
        EXPECT_EQ(value, page.name);
        ASSERT_TRUE(ReadDefault(key + L"\\InProcServer32", &value));
        EXPECT_EQ(::lstrcmpiW(LongPath(value).c_str(), LongPath(dll).c_str()), 0) << value;
        EXPECT_FALSE(ValueExists(key + L"\\InProcServer32", L"ThreadingModel"));
    }

    // Unregistering deletes whatever lies below a page's key.
    HKEY deeper = nullptr;
    ASSERT_EQ(::RegCreateKeyExW(HKEY_CLASSES_ROOT,
                                (ClsidKey(CLSID_TestEnumPage) + L"\\InProcServer32\\One\\Two").c_str(), 0,
                                nullptr, 0, KEY_ALL_ACCESS, nullptr, &deeper, nullptr),
              ERROR_SUCCESS);
    ::RegCloseKey(deeper);

    EXPECT_EQ(RunRegsvr32(L"/u " + Quoted(dll)), 0u);
    for (const Page& page : pages) {
        EXPECT_FALSE(KeyExists(ClsidKey(*page.clsid)));
    }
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
