// Header controls in a real grid: the check-box header shows the host's image for its state and a
// click on the box toggles it; a sorting header sorts the rows, and their cells, on a double click.
#include "host/HeaderImageService.h"
#include "host/services/HostServiceRegistration.h"
#include "platform/gridkit/core/GXGridCore.h"
#include "PVGrid/cells/Cell.h"
#include "PVGrid/controls/HeaderControls.h"
#include "PVGrid/grid/CellControlIds.h"
#include "tests/pvgrid/GridFixture.h"
#include "tests/support/DrawnCell.h"

#include <vector>

namespace {

using namespace pvgrid;
using vq::test::CDrawnCell;

// The pixels of the host's image for a check state, row by row.
std::vector<COLORREF> HostImage(long state) {
    // Stays empty when the service or the image can't be had; the size check in the test turns
    // that into a failure.
    std::vector<COLORREF> pixels;
    IHeaderImageService* service = nullptr;
    if (FAILED(::CoCreateInstance(CLSID_HeaderImageService, nullptr, CLSCTX_ALL,
                                  __uuidof(IHeaderImageService), reinterpret_cast<void**>(&service)))) {
        return pixels;
    }
    HBITMAP bitmap = nullptr;
    // Only a plain S_OK counts, as another success code need not come with a bitmap.
    if (service->GetCheckBoxImage(state, &bitmap) == S_OK) {
        HDC dc = ::CreateCompatibleDC(nullptr);
        const HGDIOBJ old = ::SelectObject(dc, bitmap);
        for (int y = 0; y < kHeaderCheckBoxSize; ++y) {
            for (int x = 0; x < kHeaderCheckBoxSize; ++x) {
                // The pixel at x, y ends up at index y * kHeaderCheckBoxSize + x, which the
                // comparison in the test relies on.
                pixels.push_back(::GetPixel(dc, x, y));
            }
        }
        ::SelectObject(dc, old);
        ::DeleteDC(dc);
        ::DeleteObject(bitmap);
    }
    service->Release();
    return pixels;
}

// Drives the two special headers of the control grid by mouse messages and reads the outcome from
// the cell styles and values.
class HeaderTest : public TGridTest<CControlGrid> {
protected:
    CPVColHeaderCheckBoxWnd* CheckHeader() {
        return static_cast<CPVColHeaderCheckBoxWnd*>(m_grid.GetRegisteredControl(kCtrlColHeaderCheckBox));
    }
    // Both settings travel as user attributes in the header cell's style; an empty side puts the
    // box on the right, "1" on the left.
    void SetHeaderStyle(const wchar_t* state, const wchar_t* side) {
        CGXStyle style;
        style.SetUserAttribute(kAttrHeaderImage, state).SetUserAttribute(kAttrHeaderImageSide, side);
        m_grid.StoreStyleRowCol(0, CControlGrid::kCheckCol, &style, kStyleOverride, 0);
    }
    long HeaderState() {
        return m_grid.LookupStyleRowCol(0, CControlGrid::kCheckCol)
            .GetUserAttribute(kAttrHeaderImage)
            .GetLongValue();
    }
    void Click(CPoint point) {
        ::SendMessageW(m_grid.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
        ::SendMessageW(m_grid.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
        Pump();
    }
    // Follows the order in which Windows reports a double click: down, up, double click, up. The
    // header therefore sees an ordinary click first.
    void DoubleClick(CPoint point) {
        Click(point);
        ::SendMessageW(m_grid.m_hWnd, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(point.x, point.y));
        ::SendMessageW(m_grid.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
        Pump();
    }
    // Joins the column from top to bottom with single spaces, so an order can be checked in one
    // comparison: the size column starts as "10 9 100".
    CString Column(ROWCOL col) {
        CString text;
        for (ROWCOL row = 1; row <= CControlGrid::kRows; ++row) {
            text += (row > 1 ? L" " : L"") + m_grid.GetValueRowCol(row, col);
        }
        return text;
    }

    // As a member it exists before SetUp opens the grid and is destroyed only after TearDown has
    // closed it, so the host's services cover the grid's whole life.
    CHostServices m_services{std::make_shared<CHostState>(Family::T61)};
};

TEST_F(HeaderTest, TheCheckBoxHeaderShowsTheHostsImageOfItsStateOnItsSide) {
    struct Case {
        const wchar_t* state;
        const wchar_t* side;
        bool box;
        bool right;
    };
    const Case cases[] = {
        {L"", L"", false, true}, {L"1", L"", true, true}, {L"2", L"", true, true}, {L"2", L"1", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state '" << c.state << "' side '" << c.side << "'");
        SetHeaderStyle(c.state, c.side);
        // Drawing comes first: the rectangle read next is the one the control has after laying out
        // this case.
        const CDrawnCell drawn(m_grid, 0, CControlGrid::kCheckCol);
        const CRect box = CheckHeader()->BitmapChild()->GetRect();
        // An empty state shows no box at all, which the control reports as an empty rectangle.
        ASSERT_EQ(c.box, !box.IsRectEmpty());
        if (!c.box) {
            continue;
        }
        // The box lies within a few pixels of the edge of its side.
        const CRect& cell = drawn.Rect();
        if (c.right) {
            EXPECT_GT(box.left, cell.CenterPoint().x);
            EXPECT_LE(cell.right - box.right, 3);
        } else {
            EXPECT_LT(box.right, cell.CenterPoint().x);
            EXPECT_LE(box.left - cell.left, 2);
        }
        const std::vector<COLORREF> image = HostImage(_wtol(c.state));
        ASSERT_EQ(size_t(kHeaderCheckBoxSize * kHeaderCheckBoxSize), image.size());
        // Counted instead of checked one by one, so a wrong image gives a single failure with the
        // number of pixels that differ.
        int differing = 0;
        for (int y = 0; y < kHeaderCheckBoxSize; ++y) {
            for (int x = 0; x < kHeaderCheckBoxSize; ++x) {
                differing +=
                    drawn.At(box.left + x, box.top + y) != image[size_t(y * kHeaderCheckBoxSize + x)];
            }
        }
        EXPECT_EQ(0, differing);
    }
    // If the two images were alike, the comparisons above couldn't tell whether the header had
    // picked the right one.
    EXPECT_NE(HostImage(kHeaderCheckClear), HostImage(kHeaderCheckSet));
}

TEST_F(HeaderTest, AClickOnTheBoxTogglesTheStateAndAClickBesideItDoesNot) {
    SetHeaderStyle(L"1", L"");
    // Drawn at once, so that the box has its place for the new style before the test asks where to
    // click.
    m_grid.RedrawRowCol(0, CControlGrid::kCheckCol, kUpdateNow);
    const CRect box = CheckHeader()->BitmapChild()->GetRect();
    ASSERT_FALSE(box.IsRectEmpty());
    const CRect cell = m_grid.CalcRectFromRowColEx(0, CControlGrid::kCheckCol);
    Click(box.CenterPoint());
    EXPECT_EQ(kHeaderCheckSet, HeaderState());
    Click(box.CenterPoint());
    EXPECT_EQ(kHeaderCheckClear, HeaderState());
    // With an empty side the box sits at the right edge, so a point 3 pixels from the left edge is
    // in the header but beside the box.
    Click(CPoint(cell.left + 3, cell.CenterPoint().y));
    EXPECT_EQ(kHeaderCheckClear, HeaderState());
    // A header that shows no box has nothing to click; once asked, it starts ticked.
    SetHeaderStyle(L"0", L"");
    // There is no box for the mouse to hit, so the control is tied to the header cell by hand and
    // its click handler is called directly.
    CheckHeader()->Init(0, CControlGrid::kCheckCol);
    CheckHeader()->OnClickedButton(nullptr);
    EXPECT_EQ(kHeaderCheckSet, HeaderState());
}

TEST_F(HeaderTest, ADoubleClickOnASortingHeaderSortsTheRowsAndTheirCells) {
    // Fetched before the sort, so the row it reports afterwards shows that this very cell object
    // moved along with its value.
    CCell* nine = m_grid.CellAt(2, CControlGrid::kSizeCol);
    ASSERT_NE(nullptr, nine);
    // Usable for both double clicks, since sorting moves only the data rows and leaves the header
    // in place.
    const CPoint size = m_grid.CalcRectFromRowColEx(0, CControlGrid::kSizeCol).CenterPoint();
    DoubleClick(size);
    EXPECT_EQ(CString(L"9 10 100"), Column(CControlGrid::kSizeCol));
    // The check column started as "0 1 0"; its "1" belongs to the row with the 9 and has to come
    // first with it.
    EXPECT_EQ(CString(L"1 0 0"), Column(CControlGrid::kCheckCol));
    ULONG row = 0;
    ULONG col = 0;
    nine->GetRowCol(&row, &col);
    EXPECT_EQ(1u, row);
    DoubleClick(size);
    // The second double click turns the order round.
    EXPECT_EQ(CString(L"100 10 9"), Column(CControlGrid::kSizeCol));
    // A plain header keeps the rows where they are.
    DoubleClick(m_grid.CalcRectFromRowColEx(0, CControlGrid::kBitsCol).CenterPoint());
    EXPECT_EQ(CString(L"100 10 9"), Column(CControlGrid::kSizeCol));
}

} // namespace
