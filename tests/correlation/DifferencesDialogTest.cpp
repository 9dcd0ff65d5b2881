// The differences dialog and its grid, built from differences made by hand: every difference has its
// row with each value in its type's form, and the buttons follow the grid's foot.
#include "device/correlation/CorrelateWarningDlg.h"
#include "device/correlation/CorrelationDifference.h"
#include "device/correlation/CorrelationIds.h"
#include "PVGrid/grid/CellControlIds.h"
#include "tests/correlation/CorrelationFixture.h"

#include <cstdio>
#include <functional>

namespace vq::test {
namespace {

// A parameter number that no starter has.
constexpr long kUnknownParameter = 9999;

// Sets type and value directly to get a VT_R4, the single-precision form that the scaled case
// hands to the dialog.
CVariant Float(float value) {
    CVariant v;
    v.Ptr()->vt = VT_R4;
    v.Ptr()->fltVal = value;
    return v;
}

// One grid row copied as text, so that it can be checked after the dialog and its grid are gone.
struct CRowSeen {
    long parameter;
    std::wstring name;
    std::wstring project;
    std::wstring device;
};

class DifferencesDialogTest : public CorrelationTest {
protected:
    // When nothing matches, the test is marked as failed but still gets a valid reference, so it
    // can run on to its end.
    const ParameterDefinition& First(const std::function<bool(const ParameterDefinition&)>& is) {
        for (const ParameterDefinition& d : m_host.Starter().Family().parameters) {
            if (is(d)) {
                return d;
            }
        }
        ADD_FAILURE() << "the family has no such parameter";
        return m_host.Starter().Family().parameters.front();
    }

    // Opens the dialog over the differences; look runs while it is open, and Cancel ends it.
    void Open(const CorrelationDifferenceMap& differences, bool downloadAllowed,
              const std::function<void(HWND, CCorrelateWarningDlg&)>& look) {
        // The dialog is given the address of the map, so the caller's differences must live until
        // DoModal returns.
        CCorrelateWarningDlg dialog(m_spAdapter.Get(), &differences, downloadAllowed, &m_window);
        CDialogSteps steps;
        // The step runs inside DoModal's message loop. Whatever look needs from the window or grid
        // it must copy out, because Cancel is pressed as soon as it returns.
        steps.Add(DialogKind::Differences, [&](HWND window) {
            look(window, dialog);
            ::SendMessageW(DialogItem(window, IDCANCEL), BM_CLICK, 0, 0);
        });
        EXPECT_EQ(IDCANCEL, dialog.DoModal());
        // No step left means that the dialog really came up and look ran; without this a dialog
        // that never opened could pass unnoticed.
        EXPECT_EQ(0u, steps.StepsLeft());
    }

    // What a value cell shows: a check list its face's binary text, any other cell its text.
    static std::wstring Shown(CPVCtrlParameterDiffsGrid& grid, ROWCOL row, ROWCOL col) {
        // A check list cell holds the decimal value and keeps the text of its face in an
        // attribute. For the value 5 the cell's own text is "5", while the face reads
        // 2#0000_0000_0000_0101.
        const CGXStyle& style = grid.LookupStyleRowCol(row, col);
        return (style.GetControl() == pvgrid::kCtrlCheckListDropDown
                    ? style.GetUserAttribute(pvgrid::kAttrBitText).GetValue()
                    : grid.GetValueRowCol(row, col))
            .GetString();
    }

    static std::vector<CRowSeen> Rows(CPVCtrlParameterDiffsGrid& grid) {
        std::vector<CRowSeen> rows;
        // Row 0 is the grid's header, so the differences start at row 1.
        for (ROWCOL row = 1; row <= grid.GetRowCount(); ++row) {
            rows.push_back(
                {std::stol(grid.GetValueRowCol(row, CPVCtrlParameterDiffsGrid::kColId).GetString()),
                 grid.GetValueRowCol(row, CPVCtrlParameterDiffsGrid::kColName).GetString(),
                 Shown(grid, row, CPVCtrlParameterDiffsGrid::kColProjectValue),
                 Shown(grid, row, CPVCtrlParameterDiffsGrid::kColDeviceValue)});
        }
        return rows;
    }
};

TEST_P(DifferencesDialogTest, EveryDifferenceHasItsRowWithEachValueInItsTypesForm) {
    const ParameterDefinition& onOff = First([](const ParameterDefinition& d) { return d.IsBool(); });
    const ParameterDefinition& scaled = First([](const ParameterDefinition& d) { return d.IsScaled(); });
    // Parameters 13 to 16 are left out because they show their number even where they have a
    // choice list; the tag case below checks one of them on its own.
    const ParameterDefinition& choice = First([](const ParameterDefinition& d) {
        return d.HasChoices() && !d.IsBool() && (d.number < 13 || d.number > 16);
    });
    const ParameterDefinition& tag = Definition(13);
    const ParameterDefinition& bits = First([](const ParameterDefinition& d) { return d.IsBitField(); });
    const ParameterDefinition& hex =
        First([](const ParameterDefinition& d) { return d.radix == Radix::Hex && !d.IsBitField(); });
    const ParameterDefinition& number = First([](const ParameterDefinition& d) {
        return d.radix == Radix::Dec && !d.IsScaled() && !d.HasChoices() && !d.IsBitField() && !d.IsBool() &&
               (d.number < 13 || d.number > 16);
    });
    // Without a choice list, a plain number in the tag's cells would prove nothing.
    ASSERT_FALSE(tag.enumeration.empty());

    // The parameter's precision sets the decimals: 12.5 with precision 1, 12.50 with precision 2.
    // A float holds 12.5 exactly, so rounding cannot disturb the comparison.
    wchar_t scaledText[32] = {};
    std::swprintf(scaledText, 32, L"%.*f", scaled.precision, 12.5);
    struct CCase {
        long parameter;
        CVariant project;
        CVariant device;
        std::wstring projectText;
        std::wstring deviceText;
    };
    const CCase cases[] = {
        {onOff.number, CVariant::FromLong(7), CVariant::FromBool(true), L"??", onOff.FindChoice(1)->text},
        {scaled.number, Float(12.5f), CVariant(), scaledText, L"??"},
        {choice.number, CVariant::FromLong(choice.enumeration[1].value), CVariant::FromLong(-12345),
         choice.enumeration[1].text, L"??"},
        {tag.number, CVariant::FromLong(5), CVariant::FromLong(1), L"5", L"1"},
        {bits.number, CVariant::FromLong(5), CVariant::FromLong(0xFDBF), L"2#0000_0000_0000_0101",
         L"2#1111_1101_1011_1111"},
        {hex.number, CVariant::FromLong(0x0A51), CVariant::FromLong(0xFFFF), L"16#0A51", L"16#FFFF"},
        // A word unsigned, as the parameter grid shows it; a number that no word holds, whole.
        {number.number, CVariant::FromLong(-5), CVariant::FromLong(70000), L"65531", L"70000"},
        {kUnknownParameter, CVariant::FromLong(3), CVariant::FromString(L"three"), L"3", L"three"},
    };
    CorrelationDifferenceMap differences;
    std::vector<long> expected;
    for (const CCase& c : cases) {
        differences.Add(c.parameter, c.project.Get(), c.device.Get());
        expected.push_back(c.parameter);
    }
    // The differences are added in the order of the cases, so comparing with a sorted list shows
    // that the grid's order does not depend on the order of adding.
    std::sort(expected.begin(), expected.end());

    std::vector<CRowSeen> rows;
    int widths[5] = {};
    // The bit field's cells: their control, and the decimal form of the value that they were given.
    std::vector<std::pair<WORD, std::wstring>> bitCells;
    // Everything is copied inside the callback and checked after it, because the grid lives only
    // as long as the dialog in Open.
    Open(differences, true, [&](HWND, CCorrelateWarningDlg& dialog) {
        CPVCtrlParameterDiffsGrid& grid = dialog.Grid();
        rows = Rows(grid);
        for (ROWCOL col = 0; col < 5; ++col) {
            widths[col] = grid.GetColWidth(col);
        }
        for (ROWCOL row = 1; row <= grid.GetRowCount(); ++row) {
            // Rows are found by parameter number, so this does not depend on where the bit field
            // falls among the others. Its project cell is stored before its device cell, the order
            // that the expected list has.
            if (grid.GetValueRowCol(row, CPVCtrlParameterDiffsGrid::kColId) ==
                CString(std::to_wstring(bits.number).c_str())) {
                for (const ROWCOL col : {CPVCtrlParameterDiffsGrid::kColProjectValue,
                                         CPVCtrlParameterDiffsGrid::kColDeviceValue}) {
                    bitCells.emplace_back(grid.LookupStyleRowCol(row, col).GetControl(),
                                          grid.GetValueRowCol(row, col).GetString());
                }
            }
        }
    });
    // The device value 0xFDBF is 64959 in decimal. The cell keeps this form although its face
    // shows binary digits.
    const std::vector<std::pair<WORD, std::wstring>> expectedBitCells = {
        {pvgrid::kCtrlCheckListDropDown, L"5"}, {pvgrid::kCtrlCheckListDropDown, L"64959"}};
    EXPECT_EQ(expectedBitCells, bitCells) << "the check list of the parameter grid, given the word's 16 bits";

    // The sizes must agree before the loop below indexes both lists with one counter.
    ASSERT_EQ(expected.size(), rows.size()) << "no difference is left out";
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(expected[i], rows[i].parameter) << "ascending parameter numbers";
    }
    for (const CCase& c : cases) {
        const auto row = std::find_if(rows.begin(), rows.end(),
                                      [&](const CRowSeen& r) { return r.parameter == c.parameter; });
        // Stops the test before a missing row is dereferenced.
        ASSERT_NE(row, rows.end()) << c.parameter;
        EXPECT_EQ(c.projectText, row->project) << c.parameter;
        EXPECT_EQ(c.deviceText, row->device) << c.parameter;
        const ParameterDefinition* known = m_host.Starter().FindParameter(c.parameter);
        EXPECT_EQ(known ? std::wstring(known->name) : std::wstring(L"??"), row->name) << c.parameter;
    }
    // The narrow columns are held to an upper limit only, whereas the two value columns must have
    // exactly equal widths.
    EXPECT_LE(widths[CPVCtrlParameterDiffsGrid::kColHeader], 20);
    EXPECT_LE(widths[CPVCtrlParameterDiffsGrid::kColId], 50);
    EXPECT_EQ(175, widths[CPVCtrlParameterDiffsGrid::kColProjectValue]);
    EXPECT_EQ(175, widths[CPVCtrlParameterDiffsGrid::kColDeviceValue]);
}

// Opens the dialog twice, with a list that fits and one that has to scroll, and compares the
// measured layouts. The download flag differs between the two as well, so both messages are
// measured.
TEST_P(DifferencesDialogTest, TheButtonsStayFortyPixelsUnderTheGridAndDownloadFollowsTheFlag) {
    struct CLayout {
        int gap;
        int dialogHeight;
        bool downloadEnabled;
        std::wstring message;
        int messageToGrid;
        int messageLines; // the message's height in lines of its font
        ROWCOL rowsInView;
        bool scrolls;
    };
    // Builds count differences with numbers from 100 upwards, so 30 of them end at 129, and
    // measures the dialog while it is open. Numbers unknown to the family do no harm, since they
    // get rows too.
    auto layoutWith = [&](size_t count, bool downloadAllowed) {
        CorrelationDifferenceMap differences;
        for (size_t i = 0; i < count; ++i) {
            differences.Add(static_cast<long>(100 + i), CVariant::FromLong(1).Get(),
                            CVariant::FromLong(2).Get());
        }
        // Starts as zeros, so a dialog that never opened gives a layout that fails the checks
        // instead of random values.
        CLayout layout{};
        Open(differences, downloadAllowed, [&](HWND window, CCorrelateWarningDlg& opened) {
            RECT grid{};
            RECT upload{};
            RECT dialog{};
            RECT message{};
            const HWND messageItem = DialogItem(window, CorrelationId::kMessage);
            ::GetWindowRect(DialogItem(window, CorrelationId::kGrid), &grid);
            ::GetWindowRect(DialogItem(window, CorrelationId::kUpload), &upload);
            ::GetWindowRect(window, &dialog);
            ::GetWindowRect(messageItem, &message);
            const HDC dc = ::GetDC(messageItem);
            // A DC fresh from GetDC has the system font selected, so the message's own font must
            // be put in before its line height is measured.
            const HGDIOBJ font =
                ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageW(messageItem, WM_GETFONT, 0, 0)));
            TEXTMETRICW metrics{};
            ::GetTextMetricsW(dc, &metrics);
            ::SelectObject(dc, font);
            ::ReleaseDC(messageItem, dc);
            // The rectangles are all in screen coordinates, so these differences do not depend on
            // where the dialog opened. The division counts whole lines: a message 39 pixels high
            // in a 13-pixel font has 3.
            layout = {upload.top - grid.bottom,
                      dialog.bottom - dialog.top,
                      ItemEnabled(window, CorrelationId::kDownload),
                      ItemText(window, CorrelationId::kMessage),
                      grid.top - message.bottom,
                      (message.bottom - message.top) / metrics.tmHeight,
                      opened.Grid().GetLastVisibleRow(),
                      (::GetWindowLongW(opened.Grid().m_hWnd, GWL_STYLE) & WS_VSCROLL) != 0};
        });
        return layout;
    };
    const CLayout one = layoutWith(1, true);
    const CLayout many = layoutWith(30, false);
    EXPECT_EQ(CCorrelateWarningDlg::kButtonGap, one.gap);
    EXPECT_EQ(CCorrelateWarningDlg::kButtonGap, many.gap);
    EXPECT_LT(one.dialogHeight, many.dialogHeight) << "a longer list makes the dialog taller";
    // The view starts at the first row, so the last visible row is also the number of rows in
    // view.
    EXPECT_EQ(1U, one.rowsInView);
    EXPECT_FALSE(one.scrolls);
    EXPECT_EQ(CPVCtrlParameterDiffsGrid::kMaxRowsShown, many.rowsInView)
        << "up to twelve rows, then it scrolls";
    EXPECT_TRUE(many.scrolls);
    EXPECT_TRUE(one.downloadEnabled);
    EXPECT_EQ(CCorrelateWarningDlg::kResolveText, one.message);
    EXPECT_FALSE(many.downloadEnabled);
    EXPECT_EQ(CCorrelateWarningDlg::kDownloadRefusedText, many.message);
    // No empty band between the message and the grid, and no line of the message cut off.
    EXPECT_EQ(CCorrelateWarningDlg::kMessageGap, one.messageToGrid);
    // The refusal is longer than the other message, so equal gaps show that the grid moves down
    // with the height of the text.
    EXPECT_EQ(CCorrelateWarningDlg::kMessageGap, many.messageToGrid);
    EXPECT_EQ(1, one.messageLines);
    EXPECT_GE(many.messageLines, 3) << "two lines with a blank one between them";
}

// Checks the cells as a user meets them: window-coloured, closed to editing, and with the
// parameter number fully visible.
TEST_P(DifferencesDialogTest, TheRowsReadAsPlainTextThatCannotBeEditedAndTheNumbersShowWhole) {
    CorrelationDifferenceMap differences;
    differences.Add(22, CVariant::FromLong(85).Get(), CVariant::FromLong(1).Get());
    differences.Add(kUnknownParameter, CVariant::FromLong(3).Get(), CVariant::FromLong(4).Get());
    Open(differences, true, [&](HWND, CCorrelateWarningDlg& dialog) {
        CPVCtrlParameterDiffsGrid& grid = dialog.Grid();
        ASSERT_EQ(grid.GetRowCount(), 2U);
        // The mask keeps the red, green and blue bytes, so a flag in the top byte of a COLORREF
        // cannot make equal colours differ.
        const COLORREF window = ::GetSysColor(COLOR_WINDOW) & 0x00FFFFFF;
        for (ROWCOL row = 1; row <= grid.GetRowCount(); ++row) {
            for (ROWCOL col = CPVCtrlParameterDiffsGrid::kColId;
                 col <= CPVCtrlParameterDiffsGrid::kColDeviceValue; ++col) {
                const CGXStyle& style = grid.LookupStyleRowCol(row, col);
                EXPECT_EQ(window, style.GetInterior() & 0x00FFFFFF) << row << "," << col;
                EXPECT_TRUE(grid.IsCellReadOnly(row, col)) << row << "," << col;
                // Read-only state and the refusal to start editing are separate answers of the
                // grid, so both are asked.
                EXPECT_FALSE(grid.OnStartEditing(row, col)) << row << "," << col;
            }
        }
        // The widest number, with room on both sides for the text margin and the focus frame.
        const HDC dc = ::GetDC(grid.m_hWnd);
        // The grid's own standard font has to be selected, as the width of four digits depends on
        // it.
        const HGDIOBJ font = ::SelectObject(dc, grid.LoadFont(grid.StandardStyle()));
        SIZE text{};
        ::GetTextExtentPoint32W(dc, L"9999", 4, &text);
        ::SelectObject(dc, font);
        ::ReleaseDC(grid.m_hWnd, dc);
        // If the text is 28 pixels wide, the column needs at least 36, which leaves 4 on either
        // side.
        EXPECT_GE(grid.GetColWidth(CPVCtrlParameterDiffsGrid::kColId), text.cx + 8);
        // Rows are in ascending order, so 9999 stands in row 2, after 22.
        EXPECT_EQ(grid.GetValueRowCol(2, CPVCtrlParameterDiffsGrid::kColId), CString(L"9999"));
    });
}

// Each test runs once per family, and FamilyName puts T61 or T65 at the end of its name.
INSTANTIATE_TEST_SUITE_P(Families, DifferencesDialogTest, testing::Values(Family::T61, Family::T65),
                         FamilyName);

} // namespace
} // namespace vq::test
