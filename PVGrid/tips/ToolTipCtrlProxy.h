// A multi-line tooltip for the whole grid window: for the cell under the mouse it shows the
// cell's tooltip text, or the cell's own text when that is cut off.
#pragma once

#include "platform/gridkit/core/GXGridCore.h"
#include "platform/gridkit/plugins/GXPlugin.h"

class CToolTipCtrlProxy : public CGXNoToolTipCtrlProxy {
public:
    static constexpr UINT kToolId = 51085;
    static constexpr int kMaxTipLength = 1024;

    CToolTipCtrlProxy(CGXGridCore* grid, CWnd* owner);
    ~CToolTipCtrlProxy() override;

    void RelayEvent(MSG* message) override;
    BOOL UpdateTipForPoint(UINT flags, CPoint point) override;
    void UpdateToolRect() override;
    void ResetTip() override;
    BOOL InitToolTip() override;

    void UpdateTipText(const CString& text);
    BOOL GetControlText(ROWCOL row, ROWCOL col, CString* text, CSize* size);
    [[nodiscard]] CString GetTipText(ROWCOL row, ROWCOL col);
    BOOL IsCellTextCut(ROWCOL row, ROWCOL col, CString* text);
    void PositionTipWindow();

    [[nodiscard]] const CString& GetShownText() const { return m_shownText; }
    [[nodiscard]] CToolTipCtrl& ToolTip() { return m_toolTip; }

private:
    CGXGridCore* m_grid;
    CWnd* m_owner;
    CGXRange m_tipCell{GX_INVALID, GX_INVALID};
    CToolTipCtrl m_toolTip;
    CString m_shownText;
};
