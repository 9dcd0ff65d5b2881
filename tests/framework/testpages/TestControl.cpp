#include "tests/framework/testpages/TestControl.h"

TestBench& Bench() {
    static TestBench bench{};
    return bench;
}

CTestControl::CTestControl(TestControl index) : CPVCtrl(kTestControlIds[index]), m_index(index) {
    if (index == kStaticControl) {
        m_ignoreSafety = 1;
    }
    if (index == kButtonControl) {
        SetMakesDirty(FALSE);
    }
}

CTestControl::~CTestControl() = default;

template <class Base> HRESULT CTestControl::Answer(TestCtrlOp op, long argument, Base base) {
    TestBench& bench = Bench();
    if (bench.callCount < kTestJournalCapacity) {
        bench.calls[bench.callCount++] = TestCall{m_index, op, argument};
    }
    return bench.scripted[m_index][op] ? bench.results[m_index][op] : base();
}

HRESULT CTestControl::QueryInterface(REFIID iid, void** object) {
    if (m_index == kSilentControl && iid == __uuidof(IPVEventHandler2)) {
        if (object) {
            *object = nullptr;
        }
        return E_NOINTERFACE;
    }
    return CPVCtrl::QueryInterface(iid, object);
}

HRESULT CTestControl::PreInitialActivate() {
    return Answer(kOpPreInitialActivate, 0, [this] { return CPVCtrl::PreInitialActivate(); });
}

HRESULT CTestControl::OnActivate() {
    return Answer(kOpOnActivate, 0, [this] { return CPVCtrl::OnActivate(); });
}

HRESULT CTestControl::OnDeactivate() {
    return Answer(kOpOnDeactivate, 0, [this] { return CPVCtrl::OnDeactivate(); });
}

HRESULT CTestControl::Save() {
    return Answer(kOpSave, 0, [this] { return CPVCtrl::Save(); });
}

HRESULT CTestControl::Refresh() {
    return Answer(kOpRefresh, 0, [this] { return CPVCtrl::Refresh(); });
}

HRESULT CTestControl::ClearDirty() {
    return Answer(kOpClearDirty, 0, [this] { return CPVCtrl::ClearDirty(); });
}

HRESULT CTestControl::OnChangedCtrlData(CWnd* control, UINT controlId) {
    return Answer(kOpOnChangedCtrlData, static_cast<long>(controlId),
                  [&] { return CPVCtrl::OnChangedCtrlData(control, controlId); });
}

HRESULT CTestControl::HandleValidationError(long value, LPCWSTR propertyName, IErrorInfo** errorInfo) {
    return Answer(kOpHandleValidationError, value,
                  [&] { return CPVCtrl::HandleValidationError(value, propertyName, errorInfo); });
}

HRESULT CTestControl::PostModDefChange() {
    return Answer(kOpPostModDefChange, 0, [this] { return CPVCtrl::PostModDefChange(); });
}

HRESULT CTestControl::TarvelStateChanged(long tarvelMode) {
    return Answer(kOpTarvelStateChanged, tarvelMode, [&] { return CPVCtrl::TarvelStateChanged(tarvelMode); });
}

HRESULT CTestControl::ModuleStatusChanged() {
    return Answer(kOpModuleStatusChanged, 0, [this] { return CPVCtrl::ModuleStatusChanged(); });
}

HRESULT CTestControl::Flush() {
    return Answer(kOpFlush, 0, [this] { return CPVCtrl::Flush(); });
}

HRESULT CTestControl::DataChanged() {
    return Answer(kOpDataChanged, 0, [this] { return CPVCtrl::DataChanged(); });
}

HRESULT CTestControl::ModuleDefinitionChanged() {
    return Answer(kOpModuleDefinitionChanged, 0, [this] { return CPVCtrl::ModuleDefinitionChanged(); });
}

HRESULT CTestControl::Reverted() {
    return Answer(kOpReverted, 0, [this] { return CPVCtrl::Reverted(); });
}

HRESULT CTestControl::DirtyStateChanged() {
    return Answer(kOpDirtyStateChanged, 0, [this] { return CPVCtrl::DirtyStateChanged(); });
}

BOOL CTestControl::OnReflectCommand(UINT code) {
    if ((m_index == kEditControl && code == EN_CHANGE) || (m_index == kButtonControl && code == BN_CLICKED)) {
        (void)NotifyCtrlModified();
        return TRUE;
    }
    return CWnd::OnReflectCommand(code);
}

void CTestControl::OnSetFocus(CWnd* oldFocus) {
    OnCtrlSetFocus();
    CWnd::OnSetFocus(oldFocus);
}
