// The bytes of a "BYTEARRAY" attribute as the host hands it back: a one-dimensional array of bytes.
#pragma once

#include <oaidl.h>

#include <vector>

// False, with no bytes, for any other VARIANT.
[[nodiscard]] bool BytesOfVariant(const VARIANT& value, std::vector<unsigned char>* bytes);
