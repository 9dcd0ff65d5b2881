#include "pvconfigcomponents/edits/EditValueMask.h"

#include "platform/classlib/Controls.h"
#include "pvconfigcomponents/values/CnvTextToValue.h"
#include "pvconfigcomponents/values/ConversionCodes.h"

#include <string>

namespace {

constexpr wchar_t kBackspace = 8;

struct CEditState {
    std::wstring text;
    size_t start = 0;
    size_t end = 0;
};

[[nodiscard]] CEditState ReadEditState(CEdit* edit) {
    CEditState state;
    const HWND window = edit ? edit->GetSafeHwnd() : nullptr;
    if (!window) {
        return state;
    }
    const int length = ::GetWindowTextLengthW(window);
    state.text.resize(static_cast<size_t>(length) + 1);
    const int copied = ::GetWindowTextW(window, state.text.data(), length + 1);
    state.text.resize(static_cast<size_t>(copied > 0 ? copied : 0));
    DWORD start = 0;
    DWORD end = 0;
    ::SendMessageW(window, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    state.start = std::min<size_t>(start, state.text.size());
    state.end = std::min<size_t>(std::max(start, end), state.text.size());
    return state;
}

[[nodiscard]] bool IsSign(wchar_t c) {
    return c == L'+' || c == L'-';
}

// With a sign in the text, a new one may only replace it: the selection must start at 0 and cover it.
[[nodiscard]] HRESULT CheckSignPosition(const CEditState& state) {
    const bool hasSign = state.text.find_first_of(L"+-") != std::wstring::npos;
    if (!hasSign) {
        return state.start == 0 ? S_OK : kCnvMisplacedSign;
    }
    return state.start == 0 && state.end >= 1 ? S_OK : kCnvMisplacedSign;
}

[[nodiscard]] HRESULT CheckDigitPosition(const CEditState& state) {
    if (state.text.find_first_of(L"+-") == std::wstring::npos) {
        return S_OK;
    }
    if (!state.text.empty() && IsSign(state.text[0]) && (state.start >= 1 || state.end >= 1)) {
        return S_OK;
    }
    return kCnvInvalidChar;
}

[[nodiscard]] HRESULT CheckDecimalPointPosition(const CEditState& state, wchar_t point) {
    const bool hasSign = state.text.find_first_of(L"+-") != std::wstring::npos;
    const size_t existing = state.text.find(point);
    if (existing != std::wstring::npos) {
        return state.start <= existing && state.end > existing ? S_OK : kCnvMisplacedDecimalPoint;
    }
    if (!hasSign || state.start >= 1) {
        return S_OK;
    }
    return kCnvMisplacedDecimalPoint;
}

} // namespace

HRESULT CEditValueMask::ValidateChar(CEdit* edit, wchar_t c, int signFlags) {
    const HRESULT valid = IsValidChar(c);
    if (FAILED(valid) && c != kBackspace) {
        return valid;
    }
    if (c == kBackspace) {
        return S_OK;
    }
    const CEditState state = ReadEditState(edit);
    if (IsSign(c)) {
        const HRESULT position = CheckSignPosition(state);
        if (FAILED(position)) {
            return position;
        }
        if (c == L'+' && !(signFlags & kAllowPlus)) {
            return kMaskPlusNotAllowed;
        }
        if (c == L'-' && !(signFlags & kAllowMinus)) {
            return kMaskMinusNotAllowed;
        }
        return S_OK;
    }
    const wchar_t point = CCnvTextToValue::GetDecimalPoint();
    if (c == point) {
        return CheckDecimalPointPosition(state, point);
    }
    return CheckDigitPosition(state);
}

HRESULT CEditValueMask::ValidateInsertText(const CString& newText, CString& insertText, int signFlags) {
    std::wstring whole = newText.str();
    std::erase(whole, L' ');
    HRESULT hr = ValidateText(CString(whole));
    if (FAILED(hr)) {
        return hr;
    }
    if (!whole.empty() && whole[0] == L'+' && !(signFlags & kAllowPlus)) {
        return kMaskPlusNotAllowed;
    }
    if (!whole.empty() && whole[0] == L'-' && !(signFlags & kAllowMinus)) {
        return kMaskMinusNotAllowed;
    }
    CString pasted = insertText;
    CCnvTextToValue::TrimText(pasted);
    hr = ValidateText(pasted);
    if (FAILED(hr)) {
        return hr;
    }
    insertText = pasted;
    return S_OK;
}
