// The T65 Stopping page: stop mode, DC bus limiter, braking resistor and chopper, the motor brake and
// the DC injection brake. The brake mode decides which brake rows are shown; the DC brake section
// moves up under the last of them. The brake level of the two relay modes means hertz or a share of
// the drive's rated current, and each mode keeps its own level in the project.
#pragma once

#include "CustomPages/base/PVPageVelquorBase.h"
#include "CustomPages/pages/ConfigControls.h"
#include "CustomPages/pages/stopping/StopModeComboBox.h"
#include "device/config/TPVCtrlEnabledWhileVelquorRunning.h"
#include "platform/classlib/Controls.h"
#include "platform/classlib/owners/Bstr.h"
#include "pvconfigcomponents/labels/FontCtrl.h"

class CPVPageT65Stopping final : public CPVPageVelquorBase {
public:
    static constexpr wchar_t kClsidText[] = L"{9E432883-CB54-42C7-9E8D-63D2EECEF6CB}";
    static constexpr wchar_t kPageName[] = L"CPVPageT65Stopping Page";
    static constexpr wchar_t kCaption[] = L" Motor Protection && Control - Stopping";

    // Selections of the brake-mode list.
    static constexpr int kBrakeModeNone = 0;
    static constexpr int kBrakeModeDrive = 1;
    static constexpr int kBrakeModeFrequency = 2;
    static constexpr int kBrakeModeCurrent = 3;

    CPVPageT65Stopping();
    ~CPVPageT65Stopping() override;

    // IPVChild: the drive's rating comes from the module code.
    HRESULT STDMETHODCALLTYPE Init(IPVParent* parent) override;
    HRESULT STDMETHODCALLTYPE Refresh() override;
    // IPVPropPageEnum: a new brake mode lays the page out again and brings back its level.
    HRESULT STDMETHODCALLTYPE CtrlModified(CWnd* control, UINT controlId, VARIANT_BOOL makesDirty) override;

protected:
    HRESULT RefreshData(CPromptInfo* prompt) override;
    // A level edited in a relay mode and then hidden by the mode without a motor brake is not written:
    // that mode sets the level itself. Under the drive's brake it is written as typed.
    HRESULT SaveCtrls(const std::vector<IXNRConfigCtrl*>& controls, CPromptInfo* prompt) override;
    void OnCtrlSaved(UINT controlId) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    using CRunningCombo = TPVCtrlEnabledWhileVelquorRunning<CPVCtrlConfigComboBoxXNR>;
    using CHeading = CFontCtrlEx<CStatic, 0, 0>;

    // The place of the DC brake section: under no, one or two brake rows.
    enum class LowerSectionRow { NoBrakeRow, OneBrakeRow, TwoBrakeRows };

    void BindControls();
    void OnSelChangeBrakeMode();
    void UpdateBrakeModeLayout();
    void MoveLowerSection(LowerSectionRow row);
    [[nodiscard]] int BrakeModeSelection() const;
    // The unit of the current mode: the drive's amperes that the level stands for.
    [[nodiscard]] CString RatedCurrentText() const;
    void SetLevelUnit(const CString& text);
    // The level that the mode last saved in the project; false when it holds none.
    [[nodiscard]] bool ReadRememberedLevel(const wchar_t* property, CString* level);

    CHeading m_stopHeading;
    CHeading m_brakeHeading;
    CHeading m_dcBrakeHeading;
    CStopModeComboBox m_stopMode;
    CPVCtrlConfigComboBoxXNR m_busLimiter;
    CPVCtrlIntegerDecimalSpinXNR m_dcBrakeTime;
    CPVCtrlIntegerDecimalSpinXNR m_dcBrakeLevel;
    CRunningCombo m_brakeResistor;
    CPVCtrlIntegerDecimalSpinXNR m_chopperLevel;
    CRunningCombo m_brakeMode;
    CPVCtrlRelayOutLevel m_brakeLevel;
    CPVCtrlIntegerDecimalSpinXNR m_liftDelay;
    CPVCtrlIntegerDecimalSpinXNR m_setDelay;

    // The module's name, asked for with its code; the page shows it nowhere.
    CBstr m_moduleText;
    // The upper limit of the level in the current mode, in % of the rated current, and that current;
    // a module code that the page does not know leaves the amperes at 0.
    long m_percentLimit = 180;
    float m_ratedCurrent = 0.0F;
};
