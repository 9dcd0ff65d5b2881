#include "CustomPages/pages/parameters/PVPanelParameterConfig2.h"

#include "include/host/IModule.h"
#include "include/host/IVelquorInfo.h"
#include "platform/classlib/ModuleState.h"
#include "platform/logger/QevLog.h"
#include "pvconfigcomponents/server/PropPageClassFactory.h"
#include "resources/resource.h"

#include <algorithm>

namespace {

const TPropPageRegistration<CPVPanelParameterConfig2> g_registration(CPVPanelParameterConfig2::kPageName);

// The items between the hint row and the grid, which move with the hint row.
constexpr UINT kGroupRowItems[] = {IDC_PAGE_HEADING, IDC_PARAMETERS_GROUP_LABEL, IDC_PARAMETERS_GROUP,
                                   IDC_PARAMETERS_SEPARATOR};

// The window rectangle of a page item in the page's client coordinates.
bool ItemRect(HWND page, HWND item, RECT* rect) {
    if (!item || !::GetWindowRect(item, rect)) {
        return false;
    }
    ::MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(rect), 2);
    return true;
}

} // namespace

CPVPanelParameterConfig2::CPVPanelParameterConfig2()
    : CPVPageVelquorBase(IDD_PARAMETERS, kCaption, kDefaultPeriodSeconds), m_groupFilter(&m_grid) {
    if (FAILED(AddControlToList(&m_groupFilter)) || FAILED(AddControlToList(&m_grid))) {
        QEV_LOG_ERROR(L"Error: Failed to add smart control");
    }
}

CPVPanelParameterConfig2::~CPVPanelParameterConfig2() = default;

void CPVPanelParameterConfig2::DoDataExchange(CDataExchange* dx) {
    CPVPageVelquorBase::DoDataExchange(dx);
    DDX_Control(dx, IDC_PAGE_HEADING, m_title);
    DDX_Control(dx, IDC_PARAMETERS_GRID, m_grid);
    DDX_Control(dx, IDC_PARAMETERS_GROUP_LABEL, m_groupLabel);
    DDX_Control(dx, IDC_PARAMETERS_GROUP, m_groupFilter);
}

HRESULT CPVPanelParameterConfig2::Init(IPVParent* parent) {
    CModuleStateScope state;
    HRESULT hr = CPVPageVelquorBase::Init(parent);
    if (FAILED(hr)) {
        QEV_LOG_ERROR(L"Error: CPVPageVelquorBase::Init Failed");
        return hr;
    }
    IModule* module = GetModule();
    IVelquorInfo* info = nullptr;
    if (!module || FAILED(module->QueryInterface(__uuidof(IVelquorInfo), reinterpret_cast<void**>(&info))) ||
        !info) {
        QEV_LOG_ERROR(L"Unable to get IVelquorInfo interface.");
        return E_UNEXPECTED;
    }
    hr = m_grid.SetVelquorInfo(info);
    if (FAILED(hr)) {
        info->Release();
        QEV_LOG_ERROR(L"Error: Failed to set IVelquorInfo to grid");
        return hr;
    }
    hr = m_groupFilter.SetVelquorInfo(info);
    info->Release();
    if (FAILED(hr)) {
        QEV_LOG_ERROR(L"Error: Failed to set IVelquorInfo to group combo");
    }
    return hr;
}

BOOL CPVPanelParameterConfig2::OnInitDialog() {
    CModuleStateScope state;
    const BOOL result = CPVPageVelquorBase::OnInitDialog();
    m_title.m_nSetFlags = kFontBold;
    m_title.m_nClearFlags = 0;
    m_title.ApplyFont(TRUE);
    RECT hint = {};
    RECT heading = {};
    RECT grid = {};
    if (ItemRect(m_hWnd, PageItem(IDC_BANNER_MOVING_TEXT), &hint) &&
        ItemRect(m_hWnd, PageItem(IDC_PAGE_HEADING), &heading) &&
        ItemRect(m_hWnd, PageItem(IDC_PARAMETERS_GRID), &grid)) {
        m_layoutTaken = true;
        m_hintToHeading = heading.top - hint.top;
        m_gridBottom = grid.bottom;
    }
    m_grid.SizeToAllRows();
    SetProvidesHelp(TRUE);
    return result;
}

// The group row and the grid follow the hint row up while the banner is hidden, and the grid keeps
// its bottom edge, so that the height of the banner goes to rows instead of an empty band.
void CPVPanelParameterConfig2::LayoutBannerItems(bool bannerHidden) {
    CPVPageVelquorBase::LayoutBannerItems(bannerHidden);
    RECT hint = {};
    RECT heading = {};
    RECT grid = {};
    if (!m_layoutTaken || !ItemRect(m_hWnd, PageItem(IDC_BANNER_MOVING_TEXT), &hint) ||
        !ItemRect(m_hWnd, PageItem(IDC_PAGE_HEADING), &heading) ||
        !ItemRect(m_hWnd, PageItem(IDC_PARAMETERS_GRID), &grid)) {
        return;
    }
    const int dy = hint.top + m_hintToHeading - heading.top;
    if (dy == 0) {
        return;
    }
    for (const UINT id : kGroupRowItems) {
        if (const HWND item = PageItem(id)) {
            MoveCtrlVertically(dy, CWnd::FromHandle(item), this);
        }
    }
    // Fitted again to whole rows from the full height, which it may grow into.
    ::MoveWindow(m_grid.m_hWnd, grid.left, grid.top + dy, grid.right - grid.left,
                 m_gridBottom - (grid.top + dy), TRUE);
    m_grid.SizeToAllRows();
    RECT area = {};
    ::GetClientRect(m_hWnd, &area);
    area.top = std::min(heading.top, heading.top + dy);
    area.bottom = m_gridBottom;
    ::RedrawWindow(m_hWnd, &area, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

HRESULT CPVPanelParameterConfig2::OnActivate() {
    (void)CPVPageVelquorBase::OnActivate();
    if (IsModuleSpecialStateSet() && m_groupFilter.m_hWnd) {
        m_groupFilter.EnableWindow(FALSE);
    }
    return S_OK;
}

HRESULT CPVPanelParameterConfig2::RefreshData(CPromptInfo* prompt) {
    ReadTarvelMode();
    return RefreshCtrls(prompt);
}
