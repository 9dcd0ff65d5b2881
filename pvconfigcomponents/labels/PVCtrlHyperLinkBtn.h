// A static text drawn as a link. A click only reports itself to the page, which decides what the link
// does; the control's own dirty flag is not touched.
#pragma once

#include "platform/classlib/Controls.h"
#include "platform/classlib/GdiObject.h"
#include "pvconfigcomponents/controls/PVCtrl.h"

class CPVCtrlHyperLinkBtn : public CStatic, public CPVCtrl {
public:
    // The hand cursor lives in this resource of the Windows help viewer.
    static constexpr WORD kHandCursorResource = 106;
    static constexpr COLORREF kLinkColor = RGB(0, 0, 238);
    static constexpr COLORREF kVisitedColor = RGB(85, 26, 139);

    explicit CPVCtrlHyperLinkBtn(UINT controlId);
    ~CPVCtrlHyperLinkBtn() override;

    // A link is never disabled by the enable rule.
    BOOL IsEnabled() override;

    // The owner may store a cursor of its own before attachment; the control never destroys that one.
    HCURSOR m_hHandCursor = nullptr;
    BOOL m_bUnderline = TRUE;
    BOOL m_bVisited = FALSE;
    BOOL m_bFocusDrawn = FALSE;
    COLORREF m_crLink = kLinkColor;
    COLORREF m_crVisited = kVisitedColor;
    CBrush m_brush;
    CFont m_font;

protected:
    void PreSubclassWindow() override;
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;
    void OnSetFocus(CWnd* oldFocus) override;
    void OnKillFocus(CWnd* newFocus) override;
    BOOL OnReflectCommand(UINT code) override;
    HBRUSH OnReflectCtlColor(CDC* dc, UINT ctlColor) override;

private:
    void LoadHandCursor();
    // Exclusive-or drawing: a second call erases the first.
    void DrawFocusFrame();
    void OnClicked();

    bool m_bOwnsCursor = false;
};
