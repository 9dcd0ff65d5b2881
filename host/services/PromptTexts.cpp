/*
 * Turns a prompt code and a language into a message, a help file name and a help topic number,
 * from one constant table. A code's distance from kPromptFirst is its position in the table, so
 * codes, entry order and help topics move together. CHostPromptService::GetPrompt and
 * CreateValidationErrorInfo both look up here, so a prompt and a validation error with the same
 * code and language carry the same words. The marks %1 and %2 are passed on unfilled.
 */
#include "host/services/PromptTexts.h"

#include "host/services/LanguageChoice.h"
#include "host/services/PromptCodes.h"

#include <iterator>

namespace {

// One message in both languages. The entry holds no code: its place in kPrompts decides it. A new
// message therefore goes at the end, with kPromptLast raised by one; an entry inserted in the
// middle would shift the code and help topic of all that follow. Both texts of an entry use the
// same marks, so the same inserts fit either language.
struct CPromptEntry {
    // Also the fallback: LCID 1036, French, gets this text.
    const wchar_t* english;
    const wchar_t* german;
};

// Indexed by code - 0x80040200. Codes 0x80040214 to 0x8004021F are prompt numbers 2 to 13.
constexpr CPromptEntry kPrompts[] = {
    // 0x80040200 to 0x80040206: keystroke and syntax verdicts of the edits.
    {L"The character you typed is not allowed here.", L"Das eingegebene Zeichen ist hier nicht zulässig."},
    {L"A sign (+ or -) is allowed only as the first character.",
     L"Ein Vorzeichen (+ oder -) ist nur als erstes Zeichen zulässig."},
    {L"A number can contain only one decimal point.",
     L"Eine Zahl darf nur ein Dezimaltrennzeichen enthalten."},
    {L"A decimal point cannot stand in front of the sign.",
     L"Das Dezimaltrennzeichen darf nicht vor dem Vorzeichen stehen."},
    {L"Negative values are not allowed here.", L"Negative Werte sind hier nicht zulässig."},
    {L"A plus sign is not allowed here.", L"Ein Pluszeichen ist hier nicht zulässig."},
    {L"Enter at least one digit.", L"Geben Sie mindestens eine Ziffer ein."},
    // 0x80040207 to 0x80040213: device and project messages.
    {L"The text is too long for this field.", L"Der Text ist für dieses Feld zu lang."},
    {L"The value is not one of the allowed choices.",
     L"Der Wert gehört nicht zu den zulässigen Auswahlmöglichkeiten."},
    {L"This value cannot be changed while the controller is online.",
     L"Dieser Wert kann nicht geändert werden, solange die Steuerung online ist."},
    {L"This value cannot be changed while the motor is running.",
     L"Dieser Wert kann nicht geändert werden, solange der Motor läuft."},
    {L"The device does not respond. Check the network connection to the module and try again.",
     L"Das Gerät antwortet nicht. Prüfen Sie die Netzwerkverbindung zum Modul und versuchen Sie es erneut."},
    {L"The device refused the value.", L"Das Gerät hat den Wert abgelehnt."},
    {L"This parameter is read-only.", L"Dieser Parameter kann nur gelesen werden."},
    {L"The project could not be updated with the new value.",
     L"Das Projekt konnte nicht mit dem neuen Wert aktualisiert werden."},
    {L"The module is secured. Its configuration cannot be changed.",
     L"Das Modul ist gesichert. Seine Konfiguration kann nicht geändert werden."},
    {L"The project and the device have not been compared yet.",
     L"Projekt und Gerät wurden noch nicht verglichen."},
    {L"The values in the device differ from the values in the project.",
     L"Die Werte im Gerät weichen von den Werten im Projekt ab."},
    {L"The file could not be written. Check the path and that you may write to it.",
     L"Die Datei konnte nicht geschrieben werden. Prüfen Sie den Pfad und Ihre Schreibrechte."},
    {L"The operation was cancelled.", L"Der Vorgang wurde abgebrochen."},
    // 0x80040214 to 0x8004021F: prompt numbers 2 to 13 of the converters.
    {L"Enter a value.", L"Geben Sie einen Wert ein."},
    {L"'%1' is not a valid whole number.", L"'%1' ist keine gültige ganze Zahl."},
    {L"'%1' is not a valid number.", L"'%1' ist keine gültige Zahl."},
    {L"The value %1 is too large. Enter a value no greater than %2.",
     L"Der Wert %1 ist zu groß. Geben Sie höchstens %2 ein."},
    {L"The value %1 is too small. Enter a value no less than %2.",
     L"Der Wert %1 ist zu klein. Geben Sie mindestens %2 ein."},
    {L"'%1' does not name a valid radix. Put 2#, 8#, 10# or 16# in front of the digits.",
     L"'%1' nennt keine gültige Basis. Stellen Sie den Ziffern 2#, 8#, 10# oder 16# voran."},
    {L"'%1' contains a digit that is not binary. Use only 0 and 1.",
     L"'%1' enthält eine Ziffer, die nicht binär ist. Verwenden Sie nur 0 und 1."},
    {L"'%1' contains a digit that is not octal. Use only the digits 0 to 7.",
     L"'%1' enthält eine Ziffer, die nicht oktal ist. Verwenden Sie nur die Ziffern 0 bis 7."},
    {L"'%1' contains a digit that is not hexadecimal. Use only 0 to 9 and A to F.",
     L"'%1' enthält eine Ziffer, die nicht hexadezimal ist. Verwenden Sie nur 0 bis 9 und A bis F."},
    {L"'%1' contains a character that is not a decimal digit.",
     L"'%1' enthält ein Zeichen, das keine Dezimalziffer ist."},
    {L"'%1' contains a character that is not allowed in a number. Use digits, a radix such as 16# and _ to "
     L"group the digits.",
     L"'%1' enthält ein Zeichen, das in einer Zahl nicht zulässig ist. Verwenden Sie Ziffern, eine Basis wie "
     L"16# "
     L"und _ zum Gruppieren der Ziffern."},
    {L"The value %1 is too large for this data type. The largest value is %2.",
     L"Der Wert %1 ist für diesen Datentyp zu groß. Der größte Wert ist %2."},
    // 0x80040220 to 0x80040228: module, address and page messages.
    {L"The module name is not valid. A name begins with a letter or an underscore, contains only letters, "
     L"digits "
     L"and single underscores, and has at most 40 characters.",
     L"Der Modulname ist ungültig. Ein Name beginnt mit einem Buchstaben oder Unterstrich, enthält nur "
     L"Buchstaben, Ziffern und einzelne Unterstriche und hat höchstens 40 Zeichen."},
    {L"The description is too long. Enter at most 512 characters.",
     L"Die Beschreibung ist zu lang. Geben Sie höchstens 512 Zeichen ein."},
    {L"The address is not valid. Enter four numbers from 0 to 255 separated by dots, such as 192.168.1.20, "
     L"or a "
     L"host name.",
     L"Die Adresse ist ungültig. Geben Sie vier Zahlen von 0 bis 255 ein, getrennt durch Punkte, zum "
     L"Beispiel "
     L"192.168.1.20, oder einen Hostnamen."},
    {L"The host name is not valid. Use letters, digits and hyphens, with dots between the parts of the name.",
     L"Der Hostname ist ungültig. Verwenden Sie Buchstaben, Ziffern und Bindestriche, mit Punkten zwischen "
     L"den "
     L"Namensteilen."},
    {L"The number is not one of the module's private network. Enter a number from 1 to 254.",
     L"Die Nummer gehört nicht zum privaten Netzwerk des Moduls. Geben Sie eine Zahl von 1 bis 254 ein."},
    {L"The module definition could not be changed.", L"Die Moduldefinition konnte nicht geändert werden."},
    {L"The module is not available. Go online with the controller and try again.",
     L"Das Modul ist nicht verfügbar. Gehen Sie mit der Steuerung online und versuchen Sie es erneut."},
    {L"No help is available for this item.", L"Für dieses Element ist keine Hilfe verfügbar."},
    {L"The value in the grid is not valid. Correct it, or press Esc to discard it, before you leave this "
     L"page.",
     L"Der Wert im Raster ist ungültig. Korrigieren Sie ihn oder verwerfen Sie ihn mit Esc, bevor Sie die "
     L"Seite "
     L"verlassen."},
};
// Ties the table's length to the code range: 0x80040228 - 0x80040200 is 0x28, or 40, and both ends
// count, which makes 41 entries. With fewer, IsPromptCode would accept codes whose index lies past
// the end; with more, the last messages could not be reached. Only the number is checked, so the
// order of the entries has to be kept by hand.
static_assert(std::size(kPrompts) == static_cast<size_t>(kPromptLast - kPromptFirst) + 1);

// Topic numbers of the messages in the help file.
constexpr DWORD kFirstPromptHelpContext = 20000;

} // namespace

// Writes prompt only when it answers true, so both callers start from an empty structure. For a
// code in the range prompt must not be null, because it is written without a test. The pointers it
// receives refer to string literals and must not be freed; GetPrompt makes BSTR copies for its
// clients.
bool FindPromptText(HRESULT code, LCID lcid, CPromptText* prompt) {
    // Guards the index below. HRESULT is signed and these codes are negative, yet their order
    // holds: 0x80040222 lies inside the range, S_OK (0) above it and E_FAIL (0x80004005) below it.
    if (!IsPromptCode(code)) {
        return false;
    }
    // Cannot be negative after the range test. Example: kPromptInvalidAddress, 0x80040222, gives
    // 0x22 = 34, which is the 35th entry and help topic 20034.
    const size_t index = static_cast<size_t>(code - kPromptFirst);
    // Decided once, so text and help file agree. LCID 1031 is 0x0407 and 2055 is 0x0807; both have
    // the primary language 0x07, German.
    const bool german = IsGerman(lcid);
    *prompt = {german ? kPrompts[index].german : kPrompts[index].english,
               german ? L"HostMessagesDEU.chm" : L"HostMessagesENU.chm",
               kFirstPromptHelpContext + static_cast<DWORD>(index)};
    return true;
}
