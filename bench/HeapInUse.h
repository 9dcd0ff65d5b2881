// What the process holds on its heaps: the bytes of every busy block of every heap.
#pragma once

[[nodiscard]] unsigned long long HeapBytesInUse();
