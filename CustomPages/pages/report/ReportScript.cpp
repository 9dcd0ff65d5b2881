/*
 * Writes the report's script piece by piece, mostly one statement per function. Statement adds the
 * indentation and the line end, and Literal escapes each text before it is put between quotes. The
 * values are numbered by the script's own cnt++, so the order in which the caller joins the
 * statements decides the number each one gets. Nothing is remembered between calls:
 * NextProgressStep gets the last step from its caller.
 */
#include "CustomPages/pages/report/ReportScript.h"

#include <cstdarg>
#include <cwchar>
#include <string>

namespace ReportScript {

namespace {

constexpr wchar_t kIndent[] = L"        ";
constexpr int kLastProgressStep = 9;

// Formats printf-style, so each argument must match its specifier exactly. Device texts belong in
// the arguments and not in the format, where a percent sign in them would be read as a specifier.
CString Statement(const wchar_t* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    CString text;
    text.FormatV(format, arguments);
    va_end(arguments);
    return CString(kIndent) + text + L"\n";
}

} // namespace

// Walks the text once and escapes as it goes; a</b, for example, becomes a<\/b, which the script
// reads back as the same text.
CString Literal(const CString& text) {
    CString literal;
    for (int i = 0; i < text.GetLength(); ++i) {
        const wchar_t c = text[i];
        switch (c) {
        case L'"':
            literal += L"\\\"";
            break;
        case L'\\':
            literal += L"\\\\";
            break;
        case L'\n':
            literal += L"\\n";
            break;
        case L'\r':
            literal += L"\\r";
            break;
        // The script's own line separators: raw, they end the literal as a line feed does.
        case L'\u2028':
            literal += L"\\u2028";
            break;
        case L'\u2029':
            literal += L"\\u2029";
            break;
        case L'/':
            // "</" would end the script element of the page that the host writes around the script.
            literal += i > 0 && text[i - 1] == L'<' ? L"\\/" : L"/";
            break;
        default:
            literal += c;
            break;
        }
    }
    return literal;
}

CString ShowStatus(bool online) {
    return online ? CString(L"bShowStatus = true;\n") : CString(L"bShowStatus = false;\n");
}

CString LogicEnabled(bool enabled) {
    return Statement(L"bIsMvnEnabled = %s;", enabled ? L"true" : L"false");
}

CString FirmwareRevision(const CString& text) {
    // The temporary from Literal lives until the whole call ends, so its pointer stays valid while
    // the text is formatted.
    return Statement(L"SetValueData(cnt++, \"IDX_DATA_FIRM_REV\", \"%s\");", Literal(text).GetString());
}

CString FanSpeed(long value) {
    return Statement(L"SetValueData(cnt++, \"IDX_DATA_FAN_SPEED\", %ld);", value);
}

CString TripCount(long count) {
    return Statement(L"SetValueData(cnt++, \"IDX_DATA_NUM_FAULTS\", %ld);", count);
}

CString TripSnapshot(long index, const TripRecord& record) {
    // The cast makes the code match %ld, as variable arguments are not converted to the type that
    // the format names.
    return Statement(L"SetSnapshotData(%ld, %ld, \"%s\", \"%s\");", index, static_cast<long>(record.code),
                     Literal(record.text).GetString(), Literal(record.description).GetString());
}

CString ActiveTrip(long record) {
    return Statement(L"SetValueData(cnt++, \"IDX_DATA_ACTIVE_FAULT_INSTANCE\", %ld);", record);
}

CString ProgramSize(long size) {
    return Statement(L"SetValueData(cnt++, \"IDX_DATA_MVN_PROG_SIZE\", %ld);", size);
}

CString ProgramAuthor(const CString& author) {
    return Statement(L"SetValueData(cnt++, \"IDX_DATA_MVN_AUTHOR\", \"%s\");", Literal(author).GetString());
}

CString ProgramDescription(const CString& description) {
    return Statement(L"SetValueData(cnt++, \"IDX_DATA_MVN_DESCRIPTION\", \"%s\");",
                     Literal(description).GetString());
}

// Built by joining and not through Statement, so it has neither the indentation nor a line end.
CString ProgramRevision(const CString& revision, LONGLONG time, const CString& note) {
    // The time is written with all its 64 bits.
    return CString(L"SetValueData(cnt++, \"IDX_DATA_MVN_REVISION\", \"") + Literal(revision) + L"\");" +
           L"SetValueData(cnt++, \"IDX_DATA_MVN_REV_DATETIME\", " + std::to_wstring(time).c_str() + L");" +
           L"SetValueData(cnt++, \"IDX_DATA_MVN_REV_NOTE\", \"" + Literal(note) + L"\");";
}

CString ParameterValue(long parameter, long raw) {
    // Pads to at least three digits: 7 gives IDX_007, and 1234 stays IDX_1234.
    return Statement(L"SetValueData(cnt++, \"IDX_%03ld\", %ld);", parameter, raw);
}

CString DefaultFileName(const CString& moduleName, const SYSTEMTIME& time) {
    CString name = moduleName.IsEmpty() ? CString(L"Velquor") : moduleName;
    for (int i = 0; i < name.GetLength(); ++i) {
        const wchar_t c = name[i];
        // Replaces control characters and those that Windows forbids in file names, one for one,
        // so the length stays the same: Pump/1 becomes Pump_1.
        if (c < L' ' || std::wcschr(L"\\/:*?\"<>|", c)) {
            name.SetAt(i, L'_');
        }
    }
    CString file;
    file.Format(L"%s_Report_%4d%02d%02d_%02d%02d%02d.htm", name.GetString(), time.wYear, time.wMonth,
                time.wDay, time.wHour, time.wMinute, time.wSecond);
    return file;
}

// Compares the share done with the next tenth. From step 2, 30 of 100 reaches 0.3 and gives 3,
// while 29 of 100 stays at 2. A total of zero or less leaves the step alone, which also avoids the
// division.
int NextProgressStep(int lastStep, long count, long total) {
    if (lastStep >= kLastProgressStep || total <= 0) {
        return lastStep;
    }
    // Both sides in single precision, so that exactly seven tenths reaches 70 %.
    const float fraction = static_cast<float>(count) / static_cast<float>(total);
    const float next = static_cast<float>(lastStep + 1) / 10.0F;
    return fraction >= next ? lastStep + 1 : lastStep;
}

} // namespace ReportScript
