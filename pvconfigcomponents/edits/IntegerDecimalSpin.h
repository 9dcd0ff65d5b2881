// A spin edit of integers scaled by a power of ten, shown as decimal numbers with 1 to 5 places: 125
// with one place is shown as 12.5.
#pragma once

#include "pvconfigcomponents/edits/SpinEdit.h"

class CIntegerDecimalSpin : public CSpinEdit {
public:
    static constexpr int kMinDecimalPlaces = 1;
    static constexpr int kMaxDecimalPlaces = 5;

    explicit CIntegerDecimalSpin(UINT buddyId);

    virtual void SetRange(long a, long b);
    // (minimum, maximum), or (maximum, minimum) for a range given backwards.
    virtual void GetRange(long* a, long* b);
    // The second argument is not used.
    virtual void SetValue(long value, BOOL unused = FALSE);
    // Rounds on the first dropped digit and shows the canonical text; out stays as it was on failure.
    [[nodiscard]] virtual HRESULT GetValue(long* out, CPromptInfo* prompt);
    // E_FAIL outside 1 to 5; the value shown keeps its integer: 12.5 becomes 1.25 with two places.
    virtual HRESULT SetDecimalPlaces(int decimalPlaces);
    [[nodiscard]] virtual int GetDecimalPlaces();

    HRESULT ParseValue(const CString& text, LONGLONG* out, CPromptInfo* prompt) override;
    HRESULT FormatValue(LONGLONG value, CString& out) override;

protected:
    // Rounded on the first dropped digit.
    [[nodiscard]] HRESULT ConvertText(const CString& text, long* out, CPromptInfo* prompt) const override;

private:
    int m_nDecimalPlaces = 1;
    long m_lScale = 10;
};
