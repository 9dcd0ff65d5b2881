/*
 * Asks the adapter for one field of a parameter, converts an answer that is not a string, and puts
 * a placeholder in the text when either step fails.
 */
#include "device/params/ParameterText.h"

#include "device/params/PVVelquorParamAdapter.h"
#include "platform/classlib/owners/Variant.h"
#include "platform/logger/QevLog.h"

HRESULT ReadParameterText(IPVVelquorParamAdapter* adapter, long parameter, long field, CString& text) {
    CVariant value;
    HRESULT hr = adapter ? adapter->GetParameterData(parameter, field, value.Ptr()) : E_FAIL;
    // Source and destination are the same VARIANT, which VariantChangeType allows: a VT_I4 of 5
    // becomes the string "5" in place.
    if (SUCCEEDED(hr) && value.Type() != VT_BSTR) {
        hr = ::VariantChangeType(value.Ptr(), value.Ptr(), 0, VT_BSTR);
    }
    if (SUCCEEDED(hr)) {
        // A null BSTR is a valid empty string.
        text = value.Get().bstrVal ? value.Get().bstrVal : L"";
        return hr;
    }
    const LPCWSTR name = CPVVelquorParamAdapter::FieldName(field);
    CString message;
    message.Format(L"Error: Failed to read the %s of parameter %d", name ? name : L"field",
                   static_cast<int>(parameter));
    QEV_LOG_ERROR(message.GetString());
    text = kUnreadableFieldText;
    return hr;
}
