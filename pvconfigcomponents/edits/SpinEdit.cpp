#include "pvconfigcomponents/edits/SpinEdit.h"

#include <iterator>

namespace {

[[nodiscard]] LONGLONG SaturatingAdd(LONGLONG a, LONGLONG b) {
    LONGLONG sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? LLONG_MAX : LLONG_MIN;
    }
    return sum;
}

[[nodiscard]] LONGLONG SaturatingMultiply(LONGLONG a, LONGLONG b) {
    LONGLONG product = 0;
    if (__builtin_mul_overflow(a, b, &product)) {
        return (a < 0) != (b < 0) ? LLONG_MIN : LLONG_MAX;
    }
    return product;
}

} // namespace

BOOL CSpinButton::OnReflectNotify(NMHDR* header, LRESULT* result) {
    if (header && header->code == UDN_DELTAPOS && m_pOwner) {
        const LRESULT answer = m_pOwner->OnDeltaPos(reinterpret_cast<const NMUPDOWN*>(header));
        if (result) {
            *result = answer;
        }
        return TRUE;
    }
    return CSpinButtonCtrl::OnReflectNotify(header, result);
}

CSpinEdit::CSpinEdit(UINT buddyId, IEditMask* mask) : m_nBuddyId(buddyId), m_pEditMask(mask) {
    ComputeStep();
}

HRESULT CSpinEdit::ValidateInsertText(const CString& newText, CString& insertText) {
    return m_pEditMask ? m_pEditMask->ValidateInsertText(newText, insertText, m_nSignFlags) : E_FAIL;
}

HRESULT CSpinEdit::ValidateChar(UINT c) {
    if (!m_pEditMask || c > 0xFFFF) {
        return E_FAIL;
    }
    return m_pEditMask->ValidateChar(this, static_cast<wchar_t>(c), m_nSignFlags);
}

void CSpinEdit::OnValidChar(UINT /*c*/, UINT /*repeatCount*/, UINT /*flags*/) {
    Default();
}

void CSpinEdit::OnSpinUpdate() {}

HRESULT CSpinEdit::NormalizeValueText(CString& text) {
    BOOL changed = FALSE;
    return m_pEditMask ? m_pEditMask->NormalizeValueText(text, &changed, nullptr) : E_FAIL;
}

void CSpinEdit::PreSubclassWindow() {
    if (CWnd* parent = GetParent()) {
        m_wndSpin.SubclassDlgItem(m_nBuddyId, parent);
    }
    m_wndSpin.m_pOwner = this;
    if (m_wndSpin.GetSafeHwnd()) {
        UDACCEL accel[std::size(kAccelSeconds)];
        for (size_t i = 0; i < std::size(accel); ++i) {
            accel[i].nSec = kAccelSeconds[i];
            accel[i].nInc = kAccelIncrements[i];
        }
        m_wndSpin.SendMessage(UDM_SETACCEL, std::size(accel), reinterpret_cast<LPARAM>(accel));
        m_wndSpin.SendMessage(UDM_SETRANGE32, static_cast<WPARAM>(-kButtonRange), kButtonRange);
        m_wndSpin.SendMessage(UDM_SETPOS32, 0, 0);
    }
    m_llCurrent = 0;
    ComputeStep();
    CValidateEdit::PreSubclassWindow();
    ShowValue(0);
}

void CSpinEdit::OnEnable(BOOL enable) {
    CValidateEdit::OnEnable(enable);
    if (m_wndSpin.GetSafeHwnd()) {
        m_wndSpin.EnableWindow(enable);
    }
}

void CSpinEdit::OnShowWindow(BOOL show, UINT status) {
    CValidateEdit::OnShowWindow(show, status);
    if (m_wndSpin.GetSafeHwnd()) {
        m_wndSpin.ShowWindow(show ? SW_SHOW : SW_HIDE);
    }
}

void CSpinEdit::OnKillFocus(CWnd* newFocus) {
    CValidateEdit::OnKillFocus(newFocus);
    OnSpinUpdate();
    long value = 0;
    if (SUCCEEDED(ReadWindowValue(&value, nullptr))) {
        ShowValue(value);
    }
}

void CSpinEdit::ApplyRange(LONGLONG a, LONGLONG b) {
    if (b < a) {
        m_llMax = a;
        m_llMin = b;
        m_llDirection = -1;
    } else {
        m_llMax = b;
        m_llMin = a;
        m_llDirection = 1;
    }
    ComputeStep();
    if (GetSafeHwnd()) {
        EnableWindow(m_llMin != m_llMax);
    }
}

void CSpinEdit::ComputeStep() {
    m_nSignFlags =
        m_llMin >= 0 && m_llMax >= 0 ? IEditMask::kAllowPlus : IEditMask::kAllowPlus | IEditMask::kAllowMinus;
    LONGLONG fastest = kAccelIncrements[std::size(kAccelIncrements) - 1];
    if (m_wndSpin.GetSafeHwnd()) {
        UDACCEL accel[std::size(kAccelSeconds)] = {};
        const LRESULT count =
            m_wndSpin.SendMessage(UDM_GETACCEL, std::size(accel), reinterpret_cast<LPARAM>(accel));
        if (count > 0) {
            fastest = accel[std::min<size_t>(static_cast<size_t>(count), std::size(accel)) - 1].nInc;
        }
    }
    // The span of a full 64-bit range does not fit in 64 bits; it is then as wide as can be.
    LONGLONG span = 0;
    if (__builtin_sub_overflow(m_llMax, m_llMin, &span) || __builtin_add_overflow(span, 1, &span)) {
        span = LLONG_MAX;
    }
    const LONGLONG step = fastest > 0 ? (span < 0 ? -span : span) / fastest : 0;
    m_llStep = step > 0 ? step : 1;
}

LONGLONG CSpinEdit::ClampToRange(LONGLONG value) const {
    return value < m_llMin ? m_llMin : (value > m_llMax ? m_llMax : value);
}

void CSpinEdit::ShowText(const CString& text, LONGLONG value) {
    SetWindowText(text);
    const int length = GetWindowTextLength();
    SendMessage(EM_SETSEL, length, length);
    SendMessage(EM_SCROLLCARET);
    m_llCurrent = value;
}

void CSpinEdit::ShowValue(LONGLONG value) {
    CString text;
    if (SUCCEEDED(FormatValue(value, text))) {
        ShowText(text, value);
    }
}

HRESULT CSpinEdit::ReadWindowValue(long* out, CPromptInfo* prompt) {
    CString text;
    GetWindowText(text);
    return ConvertText(text, out, prompt);
}

LRESULT CSpinEdit::OnDeltaPos(const NMUPDOWN* notify) {
    const LONGLONG delta = notify ? notify->iDelta : 0;
    const LONGLONG sign = delta >= 0 ? 1 : -1;
    LONGLONG increment = SaturatingMultiply(SaturatingMultiply(m_llUnit, m_llDirection), delta);
    increment = increment > m_llStep ? m_llStep : (increment < -m_llStep ? -m_llStep : increment);
    const LONGLONG fallback = m_bKeepCurrent ? m_llCurrent : m_llMin;

    CString text;
    GetWindowText(text);
    LONGLONG value = 0;
    bool step = true;
    if (FAILED(ParseValue(text, &value, nullptr))) {
        value = fallback;
        step = false;
    } else if (m_bKeepCurrent && (value < m_llMin || value > m_llMax)) {
        value = fallback;
        step = false;
    }

    if (step) {
        const LONGLONG unit = SaturatingMultiply(SaturatingMultiply(sign, m_llUnit), m_llDirection);
        if (m_bSnapToUnit && (increment > 1 || increment < -1) && unit != 0) {
            // A unit of one snaps nothing; dividing by -1 could leave the 64-bit range.
            const LONGLONG snapped = unit == 1 || unit == -1 ? value : (value / unit) * unit;
            if (unit > 0 || snapped == value) {
                value = SaturatingAdd(snapped, increment);
            } else {
                // A first step down lands on a multiple of the unit.
                value = snapped;
            }
        } else {
            value = SaturatingAdd(value, increment);
        }
        if (value > m_llMax) {
            value = m_bWrap && increment > 0 ? m_llMin : m_llMax;
        } else if (value < m_llMin) {
            value = m_bWrap && increment < 0 ? m_llMax : m_llMin;
        }
    }

    CString shown;
    if (SUCCEEDED(FormatValue(value, shown))) {
        ShowText(shown, value);
    }
    OnSpinUpdate();
    return 1;
}
