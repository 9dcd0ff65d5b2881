/*
 * Draws header cells with a picture in a strip beside the text and toggles the check box variant
 * on a click. For a cell being drawn, the shared base reads side and image number from the style,
 * lets the concrete header load and place its picture child, draws the text and then the child.
 * The child's rectangle is the shared state: drawing fills it, an empty one means no picture, and
 * the mouse release is tested against it. A toggle writes the new state into the cell's style and
 * then commits the cell.
 */
#include "PVGrid/controls/HeaderControls.h"

#include "include/host/HeaderImageService.h"
#include "include/PVGridInterfaces.h"
#include "platform/classlib/ModuleState.h"
#include "platform/classlib/owners/ComPtr.h"
#include "platform/gridkit/core/GXGridCore.h"
#include "PVGrid/grid/CellControlIds.h"

using namespace pvgrid;

// CGXHeader is named as the base because CPVImageHeaderWnd, which lies between, declares no
// control of its own.
GX_IMPLEMENT_CONTROL(CPVBitmapHeaderWnd, CGXHeader)
GX_IMPLEMENT_CONTROL(CPVColHeaderCheckBoxWnd, CGXHeader)

namespace {

// The side value for a picture on the right; any other value puts it on the left.
constexpr int kImageSideRight = 2;
// Strip minus inset is the picture's width: 12 - 4 leaves 8 pixels here, and 17 - 2 leaves 15 for
// the check box.
constexpr int kBitmapStrip = 12;
constexpr int kBitmapHeight = 8;
constexpr int kBitmapInset = 4;
constexpr int kCheckBoxStrip = 17;
constexpr int kCheckBoxInset = 2;

} // namespace

// --- Pictures --------------------------------------------------------------------------------------------

BOOL CPVBitmapChild::ShowResource(long resourceId) {
    if (m_bitmap && m_shown == resourceId) {
        return TRUE;
    }
    // Every cell the header draws may name another picture; only a change costs a load.
    SetBitmap(::LoadBitmapW(AfxFindResourceHandle(MAKEINTRESOURCEW(resourceId), RT_BITMAP),
                            MAKEINTRESOURCEW(resourceId)));
    // After a failed load the number goes back to 0, so the next request for this resource tries
    // again.
    m_shown = m_bitmap ? resourceId : 0;
    return m_bitmap != nullptr;
}

BOOL CPVColHeaderBitmapChild::ShowCheckState(long state) {
    if (m_bitmap && m_shown == state) {
        return TRUE;
    }
    // The old image goes first, so a service that cannot be reached leaves the child empty instead
    // of showing the previous state.
    SetBitmap(nullptr);
    m_shown = 0;
    TComPtr<IUnknown> object;
    if (FAILED(::CoCreateInstance(CLSID_HeaderImageService, nullptr, CLSCTX_ALL, IID_IUnknown,
                                  object.PutVoid()))) {
        return FALSE;
    }
    ::OleRun(object.Get());
    const auto service = object.As<IHeaderImageService>();
    HBITMAP bitmap = nullptr;
    // Exactly S_OK counts; another success code also leaves the child without an image and the
    // result FALSE.
    if (service && service->GetCheckBoxImage(state, &bitmap) == S_OK) {
        SetBitmap(bitmap);
        m_shown = state;
    }
    return m_bitmap != nullptr;
}

// --- What both picture headers share --------------------------------------------------------------------

CPVImageHeaderWnd::CPVImageHeaderWnd(CGXGridCore* grid, int strip) : CGXHeader(grid), m_strip(strip) {}

// Must run in the constructor of a concrete header, since drawing and placing use m_child without
// a null test.
void CPVImageHeaderWnd::AdoptChild(CPVBitmapChild* child) {
    m_child = child;
    AddChild(m_child);
}

void CPVImageHeaderWnd::ReadImageSettings(const CGXStyle& style) {
    const CGXUserAttribute& side = style.GetUserAttribute(kAttrHeaderImageSide);
    // An empty attribute means the right side; it is tested as text, so that a missing setting is
    // told apart from a number.
    m_imageSide = side.GetValue().IsEmpty() ? kImageSideRight : static_cast<int>(side.GetLongValue());
    m_imageNumber = style.GetUserAttribute(kAttrHeaderImage).GetLongValue();
}

void CPVImageHeaderWnd::Draw(CDC* dc, CRect rect, ROWCOL row, ROWCOL col, const CGXStyle& style,
                             const CGXStyle* standardStyle) {
    ReadImageSettings(style);
    // Settings and place come before the text is drawn, because one control draws many cells and
    // GetCellRect depends on the side just read. The picture follows the header, whose drawing
    // would otherwise cover it.
    PlaceBitmap(row, col, rect);
    CGXHeader::Draw(dc, rect, row, col, style, standardStyle);
    if (dc && !m_child->GetRect().IsRectEmpty()) {
        m_child->Draw(dc, FALSE);
    }
}

void CPVImageHeaderWnd::OnInitChildren(ROWCOL row, ROWCOL col, const CRect& rect) {
    CGXStyle style;
    m_pGrid->ComposeStyleRowCol(row, col, &style, TRUE);
    ReadImageSettings(style);
    PlaceBitmap(row, col, rect);
}

// The strip is cut off whether or not the cell has a picture, so texts line up. With a strip of 12
// on the right, a cell from 100 to 200 keeps 100 to 188. CalcSize adds the same width back.
CRect CPVImageHeaderWnd::GetCellRect(ROWCOL row, ROWCOL col, LPRECT rect, const CGXStyle* style) {
    CRect cell = CGXStatic::GetCellRect(row, col, rect, style);
    if (m_imageSide != kImageSideRight) {
        cell.left += m_strip;
    } else {
        cell.right -= m_strip;
    }
    return cell;
}

CSize CPVImageHeaderWnd::CalcSize(CDC* dc, ROWCOL row, ROWCOL col, const CGXStyle& style,
                                  const CGXStyle* standardStyle, BOOL vertical) {
    CSize size = CGXStatic::CalcSize(dc, row, col, style, standardStyle, vertical);
    size.cx += m_strip;
    return size;
}

void CPVImageHeaderWnd::PlaceChild(const CRect& cell, int imageHeight, int inset) {
    // Centres the picture but keeps at least one pixel above it. A height of 20 with an 8-pixel
    // image gives d = 6; a height of 6 gives -1, raised to 1, and the bottom is then clipped to
    // one pixel inside the cell.
    int d = (cell.Height() - imageHeight) / 2;
    d = d < 2 ? 1 : d;
    CRect place;
    place.top = cell.top + d;
    place.bottom = std::min<LONG>(place.top + imageHeight, cell.bottom - 1);
    // With a right edge of 200, strip 12 and inset 4, the picture spans 188 to 196. In a cell 5
    // pixels wide both edges meet, and Draw skips the empty rectangle.
    if (m_imageSide == kImageSideRight) {
        place.left = std::max<LONG>(cell.left + 1, cell.right - m_strip);
        place.right = cell.right - inset;
    } else {
        place.left = cell.left + inset;
        place.right = std::min<LONG>(cell.left + m_strip, cell.right - 1);
    }
    m_child->SetRect(place);
}

// --- Bitmap header ---------------------------------------------------------------------------------------

CPVBitmapHeaderWnd::CPVBitmapHeaderWnd(CGXGridCore* grid) : CPVImageHeaderWnd(grid, kBitmapStrip) {
    AdoptChild(new CPVBitmapChild(this));
}

void CPVBitmapHeaderWnd::RegisterInGrid() {
    m_pGrid->RegisterControl(kCtrlBitmapHeader, this, FALSE, FALSE);
}

void CPVBitmapHeaderWnd::PlaceBitmap(ROWCOL row, ROWCOL col, const CRect& cell) {
    (void)row;
    (void)col;
    // Cleared first, so a cell without a picture, or with one that fails to load, does not inherit
    // the place of the cell drawn before.
    m_child->SetRect(CRect());
    if (m_imageNumber != 0 && m_child->ShowResource(m_imageNumber)) {
        PlaceChild(cell, kBitmapHeight, kBitmapInset);
    }
}

// --- Column header with a check box ----------------------------------------------------------------------

CPVColHeaderCheckBoxWnd::CPVColHeaderCheckBoxWnd(CGXGridCore* grid)
    : CPVImageHeaderWnd(grid, kCheckBoxStrip) {
    AdoptChild(new CPVColHeaderBitmapChild(this));
}

void CPVColHeaderCheckBoxWnd::RegisterInGrid() {
    m_pGrid->RegisterControl(kCtrlColHeaderCheckBox, this, FALSE, FALSE);
}

void CPVColHeaderCheckBoxWnd::Draw(CDC* dc, CRect rect, ROWCOL row, ROWCOL col, const CGXStyle& style,
                                   const CGXStyle* standardStyle) {
    // Skipped when row and column both lie beyond the grid's counts; a cell beyond just one of
    // them is still drawn.
    if (!dc || (row > m_pGrid->GetRowCount() && col > m_pGrid->GetColCount())) {
        return;
    }
    CPVImageHeaderWnd::Draw(dc, rect, row, col, style, standardStyle);
}

void CPVColHeaderCheckBoxWnd::PlaceBitmap(ROWCOL row, ROWCOL col, const CRect& cell) {
    (void)row;
    (void)col;
    m_child->SetRect(CRect());
    if (m_imageNumber != kHeaderCheckNone && Box()->ShowCheckState(m_imageNumber)) {
        PlaceChild(cell, kHeaderCheckBoxSize, kCheckBoxInset);
    }
}

// A press anywhere on the header arms the click; the position is tested on release.
BOOL CPVColHeaderCheckBoxWnd::LButtonDown(UINT, CPoint, UINT) {
    m_mouseDown = TRUE;
    m_armed = TRUE;
    Refresh();
    return TRUE;
}

BOOL CPVColHeaderCheckBoxWnd::LButtonUp(UINT, CPoint point, UINT) {
    // Counts as a click when the press began here and the release falls on the box. Without a box
    // the rectangle is empty and contains no point.
    if (m_mouseDown && m_armed && m_child->GetRect().PtInRect(point)) {
        OnClickedButton(nullptr);
    }
    m_mouseDown = FALSE;
    m_armed = FALSE;
    Refresh();
    return TRUE;
}

// Header cells never start an edit in the kit, so only a read-only cell refuses the click.
void CPVColHeaderCheckBoxWnd::OnClickedButton(CGXChild* child) {
    if (IsReadOnly()) {
        return;
    }
    CGXControl::OnClickedButton(child);
    NeedStyle();
    auto* cell = static_cast<IPVCell*>(Style().GetItemDataPtr());
    if (!cell) {
        return;
    }
    // Any state other than set becomes set, so clicks alternate between set and clear.
    const long state = m_imageNumber == kHeaderCheckSet ? kHeaderCheckClear : kHeaderCheckSet;
    ULONG row = 0;
    ULONG col = 0;
    cell->GetRowCol(&row, &col);
    CGXStyle style;
    style.SetUserAttribute(kAttrHeaderImage, state);
    m_pGrid->StoreStyleRowCol(row, col, &style, kStyleOverride, 0);
    // Kept in step with the stored style, so the next click toggles from the new state even before
    // a redraw. The commit comes last, when the style already holds that state.
    m_imageNumber = state;
    cell->CommitControlText();
}
