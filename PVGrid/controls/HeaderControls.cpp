#include "PVGrid/controls/HeaderControls.h"

#include "include/host/HeaderImageService.h"
#include "include/PVGridInterfaces.h"
#include "platform/classlib/ModuleState.h"
#include "platform/gridkit/core/GXGridCore.h"
#include "PVGrid/grid/CellControlIds.h"

using namespace pvgrid;

GX_IMPLEMENT_CONTROL(CPVBitmapHeaderWnd, CGXHeader)
GX_IMPLEMENT_CONTROL(CPVColHeaderCheckBoxWnd, CGXHeader)

namespace {

constexpr int kImageSideRight = 2;
constexpr COLORREF kTransparent = RGB(255, 0, 255);

} // namespace

void CPVBitmapChild::Draw(CDC* dc, BOOL active) {
    (void)active;
    if (!dc || m_rect.IsRectEmpty() || !m_bitmap) {
        return;
    }
    HDC memory = ::CreateCompatibleDC(dc->m_hDC);
    HGDIOBJ old = ::SelectObject(memory, m_bitmap);
    BITMAP info{};
    ::GetObjectW(m_bitmap, sizeof info, &info);
    ::TransparentBlt(dc->m_hDC, m_rect.left, m_rect.top, info.bmWidth, info.bmHeight, memory, 0, 0,
                     info.bmWidth, info.bmHeight, kTransparent);
    ::SelectObject(memory, old);
    ::DeleteDC(memory);
}

CPVBitmapHeaderWnd::CPVBitmapHeaderWnd(CGXGridCore* grid, int stripWidth)
    : CGXHeader(grid), m_child(new CPVBitmapChild(this)), m_strip(stripWidth) {
    AddChild(m_child);
}

void CPVBitmapHeaderWnd::RegisterInGrid() {
    m_pGrid->RegisterControl(kCtrlBitmapHeader, this, FALSE, FALSE);
}

void CPVBitmapHeaderWnd::ReadImageSettings(const CGXStyle& style) {
    const CString side = style.GetUserAttribute(kAttrHeaderImageSide).GetValue();
    m_imageSide = side.IsEmpty()
                      ? kImageSideRight
                      : static_cast<int>(style.GetUserAttribute(kAttrHeaderImageSide).GetLongValue());
    m_imageNumber = style.GetUserAttribute(kAttrHeaderImage).GetLongValue();
}

void CPVBitmapHeaderWnd::Draw(CDC* dc, CRect rect, ROWCOL row, ROWCOL col, const CGXStyle& style,
                              const CGXStyle* standardStyle) {
    ReadImageSettings(style);
    PlaceBitmap(row, col, rect);
    CGXHeader::Draw(dc, rect, row, col, style, standardStyle);
    if (dc) {
        m_child->Draw(dc, FALSE);
    }
}

CRect CPVBitmapHeaderWnd::GetCellRect(ROWCOL row, ROWCOL col, LPRECT rect, const CGXStyle* style) {
    CRect cell = CGXStatic::GetCellRect(row, col, rect, style);
    if (m_imageSide != kImageSideRight) {
        cell.left += m_strip;
    } else {
        cell.right -= m_strip;
    }
    return cell;
}

CSize CPVBitmapHeaderWnd::CalcSize(CDC* dc, ROWCOL row, ROWCOL col, const CGXStyle& style,
                                   const CGXStyle* standardStyle, BOOL vertical) {
    CSize size = CGXStatic::CalcSize(dc, row, col, style, standardStyle, vertical);
    size.cx += m_strip;
    return size;
}

void CPVBitmapHeaderWnd::PlaceChild(const CRect& cell, int imageHeight, int inset, int farInset) {
    int d = (cell.Height() - imageHeight) / 2;
    d = d < 2 ? 1 : d;
    CRect place;
    place.top = cell.top + d;
    place.bottom = std::min<LONG>(place.top + imageHeight, cell.bottom - 1);
    if (m_imageSide == kImageSideRight) {
        place.left = std::max<LONG>(cell.left + 1, cell.right - m_strip);
        place.right = cell.right - farInset;
    } else {
        place.left = cell.left + inset;
        place.right = std::min<LONG>(cell.left + m_strip, cell.right - 1);
    }
    m_child->SetRect(place);
}

void CPVBitmapHeaderWnd::PlaceBitmap(ROWCOL row, ROWCOL col, const CRect& cell) {
    (void)row;
    (void)col;
    m_child->SetRect(CRect());
    if (m_imageNumber != 0) {
        HBITMAP bitmap = ::LoadBitmapW(AfxGetResourceHandle(), MAKEINTRESOURCEW(m_imageNumber));
        m_child->SetBitmap(bitmap);
    }
    if (m_child->GetBitmap()) {
        constexpr int kImageHeight = 8;
        PlaceChild(cell, kImageHeight, 4, 4);
    }
}

CPVColHeaderCheckBoxWnd::CPVColHeaderCheckBoxWnd(CGXGridCore* grid) : CPVBitmapHeaderWnd(grid, 17) {}

void CPVColHeaderCheckBoxWnd::RegisterInGrid() {
    m_pGrid->RegisterControl(kCtrlColHeaderCheckBox, this, FALSE, FALSE);
}

void CPVColHeaderCheckBoxWnd::Draw(CDC* dc, CRect rect, ROWCOL row, ROWCOL col, const CGXStyle& style,
                                   const CGXStyle* standardStyle) {
    if (!dc || (row > m_pGrid->GetRowCount() && col > m_pGrid->GetColCount())) {
        return;
    }
    CPVBitmapHeaderWnd::Draw(dc, rect, row, col, style, standardStyle);
}

void CPVColHeaderCheckBoxWnd::PlaceBitmap(ROWCOL row, ROWCOL col, const CRect& cell) {
    (void)row;
    (void)col;
    m_child->SetRect(CRect());
    m_child->SetBitmap(nullptr);
    if (m_imageNumber == 0) {
        return;
    }
    IUnknown* unknown = nullptr;
    if (FAILED(::CoCreateInstance(CLSID_HeaderImageService, nullptr, CLSCTX_ALL, IID_IUnknown,
                                  reinterpret_cast<void**>(&unknown)))) {
        return;
    }
    ::OleRun(unknown);
    IHeaderImageService* service = nullptr;
    if (SUCCEEDED(
            unknown->QueryInterface(__uuidof(IHeaderImageService), reinterpret_cast<void**>(&service)))) {
        HBITMAP bitmap = nullptr;
        if (SUCCEEDED(service->GetCheckBoxImage(m_imageNumber, &bitmap))) {
            m_child->SetBitmap(bitmap);
        }
        service->Release();
    }
    unknown->Release();
    if (m_child->GetBitmap()) {
        constexpr int kBoxHeight = 13;
        PlaceChild(cell, kBoxHeight, 2, 2);
    }
}

BOOL CPVColHeaderCheckBoxWnd::LButtonDown(UINT, CPoint, UINT) {
    m_mouseDown = TRUE;
    m_armed = TRUE;
    Refresh();
    return TRUE;
}

BOOL CPVColHeaderCheckBoxWnd::LButtonUp(UINT, CPoint point, UINT) {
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
    const long state = m_imageNumber == 2 ? 1 : 2;
    ULONG row = 0;
    ULONG col = 0;
    cell->GetRowCol(&row, &col);
    CGXStyle style = m_pGrid->LookupStyleRowCol(row, col);
    style.SetUserAttribute(kAttrHeaderImage, state);
    m_pGrid->StoreStyleRowCol(row, col, &style, kStyleOverride, 0);
    m_imageNumber = state;
    cell->CommitControlText();
}
