#include "pvconfigcomponents/identity/OwnedProperties.h"

#include "pvconfigcomponents/controls/PVCtrl.h"

COwnedProperties::COwnedProperties(std::initializer_list<LPCWSTR> names) {
    for (LPCWSTR name : names) {
        (void)m_names.Add(name);
    }
}

HRESULT COwnedProperties::HandleValidationError(CPVCtrl& control, long value, LPCWSTR propertyName,
                                                IErrorInfo** errorInfo) const {
    if (!propertyName || !m_names.Contains(propertyName)) {
        return E_FAIL;
    }
    (void)control.DefaultValidationErrorHandler(value, propertyName, errorInfo);
    return S_OK;
}
