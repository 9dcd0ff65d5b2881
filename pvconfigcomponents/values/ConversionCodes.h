// Verdicts of the converters and edit masks. The first group are keystroke and syntax verdicts that are
// never shown; from kPromptEmptyText on, each code stands for a prompt of the host's prompt service.
#pragma once

#include <windows.h>

constexpr HRESULT kCnvInvalidChar = static_cast<HRESULT>(0x80040200);
constexpr HRESULT kCnvMisplacedSign = static_cast<HRESULT>(0x80040201);
constexpr HRESULT kCnvSecondDecimalPoint = static_cast<HRESULT>(0x80040202);
constexpr HRESULT kCnvMisplacedDecimalPoint = static_cast<HRESULT>(0x80040203);
constexpr HRESULT kMaskMinusNotAllowed = static_cast<HRESULT>(0x80040204);
constexpr HRESULT kMaskPlusNotAllowed = static_cast<HRESULT>(0x80040205);
constexpr HRESULT kCnvNoDigits = static_cast<HRESULT>(0x80040206);

constexpr HRESULT kPromptEmptyText = static_cast<HRESULT>(0x80040214);
constexpr HRESULT kPromptInvalidInteger = static_cast<HRESULT>(0x80040215);
constexpr HRESULT kPromptInvalidDecimal = static_cast<HRESULT>(0x80040216);
constexpr HRESULT kPromptValueTooLarge = static_cast<HRESULT>(0x80040217);
constexpr HRESULT kPromptValueTooSmall = static_cast<HRESULT>(0x80040218);
constexpr HRESULT kPromptInvalidRadix = static_cast<HRESULT>(0x80040219);
constexpr HRESULT kPromptInvalidBinaryDigit = static_cast<HRESULT>(0x8004021A);
constexpr HRESULT kPromptInvalidOctalDigit = static_cast<HRESULT>(0x8004021B);
constexpr HRESULT kPromptInvalidHexDigit = static_cast<HRESULT>(0x8004021C);
constexpr HRESULT kPromptInvalidDecimalDigit = static_cast<HRESULT>(0x8004021D);
constexpr HRESULT kPromptInvalidRadixChar = static_cast<HRESULT>(0x8004021E);
constexpr HRESULT kPromptTooLargeForDataType = static_cast<HRESULT>(0x8004021F);
