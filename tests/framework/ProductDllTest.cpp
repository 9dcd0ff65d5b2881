// The built DLLs as Windows loads them: registered by regsvr32 in a process of their own, refused
// when a file they need is missing, and loaded and unloaded again and again.
#include "tests/framework/support/TempFolder.h"
#include "tests/framework/support/TestPagesDll.h"
#include "tests/support/DistDir.h"
#include "tests/support/QevLogCapture.h"

#include "include/host/HeaderImageService.h"
#include "include/host/HostEvents.h"
#include "include/host/HostServices.h"
#include "include/host/ICorrelateMdlExt.h"
#include "include/host/IModule.h"
#include "include/host/IMvnProgramInfo.h"
#include "include/host/IPVParent.h"
#include "include/host/IVelquorInfo.h"
#include "include/PVFrameworkInterfaces.h"
#include "pvconfigcomponents/identity/ModuleIdentityLabels.h"
#include "PVGrid/controls/EditMenu.h"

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

// The fifteen pages that the product registers, with their class ids typed as the host knows them,
// not taken from our headers.
struct CRegisteredPage {
    const wchar_t* clsid;
    const wchar_t* name;
};
// clang-format off
constexpr CRegisteredPage kRegisteredPages[] = {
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
// clang-format on

// Every key below CLSID whose server is the given DLL.
std::vector<std::wstring> ClassesServedBy(const std::wstring& dll) {
    std::vector<std::wstring> served;
    HKEY classes = nullptr;
    if (::RegOpenKeyExW(HKEY_CLASSES_ROOT, L"CLSID", 0, KEY_READ, &classes) != ERROR_SUCCESS) {
        return served;
    }
    wchar_t name[128] = {};
    for (DWORD i = 0; ::RegEnumKeyW(classes, i, name, 128) == ERROR_SUCCESS; ++i) {
        std::wstring server;
        if (ReadDefault(std::wstring(L"CLSID\\") + name + L"\\InProcServer32", &server) &&
            ::lstrcmpiW(LongPath(server).c_str(), LongPath(dll).c_str()) == 0) {
            served.emplace_back(name);
        }
    }
    ::RegCloseKey(classes);
    return served;
}

TEST(ProductDllTest, Regsvr32RegistersAndUnregistersTheProduct) {
    std::vector<CPageKey> pages;
    for (const CRegisteredPage& page : kRegisteredPages) {
        pages.push_back({page.clsid, page.name});
    }
    const std::wstring dll = DistFile(L"PVVelquorT61E.dll");
    ASSERT_EQ(RunRegsvr32(Quoted(dll)), 0u);
    ExpectRegistered(pages, dll);
    EXPECT_EQ(ClassesServedBy(dll).size(), std::size(kRegisteredPages)) << "no class but the fifteen pages";

    EXPECT_EQ(RunRegsvr32(L"/u " + Quoted(dll)), 0u);
    ExpectUnregistered(pages);
    EXPECT_TRUE(ClassesServedBy(dll).empty());
}

// The identifiers that cross between the host and the product, typed out as the host knows them: both
// sides of our tests share our headers, so a wrong digit there shows only against this table.
TEST(ProductDllTest, IdentifiersAreTheHostsOwn) {
    struct Case {
        const wchar_t* text;
        const GUID& declared;
    };
    const Case cases[] = {
        // The framework's interfaces, between the host, the pages and their controls.
        {L"{2733499C-0495-4B5D-9DBE-2ABEFBAA5DE3}", __uuidof(IPVChild)},
        {L"{CB9E5961-F623-4649-8C7A-D55910EE9334}", __uuidof(IPVPanel)},
        {L"{8CE753BF-004B-4BBD-8E9B-02E58B88FED8}", __uuidof(IPVProvideHelp)},
        {L"{BFBD02DC-2913-4900-BDA1-6768F7568F86}", __uuidof(IPVWndMsg)},
        {L"{2D55B3E2-5935-468E-A760-740D50EE74A4}", __uuidof(IPVDocumentation)},
        {L"{B648ADBF-948B-447D-9279-BE5AEBABD628}", __uuidof(IPVEventHandler2)},
        {L"{E70F69B4-7994-45B5-B04F-416535D7FA5C}", __uuidof(IPVPropPageEnum)},
        {L"{71072FAC-8021-468E-BA45-6AB3734A6135}", __uuidof(IPVCtrl)},
        {L"{E52FA593-D2D2-494D-B254-D3537D5295E1}", __uuidof(IPVCloseDlgHandler)},
        {L"{E026D199-95D6-4309-9AC2-6F0BD39413F1}", __uuidof(IPVTarvelProperties)},
        {L"{EE2C0134-D511-4B05-931A-5930E323CA62}", __uuidof(IPVParent)},
        {L"{D9C679F4-1F09-43C7-B23D-2EED77C38F6F}", __uuidof(IPVCorrelationEvent)},
        // The host's objects.
        {L"{71D68772-C05A-4642-9029-6BBCDB7B4F2C}", __uuidof(IModule)},
        {L"{0FB5B2E2-0416-4306-A996-1C1A70CA03F3}", __uuidof(IModule3)},
        {L"{7AEA0DFC-EBCA-4263-8BED-7F539DA645D2}", __uuidof(ITopology)},
        {L"{40A29FA1-0A03-4A20-B2A0-B6CA173A57B8}", __uuidof(IPort2)},
        {L"{D52A1E6F-D3A4-4FCF-8B4F-4A083DBB35C4}", __uuidof(IPortPrivateNetwork)},
        {L"{289D2314-0D07-4038-9646-68849DCB1AAB}", __uuidof(IModuleFeatureQuery)},
        {L"{07CC9DD7-3202-49B7-991D-EA14FE23E258}", __uuidof(IModuleSafetyFlag)},
        {L"{38D3FD25-1213-4F7D-99BE-0AA6839531AF}", __uuidof(IMvnProgramInfo)},
        {L"{4CABF7AC-1348-4266-9773-0704ECBD12C5}", __uuidof(IVelquorInfo)},
        {L"{0C34BE9B-3A46-4D4F-988E-9E234EB45CDF}", __uuidof(ICorrelateMdlExt)},
        {L"{413180BF-51ED-4236-B7DE-74EBA2027EA1}", __uuidof(IHostPromptService)},
        {L"{0BB3D2EB-BFE7-4A95-A1E3-D8CA3879E070}", __uuidof(IHostStringService)},
        {L"{F1BA6231-94DC-446A-A877-D5A71606CAE8}", __uuidof(IHostLocale)},
        {L"{0675EC53-B388-4887-B640-17305A8716F0}", __uuidof(IHeaderImageService)},
        // The host's event sources, answered by our sinks.
        {L"{4D52FFB1-1CEC-4A22-853A-2B69E8A27C21}", DIID_IModuleEvents},
        {L"{6718F940-F747-4561-BAD5-71993213A23B}", DIID_ICorrelationEvents},
        // The host's services, created by class.
        {L"{22C3FA58-D621-4879-ADE8-47C4A39524A7}", CLSID_HostPromptService},
        {L"{CA67ADCE-9FBF-4C03-9363-871C1D98B340}", kSeriesStringsClsid},
        {L"{A17CB3BE-4352-44CB-A637-751F96B47798}", kKeyingStringsClsid},
        {L"{7865E593-6717-4ACC-A7EC-6C0C27896B34}", pvgrid::kGridStringService},
        {L"{163499BF-EC9E-45E6-A58C-998B318282CE}", CLSID_HeaderImageService},
    };
    for (const Case& c : cases) {
        GUID expected{};
        ASSERT_EQ(::CLSIDFromString(c.text, &expected), S_OK) << c.text;
        wchar_t declared[64] = {};
        ::StringFromGUID2(c.declared, declared, 64);
        EXPECT_TRUE(::IsEqualGUID(expected, c.declared))
            << "declared " << declared << ", the host's " << c.text;
    }

    // The pages: the DLL's registration list answers each class id, as the host asks for it.
    const HMODULE module = ::LoadLibraryW(DistFile(L"PVVelquorT61E.dll").c_str());
    ASSERT_NE(module, nullptr) << ::GetLastError();
    const auto getClassObject = LoadExport<GetClassObjectFn>(module, "DllGetClassObject");
    ASSERT_NE(getClassObject, nullptr);
    for (const CRegisteredPage& page : kRegisteredPages) {
        CLSID clsid{};
        ASSERT_EQ(::CLSIDFromString(page.clsid, &clsid), S_OK) << page.clsid;
        IClassFactory* factory = nullptr;
        EXPECT_EQ(getClassObject(clsid, IID_IClassFactory, reinterpret_cast<void**>(&factory)), S_OK)
            << page.name;
        if (factory) {
            factory->Release();
        }
    }
    ::FreeLibrary(module);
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
