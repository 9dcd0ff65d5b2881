// The differences that a comparison of project and device found: for each parameter whose two values
// differ, both values as they were read. The differences dialog and its grid only read them.
#pragma once

#include <windows.h>

#include "platform/classlib/owners/Variant.h"

#include <map>

class CorrelationDifference {
public:
    // Copies both values; a copy that fails throws, as a failed allocation does.
    CorrelationDifference(long parameter, const VARIANT& projectValue, const VARIANT& deviceValue);

    [[nodiscard]] long Parameter() const { return m_parameter; }
    [[nodiscard]] const VARIANT& ProjectValue() const { return m_projectValue.Get(); }
    [[nodiscard]] const VARIANT& DeviceValue() const { return m_deviceValue.Get(); }

private:
    long m_parameter;
    CVariant m_projectValue;
    CVariant m_deviceValue;
};

// By parameter number, ascending.
class CorrelationDifferenceMap : public std::map<long, CorrelationDifference> {
public:
    void Add(long parameter, const VARIANT& projectValue, const VARIANT& deviceValue);
};
