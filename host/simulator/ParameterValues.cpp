#include "host/simulator/ParameterValues.h"

#include <climits>
#include <cmath>
#include <cwchar>
#include <cwctype>
#include <iterator>

namespace {

// Engineering and raw values must name the same whole number within this.
constexpr double kWholeNumberTolerance = 1e-6;

bool EqualsIgnoringCase(const wchar_t* a, const wchar_t* b) {
    for (; *a && *b; ++a, ++b) {
        if (std::towlower(*a) != std::towlower(*b)) {
            return false;
        }
    }
    return *a == *b;
}

COutcome TypeMismatch(const ParameterDefinition& parameter, VARTYPE type) {
    return COutcome::Refuse(DISP_E_TYPEMISMATCH, ParameterLabel(parameter) +
                                                     L" cannot take a value of VARIANT type " +
                                                     std::to_wstring(type) + L".");
}

// The number that a VARIANT stands for; text is read as a number, a choice or TRUE/FALSE.
COutcome NumberOf(const ParameterDefinition& parameter, const VARIANT& value, double& number) {
    switch (value.vt) {
    case VT_BOOL:
        number = value.boolVal ? 1.0 : 0.0;
        return COutcome::Ok();
    case VT_BSTR: {
        const wchar_t* text = value.bstrVal ? value.bstrVal : L"";
        if (EqualsIgnoringCase(text, L"TRUE")) {
            number = 1.0;
            return COutcome::Ok();
        }
        if (EqualsIgnoringCase(text, L"FALSE")) {
            number = 0.0;
            return COutcome::Ok();
        }
        for (const EnumEntry& entry : parameter.enumeration) {
            if (!parameter.IsBitField() && EqualsIgnoringCase(text, entry.text)) {
                number = static_cast<double>(entry.value) / parameter.ScaleFactor();
                return COutcome::Ok();
            }
        }
        wchar_t* end = nullptr;
        number = std::wcstod(text, &end);
        while (end && std::iswspace(*end)) {
            ++end;
        }
        if (end == text || (end && *end)) {
            return COutcome::Refuse(DISP_E_TYPEMISMATCH,
                                    ParameterLabel(parameter) + L": \"" + text + L"\" is not a value.");
        }
        return COutcome::Ok();
    }
    case VT_I1:
    case VT_I2:
    case VT_I4:
    case VT_I8:
    case VT_INT:
    case VT_UI1:
    case VT_UI2:
    case VT_UI4:
    case VT_UI8:
    case VT_UINT:
    case VT_R4:
    case VT_R8:
    case VT_DECIMAL:
    case VT_CY: {
        CVariant converted;
        if (FAILED(::VariantChangeType(converted.Ptr(), const_cast<VARIANT*>(&value), 0, VT_R8))) {
            return TypeMismatch(parameter, value.vt);
        }
        number = converted.Get().dblVal;
        return COutcome::Ok();
    }
    default:
        return TypeMismatch(parameter, value.vt);
    }
}

COutcome ToRaw(const ParameterDefinition& parameter, double scaled, long& raw) {
    const double rounded = std::round(scaled);
    if (!(rounded >= static_cast<double>(LONG_MIN) && rounded <= static_cast<double>(LONG_MAX))) {
        return COutcome::Refuse(kResultOutOfRange,
                                ParameterLabel(parameter) + L": the value is out of range.");
    }
    raw = static_cast<long>(rounded);
    return COutcome::Ok();
}

std::wstring Number(double value, int precision) {
    wchar_t buffer[64];
    std::swprintf(buffer, std::size(buffer), L"%.*f", precision, value);
    return buffer;
}

} // namespace

CVariant EngineeringVariant(const ParameterDefinition& parameter, long raw) {
    if (parameter.IsBool()) {
        return CVariant::FromBool(raw != 0);
    }
    if (parameter.IsScaled()) {
        CVariant value;
        VARIANT* out = value.Put();
        out->vt = VT_R4;
        out->fltVal = static_cast<float>(parameter.ToEngineering(raw));
        return value;
    }
    return CVariant::FromLong(raw);
}

COutcome RawFromEngineering(const ParameterDefinition& parameter, const VARIANT& value, long& raw) {
    double number = 0.0;
    COutcome outcome = NumberOf(parameter, value, number);
    if (!outcome) {
        return outcome;
    }
    const double scaled = number * parameter.ScaleFactor();
    if (!parameter.IsScaled() && std::fabs(scaled - std::round(scaled)) > kWholeNumberTolerance) {
        return COutcome::Refuse(kResultOutOfRange, ParameterLabel(parameter) +
                                                       L" takes whole numbers only, not " +
                                                       Number(number, 3) + L".");
    }
    return ToRaw(parameter, scaled, raw);
}

COutcome RawFromRaw(const ParameterDefinition& parameter, const VARIANT& value, long& raw) {
    double number = 0.0;
    if (value.vt == VT_BSTR) {
        // Raw text is a number; choices and TRUE/FALSE are engineering forms.
        const wchar_t* text = value.bstrVal ? value.bstrVal : L"";
        wchar_t* end = nullptr;
        number = std::wcstod(text, &end);
        if (end == text || (end && *end)) {
            return COutcome::Refuse(DISP_E_TYPEMISMATCH,
                                    ParameterLabel(parameter) + L": \"" + text + L"\" is not a raw value.");
        }
        return ToRaw(parameter, number, raw);
    }
    COutcome outcome = NumberOf(parameter, value, number);
    return outcome ? ToRaw(parameter, number, raw) : outcome;
}

COutcome CheckLimits(const ParameterDefinition& parameter, long raw) {
    if (parameter.HasChoices() && !parameter.FindChoice(raw)) {
        return COutcome::Refuse(kResultNotAChoice, ParameterLabel(parameter) + L": " + std::to_wstring(raw) +
                                                       L" is not one of its choices.");
    }
    if (raw < parameter.minRaw) {
        return COutcome::Refuse(kResultOutOfRange, ParameterLabel(parameter) + L": " +
                                                       FormatValue(parameter, raw) +
                                                       L" is below the minimum of " +
                                                       FormatValue(parameter, parameter.minRaw) + L".");
    }
    if (raw > parameter.maxRaw) {
        return COutcome::Refuse(kResultOutOfRange, ParameterLabel(parameter) + L": " +
                                                       FormatValue(parameter, raw) +
                                                       L" is above the maximum of " +
                                                       FormatValue(parameter, parameter.maxRaw) + L".");
    }
    return COutcome::Ok();
}

std::wstring ParameterLabel(const ParameterDefinition& parameter) {
    return L"Parameter " + std::to_wstring(parameter.number) + L" (" + parameter.name + L")";
}

std::wstring FormatValue(const ParameterDefinition& parameter, long raw) {
    if (parameter.HasChoices()) {
        const EnumEntry* choice = parameter.FindChoice(raw);
        return std::to_wstring(raw) + (choice ? L" (" + std::wstring(choice->text) + L")" : std::wstring());
    }
    std::wstring text = Number(parameter.ToEngineering(raw), parameter.precision);
    if (*parameter.unit) {
        text += L' ';
        text += parameter.unit;
    }
    return text;
}
