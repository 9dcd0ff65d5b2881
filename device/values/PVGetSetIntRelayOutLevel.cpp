#include "device/values/PVGetSetIntRelayOutLevel.h"

#include "device/DeviceStringIds.h"
#include "device/values/ComboSelection.h"
#include "device/values/ResourceText.h"
#include "platform/classlib/HResultGuard.h"

namespace {

constexpr int kSelectionLimitA = 2;
constexpr int kSelectionLimitB = 3;

CString IntegerText(long value) {
    CString text;
    text.Format(L"%d", static_cast<int>(value));
    return text;
}

} // namespace

CPVGetSetIntRelayOutLevel::CPVGetSetIntRelayOutLevel(LPCWSTR memberName, IPVGetSetAdapter* adapter)
    : CPVGetSetIntegerValue2(memberName, adapter) {}

void CPVGetSetIntRelayOutLevel::SetLimits(long limitA, long limitB) {
    m_limitA = limitA;
    m_limitB = limitB;
}

void CPVGetSetIntRelayOutLevel::SetModeCombo(CWnd* combo) {
    m_modeCombo = combo;
}

HRESULT STDMETHODCALLTYPE CPVGetSetIntRelayOutLevel::TestValueLong(long value, CPromptInfo* prompt) {
    return GuardHResult([&]() -> HRESULT {
        int selection = 0;
        if (FAILED(GetComboSelection(m_modeCombo, &selection))) {
            return E_FAIL;
        }
        long limit = 0;
        switch (selection) {
        case 0:
        case 1:
            return S_OK;
        case kSelectionLimitA:
            limit = m_limitA;
            break;
        case kSelectionLimitB:
            limit = m_limitB;
            break;
        default:
            return E_FAIL;
        }
        if (value < 0) {
            FillRangePrompt(prompt, IDS_VALUE_BELOW_MINIMUM, GetMemberName(0U), IntegerText(value), L"0");
            return E_FAIL;
        }
        if (value > limit) {
            FillRangePrompt(prompt, IDS_VALUE_ABOVE_MAXIMUM, GetMemberName(0U), IntegerText(value),
                            IntegerText(limit));
            return E_FAIL;
        }
        return S_OK;
    });
}
