// The edit base that filters input: every typed character and every paste is judged by the subclass
// before the edit sees it, and text changes are reported once per change.
#pragma once

#include "platform/classlib/Controls.h"
#include "platform/classlib/String.h"

class CValidateEdit : public CEdit {
public:
    CValidateEdit() = default;

    // newText is the whole text as the paste would leave it; insertText may be rewritten.
    virtual HRESULT ValidateInsertText(const CString& newText, CString& insertText) = 0;
    virtual HRESULT ValidateChar(UINT c) = 0;
    // A character that passed ValidateChar.
    virtual void OnValidChar(UINT c, UINT repeatCount, UINT flags) = 0;
    // The text differs from the one seen last time.
    virtual void OnTextChanged() = 0;

protected:
    void OnChar(UINT c, UINT repeatCount, UINT flags) override;
    void OnSetFocus(CWnd* oldFocus) override;
    BOOL OnReflectCommand(UINT code) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    // Whether the key is held at this moment (Ctrl and Alt change what a character means). Tests replace
    // it, since a display without a keyboard never reports a key as held.
    [[nodiscard]] virtual bool IsKeyHeld(int virtualKey) const;
    // The beep of a refused paste. Tests count it, since nobody hears the display they run on.
    virtual void BeepRefusal() const;

private:
    void OnPaste();

    CString m_lastText;
};
