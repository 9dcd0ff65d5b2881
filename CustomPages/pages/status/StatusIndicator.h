// The state pictures of the live-status pages: a run-status group (its texts and the picture of the
// starter's state) and the indicator rows of single status bits. Each indicator holds the id of the
// bitmap it shows; the page draws that bitmap over the indicator's static while it paints.
#pragma once

#include "platform/classlib/Controls.h"
#include "platform/classlib/String.h"
#include "resources/resource.h"

#include <windows.h>

class CDataExchange;
class CDC;
class CWnd;

// The pictures' bitmap ids in the resource DLL. A new indicator shows kIndicatorNoData.
enum IndicatorCode : WORD {
    kIndicatorNoData = IDB_STATE_ROW_NO_DATA,             // a row without data
    kIndicatorRunNoData = IDB_STATE_RUN_NO_DATA,          // the run group without data, or stopped, not ready
    kIndicatorBitClear = IDB_STATE_BIT_CLEAR,             // a row whose bit is clear
    kIndicatorBitSet = IDB_STATE_BIT_SET,                 // a row whose bit is set
    kIndicatorRunningWarning = IDB_STATE_RUNNING_WARNING, // running with a warning
    kIndicatorStoppedReady = IDB_STATE_STOPPED_READY,     // stopped and ready to start
    kIndicatorRunning = IDB_STATE_RUNNING,                // running
    kIndicatorFaulted = IDB_STATE_FAULTED,                // faulted
};

// Bits of the device status word (parameter 5) that both families and every status page read alike.
namespace StatusWordBit {
inline constexpr WORD kFaulted = 0x0001;
inline constexpr WORD kWarning = 0x0002;
inline constexpr WORD kRunningForward = 0x0004;
inline constexpr WORD kRunningReverse = 0x0008;
inline constexpr WORD kReady = 0x0010;
} // namespace StatusWordBit

// What a run-status group shows: its picture and its two texts.
struct RunStatus {
    WORD code = kIndicatorRunNoData;
    CString text1;
    CString text2;
};

struct StatusIndicator {
    // A run group binds all three statics; a row binds only its indicator, to controlId.
    void BindGroup(CDataExchange* dx, UINT textId, UINT pictureId, UINT text2Id);
    void BindRow(CDataExchange* dx);

    CStatic first;
    // Where the picture is drawn; the static shows nothing of its own.
    CStatic indicator;
    WORD controlId = 0;
    WORD code = kIndicatorNoData;
    CStatic third;
};

// Sets a static's text only when it differs, so that an unchanged refresh repaints nothing. A text of
// more than 20 characters may wrap to a second line; a shorter one is centred vertically.
void UpdateStaticText(CWnd& control, const CString& text);

// Shows the code and repaints its picture, changed or not; the no-data code also puts "??" into the
// group's first text.
void SetIndicatorCode(StatusIndicator& indicator, WORD code, CWnd& page);
// Shows the code only when it differs from the one shown.
void SetIndicatorState(StatusIndicator& indicator, WORD code, CWnd& page);
// Shows a run status in a group: the texts where they differ, the picture only when its code changed.
// Answers whether the code changed.
bool SetRunStatus(StatusIndicator& group, const RunStatus& status, CWnd& page);
// Asks for the indicator's area of the page to be painted again.
void InvalidateIndicator(const StatusIndicator& indicator, CWnd& page);
// Draws the indicator's picture at the top-left corner of its static, in page client pixels; the
// colour of the picture's top-left pixel is transparent.
void DrawStatusIndicator(CDC& dc, const StatusIndicator& indicator, CWnd& page);
