#include "CustomPages/base/ModuleSpecialState.h"

#include "include/host/IModule.h"
#include "platform/classlib/owners/ComPtr.h"

bool IsModuleSpecialStateSet(IModule* module) {
    const auto face = QueryAs<IModule>(module);
    VARIANT_BOOL state = VARIANT_FALSE;
    return face && SUCCEEDED(face->get_SpecialState(&state)) && state == VARIANT_TRUE;
}
