// Unicode text read from a clipboard memory block. The text ends at its terminating zero or at the
// end of the block, whichever comes first: a block that some program filled without a zero is
// never read past its end.
#pragma once

#include "platform/classlib/String.h"

#include <windows.h>

// False, with text left empty, for no block or one that cannot be locked.
[[nodiscard]] bool ReadUnicodeTextBlock(HANDLE block, CString& text);
// The clipboard's CF_UNICODETEXT, read as above; the caller has the clipboard open.
[[nodiscard]] bool GetClipboardUnicodeText(CString& text);
