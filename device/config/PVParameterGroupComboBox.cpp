#include "device/config/PVParameterGroupComboBox.h"

#include "device/grid/AFilterableGrid.h"
#include "device/params/PVVelquorParamAdapter.h"
#include "include/host/IVelquorInfo.h"
#include "platform/logger/QevLog.h"

#include <set>

CPVParameterGroupComboBox::CPVParameterGroupComboBox(AFilterableGrid* filterTarget)
    : CPVCtrl(kCtrlId), m_filterTarget(filterTarget) {
    if (!m_filterTarget) {
        QEV_LOG_ERROR(L"Error: Invalid internal state");
    }
}

CPVParameterGroupComboBox::~CPVParameterGroupComboBox() {
    if (m_adapter) {
        m_adapter->Release();
    }
}

HRESULT CPVParameterGroupComboBox::SetVelquorInfo(IVelquorInfo* info) {
    IPVPropPageEnum* page = GetIPVPropPageEnum();
    if (!page || !info) {
        QEV_LOG_ERROR(L"Error: Creating VelquorParamAdapter interface failed!");
        return E_FAIL;
    }
    auto* adapter = new CPVVelquorParamAdapter(page, info);
    if (m_adapter) {
        m_adapter->Release();
    }
    m_adapter = adapter;
    return S_OK;
}

bool CPVParameterGroupComboBox::IsValid() {
    if (!m_adapter) {
        QEV_LOG_ERROR(L"Failed to get Velquor Parameter Adapter");
    }
    if (!m_adapter || !m_filterTarget) {
        QEV_LOG_ERROR(L"Object state is invalid.");
        return false;
    }
    return true;
}

HRESULT CPVParameterGroupComboBox::UpdateChoices() {
    if (!IsValid()) {
        QEV_LOG_ERROR(L"Can't update choices when object is invalid.");
        return E_FAIL;
    }
    std::vector<CString> names;
    const long groups = m_adapter->GetNumGroups();
    for (long group = 0; group < groups; ++group) {
        CString name;
        std::set<long> members;
        const HRESULT hr = m_adapter->GetGroupInfo(group, &name, &members);
        if (FAILED(hr)) {
            QEV_LOG_ERROR(L"Failed to list group names.");
            ResetContent();
            return hr;
        }
        names.push_back(name);
    }
    ResetContent();
    for (const CString& name : names) {
        AddString(name);
    }
    return S_OK;
}

HRESULT CPVParameterGroupComboBox::SetDefaultSelection() {
    if (SetCurSel(0) == CB_ERR) {
        QEV_LOG_ERROR(L"Error: Unable to select default Group Selection");
        return E_FAIL;
    }
    GetLBText(0, m_currentFilterText);
    return Save();
}

HRESULT CPVParameterGroupComboBox::DoSave() {
    const int position = GetCurSel();
    if (position == CB_ERR) {
        QEV_LOG_ERROR(L"Error: Invalid group selection");
        return E_FAIL;
    }
    GetLBText(position, m_currentFilterText);
    if (m_filterTarget) {
        m_filterTarget->SetFilter(m_currentFilterText, position);
    }
    return S_OK;
}

HRESULT CPVParameterGroupComboBox::DoRefresh() {
    if (!IsValid()) {
        return E_FAIL;
    }
    SetRedraw(FALSE);
    HRESULT hr = UpdateChoices();
    const int found = FindStringExact(-1, m_currentFilterText);
    if (found != CB_ERR) {
        SetCurSel(found);
    } else {
        (void)SetDefaultSelection();
    }
    if (FAILED(hr)) {
        QEV_LOG_ERROR(L"Failed to update choices");
    } else {
        hr = UpdateEnableState();
        if (FAILED(hr)) {
            QEV_LOG_ERROR(L"Failed to update enabled state.");
        }
    }
    SetRedraw(TRUE);
    Invalidate(TRUE);
    return hr;
}

HRESULT CPVParameterGroupComboBox::PreInitialActivate() {
    if (FAILED(CPVCtrl::PreInitialActivate())) {
        QEV_LOG_ERROR(L"Error: Failed base class initialization");
    }
    if (FAILED(UpdateChoices())) {
        QEV_LOG_ERROR(L"Error: Failed to update choice list");
    }
    const HRESULT hr = SetDefaultSelection();
    if (FAILED(hr)) {
        QEV_LOG_ERROR(L"Error: Failed to set default selection");
    }
    SizeDropDown();
    return hr;
}

HRESULT CPVParameterGroupComboBox::OnActivate() {
    return Refresh();
}

HRESULT CPVParameterGroupComboBox::OnDeactivate() {
    return Save();
}

HRESULT CPVParameterGroupComboBox::Flush() {
    return Save();
}

HRESULT CPVParameterGroupComboBox::Save() {
    const HRESULT hr = DoSave();
    if (FAILED(hr)) {
        QEV_LOG_ERROR(L"Failed saving to QEV services.");
    }
    return hr;
}

HRESULT CPVParameterGroupComboBox::Refresh() {
    const HRESULT hr = DoRefresh();
    if (FAILED(hr)) {
        QEV_LOG_ERROR(L"Failed doing refresh.");
    }
    return hr;
}

void CPVParameterGroupComboBox::OnDropDown() {
    if (!IsValid()) {
        return;
    }
    CString shown;
    GetWindowText(shown);
    if (FAILED(UpdateChoices())) {
        QEV_LOG_ERROR(L"Unable to update choices.");
    }
    if (SelectString(-1, shown) == CB_ERR) {
        (void)SetDefaultSelection();
    }
}

BOOL CPVParameterGroupComboBox::OnReflectCommand(UINT code) {
    switch (code) {
    case CBN_SELCHANGE:
        (void)Save();
        return TRUE;
    case CBN_DROPDOWN:
        OnDropDown();
        return TRUE;
    default:
        return CComboBox::OnReflectCommand(code);
    }
}

void CPVParameterGroupComboBox::OnSetFocus(CWnd* oldFocus) {
    CComboBox::OnSetFocus(oldFocus);
    OnCtrlSetFocus();
}

void CPVParameterGroupComboBox::PreSubclassWindow() {
    const DWORD style = GetStyle();
    if ((style & CBS_DROPDOWN) == 0) {
        QEV_LOG_ERROR(L"Failure: This control is not a drop combo box but should be");
    }
    if (style & CBS_SORT) {
        QEV_LOG_ERROR(L"Failure: This control is being sorted but should not be!");
    }
    CComboBox::PreSubclassWindow();
}

void CPVParameterGroupComboBox::SizeDropDown() {
    if (!m_hWnd) {
        return;
    }
    const int count = GetCount();
    const int rows = count < kMaxVisibleRows ? count : kMaxVisibleRows;
    HDC dc = ::GetDC(m_hWnd);
    const HFONT font = reinterpret_cast<HFONT>(::SendMessageW(m_hWnd, WM_GETFONT, 0, 0));
    const HGDIOBJ old = font ? ::SelectObject(dc, font) : nullptr;
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    int widest = 0;
    for (int i = 0; i < count; ++i) {
        CString text;
        GetLBText(i, text);
        SIZE size{};
        ::GetTextExtentPoint32W(dc, text.GetString(), text.GetLength(), &size);
        widest = size.cx > widest ? size.cx : widest;
    }
    if (old) {
        ::SelectObject(dc, old);
    }
    ::ReleaseDC(m_hWnd, dc);
    int listHeight = metrics.tmHeight * rows + 2 * ::GetSystemMetrics(SM_CYEDGE) + 2;
    if (GetStyle() & WS_HSCROLL) {
        listHeight += ::GetSystemMetrics(SM_CYHSCROLL);
    }
    const int listWidth = widest + 2 * ::GetSystemMetrics(SM_CXEDGE) + 2 + ::GetSystemMetrics(SM_CXVSCROLL);
    RECT client{};
    ::GetClientRect(m_hWnd, &client);
    const int width = client.right > listWidth ? client.right : listWidth;
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, width, client.bottom + listHeight, SWP_NOMOVE | SWP_NOZORDER);
    ::SendMessageW(m_hWnd, CB_SETDROPPEDWIDTH, static_cast<WPARAM>(width), 0);
}
