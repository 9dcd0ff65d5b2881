/*
 * Translates between positions in a shortened choice list and positions in the device's
 * enumeration. SetValueMap fills one map for each direction and has to come first: with empty maps
 * a write fails and a successful read gives 0. GetValueText lists the texts in the order of the
 * same map, so a combo filled from it agrees with the positions that are read and written.
 * TestValueLong checks a choice against the brake source and writes nothing.
 */
#include "device/values/PVGetSetDriveFuncEnumValues.h"

#include "device/DeviceStringIds.h"
#include "device/values/ResourceText.h"
#include "platform/classlib/owners/SafeArray.h"
#include "pvconfigcomponents/prompts/PromptInfo.h"

namespace {

// The input function that releases the brake, and the brake source that it needs.
constexpr long kBrakeReleaseFunction = 27;
constexpr long kBrakeReleaseSource = 22;

} // namespace

CPVGetSetDriveFuncEnumValues::CPVGetSetDriveFuncEnumValues(long input, LPCWSTR memberName,
                                                           LPCWSTR brakeSource, IPVGetSetAdapter* adapter)
    : CPVGetSetIntegerValue(memberName, adapter), m_input(input), m_brakeSource(brakeSource) {
    // The name is registered under number 1, where the methods below look it up with
    // GetMemberName(1U).
    AddMemberName(memberName, 1U);
}

void CPVGetSetDriveFuncEnumValues::SetValueMap(const std::map<long, long>& itemToIndex) {
    m_itemToIndex = itemToIndex;
    m_indexToItem.clear();
    // Each index should occur once. With a duplicate the higher item wins, and m_indexToItem
    // becomes shorter than the list whose length GetValueLong takes from it.
    for (const auto& [item, index] : m_itemToIndex) {
        m_indexToItem[index] = item;
    }
}

HRESULT STDMETHODCALLTYPE CPVGetSetDriveFuncEnumValues::GetValueLong(long* out, CPromptInfo*) {
    if (!out) {
        return E_INVALIDARG;
    }
    return WithAdapter([&](IPVGetSetAdapter& adapter, const CString&) -> HRESULT {
        long index = 0;
        const HRESULT hr = adapter.GetEnum(GetMemberName(1U).GetString(), &index);
        if (FAILED(hr)) {
            return hr;
        }
        // With items 0 to 5, a function that is not listed reads as 6. This relies on list
        // positions that run from 0 without gaps.
        const auto item = m_indexToItem.find(index);
        *out = item != m_indexToItem.end() ? item->second : static_cast<long>(m_indexToItem.size());
        return S_OK;
    });
}

HRESULT STDMETHODCALLTYPE CPVGetSetDriveFuncEnumValues::SetValueLong(long value, CPromptInfo*) {
    // A position without a mapping, such as that one-past-the-end answer, is refused before the
    // adapter is asked.
    const auto index = m_itemToIndex.find(value);
    if (index == m_itemToIndex.end()) {
        return E_FAIL;
    }
    return WithAdapter([&](IPVGetSetAdapter& adapter, const CString&) {
        return adapter.SetEnum(GetMemberName(1U).GetString(), index->second);
    });
}

HRESULT STDMETHODCALLTYPE CPVGetSetDriveFuncEnumValues::GetValueText(CString& out, int valueKind,
                                                                     CPromptInfo*) {
    if (valueKind != kValueKindEnumStrings) {
        return E_FAIL;
    }
    return WithAdapter([&](IPVGetSetAdapter& adapter, const CString&) -> HRESULT {
        CSafeArray texts;
        const HRESULT hr = adapter.GetEnumStrings(GetMemberName(1U).GetString(), texts.Put());
        if (FAILED(hr)) {
            return hr;
        }
        LONG lower = 0;
        LONG upper = -1;
        if (!texts.GetBounds(&lower, &upper)) {
            return E_FAIL;
        }
        CString list;
        for (const auto& [item, index] : m_itemToIndex) {
            // The index counts from 0 but the array may not: with bounds 1 to 30, index 29 passes
            // and reads element 30. The widening keeps the subtraction from overflowing.
            if (index < 0 || index > static_cast<LONGLONG>(upper) - lower) {
                return E_FAIL;
            }
            LONG position = static_cast<LONG>(lower + index);
            BSTR text = nullptr;
            // SafeArrayGetElement hands out a copy of the BSTR, which has to be freed once its
            // text is appended.
            if (FAILED(::SafeArrayGetElement(texts.Get(), &position, &text))) {
                return E_FAIL;
            }
            list += text ? text : L"";
            list += L"\n";
            ::SysFreeString(text);
        }
        // Assigned only when the list is complete, so a failure halfway leaves the caller's text
        // alone.
        out = list;
        return S_OK;
    });
}

HRESULT STDMETHODCALLTYPE CPVGetSetDriveFuncEnumValues::TestValueLong(long value, CPromptInfo* prompt) {
    return WithAdapter([&](IPVGetSetAdapter& adapter, const CString&) -> HRESULT {
        long source = 0;
        const HRESULT hr = adapter.GetEnum(m_brakeSource.GetString(), &source);
        const auto index = m_itemToIndex.find(value);
        // The limit applies to the enumeration position, so the list position is mapped first.
        // Choosing function 27 while the source is 6 fails, and the prompt names the input.
        if (index != m_itemToIndex.end() && index->second == kBrakeReleaseFunction &&
            source != kBrakeReleaseSource) {
            if (prompt) {
                CString number;
                number.Format(L"%d", static_cast<int>(m_input));
                prompt->m_text = FormatResourceString(IDS_INPUT_NEEDS_BRAKE_RELEASE_SOURCE, {number});
            }
            return E_FAIL;
        }
        // Any other choice takes the result of the brake source read, so it fails when that read
        // failed.
        return hr;
    });
}
