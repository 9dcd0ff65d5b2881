// Temporary wrappers for handles that no object of ours owns (a foreign window, the font a control
// uses). A wrapper made inside a window procedure or an entry scope ends when that level returns, so a
// long modal loop does not pile them up; one made outside any lives until DeleteTempMap or the idle time
// of CWinApp::Run.
#pragma once

class CObject;

namespace classlib::detail {

struct CTempMaps;

// The kind tells apart wrappers of one handle as different classes (an HGDIOBJ as pen or brush).
using TempKind = const void*;
using TempRelease = void (*)(CObject* wrapper) noexcept;

[[nodiscard]] CObject* FindTemp(TempKind kind, const void* handle) noexcept;
// Takes ownership; release detaches the handle and deletes the wrapper.
void AddTemp(TempKind kind, const void* handle, CObject* wrapper, TempRelease release);
// Frees the wrappers made deeper than the current dispatch depth.
void ReleaseTransientTemps() noexcept;
void DeleteAllTemps() noexcept;

// Finds or makes the wrapper of one handle; Make(handle) answers a new T that refers to it.
template <class T, class Handle, class Make>
T* TempFromHandle(TempKind kind, Handle handle, Make make, TempRelease release) {
    if (!handle) {
        return nullptr;
    }
    if (CObject* found = FindTemp(kind, handle)) {
        return static_cast<T*>(found);
    }
    T* made = make(handle);
    AddTemp(kind, handle, made, release);
    return made;
}

} // namespace classlib::detail
