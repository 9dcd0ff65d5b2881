/*
 * Counts what the process holds at one moment and puts the difference between two such counts into
 * words. Heap bytes and windows are found by walking the process, and host references come from
 * the host's own counter. GDI objects need a watch first: it redirects a module's import slots to
 * hooks, which add handles to a set when objects are made and remove them when they are deleted.
 * The set starts empty, so two counts can be compared only within the life of the same watch.
 */
#include "tests/leaks/ResourceCounts.h"

#include "host/core/ComObject.h"

#include <cstring>
#include <mutex>
#include <set>
#include <vector>

namespace vq::test {

namespace {

SIZE_T BusyHeapBytes() {
    std::vector<HANDLE> heaps(64);
    DWORD count = ::GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data());
    // A return value above the capacity means that the array was too small, so with 70 heaps the
    // vector grows from 64 to 70 and the call is repeated.
    if (count > heaps.size()) {
        heaps.resize(count);
        count = ::GetProcessHeaps(count, heaps.data());
    }
    SIZE_T busy = 0;
    for (DWORD i = 0; i < count && i < heaps.size(); ++i) {
        // The lock keeps other threads from changing the heap during the walk; a heap that cannot
        // be locked is left out of the sum.
        if (!::HeapLock(heaps[i])) {
            continue;
        }
        // HeapWalk starts at the beginning of the heap only if lpData is null, hence the zeroed
        // entry.
        PROCESS_HEAP_ENTRY entry{};
        while (::HeapWalk(heaps[i], &entry)) {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) {
                busy += entry.cbData;
            }
        }
        ::HeapUnlock(heaps[i]);
    }
    return busy;
}

BOOL CALLBACK CountChild(HWND, LPARAM count) {
    ++*reinterpret_cast<long*>(count);
    return TRUE;
}

BOOL CALLBACK CountTopLevel(HWND window, LPARAM count) {
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    if (process == ::GetCurrentProcessId()) {
        ++*reinterpret_cast<long*>(count);
        ::EnumChildWindows(window, CountChild, count);
    }
    return TRUE;
}

long ProcessWindows() {
    long count = 0;
    ::EnumWindows(CountTopLevel, reinterpret_cast<LPARAM>(&count));
    // Message-only windows are not top-level windows of the desktop.
    HWND messageOnly = nullptr;
    // Each window found is passed back as the place to continue from, and the null at the start
    // means the first one. CountTopLevel then filters by process, as it does for the desktop's
    // windows.
    while ((messageOnly = ::FindWindowExW(HWND_MESSAGE, messageOnly, nullptr, nullptr)) != nullptr) {
        CountTopLevel(messageOnly, reinterpret_cast<LPARAM>(&count));
    }
    return count;
}

// ---- The watched module's GDI objects.

std::mutex g_liveLock;
// Null while no watch exists, in which case Made and Gone do nothing. Guarded by g_liveLock, as
// hooked calls may come from other threads.
std::set<HANDLE>* g_live = nullptr;

void Made(HANDLE object) {
    if (object) {
        const std::lock_guard lock(g_liveLock);
        if (g_live) {
            g_live->insert(object);
        }
    }
}

// Erasing a handle that is not in the set has no effect, so deleting an object made before the
// watch does not lower the count.
void Gone(HANDLE object) {
    const std::lock_guard lock(g_liveLock);
    if (g_live) {
        g_live->erase(object);
    }
}

// Each hook calls the function that the import named before it was redirected, so that watching the
// test's own module does not call itself.
template <int Tag, class Fn> struct TMaking;
// Splits the function's type so that Hook has exactly the signature and calling convention of the
// import. Tag separates functions of the same type: CreateRectRgn and CreateEllipticRgn would
// otherwise share one real pointer.
template <int Tag, class R, class... A> struct TMaking<Tag, R(WINAPI*)(A...)> {
    static inline R(WINAPI* real)(A...) = nullptr;
    static R WINAPI Hook(A... arguments) {
        const R object = real(arguments...);
        Made(object);
        return object;
    }
};

template <int Tag, class Fn> struct TDeleting;
template <int Tag, class H> struct TDeleting<Tag, BOOL(WINAPI*)(H)> {
    static inline BOOL(WINAPI* real)(H) = nullptr;
    static BOOL WINAPI Hook(H object) {
        const BOOL deleted = real(object);
        // A delete that fails, for instance on an object still selected into a device context,
        // leaves the object counted as live.
        if (deleted) {
            Gone(object);
        }
        return deleted;
    }
};

// Icons and cursors are shared resources here; only pictures loaded as bitmaps are the module's own.
struct CLoadImage {
    static inline decltype(&::LoadImageW) real = nullptr;
    static HANDLE WINAPI Hook(HINSTANCE module, LPCWSTR name, UINT type, int cx, int cy, UINT flags) {
        const HANDLE image = real(module, name, type, cx, cy, flags);
        if (type == IMAGE_BITMAP && !(flags & LR_SHARED)) {
            Made(image);
        }
        return image;
    }
};

struct CCopyImage {
    static inline decltype(&::CopyImage) real = nullptr;
    static HANDLE WINAPI Hook(HANDLE image, UINT type, int cx, int cy, UINT flags) {
        const HANDLE copy = real(image, type, cx, cy, flags);
        // CopyImage may return the original handle under some flags; as the live handles form a
        // set, the object still counts once.
        if (type == IMAGE_BITMAP) {
            Made(copy);
        }
        return copy;
    }
};

struct CHookEntry {
    const char* name;
    void* hook;
    void** real;
};

template <class Hooked> CHookEntry Entry(const char* name) {
    return {name, reinterpret_cast<void*>(&Hooked::Hook), reinterpret_cast<void**>(&Hooked::real)};
}

// The line number is the tag, so keep one entry to a line. The stringized name must match the
// import exactly, including the W.
#define VQ_MAKING(function) Entry<TMaking<__LINE__, decltype(&::function)>>(#function)
#define VQ_DELETING(function) Entry<TDeleting<__LINE__, decltype(&::function)>>(#function)

const CHookEntry kHooks[] = {
    VQ_MAKING(CreateBitmap),
    VQ_MAKING(CreateBrushIndirect),
    VQ_MAKING(CreateCompatibleBitmap),
    VQ_MAKING(CreateCompatibleDC),
    VQ_MAKING(CreateDIBSection),
    VQ_MAKING(CreateEllipticRgn),
    VQ_MAKING(CreateFontIndirectW),
    VQ_MAKING(CreateFontW),
    VQ_MAKING(CreateHatchBrush),
    VQ_MAKING(CreatePatternBrush),
    VQ_MAKING(CreatePen),
    VQ_MAKING(CreatePenIndirect),
    VQ_MAKING(CreatePolygonRgn),
    VQ_MAKING(CreateRectRgn),
    VQ_MAKING(CreateRectRgnIndirect),
    VQ_MAKING(CreateRoundRectRgn),
    VQ_MAKING(CreateSolidBrush),
    VQ_MAKING(ExtCreatePen),
    VQ_MAKING(LoadBitmapW),
    Entry<CLoadImage>("LoadImageW"),
    Entry<CCopyImage>("CopyImage"),
    VQ_DELETING(DeleteObject),
    VQ_DELETING(DeleteDC),
};

#undef VQ_MAKING
#undef VQ_DELETING

struct CPatched {
    void** slot;
    void* original;
};
std::vector<CPatched> g_patched;

void Write(void** slot, void* value) {
    DWORD protection = 0;
    if (::VirtualProtect(slot, sizeof(void*), PAGE_READWRITE, &protection)) {
        *slot = value;
        ::VirtualProtect(slot, sizeof(void*), protection, &protection);
    }
}

// Redirects every import of the module whose name is in the table; answers how many.
int Patch(HMODULE module) {
    auto* base = reinterpret_cast<BYTE*>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (imports.VirtualAddress == 0) {
        return 0;
    }
    int hooked = 0;
    for (auto* library = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
         library->Name != 0; ++library) {
        // The loader overwrites FirstThunk with addresses, while OriginalFirstThunk keeps the
        // names. Both arrays run in parallel, so one index gives a function's name and its slot.
        const DWORD namesAt = library->OriginalFirstThunk ? library->OriginalFirstThunk : library->FirstThunk;
        auto* names = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + namesAt);
        auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + library->FirstThunk);
        for (; names->u1.AddressOfData != 0; ++names, ++slots) {
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) {
                continue;
            }
            const auto* byName =
                reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
            for (const CHookEntry& entry : kHooks) {
                if (std::strcmp(entry.name, reinterpret_cast<const char*>(byName->Name)) == 0) {
                    auto** slot = reinterpret_cast<void**>(&slots->u1.Function);
                    // The old address is saved before the slot changes, because the hook may be
                    // called, and needs real, as soon as Write is done.
                    g_patched.push_back({slot, *slot});
                    *entry.real = *slot;
                    Write(slot, entry.hook);
                    ++hooked;
                }
            }
        }
    }
    return hooked;
}

} // namespace

CResourceCounts CResourceCounts::Now() {
    CResourceCounts counts;
    counts.heapBytes = BusyHeapBytes();
    counts.windows = ProcessWindows();
    counts.gdiObjects = CGdiObjectWatch::Live();
    counts.hostReferences = CHostObjectCount::References();
    return counts;
}

std::wstring Growth(const CResourceCounts& before, const CResourceCounts& after, SIZE_T heapSlack) {
    std::wstring growth;
    const auto add = [&](const wchar_t* what, long long from, long long to) {
        growth += std::wstring(growth.empty() ? L"" : L", ") + what + L" " + std::to_wstring(from) + L" -> " +
                  std::to_wstring(to);
    };
    // With 1,000,000 bytes before and a slack of 16,384, a count of 1,016,384 passes and one byte
    // more is reported. The other counts have no slack, and a drop is reported too.
    if (after.heapBytes > before.heapBytes + heapSlack) {
        add(L"heap bytes", static_cast<long long>(before.heapBytes), static_cast<long long>(after.heapBytes));
    }
    if (after.windows != before.windows) {
        add(L"windows", before.windows, after.windows);
    }
    if (after.gdiObjects != before.gdiObjects) {
        add(L"GDI objects", before.gdiObjects, after.gdiObjects);
    }
    if (after.hostReferences != before.hostReferences) {
        add(L"host references", before.hostReferences, after.hostReferences);
    }
    return growth;
}

CGdiObjectWatch::CGdiObjectWatch(HMODULE module) : m_module(module) {
    {
        // The set must exist before the first slot is redirected, or objects made in between would
        // go unrecorded.
        const std::lock_guard lock(g_liveLock);
        g_live = new std::set<HANDLE>;
    }
    m_hooked = Patch(module);
}

CGdiObjectWatch::~CGdiObjectWatch() {
    // Restores the slots in reverse order and before the set is deleted. A hook still running then
    // finds either the set or null under the lock.
    for (auto it = g_patched.rbegin(); it != g_patched.rend(); ++it) {
        Write(it->slot, it->original);
    }
    g_patched.clear();
    const std::lock_guard lock(g_liveLock);
    delete g_live;
    g_live = nullptr;
}

long CGdiObjectWatch::Live() {
    const std::lock_guard lock(g_liveLock);
    return g_live ? static_cast<long>(g_live->size()) : 0;
}

} // namespace vq::test
