// The host's prompt and string services and their locale face, created with CoCreateInstance.
// The profile calls only the operations named below; the slots in front of them are reserved.
#pragma once

#include <oaidl.h>

struct IHostPromptService : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Reserved3() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved4() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved5() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved6() = 0;
    // 7: message text with FormatMessage inserts, its help file and context.
    virtual HRESULT STDMETHODCALLTYPE GetPrompt(long code, BSTR* helpFile, long* helpContext, BSTR* text) = 0;
};
__CRT_UUID_DECL(IHostPromptService, 0x413180BF, 0x51ED, 0x4236, 0xB7, 0xDE, 0x74, 0xEB, 0xA2, 0x02, 0x7E,
                0xA1)

struct IHostStringService : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Reserved3() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved4() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved5() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved6() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetString(long number, BSTR* text) = 0; // 7
    virtual HRESULT STDMETHODCALLTYPE SetOption(VARIANT_BOOL option) = 0;     // 8
};
__CRT_UUID_DECL(IHostStringService, 0x0BB3D2EB, 0xBFE7, 0x4A95, 0xA1, 0xE3, 0xD8, 0xCA, 0x38, 0x79, 0xE0,
                0x70)

struct IHostLocale : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Reserved3() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved4() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved5() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved6() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved7() = 0;
    virtual HRESULT STDMETHODCALLTYPE SetLCID(LCID lcid) = 0; // 8
};
__CRT_UUID_DECL(IHostLocale, 0xF1BA6231, 0x94DC, 0x446A, 0xA8, 0x77, 0xD5, 0xA7, 0x16, 0x06, 0xCA, 0xE8)

// Class of the prompt service.
inline constexpr CLSID CLSID_HostPromptService = {
    0x22C3FA58, 0xD621, 0x4879, {0xAD, 0xE8, 0x47, 0xC4, 0xA3, 0x95, 0x24, 0xA7}};
