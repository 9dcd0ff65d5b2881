/*
 * Runs the page that pairs the parameter grid with its group combo. The constructor registers both
 * controls, and Init hands them the device information that it queries from the module.
 * OnInitDialog then sizes the grid and sets the title's font, and a refresh reads the mode before
 * it updates the controls. Init has to succeed with the base first, because the module is asked
 * for only after that.
 */
#include "CustomPages/pages/parameters/PVPanelParameterConfig2.h"

#include "include/host/IModule.h"
#include "include/host/IVelquorInfo.h"
#include "platform/classlib/ModuleState.h"
#include "platform/logger/QevLog.h"
#include "pvconfigcomponents/server/PropPageClassFactory.h"
#include "resources/resource.h"

namespace {

const TPropPageRegistration<CPVPanelParameterConfig2> g_registration(CPVPanelParameterConfig2::kPageName);

} // namespace

CPVPanelParameterConfig2::CPVPanelParameterConfig2()
    : CPVPageVelquorBase(IDD_PARAMETERS, kCaption, kDefaultPeriodSeconds), m_groupFilter(&m_grid) {
    // Each is registered whether or not the one before could be.
    for (IPVCtrl* control : {static_cast<IPVCtrl*>(&m_groupFilter), static_cast<IPVCtrl*>(&m_grid)}) {
        if (FAILED(AddControlToList(control))) {
            QEV_LOG_ERROR(L"Error: Failed to add smart control");
        }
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
    // A successful query adds a reference, which every path below has to release once.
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
    // If this fails, Init fails as a whole although the grid already has its information.
    hr = m_groupFilter.SetVelquorInfo(info);
    // Released before the result is checked, so that success and failure share one release.
    info->Release();
    if (FAILED(hr)) {
        QEV_LOG_ERROR(L"Error: Failed to set IEDSTag to group combo");
    }
    return hr;
}

BOOL CPVPanelParameterConfig2::OnInitDialog() {
    CModuleStateScope state;
    const BOOL result = CPVPageVelquorBase::OnInitDialog();
    m_title.m_nSetFlags = kFontBold;
    m_title.m_nClearFlags = 0;
    m_title.ApplyFont(TRUE);
    m_grid.SizeToAllRows();
    SetProvidesHelp(TRUE);
    return result;
}

HRESULT CPVPanelParameterConfig2::OnActivate() {
    if (!IsInitialized()) {
        return E_UNEXPECTED;
    }
    (void)CPVPageVelquorBase::OnActivate();
    // Without a window there is nothing to disable. The grid is left as it is.
    if (IsModuleSpecialStateSet() && m_groupFilter.m_hWnd) {
        m_groupFilter.EnableWindow(FALSE);
    }
    return S_OK;
}

HRESULT CPVPanelParameterConfig2::RefreshData(CPromptInfo* prompt) {
    // Read first, so that the controls are not refreshed ahead of the mode.
    ReadTarvelMode();
    return RefreshCtrls(prompt);
}
