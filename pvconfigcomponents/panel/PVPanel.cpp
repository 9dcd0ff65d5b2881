#include "pvconfigcomponents/panel/PVPanel.h"

#include "include/host/IPVParent.h"
#include "platform/classlib/ModuleState.h"
#include "platform/logger/QevLog.h"
#include "pvconfigcomponents/app/QevWinApp.h"
#include "pvconfigcomponents/panel/DialogTemplateSize.h"
#include "pvconfigcomponents/server/ModuleLock.h"

namespace {

// Styles of a top-level dialog that a page inside the host's frame must not have.
constexpr DWORD kFrameStyles = WS_BORDER | WS_DLGFRAME | WS_SYSMENU | WS_THICKFRAME | DS_MODALFRAME;
constexpr DWORD kFrameExStyles = WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE;
static_assert(kFrameStyles == 0x00CC0080 && kFrameExStyles == 0x101);

constexpr UINT kCommandHelpMessage = 0x0365;

} // namespace

CPVPanel::CPVPanel(UINT templateId) : CDialog(templateId), m_templateId(templateId) {}

CPVPanel::~CPVPanel() = default;

CPVPanel& CPVPanel::operator=(const CPVPanel&) {
    QEV_LOG_ERROR(L"Assignment not supported for CPVPanel.");
    return *this;
}

IPVParent* CPVPanel::GetIPVParent() const {
    if (!m_parent) {
        QEV_LOG_ERROR(L"Panel has invalid parent pointer.");
    }
    return m_parent;
}

void CPVPanel::SetDirty() {
    IPVParent* parent = GetIPVParent();
    if (!parent || FAILED(parent->SetProfileDirty())) {
        QEV_LOG_ERROR(L"Panel's call to SetProfileDirty() failed.");
    }
}

IPVTarvelProperties* CPVPanel::GetIPVTarvelProperties() const {
    IPVParent* parent = GetIPVParent();
    IPVTarvelProperties* properties = nullptr;
    if (!parent ||
        FAILED(
            parent->QueryInterface(__uuidof(IPVTarvelProperties), reinterpret_cast<void**>(&properties))) ||
        !properties) {
        QEV_LOG_ERROR(L"Panel's parent does not support IPVTarvelProperties.");
        return nullptr;
    }
    properties->Release();
    return properties;
}

bool CPVPanel::HasLiveWindow() const {
    return m_hWnd && ::IsWindow(m_hWnd);
}

HRESULT CPVPanel::QueryInterface(REFIID iid, void** object) {
    CModuleStateScope state;
    if (!object) {
        return E_POINTER;
    }
    *object = nullptr;
    if (iid == IID_IUnknown || iid == __uuidof(IPVChild)) {
        *object = static_cast<IPVChild*>(this);
    } else if (iid == __uuidof(IPVPanel)) {
        *object = static_cast<IPVPanel*>(this);
    } else if (iid == __uuidof(IPVProvideHelp) && m_providesHelp) {
        *object = static_cast<IPVProvideHelp*>(this);
    } else if (iid == __uuidof(IPVEventHandler2)) {
        *object = static_cast<IPVEventHandler2*>(this);
    } else if (iid == __uuidof(IPVDocumentation)) {
        *object = static_cast<IPVDocumentation*>(this);
    } else if (iid == __uuidof(IPVWndMsg)) {
        *object = static_cast<IPVWndMsg*>(&m_wndMsgFace);
    } else {
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

ULONG CPVPanel::AddRef() {
    CModuleStateScope state;
    if (m_refCount == 0) {
        LockModule();
    }
    return static_cast<ULONG>(::InterlockedIncrement(&m_refCount));
}

ULONG CPVPanel::Release() {
    CModuleStateScope state;
    const LONG count = ::InterlockedDecrement(&m_refCount);
    if (count == 0) {
        delete this;
        UnlockModule();
    }
    return static_cast<ULONG>(count);
}

HRESULT CPVPanel::Init(IPVParent* parent) {
    CModuleStateScope state;
    if (!parent) {
        QEV_LOG_ERROR(L"Bad parent interface pointer.");
        return E_INVALIDARG;
    }
    m_parent = parent;
    return S_OK;
}

HRESULT CPVPanel::Save() {
    CModuleStateScope state;
    return IsInitialized() ? S_OK : E_UNEXPECTED;
}

HRESULT CPVPanel::SetLocale(LCID lcid) {
    CModuleStateScope state;
    if (!IsInitialized()) {
        return E_UNEXPECTED;
    }
    CQevWinApp* app = GetQevWinApp();
    if (!app) {
        QEV_LOG_ERROR(L"Bad application pointer.");
        return E_UNEXPECTED;
    }
    if (lcid == app->GetResourceLCID()) {
        return S_OK;
    }
    return app->LocaleFilesExist(lcid) && app->LoadLocale(lcid) ? S_OK : E_FAIL;
}

HRESULT CPVPanel::OnActivate() {
    CModuleStateScope state;
    if (!IsInitialized()) {
        return E_UNEXPECTED;
    }
    if (!m_keepFocusOnActivate && m_lastFocusedControl && m_lastFocusedControl->GetSafeHwnd()) {
        ::SetFocus(m_lastFocusedControl->GetSafeHwnd());
    }
    return S_OK;
}

HRESULT CPVPanel::SetFocus() {
    CModuleStateScope state;
    if (HasLiveWindow()) {
        ::SetFocus(m_hWnd);
    }
    return S_OK;
}

HRESULT CPVPanel::Create(HWND parent) {
    CModuleStateScope state;
    // The window's initialisation already runs the controls' pre-initial activation.
    if (!IsInitialized() || HasLiveWindow()) {
        return E_UNEXPECTED;
    }
    CWnd parentWindow;
    parentWindow.Attach(parent);
    const BOOL created = CDialog::Create(m_templateId, &parentWindow);
    parentWindow.Detach();
    if (!created) {
        QEV_LOG_ERROR(L"Failed to create panel.");
        return E_FAIL;
    }
    return S_OK;
}

BOOL CPVPanel::OnInitDialog() {
    ModifyStyle(kFrameStyles, WS_CHILD | DS_CONTROL);
    ModifyStyleEx(kFrameExStyles, WS_EX_CONTROLPARENT);
    const BOOL result = CDialog::OnInitDialog();
    static_cast<IPVChild*>(this)->PreInitialActivate();
    return result;
}

HRESULT CPVPanel::Destroy() {
    CModuleStateScope state;
    if (!HasLiveWindow()) {
        return S_FALSE;
    }
    return DestroyWindow() ? S_OK : E_FAIL;
}

HRESULT CPVPanel::Show(int showCommand) {
    CModuleStateScope state;
    if (!HasLiveWindow()) {
        return E_UNEXPECTED;
    }
    ::EnableWindow(m_hWnd, showCommand == SW_SHOW);
    ::ShowWindow(m_hWnd, showCommand);
    return S_OK;
}

HRESULT CPVPanel::Move(const RECT* rect) {
    CModuleStateScope state;
    if (!rect) {
        return E_INVALIDARG;
    }
    if (!HasLiveWindow()) {
        return E_UNEXPECTED;
    }
    ::MoveWindow(m_hWnd, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, TRUE);
    return S_OK;
}

HRESULT CPVPanel::GetTitle(BSTR* title) {
    CModuleStateScope state;
    if (!title) {
        return E_POINTER;
    }
    *title = nullptr;
    if (!HasLiveWindow()) {
        return E_UNEXPECTED;
    }
    CString text;
    GetWindowText(text);
    *title = text.AllocSysString();
    return *title ? S_OK : E_OUTOFMEMORY;
}

HRESULT CPVPanel::GetSize(SIZE* size) {
    CModuleStateScope state;
    if (!size) {
        return E_POINTER;
    }
    if (!IsInitialized()) {
        return E_UNEXPECTED;
    }
    const HINSTANCE resources = AfxGetResourceHandle();
    const HRSRC resource = ::FindResourceW(resources, MAKEINTRESOURCEW(m_templateId), RT_DIALOG);
    if (!resource) {
        QEV_LOG_ERROR(L"Unable to find panel dialog resource.");
        return E_FAIL;
    }
    const HGLOBAL loaded = ::LoadResource(resources, resource);
    if (!loaded) {
        QEV_LOG_ERROR(L"Unable to load panel dialog resource into global memory.");
        return E_FAIL;
    }
    const auto* dialogTemplate = static_cast<const WORD*>(::LockResource(loaded));
    if (!dialogTemplate) {
        QEV_LOG_ERROR(L"Unable to lock panel dialog resource in memory.");
        return E_FAIL;
    }
    *size = DialogTemplatePixelSize(dialogTemplate);
    return S_OK;
}

HRESULT CPVPanel::ShowHelp() {
    CModuleStateScope state;
    if (HasLiveWindow()) {
        ::SendMessageW(m_hWnd, kCommandHelpMessage, 0, 0);
    }
    return S_OK;
}

HRESULT CPVPanel::ModuleDeleted() {
    CModuleStateScope state;
    QEV_LOG_ERROR(L"Unexpected module deleted event received by panel.");
    return S_OK;
}

HRESULT CPVPanel::GetDocumentationDirtyState(VARIANT_BOOL* dirty) {
    CModuleStateScope state;
    if (!dirty) {
        return E_INVALIDARG;
    }
    *dirty = VARIANT_FALSE;
    return S_OK;
}

HRESULT CPVPanel::PreTranslateHostMessage(MSG* message) {
    if (!message || !HasLiveWindow()) {
        return S_FALSE;
    }
    if (message->hwnd != m_hWnd && !::IsChild(m_hWnd, message->hwnd)) {
        return S_FALSE;
    }
    return WalkPreTranslateTree(m_hWnd, message) ? S_OK : S_FALSE;
}

HRESULT CPVPanel::CWndMsgFace::QueryInterface(REFIID iid, void** object) {
    return m_owner.QueryInterface(iid, object);
}

HRESULT CPVPanel::CWndMsgFace::PreTranslateMessage(MSG* message) {
    CModuleStateScope state;
    return m_owner.PreTranslateHostMessage(message);
}
