// host.exe: the stand-in host. It loads the profile DLL, shows its pages in a property-sheet frame,
// and with --tour takes a picture of every page and exits.

#include "host/frame/CommandLine.h"
#include "host/frame/ProfileLibrary.h"
#include "host/frame/PropertyFrame.h"
#include "host/objects/HostEnvironment.h"
#include "host/services/HostServiceRegistration.h"
#include "platform/logger/QevLog.h"

#include <commctrl.h>
#include <ole2.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kExitUsage = 2;
constexpr int kExitNoProfile = 3;
constexpr int kExitErrorLogged = 4;

// A tour is a clean run: every line still goes to stderr, and an error among them fails the run, so
// that a missing resource or a wrong id cannot hide behind pictures that look right.
long g_errorsLogged = 0;

void __stdcall WriteAndCount(long level, const wchar_t* message, const wchar_t* file, const wchar_t* function,
                             long line, void*) {
    if (level == qev::kLevelError) {
        ++g_errorsLogged;
    }
    std::fwprintf(stderr, L"%ld %ls %ls(%ld): %ls\n", level, file, function, line, message);
}

std::wstring DefaultProfilePath() {
    wchar_t path[MAX_PATH] = {};
    const DWORD length = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, length);
    folder.erase(folder.find_last_of(L"\\/") + 1);
    return folder + L"PVVelquorT61E.dll";
}

void Complain(bool interactive, const std::wstring& text) {
    std::fwprintf(stderr, L"host: %ls\n", text.c_str());
    if (interactive) {
        ::MessageBoxW(nullptr, text.c_str(), kHostMessageCaption, MB_OK | MB_ICONERROR);
    }
}

int RunHost(const CHostOptions& options) {
    const bool interactive = options.tourDir.empty();
    CHostEnvironment host(options.family);
    host.SetInteractive(interactive);
    host.State()->SetLcid(options.lcid);
    if (!options.address.empty()) {
        host.Module().Port().SetAddress(options.address);
    }
    CHostServices services(host.State());
    if (FAILED(services.Result())) {
        Complain(interactive, L"The host's prompt and string services cannot be registered.");
    }

    CProfileLibrary library;
    std::wstring error;
    if (!library.Load(options.dllPath.empty() ? DefaultProfilePath() : options.dllPath, &error)) {
        Complain(interactive, error);
        return kExitNoProfile;
    }
    int exitCode = kExitNoProfile;
    {
        CPropertyFrame frame(host, library, options);
        if (frame.Create()) {
            exitCode = frame.Run();
        }
    }
    if (!library.Unload()) {
        // A page, factory or sink of the profile is still referenced: a leak worth seeing.
        Complain(false, L"The profile DLL is still in use when the host closes; it stays loaded.");
        QEV_LOG_ERROR(L"The profile DLL is still in use when the host closes.");
    }
    return exitCode;
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    std::wstring error;
    const auto options = ParseCommandLine(::GetCommandLineW(), &error);
    if (!options) {
        Complain(true, error + L"\n\n" + kUsage);
        return kExitUsage;
    }
    if (FAILED(::OleInitialize(nullptr))) {
        Complain(options->tourDir.empty(), L"OLE cannot be initialised.");
        return kExitNoProfile;
    }
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    ::InitCommonControlsEx(&controls);
    const bool tour = !options->tourDir.empty();
    if (tour) {
        QevSetLogSink(&WriteAndCount, nullptr);
    }
    int exitCode = kExitNoProfile;
    try {
        if (options->tourDir.empty() || options->familyGiven) {
            exitCode = RunHost(*options);
        } else {
            exitCode = 0;
            for (Family family : {Family::T61, Family::T65}) {
                CHostOptions one = *options;
                one.family = family;
                exitCode = std::max(exitCode, RunHost(one));
            }
        }
    } catch (...) {
        Complain(options->tourDir.empty(), L"The host stopped on an unexpected error.");
    }
    ::OleUninitialize();
    if (tour) {
        QevSetLogSink(nullptr, nullptr);
        if (g_errorsLogged > 0) {
            std::fwprintf(stderr, L"host: %ld errors were logged during the tour\n", g_errorsLogged);
            exitCode = exitCode == 0 ? kExitErrorLogged : exitCode;
        }
    }
    return exitCode;
}
