// A parameter-bound decimal spin: the device holds a whole count of tenths, hundredths, ... and the user
// sees and types the decimal number (1234 with two places is 12.34).
#pragma once

#include "device/config/PVConfigSpin.h"
#include "pvconfigcomponents/edits/IntegerDecimalSpin.h"

class CPVCtrlIntegerDecimalSpinXNR : public TPVConfigSpin<CIntegerDecimalSpin> {
public:
    CPVCtrlIntegerDecimalSpinXNR(UINT controlId, UINT spinId, UINT labelId, UINT unitLabelId = 0);

    // S_OK for the first binding of a usable value with 1 to 5 decimal places.
    [[nodiscard]] HRESULT BindValue(const CString& labelText, IPVGetSetValue* value, int textLimit,
                                    int decimalPlaces);
    // A value object with an adjustable maximum takes this one from the next range update on; others
    // are left alone.
    void OverrideMaxValue(long maximum);

    // The edit text as a number rounded to the decimal places.
    virtual HRESULT GetFloatValue(float* out, CPromptInfo* prompt);

protected:
    [[nodiscard]] bool IsBindingUsable() override;
    [[nodiscard]] bool PrefixesRefusals() const override { return false; }

    // 1 to 5; anything else makes every operation fail.
    int m_decimalPlacesBound = 1;
};
