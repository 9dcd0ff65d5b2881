// Connects an event sink to a source's connection point, with or without the connection keeping
// the sink alive.
#pragma once

#include <ocidl.h>

[[nodiscard]] HRESULT ConnectSink(IUnknown* source, REFIID events, IUnknown* sink, bool connectionHoldsSink,
                                  DWORD* cookie);
[[nodiscard]] HRESULT DisconnectSink(IUnknown* source, REFIID events, IUnknown* sink,
                                     bool connectionHoldsSink, DWORD cookie);
