// The Value cell of a parameter that cannot be written: its value as read-only text online, a
// blank offline, "??" when it cannot be read. It never becomes dirty.
#pragma once

#include "include/DirtyChain.h"
#include "PVGrid/cells/DataCells.h"

class CPVDisabledTextCell2 final : public CDisabledEditDataCell, public IUnknownValue {
public:
    // choices, when given, names the entries of a value read by position (a "BOOL" parameter).
    CPVDisabledTextCell2(CGridWnd* grid, ROWCOL row, IPVGetSetValue* value,
                         IPVGetSetValue* choices = nullptr);
    ~CPVDisabledTextCell2() override;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    HRESULT STDMETHODCALLTYPE SetUnknown(BOOL unknown, BOOL redraw) override;
    BOOL STDMETHODCALLTYPE IsUnknown() override { return m_unknown; }
    HRESULT STDMETHODCALLTYPE GetUnknownText(CString* text) override;

    HRESULT STDMETHODCALLTYPE PreInitialActivate() override { return S_OK; }
    HRESULT UpdateCellValue(CPromptInfo* prompt) override;
    using CDisabledEditDataCell::UpdateCellValue;

private:
    HRESULT ReadShownText(CString& text, CPromptInfo* prompt);

    IPVGetSetValue* m_choices;
    BOOL m_unknown = FALSE;
};
