#include "PVGrid/grid/GridUtil.h"

#include "platform/gridkit/controls/GXControl.h"
#include "platform/gridkit/core/GXGridCore.h"

#include <array>

ROWCOL SetCellRowHeight(CGXGridCore* grid, ROWCOL row, ROWCOL col, int height) {
    CGXRange covered;
    if (grid->GetCoveredCellsRowCol(row, col, covered)) {
        grid->SetRowHeight(covered.top, covered.bottom, height, nullptr, kUpdateNow);
        return covered.bottom;
    }
    grid->SetRowHeight(row, row, height, nullptr, kUpdateNow);
    return row;
}

HRESULT GetPasteText(CGXGridCore* grid, CWnd* window, const CGXStyle& style, CGXControl* control,
                     CString& text) {
    text.Empty();
    if (!grid || !control) {
        return E_FAIL;
    }
    if (::IsClipboardFormatAvailable(CGXGridCore::GetClipboardFormat()) && grid->HasSelection()) {
        return E_FAIL;
    }
    if (!control->IsInit() || !control->IsActive()) {
        return E_FAIL;
    }
    if (style.GetIncludeReadOnly() && style.GetReadOnly()) {
        return E_FAIL;
    }
    const bool openHere = ::GetOpenClipboardWindow() == nullptr;
    if (openHere && !::OpenClipboard(window ? window->m_hWnd : nullptr)) {
        return E_FAIL;
    }
    if (HANDLE data = ::GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* chars = static_cast<const wchar_t*>(::GlobalLock(data))) {
            text = chars;
            ::GlobalUnlock(data);
        }
    }
    if (openHere) {
        ::CloseClipboard();
    }
    return S_OK;
}

CString FormatMessageText(LPCWSTR format, std::initializer_list<DWORD_PTR> inserts) {
    // FormatMessage knows %1 to %99; every one of them reads an argument of the array.
    std::array<DWORD_PTR, 99> arguments{};
    std::size_t i = 0;
    for (const DWORD_PTR insert : inserts) {
        if (i < arguments.size()) {
            arguments[i++] = insert;
        }
    }
    LPWSTR buffer = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_ARGUMENT_ARRAY, format,
        0, 0, reinterpret_cast<LPWSTR>(&buffer), 0, reinterpret_cast<va_list*>(arguments.data()));
    CString text = length != 0 && buffer ? CString(buffer, static_cast<int>(length)) : CString();
    if (buffer) {
        ::LocalFree(buffer);
    }
    return text;
}
