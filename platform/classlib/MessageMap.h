// A window class's list of the messages it handles itself, linked to its base class's list. The
// typed handlers do the dispatching; the record lets a caller outside the module (which reaches a
// class only through its exports) ask what the class takes before its base sees it.
#pragma once

#include <windows.h>

struct CMessageMapEntry {
    UINT m_message;
    // The notification code of a WM_COMMAND, else 0.
    UINT m_code;
    // TRUE for a notification that the control gets back from its parent.
    BOOL m_reflected;
    LPCWSTR m_handler;
};

struct CMessageMapRecord {
    const CMessageMapRecord* (*m_pfnGetBaseMap)();
    // Ends with an entry whose message is 0.
    const CMessageMapEntry* m_entries;

    // The entry of the nearest class in the chain that handles the message (and code).
    [[nodiscard]] const CMessageMapEntry* Find(UINT message, UINT code = 0, BOOL reflected = FALSE) const {
        for (const CMessageMapRecord* map = this; map;
             map = map->m_pfnGetBaseMap ? map->m_pfnGetBaseMap() : nullptr) {
            for (const CMessageMapEntry* entry = map->m_entries; entry && entry->m_message != 0; ++entry) {
                if (entry->m_message == message && entry->m_code == code && entry->m_reflected == reflected) {
                    return entry;
                }
            }
        }
        return nullptr;
    }
};
