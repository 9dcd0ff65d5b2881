#include "platform/classlib/GdiObject.h"

#include "platform/classlib/Dc.h"
#include "platform/classlib/detail/TempMap.h"
#include "platform/classlib/ModuleState.h"

#include <cstdlib>

namespace {

void ReleaseTempGdi(CObject* wrapper) noexcept {
    auto* object = static_cast<CGdiObject*>(wrapper);
    (void)object->Detach();
    delete object;
}

template <class T, class Handle> T* TempGdi(Handle handle) {
    // One kind per class, so a handle wrapped as CGdiObject and as CFont gets two wrappers.
    static constexpr char kind = 0;
    return classlib::detail::TempFromHandle<T>(
        &kind, handle,
        [](Handle h) {
            T* made = new T();
            made->m_hObject = h;
            return made;
        },
        &ReleaseTempGdi);
}

} // namespace

BOOL CGdiObject::Attach(HGDIOBJ object) noexcept {
    if (!object || m_hObject) {
        return FALSE;
    }
    m_hObject = object;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach() noexcept {
    const HGDIOBJ object = m_hObject;
    m_hObject = nullptr;
    return object;
}

BOOL CGdiObject::DeleteObject() noexcept {
    if (!m_hObject) {
        return FALSE;
    }
    return ::DeleteObject(Detach());
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ object) {
    return TempGdi<CGdiObject>(object);
}

CPen* CPen::FromHandle(HPEN pen) {
    return TempGdi<CPen>(pen);
}

CBrush* CBrush::FromHandle(HBRUSH brush) {
    return TempGdi<CBrush>(brush);
}

CFont* CFont::FromHandle(HFONT font) {
    return TempGdi<CFont>(font);
}

CBitmap* CBitmap::FromHandle(HBITMAP bitmap) {
    return TempGdi<CBitmap>(bitmap);
}

CRgn* CRgn::FromHandle(HRGN region) {
    return TempGdi<CRgn>(region);
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                       BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                       BYTE quality, BYTE pitchAndFamily, LPCWSTR faceName) noexcept {
    return Attach(::CreateFontW(height, width, escapement, orientation, weight, italic, underline, strikeOut,
                                charSet, outPrecision, clipPrecision, quality, pitchAndFamily, faceName));
}

BOOL CFont::CreatePointFont(int pointSize, LPCWSTR faceName, CDC* dc) noexcept {
    LOGFONTW font{};
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfHeight = pointSize;
    if (faceName) {
        ::lstrcpynW(font.lfFaceName, faceName, LF_FACESIZE);
    }
    return CreatePointFontIndirect(&font, dc);
}

BOOL CFont::CreatePointFontIndirect(const LOGFONTW* font, CDC* dc) noexcept {
    const HDC screen = dc ? nullptr : ::GetDC(nullptr);
    const HDC device = dc ? dc->m_hDC : screen;
    LOGFONTW scaled = *font;
    // Tenths of a point to logical units: through device points, so a mapping mode is respected.
    POINT height{0, ::MulDiv(::GetDeviceCaps(device, LOGPIXELSY), font->lfHeight, 720)};
    POINT origin{0, 0};
    ::DPtoLP(device, &height, 1);
    ::DPtoLP(device, &origin, 1);
    scaled.lfHeight = -std::abs(height.y - origin.y);
    if (screen) {
        ::ReleaseDC(nullptr, screen);
    }
    return CreateFontIndirect(&scaled);
}

BOOL CBitmap::LoadBitmap(UINT id) noexcept {
    return LoadBitmap(MAKEINTRESOURCEW(id));
}

BOOL CBitmap::LoadBitmap(LPCWSTR name) noexcept {
    return Attach(::LoadBitmapW(AfxFindResourceHandle(name, RT_BITMAP), name));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height) noexcept {
    return Attach(::CreateCompatibleBitmap(dc->m_hDC, width, height));
}
