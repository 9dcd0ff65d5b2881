// The device's objects as the network sees them: identity, parameters, trip history, drive, Ethernet
// link and logic, each attribute with the type it is read as.
#include "host/simulator/ParameterValues.h"
#include "host/simulator/SimulatedStarter.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

namespace {

// The numbers are decimal; the identity, parameter and Ethernet link classes are the CIP classes
// 0x01, 0x0F and 0xF6.
constexpr long kIdentityClass = 1;
constexpr long kParameterClass = 15;
constexpr long kTripHistoryClass = 151;
constexpr long kDriveClass = 180;
constexpr long kEthernetLinkClass = 246;
constexpr long kLogicClass = 782;

// An attribute number has a meaning only within its class: 1 is the value of a parameter, the
// enabled state of the logic, the code of a trip record and the speed of the link.
constexpr long kValueAttribute = 1;
constexpr long kFanSpeedAttribute = 103;
constexpr long kActiveTripAttribute = 4;
constexpr long kTripCountAttribute = 6;
constexpr long kTripRecordAttribute = 0;
constexpr long kTripCodeAttribute = 1;
constexpr long kTripDescriptionAttribute = 3;
constexpr long kInterfaceSpeedAttribute = 1;
constexpr long kPhysicalAddressAttribute = 3;

// A trip record: the code (least significant byte first), two unused bytes, 16 bytes of name.
constexpr std::size_t kTripRecordSize = 20;
// Offset and size add up to kTripRecordSize, 4 + 16 = 20. The copy into the record does not check
// its bounds, so the three must change together.
constexpr std::size_t kTripNameOffset = 4;
constexpr std::size_t kTripNameSize = 16;

std::wstring Address(long classId, long instance, long attribute) {
    return L"attribute " + std::to_wstring(classId) + L"/" + std::to_wstring(instance) + L"/" +
           std::to_wstring(attribute);
}

// The common answer for a class, instance or attribute that does not exist, told apart by its
// result code from a wrong type or a refused write.
COutcome NotAvailable(long classId, long instance, long attribute) {
    return COutcome::Refuse(kAttributeNotAvailable,
                            L"The Velquor has no " + Address(classId, instance, attribute) + L".");
}

// The device answers only for the type that the attribute has.
COutcome Typed(const wchar_t* asked, const wchar_t* actual, long classId, long instance, long attribute) {
    // The view makes this a comparison of the characters; two bare pointers would compare
    // addresses. The match is exact and case counts, so "uint" is refused for "UINT".
    if (std::wstring_view(asked) == actual) {
        return COutcome::Ok();
    }
    return COutcome::Refuse(DISP_E_TYPEMISMATCH, L"The Velquor's " + Address(classId, instance, attribute) +
                                                     L" is " + actual + L", not " + asked + L".");
}

// Moves the answer into value only when the type matches; on a mismatch value keeps what it held.
// The caller has built the answer by then, so building it must have no side effects.
COutcome Answer(const wchar_t* asked, const wchar_t* actual, long classId, long instance, long attribute,
                CVariant answer, CVariant& value) {
    COutcome outcome = Typed(asked, actual, classId, instance, attribute);
    if (outcome) {
        value = std::move(answer);
    }
    return outcome;
}

// Copies the bytes into a new one-dimensional array with lower bound 0. When the array cannot be
// created, the result is the variant as it was constructed, without an array.
CVariant ByteArray(const unsigned char* bytes, std::size_t count) {
    CVariant value;
    SAFEARRAY* array = ::SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(count));
    if (!array) {
        return value;
    }
    void* data = nullptr;
    if (SUCCEEDED(::SafeArrayAccessData(array, &data))) {
        std::copy(bytes, bytes + count, static_cast<unsigned char*>(data));
        ::SafeArrayUnaccessData(array);
    }
    // The array is handed over to the variant, not destroyed here. The type must name both the
    // array and its element type, or a reader would misread parray.
    VARIANT* out = value.Put();
    out->vt = VT_ARRAY | VT_UI1;
    out->parray = array;
    return value;
}

} // namespace

// Checks run from the outside in: type name, reachability, existence of the attribute, and last
// its type. An attribute that does not exist is thus reported as such whatever type was asked for,
// and WriteAttribute relies on that difference. A case that finds no match breaks out to the
// common refusal at the end.
COutcome CSimulatedStarter::ReadAttribute(long classId, long instance, long attribute,
                                          const wchar_t* typeName, CVariant& value) const {
    if (!typeName) {
        return COutcome::Refuse(E_INVALIDARG, L"An attribute is read with its type name; the name was null.");
    }
    COutcome outcome = Reachable();
    if (!outcome) {
        return outcome;
    }
    switch (classId) {
    case kIdentityClass:
        if (instance == 1) {
            return ReadIdentity(attribute, typeName, value);
        }
        break;
    case kParameterClass:
        // The instance is the parameter's number, not its position; IndexOf gives the position in
        // m_device. The type asked for must be the one in the parameter's definition, although the
        // value itself travels as a long.
        if (const ParameterDefinition* parameter = FindParameter(instance);
            parameter && attribute == kValueAttribute) {
            return Answer(typeName, parameter->type, classId, instance, attribute,
                          CVariant::FromLong(m_device[IndexOf(*parameter)]), value);
        }
        break;
    case kTripHistoryClass:
        return ReadTripHistory(instance, attribute, typeName, value);
    case kDriveClass:
        if (m_family.hasFan && instance == 1 && attribute == kFanSpeedAttribute) {
            const double temperature = m_motor.Temperature();
            // The fan stands still below 35 degrees, starts at 1500 and gains 120 for each degree:
            // 45 degrees give 1500 + 10 * 120 = 2700. The cap of 3200 is reached a little above 49
            // degrees. The literal is a long because std::min needs both arguments of one type,
            // and lround returns long.
            const long rpm =
                temperature < 35.0 ? 0 : std::min(3200L, std::lround(1500.0 + (temperature - 35.0) * 120.0));
            return Answer(typeName, L"UINT", classId, instance, attribute, CVariant::FromLong(rpm), value);
        }
        break;
    case kEthernetLinkClass:
        if (instance == 1 && attribute == kInterfaceSpeedAttribute) {
            return Answer(typeName, L"UDINT", classId, instance, attribute, CVariant::FromLong(100), value);
        }
        if (instance == 1 && attribute == kPhysicalAddressAttribute) {
            const auto& mac = m_family.identity.macAddress;
            return Answer(typeName, L"BYTEARRAY", classId, instance, attribute,
                          ByteArray(mac.data(), mac.size()), value);
        }
        break;
    case kLogicClass:
        if (instance == 1 && attribute == kValueAttribute) {
            // Parameter number 0 means that the family has no such setting; the attribute then
            // still exists and reads as 0 instead of being refused.
            const long enabled = m_family.settings.logicEnable ? DeviceRaw(m_family.settings.logicEnable) : 0;
            return Answer(typeName, L"BOOL", classId, instance, attribute, CVariant::FromLong(enabled),
                          value);
        }
        break;
    default:
        break;
    }
    return NotAvailable(classId, instance, attribute);
}

COutcome CSimulatedStarter::ReadIdentity(long attribute, const wchar_t* typeName, CVariant& value) const {
    const DeviceIdentity& identity = m_family.identity;
    switch (attribute) {
    case 1:
        return Answer(typeName, L"UINT", kIdentityClass, 1, attribute, CVariant::FromLong(identity.vendorId),
                      value);
    case 2:
        return Answer(typeName, L"UINT", kIdentityClass, 1, attribute,
                      CVariant::FromLong(identity.deviceType), value);
    case 3:
        return Answer(typeName, L"UINT", kIdentityClass, 1, attribute,
                      CVariant::FromLong(identity.productCode), value);
    case 4: {
        // Two bytes, major first; the casts keep only the low eight bits of each number.
        const unsigned char revision[] = {static_cast<unsigned char>(identity.revisionMajor),
                                          static_cast<unsigned char>(identity.revisionMinor)};
        return Answer(typeName, L"BYTEARRAY", kIdentityClass, 1, attribute, ByteArray(revision, 2), value);
    }
    case 6:
        return Answer(typeName, L"UDINT", kIdentityClass, 1, attribute,
                      CVariant::FromLong(identity.serialNumber), value);
    case 7:
        return Answer(typeName, L"STRING", kIdentityClass, 1, attribute,
                      CVariant::FromString(identity.productName), value);
    case 102:
        return Answer(typeName, L"UDINT", kIdentityClass, 1, attribute,
                      CVariant::FromLong(identity.buildNumber), value);
    default:
        return NotAvailable(kIdentityClass, 1, attribute);
    }
}

// Instance 0 describes the history; instances 1 to n are its records, the newest first.
COutcome CSimulatedStarter::ReadTripHistory(long instance, long attribute, const wchar_t* typeName,
                                            CVariant& value) const {
    const long count = static_cast<long>(m_tripHistory.size());
    // The answer is the number of the active trip's record, not its code: 1 because the newest
    // record comes first, 0 when no trip is active.
    if (instance == 0 && attribute == kActiveTripAttribute) {
        return Answer(typeName, L"UINT", kTripHistoryClass, instance, attribute,
                      CVariant::FromLong(IsTripped() ? 1 : 0), value);
    }
    if (instance == 0 && attribute == kTripCountAttribute) {
        return Answer(typeName, L"UINT", kTripHistoryClass, instance, attribute, CVariant::FromLong(count),
                      value);
    }
    // Instance 0 with any attribute other than the two above ends here too, as does every instance
    // while the history is empty.
    if (instance < 1 || instance > count) {
        return NotAvailable(kTripHistoryClass, instance, attribute);
    }
    const long code = m_tripHistory[static_cast<std::size_t>(instance - 1)];
    // Null when the family's table does not list the code; the record then carries the code with a
    // blank name, and the description is an empty string.
    const TripCode* trip = FindTripCode(code);
    switch (attribute) {
    case kTripRecordAttribute: {
        unsigned char record[kTripRecordSize] = {};
        // Code 300 is 0x012C and becomes the bytes 0x2C, 0x01. The array starts zeroed, so the
        // unused bytes and the rest of a short name stay zero.
        record[0] = static_cast<unsigned char>(code & 0xFF);
        record[1] = static_cast<unsigned char>((code >> 8) & 0xFF);
        if (trip) {
            // One byte longer than the field, because the conversion also writes the terminator: a
            // name of 16 characters needs 17 bytes here. The copy leaves the terminator out.
            char name[kTripNameSize + 1] = {};
            ::WideCharToMultiByte(CP_ACP, 0, trip->name, -1, name, sizeof(name), nullptr, nullptr);
            std::copy(name, name + kTripNameSize, record + kTripNameOffset);
        }
        return Answer(typeName, L"BYTEARRAY", kTripHistoryClass, instance, attribute,
                      ByteArray(record, kTripRecordSize), value);
    }
    case kTripCodeAttribute:
        return Answer(typeName, L"UINT", kTripHistoryClass, instance, attribute, CVariant::FromLong(code),
                      value);
    case kTripDescriptionAttribute:
        return Answer(typeName, L"STRING", kTripHistoryClass, instance, attribute,
                      CVariant::FromString(trip ? trip->description : L""), value);
    default:
        return NotAvailable(kTripHistoryClass, instance, attribute);
    }
}

// Only the value of a parameter can be written; every other attribute ends in a refusal that tells
// whether it exists.
COutcome CSimulatedStarter::WriteAttribute(long classId, long instance, long attribute,
                                           const wchar_t* typeName, const VARIANT& value) {
    if (!typeName) {
        return COutcome::Refuse(E_INVALIDARG,
                                L"An attribute is written with its type name; the name was null.");
    }
    COutcome outcome = Reachable();
    if (!outcome) {
        return outcome;
    }
    // An unknown parameter number fails this test and falls through to the read below, which
    // reports it as not available.
    if (classId == kParameterClass && attribute == kValueAttribute && FindParameter(instance)) {
        const ParameterDefinition* parameter = nullptr;
        // Permission is checked before the type, and the type before the value, so a write to a
        // read-only parameter is refused as that even when its type is wrong as well. Nothing is
        // stored until all three have passed.
        outcome = Writable(instance, ValueSource::Device, parameter);
        if (outcome) {
            outcome = Typed(typeName, parameter->type, classId, instance, attribute);
        }
        long raw = 0;
        if (outcome) {
            outcome = RawFromRaw(*parameter, value, raw);
        }
        return outcome ? Store(*parameter, ValueSource::Device, raw) : outcome;
    }
    // The read serves only as a probe, and its value is dropped. Success or a type mismatch both
    // prove that the attribute exists, so the write is refused as read-only. Any other refusal
    // passes through: writing 1/1/1 answers read-only, while 1/1/5 answers not available.
    CVariant current;
    outcome = ReadAttribute(classId, instance, attribute, typeName, current);
    if (outcome || outcome.Result() == DISP_E_TYPEMISMATCH) {
        return COutcome::Refuse(kResultReadOnly, L"The Velquor's " + Address(classId, instance, attribute) +
                                                     L" cannot be written.");
    }
    return outcome;
}
