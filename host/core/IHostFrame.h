// What the host objects ask of the property-sheet frame when one is showing them.
#pragma once

#include <objbase.h>

class IHostFrame {
public:
    [[nodiscard]] virtual HWND FrameWindow() const = 0;
    // A page reported unsaved changes: the frame enables Apply.
    virtual void OnProfileDirty() = 0;
    virtual void OnChildModified(IUnknown* child) = 0;
    // Asks the user; E_ABORT when the user cancels.
    [[nodiscard]] virtual HRESULT ChangeModuleDefinition() = 0;
    // A message that is not put in a box (the frame is not interactive): status line and log.
    virtual void Report(const wchar_t* text) = 0;

protected:
    ~IHostFrame() = default;
};
