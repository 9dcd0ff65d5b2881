#include "device/config/PVCtrlConfigIntegerSpinXNR.h"

#include "device/config/ConfigResourceIds.h"
#include "platform/classlib/Controls.h"

CPVCtrlConfigIntegerSpinXNR::CPVCtrlConfigIntegerSpinXNR(UINT controlId, UINT spinId, UINT labelId)
    : CPVCtrlConfigIntegerSpinXNR(controlId, spinId, labelId, 0) {}

CPVCtrlConfigIntegerSpinXNR::CPVCtrlConfigIntegerSpinXNR(UINT controlId, UINT spinId, UINT labelId,
                                                         UINT unitLabelId)
    : TPVConfigSpin(controlId, spinId, labelId, unitLabelId, kUnboundTextLimit) {}

HRESULT CPVCtrlConfigIntegerSpinXNR::BindValue(const CString& labelText, IPVGetSetValue* value,
                                               int textLimit) {
    const HRESULT hr = BindCommon(labelText, value, textLimit);
    if (SUCCEEDED(hr) && m_hWnd) {
        SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(m_textLimit));
    }
    PlaceAfterSpinButton();
    return hr;
}

long CPVCtrlConfigScaledIntegerSpinXNR::ToShown(long device) const {
    return static_cast<long>((static_cast<double>(device) - m_offset) / m_scale);
}

void CPVCtrlConfigScaledIntegerSpinXNR::SetValue(long value, BOOL unused) {
    CPVCtrlConfigIntegerSpinXNR::SetValue(ToShown(value), unused);
}

HRESULT CPVCtrlConfigScaledIntegerSpinXNR::GetValue(long* out, CPromptInfo* prompt) {
    long shown = 0;
    const HRESULT hr = CPVCtrlConfigIntegerSpinXNR::GetValue(&shown, prompt);
    if (SUCCEEDED(hr) && out) {
        *out = static_cast<long>(static_cast<double>(m_scale) * shown + m_offset);
    }
    return hr;
}

void CPVCtrlConfigScaledIntegerSpinXNR::SetRange(long a, long b) {
    CPVCtrlConfigIntegerSpinXNR::SetRange(ToShown(a), ToShown(b));
}

CPVCtrlRelayOutLevel::CPVCtrlRelayOutLevel()
    : CPVCtrlConfigIntegerSpinXNR(IDC_RELAY_OUT_LEVEL, IDC_RELAY_OUT_LEVEL_SPIN, IDC_RELAY_OUT_LEVEL_LABEL,
                                  IDC_RELAY_OUT_LEVEL_UNIT) {}

HRESULT CPVCtrlRelayOutLevel::UpdateRangeFromValue() {
    long maximum = kUnlimitedMaximum;
    if (m_pLinkedCombo && m_pLinkedCombo->GetSafeHwnd()) {
        const int selection = m_pLinkedCombo->GetCurSel();
        if (selection == kSelectionFirstLimit) {
            maximum = m_maxForSelection2;
        } else if (selection == kSelectionSecondLimit) {
            maximum = m_maxForSelection3;
        }
    }
    SetRange(0, maximum);
    return S_OK;
}
