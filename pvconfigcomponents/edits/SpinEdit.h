// An edit with a buddy up-down button that steps a 64-bit value within a range that may run backwards
// and may wrap around. Parsing and formatting are left to the integer and the decimal spin.
#pragma once

#include "include/IPVGetSetValue.h"
#include "pvconfigcomponents/edits/ValidateEdit.h"

#include <commctrl.h>

class CSpinEdit;

// The buddy button only reports direction and size: every step is refused back to it, so its own
// position never moves.
class CSpinButton : public CSpinButtonCtrl {
public:
    CSpinEdit* m_pOwner = nullptr;

protected:
    BOOL OnReflectNotify(NMHDR* header, LRESULT* result) override;
};

class CSpinEdit : public CValidateEdit {
public:
    // The button's acceleration: held for n seconds, one notch steps by kAccelIncrements[n].
    static constexpr UINT kAccelSeconds[] = {0, 1, 2, 3, 4, 5};
    static constexpr UINT kAccelIncrements[] = {1, 2, 5, 10, 20, 50};
    static constexpr int kButtonRange = 10;

    // The mask is a shared single object; the edit never deletes it.
    CSpinEdit(UINT buddyId, IEditMask* mask);

    HRESULT ValidateInsertText(const CString& newText, CString& insertText) override;
    HRESULT ValidateChar(UINT c) override;
    void OnValidChar(UINT c, UINT repeatCount, UINT flags) override;

    // After every arrow step and after the edit lost the focus.
    virtual void OnSpinUpdate();
    virtual HRESULT ParseValue(const CString& text, LONGLONG* out, CPromptInfo* prompt) = 0;
    virtual HRESULT FormatValue(LONGLONG value, CString& out) = 0;
    // The mask's check of the text; the text only loses leading zeros.
    virtual HRESULT NormalizeValueText(CString& text);

    // The button's UDN_DELTAPOS; answers 1 so that the button keeps its position.
    LRESULT OnDeltaPos(const NMUPDOWN* notify);

    // Public settings; subclasses and owners set them directly.
    BOOL m_bWrap = TRUE;
    // An unreadable or out-of-range text is replaced by the current value instead of being stepped.
    BOOL m_bKeepCurrent = FALSE;
    // Steps larger than one are rounded to multiples of the unit.
    BOOL m_bSnapToUnit = FALSE;
    // SetValue clamps into the range.
    BOOL m_bLimitOnSet = FALSE;
    UINT m_nBuddyId;
    CSpinButton m_wndSpin;
    LONGLONG m_llMax = 32;
    LONGLONG m_llMin = 0;
    LONGLONG m_llStep = 1;
    LONGLONG m_llUnit = 1;
    LONGLONG m_llDirection = 1;
    // The value last shown.
    LONGLONG m_llCurrent = 0;
    int m_nSignFlags = IEditMask::kAllowPlus;
    IEditMask* m_pEditMask;

protected:
    void PreSubclassWindow() override;
    void OnEnable(BOOL enable) override;
    void OnShowWindow(BOOL show, UINT status) override;
    // Shows the value again in the spin's form, once OnSpinUpdate has run.
    void OnKillFocus(CWnd* newFocus) override;

    // Bounds given backwards make the arrows count the other way. Recomputes the step and the sign
    // flags, and disables the edit when the range holds one value only.
    void ApplyRange(LONGLONG a, LONGLONG b);
    [[nodiscard]] LONGLONG ClampToRange(LONGLONG value) const;
    // Sets the text, puts the caret at its end and makes the value the current one.
    void ShowText(const CString& text, LONGLONG value);
    // The value in the spin's form, when it has one.
    void ShowValue(LONGLONG value);
    // A text as the long the owner reads; unlike ParseValue it refuses what a long cannot hold.
    [[nodiscard]] virtual HRESULT ConvertText(const CString& text, long* out, CPromptInfo* prompt) const = 0;
    // The window text through ConvertText.
    [[nodiscard]] HRESULT ReadWindowValue(long* out, CPromptInfo* prompt);

private:
    void ComputeStep();
};
