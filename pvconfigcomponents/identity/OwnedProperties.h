// The host properties that a control shows, so that a validation error the host names for one of
// them is shown at that control.
#pragma once

#include "pvconfigcomponents/util/Strings.h"

#include <initializer_list>

#include <oaidl.h>

class CPVCtrl;

class COwnedProperties {
public:
    COwnedProperties(std::initializer_list<LPCWSTR> names);

    [[nodiscard]] const CStrings& Names() const { return m_names; }
    // E_FAIL for a property of someone else; otherwise the error is shown at the control, and the
    // host hears S_OK whether or not that display worked.
    HRESULT HandleValidationError(CPVCtrl& control, long value, LPCWSTR propertyName,
                                  IErrorInfo** errorInfo) const;

private:
    CStrings m_names;
};
