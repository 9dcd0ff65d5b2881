/*
 * Copies the bytes out of a VARIANT's safe array after checking its type and dimension, locking
 * the array's data only for the copy.
 */
#include "CustomPages/pages/status/ByteArrayValue.h"

#include <oleauto.h>

bool BytesOfVariant(const VARIANT& value, std::vector<unsigned char>* bytes) {
    bytes->clear();
    if (value.vt != (VT_ARRAY | VT_UI1) || !value.parray || ::SafeArrayGetDim(value.parray) != 1) {
        return false;
    }
    LONG lower = 0;
    LONG upper = -1;
    if (FAILED(::SafeArrayGetLBound(value.parray, 1, &lower)) ||
        FAILED(::SafeArrayGetUBound(value.parray, 1, &upper))) {
        return false;
    }
    void* data = nullptr;
    if (FAILED(::SafeArrayAccessData(value.parray, &data))) {
        return false;
    }
    const auto* first = static_cast<const unsigned char*>(data);
    // Both bounds are inclusive: 0 to 5 gives six bytes, 0 to -1 none.
    bytes->assign(first, first + (upper - lower + 1));
    ::SafeArrayUnaccessData(value.parray);
    return true;
}
