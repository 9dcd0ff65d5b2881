// host.exe end to end, with the small test profile: the order of the calls each page receives, the
// pages that the profile does not serve, the tour's pictures, and the profile unloaded at the end.

#include "host/frame/CommandLine.h"
#include "tests/support/DistDir.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A null module handle makes GetModuleFileNameW give the path of the running test executable. The
// result keeps its trailing separator, so a file name can be appended directly. If the path held
// no separator, npos + 1 would wrap to 0 and the folder would be empty.
std::wstring TestFolder() {
    wchar_t path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, length);
    return folder.substr(0, folder.find_last_of(L"\\/") + 1);
}

// A file that can't be opened gives an empty vector, the same as an empty file, so callers find a
// missing log or picture through their checks on the contents.
std::vector<char> ReadAll(const std::wstring& path) {
    std::vector<char> bytes;
    if (FILE* file = _wfopen(path.c_str(), L"rb")) {
        char buffer[65536];
        for (size_t read; (read = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
            bytes.insert(bytes.end(), buffer, buffer + read);
        }
        std::fclose(file);
    }
    return bytes;
}

// The process id at the end keeps test processes that run at the same time apart. GetTempPathW
// returns a path that ends in a backslash, so the name follows directly. The result of
// CreateDirectoryW isn't looked at: a folder that already exists is used as it is, which is why
// RunHost deletes its log first.
std::wstring NewTempFolder(const wchar_t* name) {
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    std::wstring folder = std::wstring(temp) + name + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

// What one run of the host left behind. If the process doesn't start, the exit code stays 0 and
// the list stays empty; RunHost has then already recorded a failure.
struct CRun {
    DWORD exitCode = 0;
    std::vector<std::string> calls;
};

// Runs the host to its end and returns its exit code with the lines of the log. The log's path
// travels in an environment variable, which the child inherits because CreateProcessW gets a null
// environment block. The old log goes first, or lines of an earlier run could be taken for this
// one's.
CRun RunHost(const std::wstring& arguments, const std::wstring& log) {
    DeleteFileW(log.c_str());
    SetEnvironmentVariableW(L"VQ_TESTPAGES_LOG", log.c_str());
    // The quotes keep a path with spaces in one piece. The string isn't const because
    // CreateProcessW may write into the command line buffer it is given.
    std::wstring commandLine = L"\"" + vq::test::DistFile(L"host.exe") + L"\" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    CRun run;
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        ADD_FAILURE() << "host.exe does not start";
        return run;
    }
    // An EXPECT rather than an ASSERT, so that the handles are still closed after a timeout. A
    // host that is still running after the 60 seconds reports STILL_ACTIVE (259) as its exit code,
    // so the caller's comparison fails too.
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(process.hProcess, 60000));
    GetExitCodeProcess(process.hProcess, &run.exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    const std::vector<char> text = ReadAll(log);
    std::string line;
    // A line counts once its newline has been read, and carriage returns are dropped: "a\r\nb"
    // gives the single line "a", because the unfinished "b" is left out.
    for (char c : text) {
        if (c == '\n') {
            run.calls.push_back(line);
            line.clear();
        } else if (c != '\r') {
            line += c;
        }
    }
    return run;
}

// Picks the calls of one page, in order, and strips the page's name: "General Show show" becomes
// "Show show". rfind with position 0 tests the prefix without searching further, and the space in
// it keeps a page from matching another whose name merely begins the same way.
std::vector<std::string> CallsOf(const CRun& run, const std::string& page) {
    std::vector<std::string> calls;
    for (const std::string& line : run.calls) {
        if (line.rfind(page + " ", 0) == 0) {
            calls.push_back(line.substr(page.size() + 1));
        }
    }
    return calls;
}

// A 24-bit picture of the frame's client area with something drawn in it.
void ExpectPicture(const std::wstring& path) {
    const std::vector<char> bytes = ReadAll(path);
    // Without enough bytes for both headers the copies below would read past the end. The ASSERT
    // leaves this helper, not the test that called it, so the remaining pictures are still
    // checked.
    ASSERT_GT(bytes.size(), sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER));
    BITMAPFILEHEADER header{};
    BITMAPINFOHEADER info{};
    std::memcpy(&header, bytes.data(), sizeof header);
    std::memcpy(&info, bytes.data() + sizeof header, sizeof info);
    // 0x4D42 is "BM" read as a little-endian word, the signature of a bitmap file.
    EXPECT_EQ(0x4D42, header.bfType);
    EXPECT_EQ(bytes.size(), header.bfSize);
    EXPECT_EQ(24, info.biBitCount);
    EXPECT_GE(info.biWidth, 960);
    // A negative height would mean rows stored from the top down, so this comparison also requires
    // the bottom-up order.
    EXPECT_GE(info.biHeight, 640);
    // Counts bytes that differ from the first byte of the pixel data, not different colours: one
    // byte in three is compared, and the loop stops at the third difference. A flat picture runs
    // to the end with 0.
    size_t distinct = 0;
    for (size_t i = header.bfOffBits + 3; i < bytes.size() && distinct < 3; i += 3) {
        distinct += bytes[i] != bytes[header.bfOffBits] ? 1 : 0;
    }
    EXPECT_EQ(3u, distinct) << "the picture is one flat colour";
}

// The tour visits every page offline, goes online (each page hears of it), and visits them again.
const std::vector<std::string> kFirstPageCalls = {
    "CreateInstance", "Init",       "Create",       "GetSize",      "Move",
    "Show show",      "OnActivate", "OnDeactivate", "Show hide",    "TarvelStateChanged 1",
    "Move",           "Show show",  "OnActivate",   "OnDeactivate", "Show hide",
    "Destroy",        "Deleted",
};
// The last page is still shown when the mode changes, and is shown at the end.
const std::vector<std::string> kLastPageCalls = {
    "CreateInstance", "Init",         "Create",     "GetSize",
    "Move",           "Show show",    "OnActivate", "TarvelStateChanged 1",
    "OnDeactivate",   "Show hide",    "Move",       "Show show",
    "OnActivate",     "OnDeactivate", "Destroy",    "Deleted",
};

TEST(FrameTour, PagesInOrderPicturesAndUnload) {
    const std::wstring folder = NewTempFolder(L"vqtour");
    const std::wstring dll = TestFolder() + L"VqHostTestPages.dll";
    // The folder serves twice: the tour writes its pictures there, and the test pages' log lies
    // beside them.
    const CRun run =
        RunHost(L"--family T61 --dll \"" + dll + L"\" --tour \"" + folder + L"\"", folder + L"\\calls.log");
    EXPECT_EQ(0u, run.exitCode);
    EXPECT_EQ(kFirstPageCalls, CallsOf(run, "General"));
    EXPECT_EQ(kFirstPageCalls, CallsOf(run, "Parameters"));
    EXPECT_EQ(kLastPageCalls, CallsOf(run, "Status"));
    // back() on an empty vector is undefined, so the test has to stop here when nothing was
    // logged.
    ASSERT_FALSE(run.calls.empty());
    EXPECT_EQ("Profile FreeLibrary", run.calls.back()) << "the DLL is freed once it can unload";

    // Three of the eight T61 pages are served; the others are left out of the tree and the tour.
    ExpectPicture(folder + L"\\T61-01-general.bmp");
    ExpectPicture(folder + L"\\T61-02-parameters.bmp");
    ExpectPicture(folder + L"\\T61-03-status.bmp");
    ExpectPicture(folder + L"\\T61-07-general-online.bmp");
    ExpectPicture(folder + L"\\T61-09-status-online.bmp");
    // INVALID_FILE_ATTRIBUTES here means that no such picture was written.
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES,
              GetFileAttributesW((folder + L"\\T61-04-tag-configuration.bmp").c_str()));
}

TEST(FrameTour, LanguageAndFamilyFromTheCommandLine) {
    const std::wstring folder = NewTempFolder(L"vqtour65");
    const std::wstring dll = TestFolder() + L"VqHostTestPages.dll";
    const CRun run = RunHost(L"--family T65 --lcid 1031 --dll \"" + dll + L"\" --tour \"" + folder + L"\"",
                             folder + L"\\calls.log");
    EXPECT_EQ(0u, run.exitCode);
    const std::vector<std::string> general = CallsOf(run, "General");
    // Index 3 is read next, so at least four calls must exist. In the T61 lists above, indices 0
    // to 2 are CreateInstance, Init and Create, and GetSize follows; with a language given,
    // SetLocale takes that place.
    ASSERT_GE(general.size(), 4u);
    EXPECT_EQ("SetLocale 1031", general[3]) << "the language is set once the window exists";
    EXPECT_TRUE(CallsOf(run, "Status").empty()) << "the T61 Status page is not a T65 page";
    ExpectPicture(folder + L"\\T65-02-parameters.bmp");
}

// The address given is the port's; every call that reaches the host is written to the trace.
TEST(FrameTour, TheModuleStartsOnTheAddressGivenAndTheCallsAreTraced) {
    const std::wstring folder = NewTempFolder(L"vqtouraddress");
    const std::wstring dll = TestFolder() + L"VqHostTestPages.dll";
    const std::wstring trace = folder + L"\\trace.log";
    DeleteFileW(trace.c_str());
    const CRun run = RunHost(L"--family T61 --address starter-7 --trace \"" + trace + L"\" --dll \"" + dll +
                                 L"\" --tour \"" + folder + L"\"",
                             folder + L"\\calls.log");
    EXPECT_EQ(0u, run.exitCode);
    // The whole list is compared, so a second line from the port would fail the test as well as a
    // wrong address.
    EXPECT_EQ(std::vector<std::string>{"Address starter-7"}, CallsOf(run, "Port"));
    const std::vector<char> traced = ReadAll(trace);
    const std::string text(traced.begin(), traced.end());
    // The file is read in binary mode, so the "\n" in the pattern requires the line to end right
    // after the parentheses, with no carriage return.
    EXPECT_NE(text.find("Port get_Address()\n"), std::string::npos);
    EXPECT_NE(text.find("Module get_UserName()\n"), std::string::npos);
}

// Without the option the address is empty, which is accepted. "10.1" is refused, not taken for a
// host name, and so are a leading hyphen and an option with no value after it.
TEST(HostCommandLine, TheAddressIsAnIPAddressOrAHostName) {
    const struct {
        const wchar_t* line;
        const wchar_t* address; // null: refused
    } cases[] = {
        {L"host.exe", L""},
        {L"host.exe --address 10.0.0.5", L"10.0.0.5"},
        {L"host.exe --address starter-7.plant", L"starter-7.plant"},
        {L"host.exe --address 192.168.1.7", L"192.168.1.7"},
        {L"host.exe --address 10.1", nullptr},
        {L"host.exe --address -starter", nullptr},
        {L"host.exe --address", nullptr},
    };
    for (const auto& step : cases) {
        std::wstring error;
        const auto options = ParseCommandLine(step.line, &error);
        // A refusal has two halves: no options come back, and the error text is filled. The loop
        // then goes on to the next case, since there is no address to compare.
        if (!step.address) {
            EXPECT_FALSE(options) << step.line;
            EXPECT_FALSE(error.empty()) << step.line;
            continue;
        }
        ASSERT_TRUE(options) << step.line;
        EXPECT_EQ(options->address, step.address) << step.line;
    }
}

// The folder is made for this test and nothing puts none.dll into it, so loading the profile must
// fail. The host reports that with exit code 3 instead of touring.
TEST(FrameTour, MissingProfileEndsWithAnError) {
    const std::wstring folder = NewTempFolder(L"vqtourmissing");
    const CRun run =
        RunHost(L"--dll \"" + folder + L"\\none.dll\" --tour \"" + folder + L"\"", folder + L"\\c.log");
    EXPECT_EQ(3u, run.exitCode);
}

} // namespace
