#include "CustomPages/pages/status/RunStatus.h"

#include "resources/resource.h"

namespace {

namespace Bit = StatusWordBit;

// T65 status word: at the reference speed, the keypad's control, the disconnect.
constexpr WORD kT65AtSpeed = 0x0080;
constexpr WORD kT65KeypadJog = 0x0400;
constexpr WORD kT65KeypadHand = 0x0800;
constexpr WORD kT65KeypadOff = 0x1000;
constexpr WORD kT65DisconnectClosed = 0x2000;
// T65 second status word: the run and jog commands.
constexpr WORD kT65ForwardCommand = 0x0001;
constexpr WORD kT65ReverseCommand = 0x0002;
constexpr WORD kT65JogForward = 0x0008;
constexpr WORD kT65JogReverse = 0x0010;
// T61 status word.
constexpr WORD kT61KeypadOff = 0x0400;
constexpr WORD kT61KeypadHand = 0x0800;
constexpr WORD kT61DisconnectClosed = 0x4000;

// The state's texts joined as the page shows them.
class CStateText {
public:
    CStateText(StatusTextOf textOf, UINT first) : m_textOf(textOf), m_text(textOf(first)) {}
    CStateText& Then(UINT id) {
        m_text += L", ";
        m_text += m_textOf(id);
        return *this;
    }
    CStateText& ThenIf(bool condition, UINT id) { return condition ? Then(id) : *this; }
    [[nodiscard]] const CString& Text() const { return m_text; }

private:
    StatusTextOf m_textOf;
    CString m_text;
};

// ", Not Ready", and why while the disconnect is open.
CString NotReadySuffix(StatusTextOf textOf, bool disconnectClosed) {
    CString suffix = L", ";
    suffix += textOf(IDS_RUN_NOT_READY);
    if (!disconnectClosed) {
        suffix += L" (";
        suffix += textOf(IDS_RUN_DISCONNECT_OPEN);
        suffix += L")";
    }
    return suffix;
}

WORD RunningCode(WORD status) {
    return (status & Bit::kWarning) != 0 ? kIndicatorRunningWarning : kIndicatorRunning;
}

WORD StoppedCode(WORD status) {
    return (status & Bit::kReady) != 0 ? kIndicatorStoppedReady : kIndicatorRunNoData;
}

} // namespace

CString ResourceStatusText(UINT id) {
    CString text;
    (void)text.LoadString(id);
    return text;
}

RunStatus DecodeT65RunStatus(WORD s, WORD w, StatusTextOf textOf) {
    const bool warning = (s & Bit::kWarning) != 0;
    const bool atSpeed = (s & kT65AtSpeed) != 0;
    const bool forward = (s & Bit::kRunningForward) != 0;
    const bool reverse = (s & Bit::kRunningReverse) != 0;
    const bool forwardCommand = (w & kT65ForwardCommand) != 0;
    const bool reverseCommand = (w & kT65ReverseCommand) != 0;
    const bool jogForward = (w & kT65JogForward) != 0;
    const bool jogReverse = (w & kT65JogReverse) != 0;

    CString text2 = textOf((s & kT65KeypadHand) != 0  ? IDS_RUN_KEYPAD_HAND
                           : (s & kT65KeypadOff) != 0 ? IDS_RUN_KEYPAD_OFF
                           : (s & kT65KeypadJog) != 0 ? IDS_RUN_KEYPAD_JOG
                                                      : IDS_RUN_AUTO);
    const CString notReady = NotReadySuffix(textOf, (s & kT65DisconnectClosed) != 0);

    if ((s & Bit::kFaulted) != 0) {
        return {kIndicatorFaulted, textOf(IDS_RUN_FAULTED), text2 + notReady};
    }
    if (forward && (forwardCommand || jogForward)) {
        CStateText text(textOf, IDS_RUN_FORWARD);
        text.ThenIf(jogForward, IDS_RUN_JOGGING)
            .ThenIf(atSpeed, IDS_RUN_AT_SPEED)
            .ThenIf(warning, IDS_RUN_WARNING);
        return {RunningCode(s), text.Text(), text2};
    }
    if (forward && (reverseCommand || jogReverse)) {
        // Commanded the other way: the drive is changing direction, to jog when the run command is off.
        CStateText text(textOf, IDS_RUN_FORWARD);
        text.ThenIf(!reverseCommand, IDS_RUN_JOGGING)
            .Then(IDS_RUN_CHANGING_DIRECTION)
            .ThenIf(warning, IDS_RUN_WARNING);
        return {RunningCode(s), text.Text(), text2};
    }
    if (reverse && (reverseCommand || jogReverse)) {
        CStateText text(textOf, IDS_RUN_REVERSE);
        text.ThenIf(jogReverse, IDS_RUN_JOGGING)
            .ThenIf(atSpeed, IDS_RUN_AT_SPEED)
            .ThenIf(warning, IDS_RUN_WARNING);
        return {RunningCode(s), text.Text(), text2};
    }
    if (reverse && (forwardCommand || jogForward)) {
        // Unlike the forward drive's, the reverse drive's change of direction always reads as a jog.
        CStateText text(textOf, IDS_RUN_REVERSE);
        text.Then(IDS_RUN_JOGGING).Then(IDS_RUN_CHANGING_DIRECTION).ThenIf(warning, IDS_RUN_WARNING);
        return {RunningCode(s), text.Text(), text2};
    }
    const bool ready = (s & Bit::kReady) != 0;
    if (forward || reverse) {
        // Running without a command: ramping down to a stop.
        CStateText text(textOf, forward ? IDS_RUN_FORWARD : IDS_RUN_REVERSE);
        text.Then(IDS_RUN_STOPPING).ThenIf(warning, IDS_RUN_WARNING);
        return {RunningCode(s), text.Text(), ready ? text2 : text2 + notReady};
    }
    CStateText text(textOf, IDS_RUN_STOPPED);
    text.ThenIf(warning, IDS_RUN_WARNING);
    return {StoppedCode(s), text.Text(), ready ? text2 : text2 + notReady};
}

RunStatus DecodeT61RunStatus(WORD s, StatusTextOf textOf) {
    const bool warning = (s & Bit::kWarning) != 0;
    CString text2 = textOf((s & kT61KeypadHand) != 0  ? IDS_RUN_KEYPAD_HAND
                           : (s & kT61KeypadOff) != 0 ? IDS_RUN_KEYPAD_OFF
                                                      : IDS_RUN_AUTO);
    const CString notReady = NotReadySuffix(textOf, (s & kT61DisconnectClosed) != 0);

    if ((s & Bit::kFaulted) != 0) {
        return {kIndicatorFaulted, textOf(IDS_RUN_FAULTED), text2 + notReady};
    }
    // The warning comes first, on a line of its own.
    const auto withWarning = [&](UINT state) {
        CString text;
        if (warning) {
            text = textOf(IDS_RUN_WARNING);
            text += L",\n";
        }
        text += textOf(state);
        return text;
    };
    if ((s & (Bit::kRunningForward | Bit::kRunningReverse)) != 0) {
        const UINT state = (s & Bit::kRunningForward) != 0 ? IDS_RUN_FORWARD : IDS_RUN_REVERSE;
        return {RunningCode(s), withWarning(state), text2};
    }
    const bool ready = (s & Bit::kReady) != 0;
    return {StoppedCode(s), withWarning(IDS_RUN_STOPPED), ready ? text2 : text2 + notReady};
}

bool RunStatusOffersFaultStatus(WORD code) {
    return code == kIndicatorFaulted || code == kIndicatorRunningWarning;
}
