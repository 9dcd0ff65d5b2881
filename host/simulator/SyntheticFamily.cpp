#include "host/simulator/SyntheticFamily.h"

#include <algorithm>

namespace {

// Copy k of a row is numbered k * kNumberStride above it; every family's own numbers stay below it,
// so the list stays in ascending order.
constexpr long kNumberStride = 1000;

} // namespace

CSyntheticFamily::CSyntheticFamily(const StarterFamily& base, std::size_t parameterCount) : m_family(base) {
    const std::span<const ParameterDefinition> own = base.parameters;
    const std::size_t count = std::max(parameterCount, own.size());
    m_parameters.reserve(count);
    m_parameters.assign(own.begin(), own.end());
    for (std::size_t i = own.size(); i < count; ++i) {
        const long copy = static_cast<long>(i / own.size());
        ParameterDefinition row = own[i % own.size()];
        row.number += copy * kNumberStride;
        row.name = m_names.emplace_back(std::wstring(row.name) + L' ' + std::to_wstring(copy + 1)).c_str();
        m_parameters.push_back(row);
    }
    m_family.parameters = m_parameters;
}
