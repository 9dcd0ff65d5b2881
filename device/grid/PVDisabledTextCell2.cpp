#include "device/grid/PVDisabledTextCell2.h"

#include "device/grid/PVDirtyValueCells.h"
#include "pvconfigcomponents/util/FrameworkUtil.h"
#include "PVGrid/grid/CellControlIds.h"
#include "PVGrid/grid/GridLocks.h"
#include "PVGrid/grid/GridWnd.h"

namespace {

constexpr ROWCOL kValueColumn = 3;
constexpr WORD kMaxLength = 50;

} // namespace

CPVDisabledTextCell2::CPVDisabledTextCell2(CGridWnd* grid, ROWCOL row, IPVGetSetValue* value,
                                           IPVGetSetValue* choices)
    : CDisabledEditDataCell(pvgrid::kCtrlDisabledEdit, grid, row, kValueColumn, value, nullptr,
                            kValueKindText, kMaxLength, 0, kAlignLeft, kAlignVCenter, kEllipsisEnd),
      m_choices(choices) {
    // The cell takes its own reference and returns it in the destructor, so the creator may
    // release its reference as soon as the cell is built.
    if (m_choices) {
        m_choices->AddRef();
    }
}

CPVDisabledTextCell2::~CPVDisabledTextCell2() {
    if (m_choices) {
        m_choices->Release();
    }
}

HRESULT CPVDisabledTextCell2::QueryInterface(REFIID iid, void** out) {
    if (!out) {
        return E_POINTER;
    }
    if (IsEqualIID(iid, __uuidof(IUnknownValue))) {
        *out = static_cast<IUnknownValue*>(this);
        return S_OK;
    }
    return CDisabledEditDataCell::QueryInterface(iid, out);
}

HRESULT CPVDisabledTextCell2::GetUnknownText(CString* text) {
    if (!text) {
        return E_POINTER;
    }
    *text = kUnknownValueText;
    return S_OK;
}

HRESULT CPVDisabledTextCell2::SetUnknown(BOOL unknown, BOOL redraw) {
    const BOOL wanted = unknown ? TRUE : FALSE;
    if (wanted != m_unknown && IsValid()) {
        m_unknown = wanted;
        CGXStyle style;
        style.SetHorizontalAlignment(m_unknown ? kAlignCenter : m_hAlign);
        {
            // The inner block ends the unlock right after the style write, before any text is
            // stored.
            CPVInhibitReadOnlyProtection unlock(m_grid);
            (void)WriteStyle(style, nullptr);
        }
        if (m_unknown) {
            (void)StoreCellText(kUnknownValueText);
        }
    } else {
        m_unknown = wanted;
    }
    if (redraw && m_grid) {
        m_grid->RedrawRowCol(m_row, m_col, kUpdateNow, TRUE);
    }
    return S_OK;
}

HRESULT CPVDisabledTextCell2::ReadShownText(CString& text, CPromptInfo* prompt) {
    if (!m_choices) {
        return m_value->GetValueText(text, kValueKindText, prompt);
    }
    // A value read by position shows the entry's text, as the editable cell's list would.
    CString position;
    HRESULT hr = m_value->GetValueText(position, kValueKindInteger, prompt);
    if (FAILED(hr)) {
        return hr;
    }
    CString entries;
    if (FAILED(m_choices->GetValueText(entries, kValueKindEnumStrings, nullptr))) {
        text = position;
        return S_OK;
    }
    // Walks the newline-separated entries and counts them from 0. With "Off\nOn" and position 1,
    // the first pass ends at 3, the second covers 4 to 6 and gives "On". An empty entry is counted
    // but not shown; for it, as for a position beyond the list, the number itself is the text.
    // Text without a leading number gives 0 and so picks the first entry.
    const int wanted = _wtoi(position.GetString());
    int index = 0;
    int start = 0;
    while (start <= entries.GetLength()) {
        int end = entries.Find(L'\n', start);
        if (end < 0) {
            end = entries.GetLength();
        }
        if (index == wanted && end > start) {
            text = entries.Mid(start, end - start);
            return S_OK;
        }
        if (end >= entries.GetLength()) {
            break;
        }
        ++index;
        start = end + 1;
    }
    text = position;
    return S_OK;
}

HRESULT CPVDisabledTextCell2::UpdateCellValue(CPromptInfo* prompt) {
    if (!IsValid()) {
        return E_FAIL;
    }
    SetTrackEdits(FALSE);
    HRESULT hr = S_OK;
    long mode = 0;
    long redundancy = 0;
    (void)GetTarvelState(&mode, &redundancy);
    if (!IsOnlineTarvelMode(mode)) {
        SetUnknown(FALSE, FALSE);
        hr = StoreCellText(L" ");
    } else if (!m_value) {
        if (m_dirty) {
            ClearDirty();
        }
    } else if (!m_dirty) {
        CString text;
        hr = ReadShownText(text, prompt);
        if (FAILED(hr)) {
            SetUnknown(TRUE, FALSE);
        } else {
            SetUnknown(FALSE, FALSE);
            hr = StoreCellText(text);
        }
    }
    SetTrackEdits(TRUE);
    return hr;
}
