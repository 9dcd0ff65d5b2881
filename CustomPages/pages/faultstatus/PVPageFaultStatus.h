// The Fault Status page of both families: the run status with its state picture and, while the device
// is faulted, the active trip; the device's trip history in the trip-log grid; and the Fault Reset
// button. The page reads the device itself, once a second while the controller is online.
#pragma once

#include "CustomPages/base/PVPageVelquorBase.h"
#include "CustomPages/pages/status/StatusIndicator.h"
#include "CustomPages/pages/trips/TripRecords.h"
#include "device/triplog/TripLogGrid.h"
#include "pvconfigcomponents/labels/FontCtrl.h"

struct IVelquorInfo;

class CPVPageT6xFaultStatus final : public CPVPageVelquorBase {
public:
    static constexpr wchar_t kClsidText[] = L"{E3074163-13C0-4CD0-B721-1CA20E12770A}";
    static constexpr wchar_t kPageName[] = L"CPVPageT6xFaultStatus Page";
    static constexpr wchar_t kCaption[] = L" Fault Status";
    // While the device is not faulted, the trip history is read again on every twentieth refresh.
    static constexpr int kTripReadInterval = 20;

    CPVPageT6xFaultStatus();
    ~CPVPageT6xFaultStatus() override;

    // IPVChild
    HRESULT STDMETHODCALLTYPE Init(IPVParent* parent) override;
    HRESULT STDMETHODCALLTYPE OnActivate() override;
    // IPVEventHandler2
    HRESULT STDMETHODCALLTYPE TarvelStateChanged(long flags) override;
    // IPVPropPageEnum: the retry link; nothing on the page makes the profile dirty.
    HRESULT STDMETHODCALLTYPE CtrlModified(CWnd* control, UINT controlId, VARIANT_BOOL makesDirty) override;

protected:
    HRESULT RefreshData(CPromptInfo* prompt) override;
    void ShowOfflineNotice() override;
    void UpdateCommunicationsBanner(HRESULT result, const wchar_t* text) override;
    void ShowNoDeviceData() override;
    void DrawPage(CDC* dc) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    [[nodiscard]] HRESULT ReadStatusAndTrips();
    [[nodiscard]] HRESULT ReadTripRecords();
    void ShowRunStatus();
    void ClearRunStatus();
    void FillTripLog();
    void OnBnClickedFaultReset();
    void EnableFaultReset(bool enable);
    void ShowItem(UINT id, bool show);
    // Starts the refresh cycle on an online page whose correlation allows it.
    void StartLiveData(bool onActivation);

    CFontCtrlEx<CStatic, 0, 0> m_title;
    StatusIndicator m_runGroup;
    CTripLogGrid m_tripLog;
    // Kept alive by the page's parameter adapter.
    IVelquorInfo* m_pVelquorInfo = nullptr;
    WORD m_status = 0;
    long m_activeTrip = -1;
    TripRecordTable m_trips;
    long m_tripCount = 0;
    int m_refreshCounter = 0;
};
