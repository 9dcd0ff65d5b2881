// Asks whether a typed text would be accepted for a parameter before it is written.
#pragma once

#include <oaidl.h>
#include <objbase.h>

class CPromptInfo;

struct IPVGetSetTestValue : IUnknown {
    // The number form: the text is read as a decimal number.
    virtual HRESULT STDMETHODCALLTYPE TestValue(BSTR text, int decimalPlaces, int valueKind,
                                                CPromptInfo* prompt) = 0;
    // The integer and enumeration form; valueKind is a PVValueKind. A refusal fills prompt.
    virtual HRESULT STDMETHODCALLTYPE TestValue(BSTR text, int valueKind, CPromptInfo* prompt) = 0;
};
__CRT_UUID_DECL(IPVGetSetTestValue, 0xD7B723F1, 0x4A42, 0x45BC, 0xB9, 0x4D, 0x64, 0x20, 0x09, 0x96, 0xAE,
                0x19)
