#include "platform/classlib/detail/TempMap.h"

#include "platform/classlib/ModuleState.h"
#include "platform/classlib/Object.h"

#include <functional>
#include <unordered_map>
#include <vector>

namespace classlib::detail {

namespace {

struct TempKey {
    TempKind kind;
    const void* handle;
    bool operator==(const TempKey&) const = default;
};

struct TempKeyHash {
    std::size_t operator()(const TempKey& key) const noexcept {
        return std::hash<const void*>()(key.handle) ^ (std::hash<const void*>()(key.kind) << 1);
    }
};

struct TempEntry {
    CObject* wrapper;
    TempRelease release;
    // The dispatch depth it was made at; 0 means outside any window procedure or scope.
    int depth;
};

} // namespace

struct CTempMaps {
    std::unordered_map<TempKey, TempEntry, TempKeyHash> entries;
    // Entries made inside a dispatch, deepest last: a level's entries all go when it returns, so the
    // depths never decrease towards the top.
    std::vector<TempKey> transient;
};

CObject* FindTemp(TempKind kind, const void* handle) noexcept {
    const CTempMaps* maps = AfxGetThreadState()->m_pTempMaps;
    if (!maps) {
        return nullptr;
    }
    const auto found = maps->entries.find(TempKey{kind, handle});
    return found == maps->entries.end() ? nullptr : found->second.wrapper;
}

void AddTemp(TempKind kind, const void* handle, CObject* wrapper, TempRelease release) {
    CThreadState* thread = AfxGetThreadState();
    try {
        if (!thread->m_pTempMaps) {
            thread->m_pTempMaps = new CTempMaps();
        }
        CTempMaps* maps = thread->m_pTempMaps;
        const TempKey key{kind, handle};
        const int depth = thread->m_nDispatchDepth;
        if (depth > 0) {
            maps->transient.push_back(key);
        }
        try {
            maps->entries.emplace(key, TempEntry{wrapper, release, depth});
        } catch (...) {
            if (depth > 0) {
                maps->transient.pop_back();
            }
            throw;
        }
    } catch (...) {
        release(wrapper);
        throw;
    }
}

void ReleaseTransientTemps() noexcept {
    CThreadState* thread = AfxGetThreadState();
    CTempMaps* maps = thread->m_pTempMaps;
    if (!maps) {
        return;
    }
    while (!maps->transient.empty()) {
        const auto found = maps->entries.find(maps->transient.back());
        if (found != maps->entries.end() && found->second.depth <= thread->m_nDispatchDepth) {
            break;
        }
        maps->transient.pop_back();
        if (found != maps->entries.end()) {
            const TempEntry entry = found->second;
            maps->entries.erase(found);
            entry.release(entry.wrapper);
        }
    }
}

void DeleteAllTemps() noexcept {
    CThreadState* thread = AfxGetThreadState();
    CTempMaps* maps = thread->m_pTempMaps;
    thread->m_pTempMaps = nullptr;
    if (!maps) {
        return;
    }
    for (auto& [key, entry] : maps->entries) {
        entry.release(entry.wrapper);
    }
    delete maps;
}

} // namespace classlib::detail
