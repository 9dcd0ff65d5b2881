// Calls an interface operation by its slot number, as the host's compiler does, bypassing our own
// declarations. On 32-bit it also checks that the callee cleaned the stack (stdcall).
#pragma once

#include <objbase.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <type_traits>

namespace vq::test {

template <class R, class... Args> R CallSlotAs(void* object, int slot, Args... args) {
    using Operation = R(STDMETHODCALLTYPE*)(void*, Args...);
    using Slot = void (*)();
    Slot* table = *static_cast<Slot**>(object);
    const auto operation = reinterpret_cast<Operation>(table[slot]);
#if defined(__i386__)
    uintptr_t before = 0;
    uintptr_t after = 0;
    asm volatile("movl %%esp, %0" : "=r"(before));
    if constexpr (std::is_void_v<R>) {
        operation(object, args...);
        asm volatile("movl %%esp, %0" : "=r"(after));
        EXPECT_EQ(before, after) << "slot " << slot << " did not clean the stack as stdcall must";
    } else {
        const R result = operation(object, args...);
        asm volatile("movl %%esp, %0" : "=r"(after));
        EXPECT_EQ(before, after) << "slot " << slot << " did not clean the stack as stdcall must";
        return result;
    }
#else
    return operation(object, args...);
#endif
}

template <class... Args> HRESULT CallSlot(void* object, int slot, Args... args) {
    return CallSlotAs<HRESULT, Args...>(object, slot, args...);
}

} // namespace vq::test
