// Value objects, the page's get/set adapter behind them, and the key filter of numeric and text edits.
// Controls and grid cells reach device data only through these faces.
#pragma once

#include <oaidl.h>
#include <objbase.h>

class CString;
class CPromptInfo;
class CEdit;

// Text forms selected by the value kind of the text operations of IPVGetSetValue.
enum PVValueKind : int {
    kValueKindBool = 0,           // "0" or "1"
    kValueKindDeviceInteger1 = 1, // further integer forms of the device binding
    kValueKindDeviceInteger2 = 2,
    kValueKindInteger = 3,     // signed 32-bit integer in decimal
    kValueKindDecimal = 4,     // decimal number with a given count of decimal places
    kValueKindText = 5,        // free text
    kValueKindEnumStrings = 6, // every enumeration text followed by "\n", the last one too
};

// One bound value. Reference counted; a value object holds no cached value.
// Each typed form has its own operation so that the slots stay fixed. "prompt" may be null;
// when given, a failure may fill it with the message the user must see.
// UInt64 and Double are the two 8-byte forms that no value object of the profile supports yet.
struct IPVGetSetValue : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetValueText(CString& out, int valueKind, CPromptInfo* prompt) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetValueBool(BOOL* out, CPromptInfo* prompt) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetValueInt64(LONGLONG* out, CPromptInfo* prompt) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetValueUInt64(ULONGLONG* out, CPromptInfo* prompt) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetValueLong(long* out, CPromptInfo* prompt) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetValueDouble(double* out, CPromptInfo* prompt) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetValueFloat(float* out, CPromptInfo* prompt) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetValueDecimalText(CString& out, int decimalPlaces, int valueKind,
                                                          CPromptInfo* prompt) = 0;

    virtual HRESULT STDMETHODCALLTYPE SetValueText(const CString& text, int valueKind,
                                                   CPromptInfo* prompt) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetValueBool(BOOL value, CPromptInfo* prompt) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetValueInt64(LONGLONG value, CPromptInfo* prompt) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetValueUInt64(ULONGLONG value, CPromptInfo* prompt) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetValueLong(long value, CPromptInfo* prompt) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetValueDouble(double value, CPromptInfo* prompt) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetValueFloat(float value, CPromptInfo* prompt) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetValueDecimalText(const CString& text, int decimalPlaces,
                                                          int valueKind, CPromptInfo* prompt) = 0;

    virtual HRESULT STDMETHODCALLTYPE GetMinValueText(CString& out, int valueKind, CPromptInfo* prompt) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetMinValueInt64(LONGLONG* out, CPromptInfo* prompt) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetMinValueUInt64(ULONGLONG* out, CPromptInfo* prompt) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetMinValueLong(long* out, CPromptInfo* prompt) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetMinValueDouble(double* out, CPromptInfo* prompt) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetMinValueFloat(float* out, CPromptInfo* prompt) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetMinValueDecimalText(CString& out, int decimalPlaces, int valueKind,
                                                             CPromptInfo* prompt) = 0;

    virtual HRESULT STDMETHODCALLTYPE GetMaxValueText(CString& out, int valueKind, CPromptInfo* prompt) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetMaxValueInt64(LONGLONG* out, CPromptInfo* prompt) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetMaxValueUInt64(ULONGLONG* out, CPromptInfo* prompt) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetMaxValueLong(long* out, CPromptInfo* prompt) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetMaxValueDouble(double* out, CPromptInfo* prompt) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetMaxValueFloat(float* out, CPromptInfo* prompt) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetMaxValueDecimalText(CString& out, int decimalPlaces, int valueKind,
                                                             CPromptInfo* prompt) = 0;

    virtual HRESULT STDMETHODCALLTYPE GetDefaultValueText(CString& out, int valueKind,
                                                          CPromptInfo* prompt) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetDefaultValueInt64(LONGLONG* out, CPromptInfo* prompt) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetDefaultValueUInt64(ULONGLONG* out, CPromptInfo* prompt) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetDefaultValueLong(long* out, CPromptInfo* prompt) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetDefaultValueDouble(double* out, CPromptInfo* prompt) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetDefaultValueFloat(float* out, CPromptInfo* prompt) = 0;

    // Whether the value would be accepted, without writing it.
    virtual HRESULT STDMETHODCALLTYPE TestValueInt64(LONGLONG value, CPromptInfo* prompt) = 0;
    virtual HRESULT STDMETHODCALLTYPE TestValueUInt64(ULONGLONG value, CPromptInfo* prompt) = 0;
    virtual HRESULT STDMETHODCALLTYPE TestValueLong(long value, CPromptInfo* prompt) = 0;
    virtual HRESULT STDMETHODCALLTYPE TestValueDouble(double value, CPromptInfo* prompt) = 0;
    virtual HRESULT STDMETHODCALLTYPE TestValueFloat(float value, CPromptInfo* prompt) = 0;

    // The value as the data source holds it; the caller clears the VARIANT.
    virtual HRESULT STDMETHODCALLTYPE GetRawValue(VARIANT* out, CPromptInfo* prompt) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetToDefaultValue(CPromptInfo* prompt) = 0;

    // S_OK when member name 0 (and, for adapter-bound objects, the adapter) is present.
    virtual HRESULT STDMETHODCALLTYPE InitializationIsValid() = 0;
    // E_FAIL when the name at the index is missing or empty.
    virtual HRESULT STDMETHODCALLTYPE GetMemberName(UINT index, CString* out) = 0;
    // S_OK when the object carries exactly this name (case-sensitive).
    virtual HRESULT STDMETHODCALLTYPE IsMemberName(LPCWSTR name) = 0;
};
__CRT_UUID_DECL(IPVGetSetValue, 0x6722B884, 0xA11A, 0x4CC1, 0x87, 0x31, 0xAB, 0x80, 0x83, 0x79, 0xE9, 0x3C)

// The page's gateway from member names to device data. A member name is a parameter number in
// decimal ("23"), or the number, "/" and a bit number ("24/3" is bit 3 of parameter 24).
// Reference counted; the implementation's destructor lives in its class, not here.
struct IPVGetSetAdapter : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetBool(LPCWSTR member, BOOL* value, BOOL invert) = 0;
    // For a bit member only that bit of the parameter changes; the other bits are kept.
    virtual HRESULT STDMETHODCALLTYPE SetBool(LPCWSTR member, BOOL value, BOOL invert) = 0;
    // The position of the enumeration entry that matches the current value.
    virtual HRESULT STDMETHODCALLTYPE GetEnum(LPCWSTR member, long* index) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetEnum(LPCWSTR member, long index) = 0;
    // A one-dimensional array of BSTR, lower bound 0; the caller destroys it.
    virtual HRESULT STDMETHODCALLTYPE GetEnumStrings(LPCWSTR member, SAFEARRAY** texts) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetFloat(LPCWSTR member, float* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetFloat(LPCWSTR member, float value) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetMinFloat(LPCWSTR member, float* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetMaxFloat(LPCWSTR member, float* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetLong(LPCWSTR member, long* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetLong(LPCWSTR member, long value) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetMinLong(LPCWSTR member, long* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetMaxLong(LPCWSTR member, long* value) = 0;
    // The text of the enumeration entry that matches the current value.
    virtual HRESULT STDMETHODCALLTYPE GetString(LPCWSTR member, CString* text) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetString(LPCWSTR member, const wchar_t* text) = 0;
};
__CRT_UUID_DECL(IPVGetSetAdapter, 0x449777AC, 0x6FC5, 0x4DED, 0xBA, 0x18, 0x2A, 0xD2, 0xC1, 0x68, 0x1F, 0xEF)

// Key filter of numeric and text edits: one shared object per kind of text, never deleted by its
// users. A plain class, not a COM interface. Sign flags: bit 0 permits a leading '+', bit 1 a '-'.
class IEditMask {
public:
    static constexpr int kAllowPlus = 1;
    static constexpr int kAllowMinus = 2;

    virtual ~IEditMask() = default;
    // newText is the whole text as the paste would leave it; insertText the pasted text, which
    // the mask may rewrite.
    virtual HRESULT ValidateInsertText(const CString& newText, CString& insertText, int signFlags) = 0;
    // One typed character against the edit's current text and selection.
    virtual HRESULT ValidateChar(CEdit* edit, wchar_t c, int signFlags) = 0;
    // Checks a finished text and may rewrite it.
    virtual HRESULT NormalizeValueText(CString& text, BOOL* changed, CPromptInfo* prompt) = 0;
    virtual HRESULT IsValidChar(wchar_t c) = 0;
    virtual HRESULT ValidateText(const CString& text) = 0;

protected:
    IEditMask() = default;
    IEditMask(const IEditMask&) = default;
    IEditMask& operator=(const IEditMask&) = default;
};
