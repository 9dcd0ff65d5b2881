// The title band at the top of the pages and dialogs: shaded between two colours, with the caption.
#pragma once

#include "platform/classlib/GdiObject.h"
#include "platform/classlib/String.h"
#include "platform/classlib/Wnd.h"

class CPVSheetGradientBar : public CWnd {
public:
    CPVSheetGradientBar();

    // The band over the given rectangle of the parent, shaded from the edge colour to the active
    // caption colour; a failure is logged.
    BOOL CreateBand(CWnd* parent, const CRect& band, UINT id, const CString& caption, COLORREF edgeColor);
    // The band of a page: across its top, short of its right edge, from the inactive caption colour.
    BOOL CreatePageBand(CWnd* page, UINT id, const CString& caption);

    void SetMiddleColor(COLORREF color) { m_middleColor = color; }
    void SetEdgeColor(COLORREF color) { m_edgeColor = color; }
    [[nodiscard]] const CString& GetCaption() const { return m_caption; }

    // The colour of each row of a band h pixels high, as drawn.
    [[nodiscard]] static COLORREF RowColor(int row, int height, int steps, COLORREF edge, COLORREF middle);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;

private:
    void CreateCaptionFont();

    CFont m_captionFont;
    COLORREF m_middleColor;
    COLORREF m_edgeColor;
    CString m_caption;
};
