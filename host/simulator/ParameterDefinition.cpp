#include "host/simulator/ParameterDefinition.h"

#include <cwchar>

const wchar_t* GroupName(ParameterGroup group) {
    switch (group) {
    case ParameterGroup::Monitoring:
        return L"Monitoring";
    case ParameterGroup::BasicSetup:
        return L"Basic Setup";
    case ParameterGroup::Overload:
        return L"Overload";
    case ParameterGroup::Protection:
        return L"Protection";
    case ParameterGroup::Faults:
        return L"Faults";
    case ParameterGroup::UserIO:
        return L"User I/O";
    case ParameterGroup::Starting:
        return L"Starting";
    case ParameterGroup::Stopping:
        return L"Stopping";
    case ParameterGroup::Speed:
        return L"Speed";
    case ParameterGroup::MotorControl:
        return L"Motor Control";
    case ParameterGroup::Communications:
        return L"Communications";
    }
    return L"";
}

const wchar_t* RadixText(Radix radix) {
    switch (radix) {
    case Radix::Hex:
        return L"Hex";
    case Radix::Bin:
        return L"Bin";
    case Radix::Dec:
        break;
    }
    return L"Dec";
}

bool ParameterDefinition::IsBool() const {
    return std::wcscmp(type, L"BOOL") == 0;
}

bool ParameterDefinition::IsBitField() const {
    return std::wcscmp(type, L"WORD") == 0;
}

const EnumEntry* ParameterDefinition::FindChoice(long raw) const {
    for (const EnumEntry& entry : enumeration) {
        if (entry.value == raw) {
            return &entry;
        }
    }
    return nullptr;
}

double ParameterDefinition::ScaleFactor() const {
    double factor = 1.0;
    for (int i = 0; i < precision; ++i) {
        factor *= 10.0;
    }
    return factor;
}
