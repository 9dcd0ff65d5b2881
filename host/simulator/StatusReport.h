// The host's status and configuration report: the script that a Status page hands over, read strictly
// (a statement the report does not know, a value of the wrong kind or a broken string literal refuses
// the whole script), and the HTML file made from it, every value escaped as text.
#pragma once

#include "host/simulator/Outcome.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ReportValue {
    std::wstring name; // "IDX_DATA_FIRM_REV", "IDX_007", ...
    bool isText = false;
    std::wstring text;
    long long number = 0;
};

struct ReportSnapshot {
    long long index = 0;
    long long code = 0;
    std::wstring text;
    std::wstring description;
};

struct ReportScript {
    bool showStatus = false;
    std::optional<bool> logicEnabled;
    // In script order.
    std::vector<ReportValue> values;
    std::vector<ReportSnapshot> snapshots;

    [[nodiscard]] const ReportValue* Find(std::wstring_view name) const;
};

[[nodiscard]] COutcome ParseReportScript(std::wstring_view script, ReportScript& parsed);

// What the report knows of the device beside the script.
struct ReportDevice {
    // The parameter's name for the report's table; empty when the device has none of that number.
    std::function<std::wstring(long parameter)> nameOf;
    // A starter without a fan reports a fan speed all the same; the report leaves it out.
    bool hasFan = true;
};
[[nodiscard]] std::wstring RenderReportHtml(const ReportScript& script, const ReportDevice& device);

// The text as HTML character data or attribute value.
[[nodiscard]] std::wstring EscapeHtml(std::wstring_view text);

// Parses the script and writes the report to the path as UTF-8.
[[nodiscard]] COutcome WriteReportFile(std::wstring_view script, const wchar_t* path,
                                       const ReportDevice& device);
