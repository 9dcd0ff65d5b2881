// Arrays of plain values with the usual members, beside the pointer map.
#pragma once

#include "platform/classlib/MapPtrToPtr.h"

#include <windows.h>

#include <vector>

template <class T> class TValueArray {
public:
    [[nodiscard]] INT_PTR GetSize() const noexcept { return static_cast<INT_PTR>(m_items.size()); }
    [[nodiscard]] INT_PTR GetCount() const noexcept { return GetSize(); }
    [[nodiscard]] INT_PTR GetUpperBound() const noexcept { return GetSize() - 1; }
    [[nodiscard]] BOOL IsEmpty() const noexcept { return m_items.empty(); }
    // New elements are zero.
    void SetSize(INT_PTR size) { m_items.resize(static_cast<std::size_t>(size < 0 ? 0 : size)); }

    [[nodiscard]] T GetAt(INT_PTR index) const { return m_items.at(Index(index)); }
    void SetAt(INT_PTR index, T value) { m_items.at(Index(index)) = value; }
    T& operator[](INT_PTR index) { return m_items.at(Index(index)); }
    T operator[](INT_PTR index) const { return m_items.at(Index(index)); }

    // Answers the index of the new element.
    INT_PTR Add(T value) {
        m_items.push_back(value);
        return GetUpperBound();
    }

private:
    static std::size_t Index(INT_PTR index) noexcept { return static_cast<std::size_t>(index); }

    std::vector<T> m_items;
};

using CDWordArray = TValueArray<DWORD>;
