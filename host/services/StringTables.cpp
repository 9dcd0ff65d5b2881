#include "host/services/StringTables.h"

#include "host/HostClassIds.h"

namespace {

constexpr CNumberedText kKeying[] = {
    {1, L"Exact Match", L"Exakte Übereinstimmung"},
    {2, L"Compatible Module", L"Kompatibles Modul"},
    {3, L"Disable Keying", L"Codierung deaktiviert"},
};

constexpr CNumberedText kSeries[] = {
    {6, L"Not specified", L"Nicht angegeben"},
};

// Menu texts with their accelerators; the service drops the ampersands unless asked to keep them.
constexpr CNumberedText kGrid[] = {
    {1, L"&Undo", L"&Rückgängig"}, {2, L"Cu&t", L"&Ausschneiden"},
    {3, L"&Copy", L"&Kopieren"},   {4, L"&Paste", L"&Einfügen"},
    {5, L"&Delete", L"&Löschen"},  {6, L"Select &All", L"Alles &markieren"},
    {7, L"D&ecimal", L"&Dezimal"}, {8, L"&Binary", L"&Binär"},
    {9, L"&Octal", L"&Oktal"},     {10, L"&Hexadecimal", L"&Hexadezimal"},
};

constexpr CStringTable kTables[] = {
    {&CLSID_HostKeyingStrings, L"KeyingStrings", kKeying},
    {&CLSID_HostSeriesStrings, L"SeriesStrings", kSeries},
    {&CLSID_HostGridStrings, L"GridStrings", kGrid},
};

} // namespace

std::span<const CStringTable> StringTables() {
    return kTables;
}
