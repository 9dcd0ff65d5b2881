// Cell tips: when the pointer rests on a cell whose text does not fit, the whole text shows in
// a small window over the cell.
#pragma once

#include "platform/gridkit/plugins/GXPlugin.h"
#include "platform/gridkit/style/GXRange.h"

#include <map>
#include <memory>

class CGXControl;
class CGXStyle;

// Tip identifiers: which kind of tip window a cell needs.
constexpr UINT kCellTipNone = 0x7FFFFFFF;
constexpr UINT kCellTipText = 1;
// The grid window's timer that the tip plug-in owns: it shows the tip when the pointer has
// rested long enough.
constexpr UINT_PTR kCellTipTimer = 0x4754;

// A borderless popup that shows a text.
class CGXCellTipWnd {
public:
    CGXCellTipWnd() = default;
    virtual ~CGXCellTipWnd();
    CGXCellTipWnd(const CGXCellTipWnd&) = delete;
    CGXCellTipWnd& operator=(const CGXCellTipWnd&) = delete;

    // rect: the cell in screen coordinates; the tip starts there and grows to the text.
    virtual BOOL Initialize(const CString& text, const CRect& cellRect, HFONT font, COLORREF textColor);
    virtual void Show();
    virtual void Hide();
    [[nodiscard]] BOOL IsVisible() const;
    [[nodiscard]] HWND GetSafeHwnd() const { return m_hWnd; }
    [[nodiscard]] const CString& GetText() const { return m_text; }

private:
    static LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void Paint(HDC dc);

    HWND m_hWnd = nullptr;
    CString m_text;
    HFONT m_font = nullptr;
    COLORREF m_textColor = 0;
};

// Makes the tip window for each tip identifier, once.
class CGXCellTipWndFactory {
public:
    virtual ~CGXCellTipWndFactory() = default;
    // The window for the identifier; null for kCellTipNone or an identifier it does not know.
    virtual CGXCellTipWnd* GetTipWnd(UINT tipId);

private:
    std::map<UINT, std::unique_ptr<CGXCellTipWnd>> m_windows;
};

class CGXCellTipPlugin : public CGXPluginComponent {
public:
    // factory: owned; null for the kit's. showAlways: also for texts that fit. delay: ms the
    // pointer rests before the tip shows.
    CGXCellTipPlugin(CGXGridCore* grid, CGXCellTipWndFactory* factory = nullptr, BOOL showAlways = FALSE,
                     BOOL reserved = FALSE, UINT delay = 500);
    ~CGXCellTipPlugin() override;

    // Whether the control's cell under the pointer should show a tip.
    virtual BOOL NeedShowCellTip(CGXControl* control);
    // The kind of tip the control's cell needs.
    virtual UINT GetCellTipID(CGXControl* control);
    // Fills the tip window for the cell under the pointer.
    virtual BOOL InitializeCellTip(CGXControl* control, CGXCellTipWnd* window);
    virtual void ShowCellTip();
    virtual void HideCellTip();
    void StartTimer();
    void StopTimer();

    [[nodiscard]] CGXCellTipWndFactory* GetFactory() const { return m_pFactory.get(); }

protected:
    BOOL OnMouseMove(UINT flags, CPoint point) override;
    BOOL OnLButtonDown(UINT flags, CPoint point) override;
    BOOL OnMButtonDown(UINT flags, CPoint point) override;
    BOOL OnRButtonDown(UINT flags, CPoint point) override;
    BOOL OnChar(UINT ch, UINT repeat, UINT flags) override;
    BOOL OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    BOOL OnTimer(UINT_PTR id) override;
    BOOL OnMouseLeave() override;

    std::unique_ptr<CGXCellTipWndFactory> m_pFactory;
    UINT m_nTipID = kCellTipNone;
    ROWCOL m_nRow = GX_INVALID;
    ROWCOL m_nCol = GX_INVALID;
    BOOL m_showAlways;
    UINT m_delay;
    BOOL m_timerRunning = FALSE;
};
