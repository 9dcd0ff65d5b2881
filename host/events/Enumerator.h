// A snapshot enumerator for the connection-point interfaces (IEnumConnections, IEnumConnectionPoints).
// Every element holds a reference while it is in the snapshot, and the caller gets one of its own.
#pragma once

#include "host/core/ComObject.h"

#include <ocidl.h>

#include <vector>

[[nodiscard]] inline IUnknown* ElementUnknown(const CONNECTDATA& data) {
    return data.pUnk;
}
[[nodiscard]] inline IUnknown* ElementUnknown(IConnectionPoint* point) {
    return point;
}

template <class IEnum, class T> class TEnumerator final : public TComObject<IEnum> {
public:
    explicit TEnumerator(std::vector<T> elements) : m_elements(std::move(elements)) {
        for (const T& element : m_elements) {
            ElementUnknown(element)->AddRef();
        }
    }

    HRESULT STDMETHODCALLTYPE Next(ULONG count, T* elements, ULONG* fetched) override {
        if (fetched) {
            *fetched = 0;
        }
        if (!elements || (count > 1 && !fetched)) {
            return E_POINTER;
        }
        ULONG given = 0;
        for (; given < count && m_position < m_elements.size(); ++given, ++m_position) {
            elements[given] = m_elements[m_position];
            ElementUnknown(elements[given])->AddRef();
        }
        if (fetched) {
            *fetched = given;
        }
        return given == count ? S_OK : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE Skip(ULONG count) override {
        const size_t left = m_elements.size() - m_position;
        m_position += count < left ? count : left;
        return count <= left ? S_OK : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE Reset() override {
        m_position = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Clone(IEnum** clone) override {
        if (!clone) {
            return E_POINTER;
        }
        *clone = nullptr;
        return ComBoundary([&] {
            auto copy = MakeComObject<TEnumerator>(m_elements);
            copy->m_position = m_position;
            *clone = copy.Detach();
            return S_OK;
        });
    }

private:
    ~TEnumerator() override {
        for (const T& element : m_elements) {
            ElementUnknown(element)->Release();
        }
    }

    std::vector<T> m_elements;
    size_t m_position = 0;
};

using CEnumConnections = TEnumerator<IEnumConnections, CONNECTDATA>;
using CEnumConnectionPoints = TEnumerator<IEnumConnectionPoints, IConnectionPoint*>;
