// The cell grid as a control of a page: the page drives it through the control faces, and the
// grid passes each call on to its cells. Towards its cells it is their parent, asking its page.
#pragma once

#include "pvconfigcomponents/controls/PVCtrl.h"
#include "PVGrid/grid/GridWnd.h"

class CPVDataGrid : public CGridWnd, public CPVCtrl {
public:
    explicit CPVDataGrid(UINT controlId);
    ~CPVDataGrid() override;

    // IUnknown on every face: the grid's answer first, then the control's; not counted.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    virtual HRESULT Notify();
    // Called after the fit to content; concrete grids set their fixed widths here.
    virtual HRESULT SetInitialColumnWidths() { return S_OK; }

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
    // The grid window stays usable; each cell applies the enable rule to itself.
    [[nodiscard]] BOOL IsEnabled() override { return TRUE; }

    // IPVEventHandler2
    HRESULT STDMETHODCALLTYPE TarvelStateChanged(long mode) override;
    HRESULT STDMETHODCALLTYPE ModuleStatusChanged() override;
    HRESULT STDMETHODCALLTYPE Flush() override;
    HRESULT STDMETHODCALLTYPE DataChanged() override;
    HRESULT STDMETHODCALLTYPE ModuleDefinitionChanged() override;
    HRESULT STDMETHODCALLTYPE Reverted() override;
    HRESULT STDMETHODCALLTYPE DirtyStateChanged() override;
    HRESULT STDMETHODCALLTYPE ModuleDeleted() override;

    // IPVCloseDlgHandler
    HRESULT STDMETHODCALLTYPE CloseDialogs() override;

    // IPVTarvelProperties
    HRESULT STDMETHODCALLTYPE GetTarvelMode(long* mode) override;
    HRESULT STDMETHODCALLTYPE GetRedundancyState(long* state) override;

    // IPVParent
    HRESULT STDMETHODCALLTYPE ChangeModuleDefinition() override;
    HRESULT STDMETHODCALLTYPE SetProfileDirty() override;
    HRESULT STDMETHODCALLTYPE OnChildModified(IUnknown* child) override;
    HRESULT STDMETHODCALLTYPE RequestInputFocus(IUnknown* child) override;
    HRESULT STDMETHODCALLTYPE ShowError(LPCWSTR text, LPCWSTR helpFile, DWORD helpContext) override;
    HRESULT STDMETHODCALLTYPE QueryState(BOOL* state, DWORD selector) override;
    HRESULT STDMETHODCALLTYPE OnFocusChange(IUnknown* child) override;
    HRESULT STDMETHODCALLTYPE GetIModule(IModule** module) override;
    HRESULT STDMETHODCALLTYPE GetIPVDialogManager(IPVDialogManager** manager) override;
    HRESULT STDMETHODCALLTYPE HostRequest(INT_PTR a, INT_PTR b, INT_PTR c, INT_PTR d, INT_PTR e) override;
    HRESULT STDMETHODCALLTYPE HostNotify(INT_PTR a, INT_PTR b) override;

    BOOL OnActivateGrid(BOOL activate) override;
    HRESULT SetModifiedState(BOOL on) override;
    HRESULT ResizeColumns() override;

private:
    HRESULT MoveToCell(IUnknown* child);
};
