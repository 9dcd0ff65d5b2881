// The framework's cell tips: the kit's, except that clicks and characters reach the kit's tip
// handling only while the tip belongs to an enabled cell, and a click makes the tip's cell current.
#pragma once

#include "platform/gridkit/plugins/GXCellTip.h"

class CPVCellTipPlugin : public CGXCellTipPlugin {
public:
    CPVCellTipPlugin(CGXGridCore* grid, CGXCellTipWndFactory* factory, BOOL flagA, BOOL flagB, UINT delay);

    void ShowCellTip() override;
    void HideCellTip() override;
    [[nodiscard]] BOOL IsActive() const { return m_active; }

protected:
    BOOL OnLButtonDown(UINT flags, CPoint point) override;
    BOOL OnMButtonDown(UINT flags, CPoint point) override;
    BOOL OnRButtonDown(UINT flags, CPoint point) override;
    BOOL OnChar(UINT ch, UINT repeat, UINT flags) override;

private:
    // Whether the cell of the current tip is enabled.
    BOOL m_active = FALSE;
};
