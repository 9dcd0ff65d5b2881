// Items that every configuration dialog template carries. They have the numbers of the device page
// templates' banner items, so that a dialog and a page lay out their banner alike.
#pragma once

#include <windows.h>

namespace ConfigDialogItem {

inline constexpr UINT kTitleBar = 4020;
// Where the module picture is drawn; the item itself is hidden.
inline constexpr UINT kBackground = 4025;
inline constexpr UINT kCommErrorText = 4033;
// The hint text and its rule, moved below the banner while the banner shows.
inline constexpr UINT kMovingText = 4275;
inline constexpr UINT kMovingLine = 4279;
// Where the hint text goes under the short banner, which shows nothing, and under the long one, which
// shows an error or the offline notice: the page templates' two anchors, the other way round.
inline constexpr UINT kAnchorShortBanner = 4276;
inline constexpr UINT kAnchorLongBanner = 4277;
inline constexpr UINT kWarningIcon = 4280;
inline constexpr UINT kOfflineText = 4281;

} // namespace ConfigDialogItem

// The module picture of the resource DLL.
inline constexpr UINT IDB_CONFIG_DIALOG_BACKGROUND = 911;
// The banner's text for a failed read that came without words of its own.
inline constexpr UINT IDS_CONFIG_DIALOG_NO_ANSWER = 5240;
