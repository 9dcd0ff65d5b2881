// In-cell spin edits: an edit with two small arrow buttons that step an integer, also with the
// Up and Down keys. The decimal spin steps decimal numbers held as integers scaled by 10 to the
// power of the decimal places. Range, step and behaviour come from the cell's style.
#pragma once

#include "platform/gridkit/controls/GXChild.h"
#include "PVGrid/controls/EditControl.h"

class CPVUpArrowButton : public CGXArrowButton {
public:
    explicit CPVUpArrowButton(CGXControl* composite) : CGXArrowButton(composite, kUp) {}
    void Draw(CDC* dc, BOOL active) override;
};

class CPVDownArrowButton : public CGXArrowButton {
public:
    explicit CPVDownArrowButton(CGXControl* composite) : CGXArrowButton(composite, kDown) {}
    void Draw(CDC* dc, BOOL active) override;
};

class CEditIntegerSpinWnd : public CEditDataControl {
    GX_DECLARE_CONTROL(CEditIntegerSpinWnd)
public:
    CEditIntegerSpinWnd(CGXGridCore* grid, UINT controlId);
    ~CEditIntegerSpinWnd() override = 0;

    void Init(ROWCOL row, ROWCOL col) override;
    BOOL OnStartEditing() override;
    CRect GetCellRect(ROWCOL row, ROWCOL col, LPRECT rect = nullptr,
                      const CGXStyle* style = nullptr) override;
    CSize AddBorders(CSize size, const CGXStyle& style) override;
    void OnInitChildren(ROWCOL row, ROWCOL col, const CRect& rect) override;
    void OnClickedButton(CGXChild* child) override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;

    virtual void LoadValue();
    // Steps by delta (the step times the direction, negative for down); FALSE when the edit
    // cannot start.
    virtual BOOL StepValue(long long delta);

    [[nodiscard]] long CurrentValue() const { return m_value; }
    [[nodiscard]] long Minimum() const { return m_minimum; }
    [[nodiscard]] long Maximum() const { return m_maximum; }
    [[nodiscard]] int Direction() const { return m_direction; }
    [[nodiscard]] long Step() const { return m_step; }
    [[nodiscard]] BOOL ButtonsWhenInactive() const { return m_buttonsWhenInactive; }

protected:
    // The step's new value, from v and delta by the wrap, snap and range settings; never overflows.
    [[nodiscard]] long Stepped(long value, long long delta) const;
    [[nodiscard]] long Fallback() const { return m_rangeCheck ? m_value : m_minimum; }
    // Reads the window text as this spin's value; FALSE when it is no such value.
    virtual BOOL ReadText(const CString& text, long* value) = 0;
    virtual BOOL WriteText(long value, CString& text) = 0;

    CPVUpArrowButton* m_up;
    CPVDownArrowButton* m_down;
    int m_wrap = 0;
    int m_snap = 0;
    BOOL m_buttonsWhenInactive = TRUE;
    int m_rangeCheck = 0;
    long m_minimum = 0;
    long m_maximum = 0;
    int m_direction = 1;
    long m_value = 0;
    long m_step = 1;
};

class CPVEditIntegerSpinWnd : public CEditIntegerSpinWnd {
    GX_DECLARE_CONTROL(CPVEditIntegerSpinWnd)
public:
    explicit CPVEditIntegerSpinWnd(CGXGridCore* grid);
    void RegisterInGrid();
    BOOL SetControlText(ROWCOL row, ROWCOL col, const CString& text, UINT flags = kUpdateNow,
                        const CGXStyle* oldStyle = nullptr) override;

protected:
    BOOL ReadText(const CString& text, long* value) override;
    BOOL WriteText(long value, CString& text) override;
};

class CPVEditIntegerDecimalSpinWnd : public CEditIntegerSpinWnd {
    GX_DECLARE_CONTROL(CPVEditIntegerDecimalSpinWnd)
public:
    explicit CPVEditIntegerDecimalSpinWnd(CGXGridCore* grid);
    void RegisterInGrid();
    void Init(ROWCOL row, ROWCOL col) override;
    BOOL SetControlText(ROWCOL row, ROWCOL col, const CString& text, UINT flags = kUpdateNow,
                        const CGXStyle* oldStyle = nullptr) override;
    [[nodiscard]] int DecimalPlaces() const { return m_decimalPlaces; }

protected:
    BOOL ReadText(const CString& text, long* value) override;
    BOOL WriteText(long value, CString& text) override;

private:
    int m_decimalPlaces = 1;
};
