// The module's on-device logic program. Slots 8, 9, 11 and 28 are fixed by the host.
#pragma once

#include <oaidl.h>

// The three IUnknown operations take slots 0 to 2, so Reserved3 is the fourth entry of the table.
// A call goes through a member's position and not its name, which is why the unused operations
// stay declared: without Reserved10, get_Description would move from slot 11 to slot 10 and reach
// another function of the host.
struct IMvnProgramInfo : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Reserved3() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved4() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved5() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved6() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved7() = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ProgramSize(long* size) = 0; // 8
    virtual HRESULT STDMETHODCALLTYPE get_Author(BSTR* author) = 0;    // 9
    virtual HRESULT STDMETHODCALLTYPE Reserved10() = 0;
    // As with any BSTR handed out through COM, the caller frees the text with SysFreeString.
    virtual HRESULT STDMETHODCALLTYPE get_Description(BSTR* text) = 0; // 11
    virtual HRESULT STDMETHODCALLTYPE Reserved12() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved13() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved14() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved15() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved16() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved17() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved18() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved19() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved20() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved21() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved22() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved23() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved24() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved25() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved26() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved27() = 0;
    // 28: revision time as a 64-bit value.
    virtual HRESULT STDMETHODCALLTYPE GetRevision(BSTR* major, BSTR* minor, BSTR* note, LONGLONG* time) = 0;
};
// Ties the identifier to the type for __uuidof. It must match the one the host answers in
// QueryInterface.
__CRT_UUID_DECL(IMvnProgramInfo, 0x38D3FD25, 0x1213, 0x4F7D, 0x99, 0xBE, 0x0A, 0xA6, 0x83, 0x95, 0x31, 0xAF)
