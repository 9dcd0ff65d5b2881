/*
 * Turns the script of a status and configuration report into an HTML file. The script is read
 * strictly, statement by statement, into a ReportScript, and the first departure from the expected
 * form refuses the whole of it with line and column. Rendering then works from the parsed values
 * alone and escapes the texts it puts into the page. One table of known values serves both halves:
 * it decides how a value is read, and under which heading and label it is shown. The file is
 * touched only after parsing and rendering have succeeded.
 */
#include "host/simulator/StatusReport.h"

#include <windows.h>

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <limits>
#include <set>

namespace {

// The values that the report knows by name, and whether each is a text.
struct KnownValue {
    const wchar_t* name;
    bool isText;
    // Such a value is accepted only after bShowStatus = true and goes into the status table; the
    // others go into the logic program table.
    bool statusOnly;
    const wchar_t* label;
};

// The order here is the order of the rows in the report, whatever order the script uses. The names
// must match the script's exactly.
constexpr KnownValue kKnownValues[] = {
    {L"IDX_DATA_FIRM_REV", true, true, L"Firmware revision"},
    {L"IDX_DATA_FAN_SPEED", false, true, L"Fan speed"},
    {L"IDX_DATA_NUM_FAULTS", false, true, L"Trip records"},
    {L"IDX_DATA_ACTIVE_FAULT_INSTANCE", false, true, L"Active trip record"},
    {L"IDX_DATA_MVN_PROG_SIZE", false, false, L"Program size"},
    {L"IDX_DATA_MVN_AUTHOR", true, false, L"Author"},
    {L"IDX_DATA_MVN_DESCRIPTION", true, false, L"Description"},
    {L"IDX_DATA_MVN_REVISION", true, false, L"Revision"},
    {L"IDX_DATA_MVN_REV_DATETIME", false, false, L"Revision time"},
    {L"IDX_DATA_MVN_REV_NOTE", true, false, L"Revision note"},
};

const KnownValue* FindKnown(std::wstring_view name) {
    for (const KnownValue& known : kKnownValues) {
        if (name == known.name) {
            return &known;
        }
    }
    return nullptr;
}

// A parameter's value is named IDX_ and its number in at least three digits.
std::optional<long> ParameterOf(std::wstring_view name) {
    // Three to nine digits are accepted: IDX_047 is parameter 47, while IDX_47 is none. Nine
    // digits at most keep the number within a 32-bit long. Names such as IDX_DATA_FAN_SPEED fail
    // here, which keeps them out of the parameter table.
    constexpr std::wstring_view kPrefix = L"IDX_";
    if (name.size() < kPrefix.size() + 3 || name.substr(0, kPrefix.size()) != kPrefix ||
        name.size() > kPrefix.size() + 9) {
        return std::nullopt;
    }
    long number = 0;
    for (const wchar_t c : name.substr(kPrefix.size())) {
        if (c < L'0' || c > L'9') {
            return std::nullopt;
        }
        number = number * 10 + (c - L'0');
    }
    return number;
}

// Reads the script in one forward pass, with position, line and column shared by all methods. A
// reader serves for one Read, since nothing resets them, and the text behind the view must outlive
// it.
class CScriptReader {
public:
    explicit CScriptReader(std::wstring_view script) : m_script(script) {}

    // bShowStatus has to come first because later statements are accepted or refused by it. The
    // loop ends because a statement either consumes text or fails. The check of the whole waits
    // for the end, as the count of trip records may stand before or after them.
    COutcome Read(ReportScript& parsed) {
        COutcome outcome = ReadShowStatus(parsed);
        SkipBlanks();
        while (outcome && !AtEnd()) {
            outcome = ReadStatement(parsed);
            SkipBlanks();
        }
        return outcome ? CheckWhole(parsed) : outcome;
    }

private:
    [[nodiscard]] bool AtEnd() const { return m_at >= m_script.size(); }
    // The null character at the end matches none of the characters that the callers look for, so
    // their loops stop there without a test of their own.
    [[nodiscard]] wchar_t Peek() const { return AtEnd() ? L'\0' : m_script[m_at]; }

    void SkipBlanks() {
        while (!AtEnd() && (Peek() == L' ' || Peek() == L'\t' || Peek() == L'\n' || Peek() == L'\r')) {
            Advance();
        }
    }
    // After a line break the column goes to 0 and then to 1, the first column of the new line.
    // Callers look at a character before they step over it; this keeps m_at from passing the end,
    // where substr would throw.
    void Advance() {
        if (Peek() == L'\n') {
            ++m_line;
            m_column = 0;
        }
        ++m_column;
        ++m_at;
    }

    // Runs the steps in turn up to the first that fails, and answers the last outcome.
    template <class... Steps> static COutcome InOrder(Steps&&... steps) {
        COutcome outcome = COutcome::Ok();
        // The fold runs left to right, and && stops it at the first failure, so no later step
        // moves the position or replaces the message. The steps come as lambdas because plain
        // calls as arguments would all run before this function starts.
        static_cast<void>(((outcome = steps()) && ...));
        return outcome;
    }

    // The position is where reading stands now; after a refused word that is just behind the word.
    COutcome Malformed(const std::wstring& what) const {
        return COutcome::Refuse(E_INVALIDARG, L"The report script is malformed at line " +
                                                  std::to_wstring(m_line) + L", column " +
                                                  std::to_wstring(m_column) + L": " + what + L".");
    }

    // Moves on only when the whole token matches. Near the end substr yields a shorter piece, so a
    // script that is cut off counts as a mismatch.
    COutcome Expect(std::wstring_view token) {
        SkipBlanks();
        if (m_script.substr(m_at, token.size()) != token) {
            return Malformed(L"\"" + std::wstring(token) + L"\" expected");
        }
        for (std::size_t i = 0; i < token.size(); ++i) {
            Advance();
        }
        return COutcome::Ok();
    }

    // Answers an empty string, and consumes only blanks, when no name stands here; the caller
    // decides what that means.
    std::wstring Identifier() {
        SkipBlanks();
        std::wstring name;
        while (!AtEnd() && (std::iswalnum(Peek()) || Peek() == L'_')) {
            name += Peek();
            Advance();
        }
        return name;
    }

    COutcome Boolean(bool& value) {
        const std::wstring word = Identifier();
        if (word != L"true" && word != L"false") {
            return Malformed(L"true or false expected");
        }
        value = word == L"true";
        return COutcome::Ok();
    }

    COutcome Number(long long& value) {
        SkipBlanks();
        const bool negative = Peek() == L'-';
        if (negative) {
            Advance();
        }
        if (Peek() < L'0' || Peek() > L'9') {
            return Malformed(L"a number expected");
        }
        // The digits are gathered without a sign because the smallest long long,
        // -9223372036854775808, has a magnitude that does not fit in a long long.
        unsigned long long magnitude = 0;
        constexpr unsigned long long kLimit = std::numeric_limits<unsigned long long>::max() / 10;
        while (Peek() >= L'0' && Peek() <= L'9') {
            const auto digit = static_cast<unsigned long long>(Peek() - L'0');
            // The first test keeps the multiplication from wrapping, the second the addition of
            // the digit. 18446744073709551615 still passes here, and with a last digit of 6 it is
            // refused.
            if (magnitude > kLimit ||
                magnitude * 10 > std::numeric_limits<unsigned long long>::max() - digit) {
                return Malformed(L"the number is too large");
            }
            magnitude = magnitude * 10 + digit;
            Advance();
        }
        constexpr auto kMax = static_cast<unsigned long long>(std::numeric_limits<long long>::max());
        // A negative number may be larger by one: 9223372036854775808 passes only with a minus
        // sign.
        if (magnitude > kMax + (negative ? 1 : 0)) {
            return Malformed(L"the number is too large");
        }
        // The subtraction is done unsigned, where it wraps by definition; negating the smallest
        // value as a signed number would overflow.
        value = negative ? static_cast<long long>(0 - magnitude) : static_cast<long long>(magnitude);
        return COutcome::Ok();
    }

    // A literal holds no raw line break, nor the "</" that would end the script element of the report
    // page; a quote, a backslash, a line break or the slash of "</" comes escaped.
    COutcome Text(std::wstring& value) {
        SkipBlanks();
        if (Peek() != L'"') {
            return Malformed(L"a string expected");
        }
        Advance();
        value.clear();
        for (;;) {
            if (AtEnd() || Peek() == L'\n' || Peek() == L'\r' || Peek() == L'\u2028' || Peek() == L'\u2029') {
                return Malformed(L"the string does not end on its line");
            }
            const wchar_t c = Peek();
            Advance();
            if (c == L'"') {
                return COutcome::Ok();
            }
            // The "<" has been consumed, so Peek is the character after it. The escaped form "<\/"
            // passes, since a backslash follows the "<", and yields "</" in the value.
            if (c == L'<' && Peek() == L'/') {
                return Malformed(L"\"</\" in a string ends the report's script");
            }
            if (c != L'\\') {
                value += c;
                continue;
            }
            switch (Peek()) {
            case L'/':
                value += L'/';
                break;
            case L'u': {
                Advance();
                const std::wstring digits(m_script.substr(m_at, 4));
                // wcstoul alone would also take a sign, leading blanks or a "0x", so all four
                // characters are checked first. Four digits give at most 0xFFFF, which fits a
                // wchar_t of Windows.
                if (digits.size() != 4 || !std::all_of(digits.begin(), digits.end(),
                                                       [](wchar_t d) { return std::iswxdigit(d) != 0; })) {
                    return Malformed(L"\\u wants four hexadecimal digits");
                }
                value += static_cast<wchar_t>(std::wcstoul(digits.c_str(), nullptr, 16));
                for (int i = 0; i < 4; ++i) {
                    Advance();
                }
                // The digits are already consumed, so this skips the Advance below, which steps
                // over the letter of the short escapes.
                continue;
            }
            case L'"':
                value += L'"';
                break;
            case L'\\':
                value += L'\\';
                break;
            case L'n':
                value += L'\n';
                break;
            case L'r':
                value += L'\r';
                break;
            case L't':
                value += L'\t';
                break;
            default:
                return Malformed(L"an unknown escape in a string");
            }
            Advance();
        }
    }

    COutcome ReadShowStatus(ReportScript& parsed) {
        if (Identifier() != L"bShowStatus") {
            return Malformed(L"the script begins with bShowStatus");
        }
        return InOrder([&] { return Expect(L"="); }, [&] { return Boolean(parsed.showStatus); },
                       [&] { return Expect(L";"); });
    }

    COutcome ReadStatement(ReportScript& parsed) {
        const std::wstring word = Identifier();
        if (word == L"bIsMvnEnabled") {
            // logicEnabled is optional and holds a value once the statement has been read, even
            // when that value was false; this is how a second one is noticed.
            if (parsed.logicEnabled || !parsed.showStatus) {
                return Malformed(L"bIsMvnEnabled belongs once to a status report");
            }
            bool enabled = false;
            COutcome outcome = InOrder([&] { return Expect(L"="); }, [&] { return Boolean(enabled); });
            parsed.logicEnabled = enabled;
            return outcome ? Expect(L";") : outcome;
        }
        if (word == L"SetValueData") {
            return ReadValue(parsed);
        }
        if (word == L"SetSnapshotData") {
            return ReadSnapshot(parsed);
        }
        return Malformed(word.empty() ? L"a statement expected" : L"unknown statement " + word);
    }

    COutcome ReadValue(ReportScript& parsed) {
        ReportValue value;
        COutcome outcome = Expect(L"(");
        // The cnt++ is only matched as text; the reader keeps no count of its own. The name is not
        // read when the bracket was missing, so that error keeps its own message and position.
        if (outcome && Identifier() != L"cnt") {
            return Malformed(L"cnt++ expected");
        }
        if (outcome) {
            outcome = InOrder([&] { return Expect(L"++"); }, [&] { return Expect(L","); },
                              [&] { return Text(value.name); });
        }
        if (!outcome) {
            return outcome;
        }
        // The name must be settled before the value is read, because it decides whether a string
        // or a number has to follow.
        const KnownValue* known = FindKnown(value.name);
        const std::optional<long> parameter = ParameterOf(value.name);
        if (!known && !parameter) {
            return Malformed(L"unknown value " + value.name);
        }
        if (known && known->statusOnly && !parsed.showStatus) {
            return Malformed(value.name + L" belongs to a status report");
        }
        // insert answers false in second when the name is already in the set, so
        // ReportScript::Find has only one candidate for a name.
        if (!m_names.insert(value.name).second) {
            return Malformed(value.name + L" is given twice");
        }
        // A parameter is never a text: known is null for it, and its value is read as a number.
        value.isText = known && known->isText;
        outcome = InOrder([&] { return Expect(L","); },
                          [&] { return value.isText ? Text(value.text) : Number(value.number); },
                          [&] { return Expect(L")"); }, [&] { return Expect(L";"); });
        if (outcome) {
            parsed.values.push_back(std::move(value));
        }
        return outcome;
    }

    COutcome ReadSnapshot(ReportScript& parsed) {
        if (!parsed.showStatus) {
            return Malformed(L"trip records belong to a status report");
        }
        ReportSnapshot snapshot;
        COutcome outcome = InOrder([&] { return Expect(L"("); }, [&] { return Number(snapshot.index); });
        // Records must come numbered 0, 1, 2 without gaps: after two of them only index 2 is
        // accepted. The index therefore equals the record's place in snapshots.
        if (outcome && snapshot.index != static_cast<long long>(parsed.snapshots.size())) {
            return Malformed(L"trip record " + std::to_wstring(parsed.snapshots.size()) + L" expected");
        }
        if (outcome) {
            outcome = InOrder([&] { return Expect(L","); }, [&] { return Number(snapshot.code); },
                              [&] { return Expect(L","); }, [&] { return Text(snapshot.text); },
                              [&] { return Expect(L","); }, [&] { return Text(snapshot.description); },
                              [&] { return Expect(L")"); }, [&] { return Expect(L";"); });
        }
        if (outcome) {
            parsed.snapshots.push_back(std::move(snapshot));
        }
        return outcome;
    }

    // A count must equal the number of records given, and records need a count. A script with
    // neither passes.
    COutcome CheckWhole(const ReportScript& parsed) const {
        const ReportValue* count = parsed.Find(L"IDX_DATA_NUM_FAULTS");
        if (count && count->number != static_cast<long long>(parsed.snapshots.size())) {
            return Malformed(L"the script counts " + std::to_wstring(count->number) +
                             L" trip records and gives " + std::to_wstring(parsed.snapshots.size()));
        }
        if (!count && !parsed.snapshots.empty()) {
            return Malformed(L"trip records without their count");
        }
        return COutcome::Ok();
    }

    std::wstring_view m_script;
    std::size_t m_at = 0;
    int m_line = 1;
    int m_column = 1;
    std::set<std::wstring> m_names;
};

// The revision time is a file time; one that is none shows as its number.
std::wstring RevisionTime(long long value) {
    // A file time counts steps of 100 nanoseconds from the start of 1601 in UTC, split here into
    // its low and high 32 bits. The value 116444736000000000 shows as 1970-01-01 00:00:00 UTC.
    FILETIME time{static_cast<DWORD>(static_cast<unsigned long long>(value) & 0xFFFFFFFFULL),
                  static_cast<DWORD>(static_cast<unsigned long long>(value) >> 32)};
    SYSTEMTIME system{};
    // Without the test, 0 would convert and show as a date in 1601.
    if (value <= 0 || !::FileTimeToSystemTime(&time, &system)) {
        return std::to_wstring(value);
    }
    wchar_t text[64] = {};
    (void)::swprintf(text, std::size(text), L"%04u-%02u-%02u %02u:%02u:%02u UTC", system.wYear, system.wMonth,
                     system.wDay, system.wHour, system.wMinute, system.wSecond);
    return text;
}

std::wstring ValueText(const ReportValue& value) {
    if (value.isText) {
        return value.text;
    }
    if (value.name == L"IDX_DATA_MVN_REV_DATETIME") {
        return RevisionTime(value.number);
    }
    return std::to_wstring(value.number);
}

// Label and value must arrive unescaped: an "&amp;" passed in would show as those five characters.
void Row(std::wstring& html, std::wstring_view label, std::wstring_view value) {
    html += L"<tr><th>" + EscapeHtml(label) + L"</th><td>" + EscapeHtml(value) + L"</td></tr>\n";
}

// Line breaks of a value stay visible as breaks, after the value is escaped.
std::wstring EscapeMultiline(std::wstring_view text) {
    // Escaping comes first, or the inserted <br> would be escaped itself. Dropping the carriage
    // return makes "\r\n" a single break.
    std::wstring escaped = EscapeHtml(text);
    std::wstring html;
    for (const wchar_t c : escaped) {
        if (c == L'\n') {
            html += L"<br>";
        } else if (c != L'\r') {
            html += c;
        }
    }
    return html;
}

} // namespace

// The pointer leads into values and holds only until that vector changes; null means that the
// script did not give the value.
const ReportValue* ReportScript::Find(std::wstring_view name) const {
    for (const ReportValue& value : values) {
        if (value.name == name) {
            return &value;
        }
    }
    return nullptr;
}

COutcome ParseReportScript(std::wstring_view script, ReportScript& parsed) {
    // The caller's script is emptied first and filled only on success, so a refused script never
    // leaves half its values behind.
    parsed = {};
    ReportScript read;
    COutcome outcome = CScriptReader(script).Read(read);
    if (outcome) {
        parsed = std::move(read);
    }
    return outcome;
}

// Each source character is looked at once, so the "&" of an inserted entity is not escaped again:
// "<&" becomes "&lt;&amp;".
std::wstring EscapeHtml(std::wstring_view text) {
    std::wstring escaped;
    escaped.reserve(text.size());
    for (const wchar_t c : text) {
        switch (c) {
        case L'&':
            escaped += L"&amp;";
            break;
        case L'<':
            escaped += L"&lt;";
            break;
        case L'>':
            escaped += L"&gt;";
            break;
        case L'"':
            escaped += L"&quot;";
            break;
        case L'\'':
            escaped += L"&#39;";
            break;
        default:
            escaped += c;
            break;
        }
    }
    return escaped;
}

std::wstring RenderReportHtml(const ReportScript& script, const ReportDevice& device) {
    std::wstring html = L"<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                        L"<title>Velquor Status &amp; Configuration Report</title>\n"
                        L"<style>body{font-family:Tahoma,sans-serif;font-size:10pt}"
                        L"table{border-collapse:collapse;margin-bottom:1em}"
                        L"th,td{border:1px solid #999;padding:2px 6px;text-align:left;vertical-align:top}"
                        L"th{background:#e8eef4}</style>\n</head>\n<body>\n"
                        L"<h1>Velquor Status &amp; Configuration Report</h1>\n";
    html += script.showStatus ? L"<p>Values read from the device.</p>\n"
                              : L"<p>The controller was offline: the values are the project's.</p>\n";
    if (script.showStatus) {
        html += L"<h2>Status</h2>\n<table>\n";
        for (const KnownValue& known : kKnownValues) {
            const bool fanSpeed = std::wstring_view(known.name) == L"IDX_DATA_FAN_SPEED";
            // A device without a fan gets no such row, even when the script carries a speed.
            if (!known.statusOnly || (fanSpeed && !device.hasFan)) {
                continue;
            }
            if (const ReportValue* value = script.Find(known.name)) {
                // A negative fan speed stands for a reading that could not be had and shows as
                // words, not as a number.
                Row(html, known.label, fanSpeed && value->number < 0 ? L"not available" : ValueText(*value));
            }
        }
        // Two questions: whether the script gave the value at all, and what it was. Without it
        // there is no row, which differs from "No".
        if (script.logicEnabled) {
            Row(html, L"Logic enabled", *script.logicEnabled ? L"Yes" : L"No");
        }
        html += L"</table>\n";
        if (!script.snapshots.empty()) {
            html += L"<h2>Trip History</h2>\n<table>\n<tr><th>Record</th><th>Code</th><th>Trip</th>"
                    L"<th>Description</th></tr>\n";
            for (const ReportSnapshot& snapshot : script.snapshots) {
                // The script counts records from 0, the page from 1, so index 0 shows as record 1,
                // like the instances of the device's trip history.
                html += L"<tr><td>" + std::to_wstring(snapshot.index + 1) + L"</td><td>" +
                        std::to_wstring(snapshot.code) + L"</td><td>" + EscapeMultiline(snapshot.text) +
                        L"</td><td>" + EscapeMultiline(snapshot.description) + L"</td></tr>\n";
            }
            html += L"</table>\n";
        }
    }
    html += L"<h2>Logic Program</h2>\n<table>\n";
    for (const KnownValue& known : kKnownValues) {
        if (known.statusOnly) {
            continue;
        }
        if (const ReportValue* value = script.Find(known.name)) {
            // Built by hand because Row would escape the <br> that EscapeMultiline puts in.
            html += L"<tr><th>" + EscapeHtml(known.label) + L"</th><td>" +
                    EscapeMultiline(ValueText(*value)) + L"</td></tr>\n";
        }
    }
    html += L"</table>\n<h2>Parameters</h2>\n<table>\n<tr><th>Number</th><th>Name</th><th>Value</th></tr>\n";
    for (const ReportValue& value : script.values) {
        // Parameters keep the order of the script; known values yield no number here and are
        // passed over.
        if (const std::optional<long> parameter = ParameterOf(value.name)) {
            // Without a nameOf function the name cell stays empty and the row is still written.
            html += L"<tr><td>" + std::to_wstring(*parameter) + L"</td><td>" +
                    EscapeHtml(device.nameOf ? device.nameOf(*parameter) : std::wstring()) + L"</td><td>" +
                    std::to_wstring(value.number) + L"</td></tr>\n";
        }
    }
    html += L"</table>\n</body>\n</html>\n";
    return html;
}

// Parsing and rendering come before the file is opened, so a malformed script leaves an existing
// report at that path untouched.
COutcome WriteReportFile(std::wstring_view script, const wchar_t* path, const ReportDevice& device) {
    if (!path || !*path) {
        return COutcome::Refuse(E_INVALIDARG, L"The report needs a file path.");
    }
    ReportScript parsed;
    COutcome outcome = ParseReportScript(script, parsed);
    if (!outcome) {
        return outcome;
    }
    const std::wstring html = RenderReportHtml(parsed, device);
    // The first call only measures and the second fills the buffer. The length is passed
    // explicitly, so no terminator is counted or written. UTF-8 is what the page's meta element
    // announces.
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, html.data(), static_cast<int>(html.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    (void)::WideCharToMultiByte(CP_UTF8, 0, html.data(), static_cast<int>(html.size()), bytes.data(), size,
                                nullptr, nullptr);
    const HANDLE file =
        ::CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return COutcome::Refuse(HRESULT_FROM_WIN32(::GetLastError()),
                                L"The report file " + std::wstring(path) + L" cannot be created.");
    }
    DWORD written = 0;
    const BOOL wrote = ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    // Fetched before CloseHandle, which may set an error of its own.
    const DWORD error = ::GetLastError();
    ::CloseHandle(file);
    // A short write counts as a failure too, and the partial file is removed. The handle must be
    // closed by then, because the file was opened without sharing and could not be deleted while
    // open.
    if (!wrote || written != bytes.size()) {
        (void)::DeleteFileW(path);
        return COutcome::Refuse(HRESULT_FROM_WIN32(error),
                                L"The report file " + std::wstring(path) + L" could not be written.");
    }
    return COutcome::Ok();
}
