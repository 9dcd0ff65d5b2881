// A variable set for the life of the scope; the value it held before comes back at its end, also when
// the scope is left by an exception.
#pragma once

#include <utility>

template <class T> class TValueScope {
public:
    TValueScope(T& variable, T value) : m_variable(variable), m_previous(std::exchange(variable, value)) {}
    ~TValueScope() { m_variable = m_previous; }
    TValueScope(const TValueScope&) = delete;
    TValueScope& operator=(const TValueScope&) = delete;

private:
    T& m_variable;
    T m_previous;
};
