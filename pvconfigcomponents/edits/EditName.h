// The module-name edit: letters, digits and underscores, at most 40 characters; a typed or pasted
// blank becomes an underscore.
#pragma once

#include "pvconfigcomponents/edits/ValidateEdit.h"

class CEditName : public CValidateEdit {
public:
    static constexpr int kMaxNameLength = 40;

    CEditName() = default;

    // Keeps only name characters, a blank becoming '_'; always S_OK.
    HRESULT ValidateInsertText(const CString& newText, CString& insertText) override;
    HRESULT ValidateChar(UINT c) override;
    void OnValidChar(UINT c, UINT repeatCount, UINT flags) override;

    [[nodiscard]] virtual HRESULT IsValidNameChar(wchar_t c);
    // An empty name passes.
    [[nodiscard]] virtual HRESULT ValidateName(const CString& text);

protected:
    void PreSubclassWindow() override;
};
