// Messages of the device value objects: resource strings with inserts, and the help file that
// goes with them.
#pragma once

#include "platform/classlib/String.h"

#include <windows.h>

#include <initializer_list>

// The string with %1, %2, ... replaced by the inserts; empty, with a log line, when it is missing.
[[nodiscard]] CString FormatResourceString(UINT id, std::initializer_list<CString> inserts);

// The application's current help file; empty without an application.
[[nodiscard]] CString CurrentHelpFile();

class CPromptInfo;

// A range refusal: the prompt's text becomes the string with the value's name, the value and the
// limit as %1, %2 and %3, its help file the application's; its help context is kept.
void FillRangePrompt(CPromptInfo* prompt, UINT id, const CString& name, const CString& value,
                     const CString& limit);
