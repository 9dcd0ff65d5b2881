// Class identifiers of the host's string services, one class per table of texts.
#pragma once

#include <guiddef.h>

// Texts 1 to 3: the electronic keying names for keying 0 to 2.
inline constexpr CLSID CLSID_HostKeyingStrings = {
    0xA17CB3BE, 0x4352, 0x44CB, {0xA6, 0x37, 0x75, 0x1F, 0x96, 0xB4, 0x77, 0x98}};
// Text 6: the series shown when the module's series table has no text for its revision.
inline constexpr CLSID CLSID_HostSeriesStrings = {
    0xCA67ADCE, 0x9FBF, 0x4C03, {0x93, 0x63, 0x87, 0x1C, 0x1D, 0x98, 0xB3, 0x40}};
// Texts 1 to 10: the grid's context menu (edit commands, then the four radixes).
inline constexpr CLSID CLSID_HostGridStrings = {
    0x7865E593, 0x6717, 0x4ACC, {0xA7, 0xEC, 0x6C, 0x0C, 0x27, 0x89, 0x6B, 0x34}};
