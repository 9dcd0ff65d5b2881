#include "pvconfigcomponents/edits/IntegerSpin.h"

#include "pvconfigcomponents/edits/EditNumberMasks.h"
#include "pvconfigcomponents/values/CnvTextToInteger.h"

#include <climits>
#include <cwchar>
#include <iterator>

namespace {
// Wider padding than a long can have digits would only pile up zeros.
constexpr int kMaxPadding = 32;
} // namespace

CIntegerSpin::CIntegerSpin(UINT buddyId) : CSpinEdit(buddyId, CEditIntegerMask::GetInstance()) {}

void CIntegerSpin::SetRange(long a, long b) {
    m_lRangeFirst = a;
    m_lRangeSecond = b;
    ApplyRange(a, b);
}

void CIntegerSpin::GetRange(long* a, long* b) {
    if (a) {
        *a = m_lRangeFirst;
    }
    if (b) {
        *b = m_lRangeSecond;
    }
}

void CIntegerSpin::SetValue(long value, BOOL /*unused*/) {
    if (m_bLimitOnSet) {
        value = static_cast<long>(ClampToRange(value));
    }
    ShowValue(value);
}

HRESULT CIntegerSpin::GetValue(long* out, CPromptInfo* prompt) {
    if (!out) {
        return E_INVALIDARG;
    }
    long value = 0;
    const HRESULT hr = ReadWindowValue(&value, prompt);
    if (SUCCEEDED(hr)) {
        *out = value;
    }
    return hr;
}

void CIntegerSpin::SetZeroPad(BOOL zeroPad) {
    m_bZeroPad = zeroPad;
}

HRESULT CIntegerSpin::ParseValue(const CString& text, LONGLONG* out, CPromptInfo* prompt) {
    return CCnvTextToInteger::GetInstance()->ConvertTextToValue(text, out, prompt);
}

HRESULT CIntegerSpin::FormatValue(LONGLONG value, CString& out) {
    const LONGLONG limited = value < LONG_MIN ? LONG_MIN : (value > LONG_MAX ? LONG_MAX : value);
    out = Format(static_cast<long>(limited));
    return S_OK;
}

HRESULT CIntegerSpin::ConvertText(const CString& text, long* out, CPromptInfo* prompt) const {
    return CCnvTextToInteger::GetInstance()->ConvertTextToLong(text, out, prompt);
}

CString CIntegerSpin::Format(long value) {
    wchar_t text[64] = {};
    int width = 0;
    if (m_bZeroPad && GetSafeHwnd()) {
        width = static_cast<int>(SendMessage(EM_GETLIMITTEXT));
        width = width < 0 ? 0 : (width > kMaxPadding ? kMaxPadding : width);
    }
    std::swprintf(text, std::size(text), L"%0*ld", width, value);
    return CString(text);
}
