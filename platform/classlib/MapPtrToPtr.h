// A map from pointer to pointer, with the usual members and position-based iteration.
#pragma once

#include <windows.h>

#include <unordered_map>

// An opaque place in a collection; null ends an iteration.
struct CPositionTag;
using POSITION = CPositionTag*;

class CMapPtrToPtr {
public:
    CMapPtrToPtr() = default;
    virtual ~CMapPtrToPtr() = default;

    // A size hint: buckets for about this many entries.
    void InitHashTable(UINT size) { m_map.reserve(size); }
    // Leaves value alone when the key is missing.
    BOOL Lookup(void* key, void*& value) const {
        const auto found = m_map.find(key);
        if (found == m_map.end()) {
            return FALSE;
        }
        value = found->second;
        return TRUE;
    }
    void SetAt(void* key, void* value) { m_map[key] = value; }
    void*& operator[](void* key) { return m_map[key]; }
    BOOL RemoveKey(void* key) { return m_map.erase(key) != 0; }
    [[nodiscard]] INT_PTR GetCount() const noexcept { return static_cast<INT_PTR>(m_map.size()); }
    [[nodiscard]] INT_PTR GetSize() const noexcept { return GetCount(); }
    [[nodiscard]] BOOL IsEmpty() const noexcept { return m_map.empty(); }

private:
    using Map = std::unordered_map<void*, void*>;
    static POSITION ToPosition(Map::const_iterator it) noexcept {
        return reinterpret_cast<POSITION>(const_cast<Map::value_type*>(&*it));
    }

    Map m_map;
};
