#include "device/correlation/CorrelationDifference.h"

#include <new>

namespace {

CVariant CopyOf(const VARIANT& value) {
    CVariant copy;
    if (FAILED(::VariantCopy(copy.Ptr(), const_cast<VARIANT*>(&value)))) {
        throw std::bad_alloc();
    }
    return copy;
}

} // namespace

CorrelationDifference::CorrelationDifference(long parameter, const VARIANT& projectValue,
                                             const VARIANT& deviceValue)
    : m_parameter(parameter), m_projectValue(CopyOf(projectValue)), m_deviceValue(CopyOf(deviceValue)) {}

void CorrelationDifferenceMap::Add(long parameter, const VARIANT& projectValue, const VARIANT& deviceValue) {
    insert_or_assign(parameter, CorrelationDifference(parameter, projectValue, deviceValue));
}
