#include "device/config/PVCtrlIntegerDecimalSpinXNR.h"

#include "device/values/PVGetSetIntegerValue2.h"
#include "pvconfigcomponents/values/CnvTextToFloat.h"

namespace {
constexpr int kNoTextLimit = 0;
} // namespace

CPVCtrlIntegerDecimalSpinXNR::CPVCtrlIntegerDecimalSpinXNR(UINT controlId, UINT spinId, UINT labelId,
                                                           UINT unitLabelId)
    : TPVConfigSpin(controlId, spinId, labelId, unitLabelId, kNoTextLimit) {}

bool CPVCtrlIntegerDecimalSpinXNR::IsBindingUsable() {
    return HasUsableValue() && m_decimalPlacesBound >= kMinDecimalPlaces &&
           m_decimalPlacesBound <= kMaxDecimalPlaces;
}

HRESULT CPVCtrlIntegerDecimalSpinXNR::BindValue(const CString& labelText, IPVGetSetValue* value,
                                                int textLimit, int decimalPlaces) {
    m_decimalPlacesBound = decimalPlaces;
    const HRESULT hr = BindCommon(labelText, value, textLimit);
    if (SUCCEEDED(hr) && m_hWnd) {
        const CMakesDirtyOff quiet(*this);
        SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(m_textLimit));
        static_cast<void>(SetDecimalPlaces(decimalPlaces));
    }
    PlaceAfterSpinButton();
    return hr;
}

void CPVCtrlIntegerDecimalSpinXNR::OverrideMaxValue(long maximum) {
    if (auto* integer = dynamic_cast<CPVGetSetIntegerValue2*>(m_spValue.Get())) {
        integer->SetMaxOverride(maximum);
    }
}

HRESULT CPVCtrlIntegerDecimalSpinXNR::GetFloatValue(float* out, CPromptInfo* prompt) {
    if (!out) {
        return E_INVALIDARG;
    }
    CString text;
    GetWindowText(text);
    CString canonical;
    return CCnvTextToFloat::GetInstance()->RoundTextToFloat(text, GetDecimalPlaces(), out, canonical, prompt);
}
