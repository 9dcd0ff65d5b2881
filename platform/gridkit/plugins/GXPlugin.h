// Plug-ins see the grid window's messages before the grid does.
#pragma once

#include "platform/gridkit/GXClassLib.h"

class CGXGridCore;

class CGXPluginComponent {
public:
    explicit CGXPluginComponent(CGXGridCore* grid) : m_pGrid(grid) {}
    virtual ~CGXPluginComponent() = default;
    CGXPluginComponent(const CGXPluginComponent&) = delete;
    CGXPluginComponent& operator=(const CGXPluginComponent&) = delete;

    // TRUE: the message is handled and the grid does not see it; result is its answer.
    virtual BOOL HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    [[nodiscard]] CGXGridCore* Grid() const { return m_pGrid; }

protected:
    // Each answers TRUE when it handled the message.
    virtual BOOL OnMouseMove(UINT flags, CPoint point);
    virtual BOOL OnLButtonDown(UINT flags, CPoint point);
    virtual BOOL OnMButtonDown(UINT flags, CPoint point);
    virtual BOOL OnRButtonDown(UINT flags, CPoint point);
    virtual BOOL OnChar(UINT ch, UINT repeat, UINT flags);
    virtual BOOL OnKeyDown(UINT key, UINT repeat, UINT flags);
    virtual BOOL OnTimer(UINT_PTR id);
    virtual BOOL OnMouseLeave();

    CGXGridCore* m_pGrid;
};

// The grid's multi-line tooltip, supplied by the program. The grid passes its mouse messages
// to it while m_bTtnIsEnabled is set, and tells it when the grid's area changes.
class CGXNoToolTipCtrlProxy {
public:
    virtual ~CGXNoToolTipCtrlProxy() = default;
    virtual void RelayEvent(MSG* message) = 0;
    virtual BOOL UpdateTipForPoint(UINT flags, CPoint point) = 0;
    virtual void UpdateToolRect() = 0;
    virtual void ResetTip() = 0;
    virtual BOOL InitToolTip() = 0;
};
