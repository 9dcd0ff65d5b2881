// Dragging the custom profile's points on the Starting page's graph. A drag writes the value into its
// spin as the user would type it: the spin is marked modified, and Set writes it.
#include "CustomPages/pages/starting/PVPageT65Starting.h"

#include "pvconfigcomponents/values/CnvTextToFloat.h"

bool CPVPageT65Starting::CanDragProfile() {
    // Only the custom profile's points are the user's, and only while the graph shows them: a graph
    // without a scale, a locked or a disabled profile has nothing to take hold of.
    return ProfileSelection() == kCustomProfileSelection && IsProfileActive() &&
           CStartingProfileGraph(m_ratedFrequency.reading).HasScale();
}

CPVPageT65Starting::CProfileSpin* CPVPageT65Starting::SpinOf(ProfilePoint point) {
    switch (point) {
    case ProfilePoint::Boost:
        return &m_boost;
    case ProfilePoint::KneeVolts:
        return &m_kneeVolts;
    case ProfilePoint::KneeFrequency:
        return &m_kneeFrequency;
    case ProfilePoint::None:
        break;
    }
    return nullptr;
}

void CPVPageT65Starting::OnLButtonDown(UINT flags, CPoint point) {
    if (CanDragProfile()) {
        GetProfilePoints(&m_points);
        const ProfilePoint hit = CStartingProfileGraph(m_ratedFrequency.reading).HitTest(point, m_points);
        CProfileSpin* spin = SpinOf(hit);
        if (spin && spin->GetSafeHwnd() && spin->IsWindowEnabled()) {
            m_dragged = hit;
            // The release comes back to the page wherever the pointer is by then.
            ::SetCapture(m_hWnd);
        }
    }
    CPVPageVelquorBase::OnLButtonDown(flags, point);
}

void CPVPageT65Starting::OnMouseMove(UINT flags, CPoint point) {
    if (!CanDragProfile()) {
        EndDrag();
        m_cursor = IDC_ARROW;
        CPVPageVelquorBase::OnMouseMove(flags, point);
        return;
    }
    UpdateDragCursor(point);
    if (m_dragged != ProfilePoint::None && (flags & MK_LBUTTON) == 0) {
        // The button went up where the page did not see it.
        EndDrag();
    }
    CProfileSpin* spin = SpinOf(m_dragged);
    if (spin && spin->GetSafeHwnd()) {
        const float value = CStartingProfileGraph(m_ratedFrequency.reading).DraggedValue(m_dragged, point);
        CString text;
        CCnvTextToFloat::GetInstance()->FormatFloat(value, 1, text);
        CString shown;
        spin->GetWindowText(shown);
        if (text != shown) {
            spin->SetText(text, false);
            if (m_dragged == ProfilePoint::Boost) {
                InvalidateAxisStrip();
            } else {
                InvalidatePlotArea();
            }
        }
    }
    CPVPageVelquorBase::OnMouseMove(flags, point);
}

void CPVPageT65Starting::OnLButtonUp(UINT flags, CPoint point) {
    EndDrag();
    CPVPageVelquorBase::OnLButtonUp(flags, point);
}

void CPVPageT65Starting::OnCaptureChanged(CWnd* newCapture) {
    // Another window took the mouse: whatever the button does now, the page will not hear of it.
    if (!newCapture || newCapture->GetSafeHwnd() != m_hWnd) {
        m_dragged = ProfilePoint::None;
    }
    CPVPageVelquorBase::OnCaptureChanged(newCapture);
}

void CPVPageT65Starting::EndDrag() {
    if (m_dragged == ProfilePoint::None) {
        return;
    }
    m_dragged = ProfilePoint::None;
    if (HasLiveWindow() && ::GetCapture() == m_hWnd) {
        ::ReleaseCapture();
    }
}

void CPVPageT65Starting::UpdateDragCursor(POINT point) {
    if (m_dragged != ProfilePoint::None) {
        return;
    }
    GetProfilePoints(&m_points);
    // The cursor says what a press would take hold of.
    switch (CStartingProfileGraph(m_ratedFrequency.reading).HitTest(point, m_points)) {
    case ProfilePoint::Boost:
    case ProfilePoint::KneeVolts:
        m_cursor = IDC_SIZENS;
        break;
    case ProfilePoint::KneeFrequency:
        m_cursor = IDC_SIZEWE;
        break;
    case ProfilePoint::None:
        m_cursor = IDC_ARROW;
        break;
    }
}

BOOL CPVPageT65Starting::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) {
    if (wnd && wnd->GetSafeHwnd() == m_hWnd && hitTest == HTCLIENT) {
        ::SetCursor(::LoadCursorW(nullptr, m_cursor));
        return FALSE;
    }
    return CPVPageVelquorBase::OnSetCursor(wnd, hitTest, message);
}
