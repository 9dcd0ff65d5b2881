// One row of a starter's parameter list, as the device's parameter object describes it.
// Values are kept as the device holds them (raw integers); the engineering value is the raw value
// divided by 10^precision.
#pragma once

#include <cstdint>
#include <span>

enum class Radix { Dec, Hex, Bin };

// Who may write a parameter: nobody, the user while the motor is stopped, or the user at any time.
enum class Access { ReadOnly, WhileStopped, Anytime };

struct EnumEntry {
    long value;
    const wchar_t* text;
};

// The groups of the parameter list; each family shows the ones it has, in its own order.
enum class ParameterGroup : unsigned {
    Monitoring,
    BasicSetup,
    Overload,
    Protection,
    Faults,
    UserIO,
    Starting,
    Stopping,
    Speed,
    MotorControl,
    Communications,
};
using GroupSet = std::uint32_t;

[[nodiscard]] constexpr GroupSet InGroup(ParameterGroup group) {
    return GroupSet{1} << static_cast<unsigned>(group);
}

[[nodiscard]] const wchar_t* GroupName(ParameterGroup group);

struct ParameterDefinition {
    long number;
    const wchar_t* name;
    const wchar_t* unit;
    const wchar_t* type; // "BOOL", "WORD", "USINT", "UINT", "INT", "UDINT"
    Radix radix;
    Access access;
    long minRaw;
    long maxRaw;
    long defaultRaw;
    int precision; // decimal places between raw and engineering value
    // Choices of the value, or, for a "WORD", the names of its bits (value = bit number).
    std::span<const EnumEntry> enumeration;
    GroupSet groups;
    const wchar_t* description;

    [[nodiscard]] constexpr bool IsWritable() const { return access != Access::ReadOnly; }
    [[nodiscard]] constexpr bool IsWritableWhileRunning() const { return access == Access::Anytime; }
    [[nodiscard]] constexpr bool IsScaled() const { return precision > 0; }
    [[nodiscard]] bool IsBool() const;
    [[nodiscard]] bool IsBitField() const;
    // Choices that a value must be one of; a bit field's names are not choices.
    [[nodiscard]] bool HasChoices() const { return !enumeration.empty() && !IsBitField(); }
    [[nodiscard]] const EnumEntry* FindChoice(long raw) const;

    [[nodiscard]] double ScaleFactor() const;
    [[nodiscard]] double ToEngineering(long raw) const { return raw / ScaleFactor(); }
};

[[nodiscard]] const wchar_t* RadixText(Radix radix);
