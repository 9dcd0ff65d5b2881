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
#include <string>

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

// Every call that reaches the host's objects or the simulated starter, one line each as it is made,
// so that a script driving the frame can tell what reached the device and the project.
class CCallTrace {
public:
    explicit CCallTrace(const std::wstring& path)
        : m_file(path.empty() ? nullptr : _wfopen(path.c_str(), L"wb")) {}
    CCallTrace(const CCallTrace&) = delete;
    CCallTrace& operator=(const CCallTrace&) = delete;
    ~CCallTrace() {
        if (m_file) {
            std::fclose(m_file);
        }
    }
    [[nodiscard]] bool IsOpen() const { return m_file != nullptr; }
    void Write(const CCallRecord& call) {
        const std::wstring line = call.object + L" " + call.ToString() + L"\n";
        const int size = ::WideCharToMultiByte(CP_UTF8, 0, line.c_str(), static_cast<int>(line.size()),
                                               nullptr, 0, nullptr, nullptr);
        std::string text(static_cast<size_t>(size > 0 ? size : 0), '\0');
        ::WideCharToMultiByte(CP_UTF8, 0, line.c_str(), static_cast<int>(line.size()), text.data(), size,
                              nullptr, nullptr);
        std::fwrite(text.data(), 1, text.size(), m_file);
        std::fflush(m_file);
    }

private:
    std::FILE* m_file;
};

int RunHost(const CHostOptions& options) {
    const bool interactive = options.tourDir.empty();
    CCallTrace trace(options.tracePath); // outlives the host, whose calls it writes
    CHostEnvironment host(options.family);
    host.SetInteractive(interactive);
    host.State()->SetLcid(options.lcid);
    if (!options.address.empty()) {
        host.Module().Port().SetAddress(options.address);
    }
    if (!options.tracePath.empty() && !trace.IsOpen()) {
        Complain(interactive, L"The trace file cannot be written: " + options.tracePath);
    }
    if (trace.IsOpen()) {
        host.Log().SetObserver([&trace](const CCallRecord& call) {
            trace.Write(call);
            return S_OK;
        });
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
