// What tests read back from the host's call log: the writes that reached the simulated device and the
// errors that the host was asked to show.
#pragma once

#include "host/core/CallLog.h"
#include "host/simulator/CallRecorder.h"

#include <string>
#include <vector>

namespace vq::test {

// "SetValue(106, ...)" for each write to the device, in call order.
[[nodiscard]] inline std::vector<std::wstring> DeviceWrites(const CCallLog& log) {
    std::vector<std::wstring> writes;
    for (const CCallRecord& record : log.Records()) {
        if (record.object == kDeviceObject &&
            (record.operation == L"SetValue" || record.operation == L"SetRawValue")) {
            writes.push_back(record.ToString());
        }
    }
    return writes;
}

// The arguments of each error that the host showed.
[[nodiscard]] inline std::vector<std::wstring> ShownErrors(const CCallLog& log) {
    std::vector<std::wstring> errors;
    for (const CCallRecord& record : log.Records()) {
        if (record.object == L"Parent" && record.operation == L"ShowError") {
            errors.push_back(record.arguments);
        }
    }
    return errors;
}

} // namespace vq::test
