/*
 * Hands out a list of texts stored at construction, whatever kind is asked for.
 */
#include "device/values/PVGetPreloadedEnumStrings.h"

#include "platform/classlib/HResultGuard.h"

CPVGetPreloadedEnumStrings::CPVGetPreloadedEnumStrings(LPCWSTR memberName, IPVGetSetAdapter* adapter,
                                                       LPCWSTR texts)
    : CPVGetSetMemberNameValue(memberName, adapter), m_texts(texts) {}

HRESULT STDMETHODCALLTYPE CPVGetPreloadedEnumStrings::GetValueText(CString& out, int, CPromptInfo*) {
    // Copying the string can allocate and throw, so it runs inside the guard.
    return GuardHResult([&] { out = m_texts; });
}
