// The pages of PVTestPages.dll: one on each dialog template, each with the four test controls.
#pragma once

#include "pvconfigcomponents/panel/PeriodicEventControl.h"
#include "tests/framework/testpages/TestControl.h"

#include <array>

// Registers the four controls, and subclasses their dialog items before the page's initialisation
// runs their pre-initial activation.
template <class TBase> class TTestPage : public TBase {
public:
    template <class... Args>
    explicit TTestPage(Args... args)
        : TBase(args...), m_controls{CTestControl(kEditControl), CTestControl(kStaticControl),
                                     CTestControl(kButtonControl), CTestControl(kSilentControl)} {
        for (CTestControl& control : m_controls) {
            (void)this->AddControlToList(&control);
        }
    }

    [[nodiscard]] virtual BOOL IsTimerArmed() const { return FALSE; }

protected:
    BOOL OnInitDialog() override {
        for (CTestControl& control : m_controls) {
            control.SubclassDlgItem(control.GetCtrlId(), this);
        }
        return TBase::OnInitDialog();
    }

    std::array<CTestControl, kTestControlCount> m_controls;
};

class CTestPeriodicPage final : public TTestPage<TPeriodicEventControl2<CPVPanelEnum>> {
public:
    static constexpr wchar_t kClsidText[] = L"{5A0C2E71-3B84-4F1D-9E26-7C1D0B9A4E01}";
    CTestPeriodicPage();

    HRESULT OnPeriodicEvent() override;
    [[nodiscard]] BOOL IsTimerArmed() const override { return IsPeriodicEventRunning(); }
};

class CTestEnumPage final : public TTestPage<CPVPanelEnum> {
public:
    // Lower case on purpose: the class factory lookup must not care.
    static constexpr wchar_t kClsidText[] = L"{5a0c2e71-3b84-4f1d-9e26-7c1d0b9a4e02}";
    CTestEnumPage() : TTestPage(IDD_TEST_EXTENDED) {}
};

class CTestPlainPage final : public TTestPage<CPVPanelEnum> {
public:
    static constexpr wchar_t kClsidText[] = L"{5A0C2E71-3B84-4F1D-9E26-7C1D0B9A4E03}";
    CTestPlainPage() : TTestPage(IDD_TEST_NOFONT) {}
};
