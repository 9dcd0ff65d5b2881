// A spin edit of plain integers, optionally padded with zeros to the edit's text limit.
#pragma once

#include "pvconfigcomponents/edits/SpinEdit.h"

class CIntegerSpin : public CSpinEdit {
public:
    explicit CIntegerSpin(UINT buddyId);

    // Bounds given backwards make the arrows count the other way; GetRange answers them as given.
    virtual void SetRange(long a, long b);
    virtual void GetRange(long* a, long* b);
    // The second argument is not used.
    virtual void SetValue(long value, BOOL unused = FALSE);
    // The window text is not rewritten; out stays as it was on failure.
    [[nodiscard]] virtual HRESULT GetValue(long* out, CPromptInfo* prompt);
    virtual void SetZeroPad(BOOL zeroPad);

    HRESULT ParseValue(const CString& text, LONGLONG* out, CPromptInfo* prompt) override;
    HRESULT FormatValue(LONGLONG value, CString& out) override;

protected:
    [[nodiscard]] HRESULT ConvertText(const CString& text, long* out, CPromptInfo* prompt) const override;

private:
    [[nodiscard]] CString Format(long value);

    long m_lRangeSecond = 32;
    long m_lRangeFirst = 0;
    BOOL m_bZeroPad = FALSE;
};
