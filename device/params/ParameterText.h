// The texts of a parameter's data that the grids show in its row.
#pragma once

#include "include/IPVVelquorParamAdapter.h"
#include "platform/classlib/String.h"

// What a row shows for a field that the host could not give.
inline constexpr wchar_t kUnreadableFieldText[] = L"??";

// The field as text. A field that cannot be read is logged and reads as "??": its row shows what
// the host did give, and the rows after it are still made.
[[nodiscard]] HRESULT ReadParameterText(IPVVelquorParamAdapter* adapter, long parameter, long field,
                                        CString& text);
