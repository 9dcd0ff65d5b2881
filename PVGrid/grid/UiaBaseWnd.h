// A grid window that could hand UI Automation a root provider. The providers stay unconnected:
// WM_GETOBJECT is answered with 0. The root that the window handed out is kept, made dead and
// released when the window goes.
#pragma once

#include "PVGrid/accessibility/UiaProvider.h"

#include <windows.h>

template <class TWindow, class TBase> class UIA_SBaseWnd : public TBase {
public:
    UIA_SBaseWnd() = default;
    ~UIA_SBaseWnd() override { DropRootProvider(); }

    // The window's root provider, made on first use and kept; one reference for the caller.
    [[nodiscard]] virtual UIA_IProvider* CreateRootProvider() = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_GETOBJECT) {
            return 0;
        }
        if (message == WM_DESTROY) {
            DropRootProvider();
        }
        return TBase::WindowProc(message, wParam, lParam);
    }

    void DropRootProvider() {
        if (m_pRootProvider) {
            m_pRootProvider->SetAlive(FALSE);
            m_pRootProvider->Release();
            m_pRootProvider = nullptr;
        }
    }

    UIA_IProvider* m_pRootProvider = nullptr;
};
