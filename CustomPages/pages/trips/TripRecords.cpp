/*
 * Reads the device's trip history through IVelquorInfo and turns each raw record into a code, a
 * name and a description. ReadTripRecords fetches two attributes per trip, decodes the byte
 * record, stores the description and then adjusts the wording of one trip code. ReadDeviceNumber
 * serves single numeric attributes. Failures come back as HRESULTs, and a table that was being
 * filled then keeps the records already read.
 */
#include "CustomPages/pages/trips/TripRecords.h"

#include "device/params/VariantNumbers.h"
#include "include/host/IVelquorInfo.h"
#include "platform/classlib/owners/Bstr.h"
#include "platform/classlib/owners/Variant.h"

#include <algorithm>
#include <string>

namespace {

constexpr unsigned short kUnswitchedPowerTrip = 21;
constexpr std::size_t kCodeBytes = 2;
constexpr std::size_t kNameOffset = 4;
constexpr std::size_t kNameBytes = 16;

// Leaves every trip but code 21 untouched. For that one, DNet in the name is replaced in both
// modes; the naming then decides whether DeviceNet is replaced in the name or DeviceNet Power in
// the description.
void RenameUnswitchedPower(TripRecord& record, TripNaming naming) {
    if (record.code != kUnswitchedPowerTrip) {
        return;
    }
    (void)record.text.Replace(L"DNet", L"Unswitched");
    if (naming == TripNaming::UnswitchedName) {
        (void)record.text.Replace(L"DeviceNet", L"Unswitched");
    } else {
        (void)record.description.Replace(L"DeviceNet Power", L"Unswitched (A3) power");
    }
}

// One dimension of bytes, as the device answers a "BYTEARRAY".
bool IsByteArray(const VARIANT& value) {
    // Masking out only VT_ARRAY means that an array passed by reference keeps its VT_BYREF bit and
    // is turned down.
    const VARTYPE element = static_cast<VARTYPE>(value.vt & ~VT_ARRAY);
    return (value.vt & VT_ARRAY) && (element == VT_UI1 || element == VT_I1) && value.parray &&
           ::SafeArrayGetDim(value.parray) == 1;
}

} // namespace

// A negative count becomes 0 and a count of 7 becomes 5, so the result can serve as a loop bound
// over the table.
long KeptTripCount(long deviceCount) {
    return std::clamp(deviceCount, 0L, kTripRecordCapacity);
}

void DecodeTripRecord(TripRecord& record, const VARIANT& bytes) {
    record.code = 0;
    record.text.Empty();
    if (!IsByteArray(bytes)) {
        return;
    }
    LONG lower = 0;
    LONG upper = -1;
    if (FAILED(::SafeArrayGetLBound(bytes.parray, 1, &lower)) ||
        FAILED(::SafeArrayGetUBound(bytes.parray, 1, &upper)) || upper < lower) {
        return;
    }
    // Uses both bounds because a SAFEARRAY need not start at 0; bounds 1 to 20 also give 20 bytes.
    const auto size = static_cast<std::size_t>(upper - lower + 1);
    void* data = nullptr;
    if (FAILED(::SafeArrayAccessData(bytes.parray, &data))) {
        return;
    }
    const auto* raw = static_cast<const unsigned char*>(data);
    unsigned code = 0;
    for (std::size_t i = 0; i < std::min(size, kCodeBytes); ++i) {
        // Byte i is shifted by 8 * i bits: 0x15 followed by 0x00 gives 21.
        code |= static_cast<unsigned>(raw[i]) << (8 * i);
    }
    std::string name;
    for (std::size_t i = kNameOffset; i < std::min(size, kNameOffset + kNameBytes) && raw[i] != 0; ++i) {
        name += static_cast<char>(raw[i]);
    }
    ::SafeArrayUnaccessData(bytes.parray);
    record.code = static_cast<unsigned short>(code);
    if (!name.empty()) {
        // With an explicit byte count the API returns the length without a terminator, and the
        // wide string supplies its own.
        const int length =
            ::MultiByteToWideChar(CP_ACP, 0, name.data(), static_cast<int>(name.size()), nullptr, 0);
        std::wstring wide(static_cast<std::size_t>(length), L'\0');
        (void)::MultiByteToWideChar(CP_ACP, 0, name.data(), static_cast<int>(name.size()), wide.data(),
                                    length);
        record.text = wide.c_str();
    }
}

HRESULT ReadDeviceNumber(IVelquorInfo* info, long classId, long instance, long attribute,
                         const wchar_t* typeName, long* value) {
    *value = 0;
    if (!info) {
        return E_POINTER;
    }
    CVariant read;
    const CBstr type(typeName);
    const HRESULT hr = info->ReadAttribute(classId, instance, attribute, type.Get(), 0, read.Put());
    if (FAILED(hr)) {
        return hr;
    }
    // A number of another type is no number: a status word read as 0 would show a state the device is
    // not in.
    return IntegerAnswerOfVariant(read.Get(), value);
}

HRESULT ReadTripRecords(IVelquorInfo* info, long count, TripNaming naming, TripRecordTable& records) {
    if (!info) {
        return E_POINTER;
    }
    HRESULT hr = S_OK;
    const CBstr byteArray(L"BYTEARRAY");
    const CBstr text(L"STRING");
    for (long n = 1; n <= KeptTripCount(count); ++n) {
        // Device instances start at 1 and table places at 0, so trip 1 goes to place 0.
        TripRecord& record = records[static_cast<std::size_t>(n - 1)];
        CVariant bytes;
        hr = info->ReadAttribute(TripHistory::kClass, n, TripHistory::kRecordAttribute, byteArray.Get(), 0,
                                 bytes.Put());
        if (FAILED(hr)) {
            return hr;
        }
        // A record that is no array of bytes, or a description that is no text, is unreadable.
        if (!IsByteArray(bytes.Get())) {
            return DISP_E_TYPEMISMATCH;
        }
        DecodeTripRecord(record, bytes.Get());
        CVariant description;
        hr = info->ReadAttribute(TripHistory::kClass, n, TripHistory::kDescriptionAttribute, text.Get(), 0,
                                 description.Put());
        if (FAILED(hr)) {
            return hr;
        }
        if (description.Type() != VT_BSTR) {
            return DISP_E_TYPEMISMATCH;
        }
        record.description = description.Get().bstrVal ? description.Get().bstrVal : L"";
        // Runs last because it needs the decoded code and both texts in place.
        RenameUnswitchedPower(record, naming);
    }
    return hr;
}
