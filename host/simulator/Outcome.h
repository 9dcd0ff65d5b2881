// The answer of the simulated device to one request: a result and, for a refusal, the text that the
// device-access object hands on in its error object.
#pragma once

#include "include/host/IVelquorInfo.h"

#include <windows.h>

#include <string>
#include <utility>

// Refusals of the simulated device. kAttributeNotAvailable (0x80040305) comes with the interface.
constexpr HRESULT kResultOutOfRange = static_cast<HRESULT>(0x80040301);
constexpr HRESULT kResultReadOnly = static_cast<HRESULT>(0x80040302);
constexpr HRESULT kResultRunning = static_cast<HRESULT>(0x80040303);
constexpr HRESULT kResultDeviceUnavailable = static_cast<HRESULT>(0x80040304);
constexpr HRESULT kResultNotAChoice = static_cast<HRESULT>(0x80040306);
constexpr HRESULT kResultResetRefused = static_cast<HRESULT>(0x80040309);
constexpr HRESULT kResultInjectedFailure = static_cast<HRESULT>(0x8004030A);

class COutcome {
public:
    COutcome() = default;

    [[nodiscard]] static COutcome Ok() { return {}; }
    [[nodiscard]] static COutcome Refuse(HRESULT result, std::wstring message) {
        return COutcome(result, std::move(message));
    }

    [[nodiscard]] HRESULT Result() const { return m_result; }
    [[nodiscard]] const std::wstring& Message() const { return m_message; }
    [[nodiscard]] bool Succeeded() const { return SUCCEEDED(m_result); }
    explicit operator bool() const { return Succeeded(); }

private:
    COutcome(HRESULT result, std::wstring message) : m_result(result), m_message(std::move(message)) {}

    HRESULT m_result = S_OK;
    std::wstring m_message;
};
