/*
 * Turns a raw window message into a call of one virtual handler, unpacking wParam and lParam on
 * the way, and hands the handler's answer back to the caller. The handlers here answer FALSE, so a
 * derived plug-in overrides just the ones it needs and the rest still reach the grid.
 */
#include "platform/gridkit/plugins/GXPlugin.h"

BOOL CGXPluginComponent::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    // Cleared first because the handlers cannot reach it: a message they take is answered with 0
    // unless an override of HandleMessage sets something else.
    result = 0;
    const UINT flags = static_cast<UINT>(wParam);
    switch (message) {
    case WM_MOUSEMOVE:
        return OnMouseMove(flags, CPoint(lParam));
    case WM_LBUTTONDOWN:
        return OnLButtonDown(flags, CPoint(lParam));
    case WM_MBUTTONDOWN:
        return OnMButtonDown(flags, CPoint(lParam));
    case WM_RBUTTONDOWN:
        return OnRButtonDown(flags, CPoint(lParam));
    case WM_CHAR:
        return OnChar(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
    case WM_KEYDOWN:
        return OnKeyDown(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
    case WM_TIMER:
        return OnTimer(static_cast<UINT_PTR>(wParam));
    case WM_MOUSELEAVE:
        return OnMouseLeave();
    default:
        return FALSE;
    }
}

// A plug-in takes nothing unless it says so; the grid handles what the plug-in passes on.
BOOL CGXPluginComponent::OnMouseMove(UINT, CPoint) {
    return FALSE;
}
BOOL CGXPluginComponent::OnLButtonDown(UINT, CPoint) {
    return FALSE;
}
BOOL CGXPluginComponent::OnMButtonDown(UINT, CPoint) {
    return FALSE;
}
BOOL CGXPluginComponent::OnRButtonDown(UINT, CPoint) {
    return FALSE;
}
BOOL CGXPluginComponent::OnChar(UINT, UINT, UINT) {
    return FALSE;
}
BOOL CGXPluginComponent::OnKeyDown(UINT, UINT, UINT) {
    return FALSE;
}
BOOL CGXPluginComponent::OnTimer(UINT_PTR) {
    return FALSE;
}
BOOL CGXPluginComponent::OnMouseLeave() {
    return FALSE;
}
