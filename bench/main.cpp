// parameters_bench.exe: times the Parameters page on simulated starters of 300 and 3,000 parameters
// against a native list view, prints the medians and whether the page reaches its ratios.
//   parameters_bench.exe [--dll PATH]            (default: the DLL in VQ_DIST_DIR, else beside the exe)
//   parameters_bench.exe --repeat page|list N SIZE
//                         makes only the page (or the list view) N times at SIZE parameters, for a profiler

#include "bench/BenchSupport.h"
#include "bench/ParametersPageBench.h"
#include "host/frame/ProfileLibrary.h"

#include <commctrl.h>
#include <ole2.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// wmain builds one subject per entry in this order, and Report takes the first as small and the
// second as large, so the smaller size must stay in front.
constexpr std::size_t kSizes[] = {300, 3000};
constexpr int kCreations = 7;
constexpr int kRefreshes = 31;
constexpr int kScrolls = 31;
constexpr int kGroupRounds = 2; // every group of the list, this many times

// Alternate writes the timing medians through a pointer to member; the parameter count and the
// heap figure are filled in separately.
struct CSizeResult {
    std::size_t parameters = 0;
    double listView = 0.0;
    double createOffline = 0.0;
    double createOnline = 0.0;
    double refresh = 0.0;
    double scroll = 0.0;
    double groupOffline = 0.0;
    double groupOnline = 0.0;
    long long heapBytes = 0;
    // Divides by the bench's own parameter count, which must not be zero. 3,072,000 bytes at 3000
    // parameters give 1024 bytes per row.
    [[nodiscard]] double HeapPerRow() const {
        return static_cast<double>(heapBytes) / static_cast<double>(parameters);
    }
};

// An empty repeat selects the full benchmark, and count and parameters are read only when it is
// set.
struct COptions {
    std::wstring dll;
    std::wstring repeat; // "page" or "list": one phase alone
    int count = 0;
    std::size_t parameters = 0;
};

// Each option consumes its own values, so the two can come in either order and a later one
// overwrites an earlier one. False makes wmain print the usage and return 2.
bool ParseOptions(int argc, wchar_t** argv, COptions& options) {
    for (int i = 1; i < argc; ++i) {
        const std::wstring arg = argv[i];
        // A trailing --dll without a path fails this test and ends in the last branch, which
        // refuses it.
        if (arg == L"--dll" && i + 1 < argc) {
            options.dll = argv[++i];
        } else if (arg == L"--repeat" && i + 3 < argc) {
            options.repeat = argv[++i];
            options.count = _wtoi(argv[++i]);
            options.parameters = static_cast<std::size_t>(_wtoi(argv[++i]));
            // _wtoi gives 0 for text that is not a number, so a count such as "abc" is refused
            // here along with zero and negative counts.
            if ((options.repeat != L"page" && options.repeat != L"list") || options.count < 1) {
                return false;
            }
        } else {
            return false;
        }
    }
    return true;
}

// The --dll path is returned as given, file name included; the other two sources yield only a
// folder, to which the DLL name is added. An empty VQ_DIST_DIR counts as not set.
std::wstring ProfilePath(const COptions& options) {
    if (!options.dll.empty()) {
        return options.dll;
    }
    std::wstring folder;
    if (const wchar_t* dist = _wgetenv(L"VQ_DIST_DIR"); dist && *dist) {
        folder = dist;
    } else {
        wchar_t path[MAX_PATH] = {};
        folder.assign(path, ::GetModuleFileNameW(nullptr, path, MAX_PATH));
        // Keeps the last separator: C:\bench\parameters_bench.exe becomes C:\bench\. Without a
        // separator, npos + 1 wraps to 0 and the whole text is erased.
        folder.erase(folder.find_last_of(L"\\/") + 1);
    }
    // An empty folder gets no separator, since that would turn the bare DLL name into a path from
    // the root.
    if (!folder.empty() && folder.back() != L'\\' && folder.back() != L'/') {
        folder += L'\\';
    }
    return folder + L"PVVelquorT61E.dll";
}

// The bench is held by pointer, so its address stays the same when the vector moves its elements.
// The heaps list gains one reading with each successful Open.
struct CSubject {
    std::unique_ptr<CParametersPageBench> bench;
    CSizeResult result;
    std::vector<double> heaps;
};

// Leaves the page open: the caller decides whether to close it at once or to go on measuring it. A
// failed creation ends the process, so callers need no error path.
double Open(CSubject& subject) {
    CParametersPageBench::CCreation creation;
    std::wstring failure;
    if (!subject.bench->OpenPage(creation, &failure)) {
        std::fprintf(stderr, "parameters_bench: the page could not be made at %ls\n", failure.c_str());
        std::exit(1);
    }
    subject.heaps.push_back(static_cast<double>(creation.heapBytes));
    return creation.milliseconds;
}

// Each measurement goes repetition by repetition over both sizes in turn, so that a change in the
// machine's load falls on both sides of a ratio.
template <class F>
void Alternate(std::vector<CSubject>& subjects, int count, double CSizeResult::*into, F measure) {
    // One list of samples per subject, under the same index. A count of 7 with two sizes runs 300,
    // 3000, 300, 3000 and so on, 14 measurements in all.
    std::vector<std::vector<double>> times(subjects.size());
    for (int i = 0; i < count; ++i) {
        for (std::size_t s = 0; s < subjects.size(); ++s) {
            // Runs before measure is called, so its cost is not in the time that measure returns.
            subjects[s].bench->BringToFront();
            times[s].push_back(measure(subjects[s]));
        }
    }
    for (std::size_t s = 0; s < subjects.size(); ++s) {
        subjects[s].result.*into = Median(times[s]);
    }
}

void ForEach(std::vector<CSubject>& subjects, void (*step)(CSubject&)) {
    for (CSubject& subject : subjects) {
        step(subject);
    }
}

// The order of the phases matters. Creations open and close the page themselves, while group
// changes, refreshes and scrolls need a page that is already open. The offline phases come first,
// and the mode is switched only while the page is closed.
void Measure(std::vector<CSubject>& subjects) {
    // Once unmeasured: the DLL's and Wine's first-use costs belong to neither side.
    ForEach(subjects, [](CSubject& s) {
        (void)Open(s);
        s.bench->ClosePage();
        (void)s.bench->TimeListView();
        // The warm-up Open stored a heap reading too; left in, it would be an eighth sample beside
        // the seven measured creations.
        s.heaps.clear();
    });
    Alternate(subjects, kCreations, &CSizeResult::listView,
              [](CSubject& s) { return s.bench->TimeListView(); });
    // The time is fixed inside Open, so closing the page is not counted.
    Alternate(subjects, kCreations, &CSizeResult::createOffline, [](CSubject& s) {
        const double ms = Open(s);
        s.bench->ClosePage();
        return ms;
    });
    // Taken at this point because heaps now holds the offline creations alone; later calls to Open
    // keep appending, the online ones included.
    for (CSubject& s : subjects) {
        s.result.heapBytes = static_cast<long long>(Median(s.heaps));
    }

    ForEach(subjects, [](CSubject& s) { (void)Open(s); });
    // The first subject's group count serves both sizes, so they make equally many changes. With
    // 12 groups, two rounds give 24 changes.
    const int groupChanges = kGroupRounds * subjects.front().bench->GroupCount();
    Alternate(subjects, groupChanges, &CSizeResult::groupOffline,
              [](CSubject& s) { return s.bench->TimeGroupChange(); });
    ForEach(subjects, [](CSubject& s) {
        s.bench->ClosePage();
        s.bench->SetOnline(true);
    });
    Alternate(subjects, kCreations, &CSizeResult::createOnline, [](CSubject& s) {
        const double ms = Open(s);
        s.bench->ClosePage();
        return ms;
    });
    // This page stays open for the three phases that follow. The first refresh runs here and its
    // time is dropped, so it is not among the 31 samples.
    ForEach(subjects, [](CSubject& s) {
        (void)Open(s);
        (void)s.bench->TimeRefresh();
    });
    Alternate(subjects, kRefreshes, &CSizeResult::refresh,
              [](CSubject& s) { return s.bench->TimeRefresh(); });
    Alternate(subjects, kScrolls, &CSizeResult::scroll,
              [](CSubject& s) { return s.bench->TimeScrollPage(); });
    Alternate(subjects, groupChanges, &CSizeResult::groupOnline,
              [](CSubject& s) { return s.bench->TimeGroupChange(); });
    ForEach(subjects, [](CSubject& s) {
        s.bench->ClosePage();
        s.bench->SetOnline(false);
    });
}

// The format is handed to printf once per column, so it must take exactly one double.
void Row(const char* label, double small, double large, const char* format = "%10.1f") {
    std::printf("  %-52s", label);
    std::printf(format, small);
    std::printf(format, large);
    std::printf("\n");
}

// The caller decides met from the unrounded value: a ratio of 1.504 prints as 1.50 and is still
// NOT MET against 1.5. The 1 or 0 returned lets Report add up the results.
int Figure(const char* label, const std::string& figure, const char* limit, bool met) {
    std::printf("  %-52s %-22s %-10s %s\n", label, figure.c_str(), limit, met ? "met" : "NOT MET");
    return met ? 1 : 0;
}

std::string Fixed(double value, int places) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", places, value);
    return text;
}

void Report(const CSizeResult& small, const CSizeResult& large) {
    std::printf("\nmedians in ms                                          %7zu   %7zu parameters\n",
                small.parameters, large.parameters);
    Row("native report list view: make, fill, fit, paint", small.listView, large.listView);
    Row("page: make, activate, first paint (offline)", small.createOffline, large.createOffline);
    Row("page: make, activate, first paint (online)", small.createOnline, large.createOnline);
    Row("online refresh and repaint", small.refresh, large.refresh, "%10.2f");
    Row("scroll one page and repaint", small.scroll, large.scroll, "%10.2f");
    Row("change the group (offline: every row read)", small.groupOffline, large.groupOffline, "%10.2f");
    Row("change the group (online: rows in view read)", small.groupOnline, large.groupOnline, "%10.2f");
    Row("heap in use by the page (KiB)", static_cast<double>(small.heapBytes) / 1024.0,
        static_cast<double>(large.heapBytes) / 1024.0, "%10.0f");
    Row("heap in use per parameter row (bytes)", small.HeapPerRow(), large.HeapPerRow(), "%10.0f");

    // A figure measured both offline and online counts with the worse of the two.
    const double createSmall = std::max(small.createOffline, small.createOnline) / small.listView;
    // Each size is judged against the list view of the same size, so 90 ms against 100 ms gives
    // 0.90.
    const double createLarge = std::max(large.createOffline, large.createOnline) / large.listView;
    // Growth from the small size to the large: 0.60 ms against 0.50 ms gives 1.2, where 10 would
    // be growth in step with the parameters.
    const double refresh = large.refresh / small.refresh;
    const double scroll = large.scroll / small.scroll;
    // The ratio is formed within each mode before the worse one is taken, so offline and online
    // times never mix in one division. Its limit of 12 allows for growth in step with ten times
    // the parameters, plus a fifth.
    const double group =
        std::max(large.groupOffline / small.groupOffline, large.groupOnline / small.groupOnline);
    const double heapPerRow = std::max(small.HeapPerRow(), large.HeapPerRow()) / 1024.0;

    std::printf("\n  %-52s %-22s %-10s\n", "figure", "measured", "must reach");
    int met = 0;
    met += Figure("page against list view, at 300 and at 3000",
                  Fixed(createSmall, 2) + " and " + Fixed(createLarge, 2), "<= 1.0",
                  createSmall <= 1.0 && createLarge <= 1.0);
    met += Figure("online refresh, 3000 against 300", Fixed(refresh, 2), "<= 1.5", refresh <= 1.5);
    met += Figure("scrolling one page, 3000 against 300", Fixed(scroll, 2), "<= 1.5", scroll <= 1.5);
    met += Figure("changing the group, 3000 against 300", Fixed(group, 2), "<= 12", group <= 12.0);
    met += Figure("heap in use per parameter row (KiB)", Fixed(heapPerRow, 2), "<= 8", heapPerRow <= 8.0);
    // The verdict is in the output alone: wmain returns 0 however many ratios are met.
    std::printf("ratios met: %d of 5\n", met);
}

// One phase alone, many times: what a profiler attached to the process sees is that phase.
void Repeat(const CProfileLibrary& library, const COptions& options) {
    CParametersPageBench bench(library, options.parameters);
    CParametersPageBench::CCreation creation;
    std::wstring failure;
    std::vector<double> times;
    // The bound is inclusive, so a count of 5 makes 6 passes. Pass 0 is the warm-up and makes the
    // page in list mode too; its sample is erased after the loop, which leaves 5.
    for (int i = 0; i <= options.count; ++i) {
        if (options.repeat == L"page" || i == 0) {
            if (!bench.OpenPage(creation, &failure)) {
                std::fprintf(stderr, "parameters_bench: the page could not be made at %ls\n",
                             failure.c_str());
                return;
            }
            bench.ClosePage();
            times.push_back(creation.milliseconds);
        } else {
            times.push_back(bench.TimeListView());
        }
    }
    times.erase(times.begin());
    std::printf("%ls at %zu parameters, %d times: median %.1f ms\n", options.repeat.c_str(),
                bench.Parameters(), options.count, Median(times));
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (FAILED(::OleInitialize(nullptr))) {
        std::fprintf(stderr, "parameters_bench: OLE cannot be initialised\n");
        return 1;
    }
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    ::InitCommonControlsEx(&controls);
    COptions options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: parameters_bench.exe [--dll PATH] [--repeat page|list COUNT PARAMETERS]\n");
        ::OleUninitialize();
        return 2;
    }
    CProfileLibrary library;
    std::wstring error;
    if (!library.Load(ProfilePath(options), &error)) {
        std::fprintf(stderr, "parameters_bench: %ls\n", error.c_str());
        ::OleUninitialize();
        return 1;
    }
    if (!options.repeat.empty()) {
        Repeat(library, options);
        (void)library.Unload();
        ::OleUninitialize();
        return 0;
    }
    std::printf(
        "Parameters page against a native list view: 64-bit optimised build, simulated T65 starters\n");
    std::printf("repetitions: %d makes, %d refreshes, %d scrolls, every group %d times; medians\n",
                kCreations, kRefreshes, kScrolls, kGroupRounds);
    // Shows the heading before the long measurements start, even when stdout is buffered into a
    // pipe or file.
    std::fflush(stdout);
    std::vector<CSubject> subjects;
    for (std::size_t parameters : kSizes) {
        // The reference holds only until the next emplace_back, which may move the elements, so it
        // is not kept beyond this pass.
        CSubject& subject = subjects.emplace_back();
        subject.bench = std::make_unique<CParametersPageBench>(library, parameters);
        subject.result.parameters = subject.bench->Parameters();
    }
    Measure(subjects);
    Report(subjects[0].result, subjects[1].result);
    // The benches were built on the library, so they are destroyed before it is unloaded.
    subjects.clear();
    if (!library.Unload()) {
        std::fprintf(stderr, "parameters_bench: the profile DLL is still in use at the end\n");
    }
    ::OleUninitialize();
    return 0;
}
