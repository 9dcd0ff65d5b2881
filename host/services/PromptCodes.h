// Prompt codes that the host's own objects answer; the prompt service holds their texts.
#pragma once

#include <windows.h>

constexpr HRESULT kPromptFirst = static_cast<HRESULT>(0x80040200);
constexpr HRESULT kPromptLast = static_cast<HRESULT>(0x80040228);

constexpr HRESULT kPromptInvalidModuleName = static_cast<HRESULT>(0x80040220);
constexpr HRESULT kPromptDescriptionTooLong = static_cast<HRESULT>(0x80040221);
constexpr HRESULT kPromptInvalidAddress = static_cast<HRESULT>(0x80040222);
constexpr HRESULT kPromptPrivateNetworkNumber = static_cast<HRESULT>(0x80040224);
constexpr HRESULT kPromptModuleDefinitionUnchanged = static_cast<HRESULT>(0x80040225);

[[nodiscard]] constexpr bool IsPromptCode(HRESULT hr) {
    return hr >= kPromptFirst && hr <= kPromptLast;
}
