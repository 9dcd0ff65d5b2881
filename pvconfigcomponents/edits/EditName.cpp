#include "pvconfigcomponents/edits/EditName.h"

#include "pvconfigcomponents/values/ConversionCodes.h"

namespace {
constexpr UINT kBackspace = 8;
} // namespace

HRESULT CEditName::IsValidNameChar(wchar_t c) {
    if ((c >= L'0' && c <= L'9') || (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || c == L'_') {
        return S_OK;
    }
    return kCnvInvalidChar;
}

HRESULT CEditName::ValidateName(const CString& text) {
    for (wchar_t c : text.str()) {
        const HRESULT hr = IsValidNameChar(c);
        if (FAILED(hr)) {
            return hr;
        }
    }
    return S_OK;
}

HRESULT CEditName::ValidateChar(UINT c) {
    if (c == kBackspace || c == L' ' ||
        (c <= 0xFFFF && SUCCEEDED(IsValidNameChar(static_cast<wchar_t>(c))))) {
        return S_OK;
    }
    return kCnvInvalidChar;
}

void CEditName::OnValidChar(UINT c, UINT repeatCount, UINT flags) {
    if (c == L' ') {
        SendMessage(WM_CHAR, L'_', MAKELPARAM(repeatCount, flags));
        return;
    }
    Default();
}

HRESULT CEditName::ValidateInsertText(const CString& /*newText*/, CString& insertText) {
    CString kept;
    for (wchar_t c : insertText.str()) {
        if (c == L' ') {
            kept += L'_';
        } else if (SUCCEEDED(IsValidNameChar(c))) {
            kept += c;
        }
    }
    insertText = kept;
    return S_OK;
}

void CEditName::PreSubclassWindow() {
    SendMessage(EM_LIMITTEXT, kMaxNameLength);
    ModifyStyle(WS_BORDER, 0);
    ModifyStyleEx(0, WS_EX_CLIENTEDGE, SWP_FRAMECHANGED);
    CValidateEdit::PreSubclassWindow();
}
