// A starter family whose parameter list is stretched to a given length, for measuring pages against
// long lists. The family's own rows come first, unchanged, so that its live values and settings stay
// where the simulator looks for them; copies of those rows under new numbers fill the rest, so the mix
// of types, choices and groups is that of the real list.
#pragma once

#include "host/simulator/StarterFamily.h"

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

class CSyntheticFamily {
public:
    // At least the base family's own rows; the base must outlive this object.
    CSyntheticFamily(const StarterFamily& base, std::size_t parameterCount);
    CSyntheticFamily(const CSyntheticFamily&) = delete;
    CSyntheticFamily& operator=(const CSyntheticFamily&) = delete;

    [[nodiscard]] const StarterFamily& Family() const { return m_family; }

private:
    std::vector<ParameterDefinition> m_parameters;
    std::deque<std::wstring> m_names; // the copies' names, which the rows point into
    StarterFamily m_family;
};
