// Keyboard, mouse and paint handling of the device pages.
#include "CustomPages/base/PVPageVelquorBase.h"

#include "platform/classlib/Dc.h"
#include "pvconfigcomponents/drawing/MemDC.h"
#include "pvconfigcomponents/drawing/TransparentBitmap.h"
#include "resources/resource.h"

BOOL CPVPageVelquorBase::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == IDC_PARAM_SET && HIWORD(wParam) == BN_CLICKED) {
        OnBnClickedParamSet();
        return TRUE;
    }
    return TPeriodicEventControl2<CPVPanelEnum>::OnCommand(wParam, lParam);
}

BOOL CPVPageVelquorBase::PreTranslateMessage(MSG* msg) {
    if (!msg) {
        return FALSE;
    }
    if (msg->message == WM_KEYDOWN) {
        if (msg->wParam != VK_RETURN) {
            return FALSE;
        }
        // Enter in a configuration control would otherwise press the frame's default button.
        const HWND focus = ::GetFocus();
        const UINT focusId = focus ? static_cast<UINT>(::GetDlgCtrlID(focus)) : 0;
        std::vector<IPVCtrl*> controls;
        (void)GetControlList(controls);
        for (IPVCtrl* control : controls) {
            const auto config = QueryAs<IXNRConfigCtrl>(control);
            if (config && focusId != 0 && config->GetCtrlId() == focusId) {
                return TRUE;
            }
        }
        return FALSE;
    }
    if (msg->message == WM_MOUSEMOVE && !m_tooltipRelay.empty() && HasLiveWindow()) {
        // The point comes in the client coordinates of the window the message is for.
        POINT point = {static_cast<short>(LOWORD(msg->lParam)), static_cast<short>(HIWORD(msg->lParam))};
        if (msg->hwnd && msg->hwnd != m_hWnd) {
            ::MapWindowPoints(msg->hwnd, m_hWnd, &point, 1);
        }
        for (CWnd* window : m_tooltipRelay) {
            if (!window || !window->GetSafeHwnd()) {
                continue;
            }
            CRect rect;
            window->GetWindowRect(&rect);
            ScreenToClient(&rect);
            if (!::PtInRect(&rect, point)) {
                continue;
            }
            const HWND originalWindow = msg->hwnd;
            const LPARAM originalPoint = msg->lParam;
            POINT local = point;
            ::MapWindowPoints(m_hWnd, window->GetSafeHwnd(), &local, 1);
            msg->hwnd = window->GetSafeHwnd();
            msg->lParam = MAKELPARAM(local.x, local.y);
            (void)window->PreTranslateMessage(msg);
            msg->hwnd = originalWindow;
            msg->lParam = originalPoint;
            break;
        }
        return FALSE;
    }
    return FALSE;
}

void CPVPageVelquorBase::OnPaint() {
    PaintPage();
}

BOOL CPVPageVelquorBase::OnEraseBkgnd(CDC*) {
    // The paint covers the whole page; erasing first would only flicker.
    return FALSE;
}

void CPVPageVelquorBase::PaintPage() {
    CPaintDC paint(this);
    CMemDC memory(&paint);
    const int saved = memory.SaveDC();
    if (!m_backgroundRects.empty()) {
        const int savedForPicture = memory.SaveDC();
        CBitmap picture;
        if (picture.LoadBitmap(IDB_PAGE_BACKGROUND)) {
            for (const RECT& rect : m_backgroundRects) {
                DrawTransparentBitmap({rect.left, rect.top}, &memory, picture);
            }
            picture.DeleteObject();
        }
        memory.RestoreDC(savedForPicture);
    }
    DrawPage(&memory);
    memory.RestoreDC(saved);
}
