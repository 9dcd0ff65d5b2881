// A control of the test pages: a real dialog item subclassed by the class library, with the framework's
// control base. Each operation is recorded in the bench and answers what the test scripted, or else
// what the control base answers.
#pragma once

#include "platform/classlib/Wnd.h"
#include "pvconfigcomponents/controls/PVCtrl.h"
#include "tests/framework/testpages/TestPagesBench.h"

[[nodiscard]] TestBench& Bench();

class CTestControl final : public CWnd, public CPVCtrl {
public:
    explicit CTestControl(TestControl index);
    ~CTestControl() override;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;

    // IPVCtrl
    HRESULT STDMETHODCALLTYPE PreInitialActivate() override;
    HRESULT STDMETHODCALLTYPE OnActivate() override;
    HRESULT STDMETHODCALLTYPE OnDeactivate() override;
    HRESULT STDMETHODCALLTYPE Save() override;
    HRESULT STDMETHODCALLTYPE Refresh() override;
    HRESULT STDMETHODCALLTYPE ClearDirty() override;
    HRESULT STDMETHODCALLTYPE OnChangedCtrlData(CWnd* control, UINT controlId) override;
    HRESULT STDMETHODCALLTYPE HandleValidationError(long value, LPCWSTR propertyName,
                                                    IErrorInfo** errorInfo) override;
    HRESULT STDMETHODCALLTYPE PostModDefChange() override;

    // IPVEventHandler2
    HRESULT STDMETHODCALLTYPE TarvelStateChanged(long tarvelMode) override;
    HRESULT STDMETHODCALLTYPE ModuleStatusChanged() override;
    HRESULT STDMETHODCALLTYPE Flush() override;
    HRESULT STDMETHODCALLTYPE DataChanged() override;
    HRESULT STDMETHODCALLTYPE ModuleDefinitionChanged() override;
    HRESULT STDMETHODCALLTYPE Reverted() override;
    HRESULT STDMETHODCALLTYPE DirtyStateChanged() override;

    [[nodiscard]] BOOL IsDirty() const { return m_dirty; }

protected:
    // The edit's EN_CHANGE and the button's BN_CLICKED are the control's changes.
    BOOL OnReflectCommand(UINT code) override;
    void OnSetFocus(CWnd* oldFocus) override;

private:
    template <class Base> HRESULT Answer(TestCtrlOp op, long argument, Base base);

    TestControl m_index;
};
