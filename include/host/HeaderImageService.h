// The host's images of the column-header check box, by check state.
#pragma once

#include <objbase.h>

// Check states of a column-header check box, kept in the header cell's style.
enum HeaderCheckState : long {
    kHeaderCheckNone = 0,  // no box is shown
    kHeaderCheckClear = 1, // an empty box
    kHeaderCheckSet = 2,   // a ticked box; the first click on a header sets it
};

// The images are square; the header lays its cell out around this size.
constexpr int kHeaderCheckBoxSize = 13;

struct IHeaderImageService : IUnknown {
    // A bitmap the caller owns; null (S_FALSE) for a state without an image.
    virtual HRESULT STDMETHODCALLTYPE GetCheckBoxImage(long checkState, HBITMAP* bitmap) = 0;
};
__CRT_UUID_DECL(IHeaderImageService, 0x0675EC53, 0xB388, 0x4887, 0xB6, 0x40, 0x17, 0x30, 0x5A, 0x87, 0x16,
                0xF0)

inline constexpr CLSID CLSID_HeaderImageService = {
    0x163499BF, 0xEC9E, 0x45E6, {0xA5, 0x8C, 0x99, 0x8B, 0x31, 0x82, 0x82, 0xCE}};
