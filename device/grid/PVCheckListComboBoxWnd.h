// The cell control of bit-field cells: an owner-drawn drop-down list whose face shows the value's
// binary text and whose entries are the bits, each with a check box. A click or the space bar on
// an entry flips that bit and commits the value at once; the list stays open for the next flip.
#pragma once

#include "pvconfigcomponents/drawing/SubclassWnd.h"
#include "PVGrid/controls/ComboBoxWnd.h"

class CGridWnd;

class CPVCheckListComboBoxWnd : public CPVComboBoxWnd {
    GX_DECLARE_CONTROL(CPVCheckListComboBoxWnd)
public:
    // The window styles that the face drawing needs.
    static constexpr DWORD kWindowStyle =
        CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS | WS_VSCROLL;

    explicit CPVCheckListComboBoxWnd(CGXGridCore* grid);
    ~CPVCheckListComboBoxWnd() override;

    // Makes the grid's control with its window and registers it under kCtrlCheckListDropDown, for
    // the grid to own; E_OUTOFMEMORY, logged, when its window cannot be made.
    static HRESULT RegisterInGrid(CGridWnd* grid);

    // The control whose list dropped down last; none once that control is gone.
    [[nodiscard]] static CPVCheckListComboBoxWnd* GetLastDropped();
    [[nodiscard]] HWND GetListWindow() const { return m_listHook.GetHookedWindow(); }

    static const CMessageMapRecord* GetThisMessageMap();
    [[nodiscard]] const CMessageMapRecord* GetMessageMap() const override;

    // Kit control
    void Draw(CDC* dc, CRect rect, ROWCOL row, ROWCOL col, const CGXStyle& style,
              const CGXStyle* standardStyle) override;
    // The decimal text of the bound cell's value attribute.
    BOOL GetValue(CString& text) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // Window
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override;
    BOOL OnReflectCommand(UINT code) override;
    BOOL OnReflectDrawItem(LPDRAWITEMSTRUCT draw) override;
    BOOL OnReflectMeasureItem(LPMEASUREITEMSTRUCT measure) override;
    virtual void DrawItem(LPDRAWITEMSTRUCT draw);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT measure);
    virtual void DrawUnknownValue(CDC* dc, CRect rect, ROWCOL row, ROWCOL col, const CGXStyle& style,
                                  const CString& text);

    // Flips the bit of the entry in the bound cell and commits it.
    void ToggleItem(int entry);

protected:
    void OnCtlColorListBox(HWND list);
    void OnDropDown();
    LRESULT ListWindowProc(UINT message, WPARAM wParam, LPARAM lParam);

private:
    // The list's procedure has the combo window's signature: the hook is a member of its own.
    class CListHook : public CSubclassWnd {
    public:
        explicit CListHook(CPVCheckListComboBoxWnd& owner) : m_owner(owner) {}
        LRESULT CallOld(UINT message, WPARAM wParam, LPARAM lParam) {
            return CallOldWndProc(message, wParam, lParam);
        }
        LRESULT CallNext(UINT message, WPARAM wParam, LPARAM lParam) {
            return CSubclassWnd::WindowProc(message, wParam, lParam);
        }

    protected:
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
            return m_owner.ListWindowProc(message, wParam, lParam);
        }

    private:
        CPVCheckListComboBoxWnd& m_owner;
    };

    // The cell whose style an entry or the face is drawn from.
    [[nodiscard]] bool DrawnCell(const DRAWITEMSTRUCT& draw, ROWCOL& row, ROWCOL& col);
    [[nodiscard]] static bool IsFixedEntry(const CString& text);

    CListHook m_listHook{*this};
    BOOL m_itemHeightSet = FALSE;
    ROWCOL m_droppedRow = GX_INVALID;
    ROWCOL m_droppedCol = GX_INVALID;
    ROWCOL m_faceRow = GX_INVALID;
    ROWCOL m_faceCol = GX_INVALID;
    bool m_drawingFace = false;
};
