#include "PVGrid/accessibility/UiaProvider.h"

#include "PVGrid/accessibility/UiaIds.h"

ULONG UIA_AProvider::AddRef() {
    return static_cast<ULONG>(::InterlockedIncrement(&m_refCount));
}

ULONG UIA_AProvider::Release() {
    const LONG count = ::InterlockedDecrement(&m_refCount);
    if (count == 0) {
        delete this;
    }
    return static_cast<ULONG>(count);
}

HRESULT UIA_AProvider::CheckAlive() {
    return m_alive ? S_OK : uia::kUiaElementNotAvailable;
}

// --- Simple provider -------------------------------------------------------------------------------

HRESULT UIA_CBaseProvider::QueryInterface(REFIID iid, void** out) {
    if (!out) {
        return E_POINTER;
    }
    *out = nullptr;
    if (iid == IID_IUnknown || iid == __uuidof(IRawElementProviderSimple)) {
        *out = static_cast<IRawElementProviderSimple*>(this);
        AddRef();
        return S_OK;
    }
    return E_NOINTERFACE;
}

LRESULT UIA_CBaseProvider::HandleGetObject(WPARAM wParam, LPARAM lParam) {
    if (FAILED(CheckAlive())) {
        return 0;
    }
    if (lParam == uia::UiaRootObjectId) {
        return UiaCore().ReturnRawElementProvider(m_window, wParam, lParam, this);
    }
    return 0;
}

HRESULT UIA_CBaseProvider::get_ProviderOptions(int* options) {
    if (!options) {
        return E_INVALIDARG;
    }
    *options = 0;
    if (HRESULT hr = CheckAlive(); FAILED(hr)) {
        return hr;
    }
    *options = uia::ProviderOptions_ServerSideProvider | uia::ProviderOptions_UseComThreading;
    return S_OK;
}

HRESULT UIA_CBaseProvider::get_HostRawElementProvider(IRawElementProviderSimple** host) {
    if (!host) {
        return E_INVALIDARG;
    }
    *host = nullptr;
    if (HRESULT hr = CheckAlive(); FAILED(hr)) {
        return hr;
    }
    return m_window ? UiaCore().HostProviderFromHwnd(m_window, host) : S_OK;
}

HRESULT UIA_CBaseProvider::GetPatternProvider(int patternId, IUnknown** pattern) {
    if (!pattern) {
        return E_INVALIDARG;
    }
    *pattern = nullptr;
    if (HRESULT hr = CheckAlive(); FAILED(hr)) {
        return hr;
    }
    FindPatterns(patternId, pattern);
    return S_OK;
}

void UIA_CBaseProvider::FindPatterns(int patternId, IUnknown** pattern) {
    (void)patternId;
    (void)pattern;
}

void UIA_CBaseProvider::QueryPatternIfMatch(int patternId, const GUID& patternGuid, IUnknown** pattern) {
    if (*pattern || UiaCore().LookupId(uia::AutomationIdentifierType_Pattern, patternGuid) != patternId) {
        return;
    }
    *pattern = static_cast<IRawElementProviderSimple*>(this);
    AddRef();
}

namespace {

void PutText(VARIANT* value, const CString& text) {
    if (!text.IsEmpty()) {
        value->vt = VT_BSTR;
        value->bstrVal = text.AllocSysString();
    }
}

void PutBool(VARIANT* value, HRESULT hr, BOOL flag) {
    if (hr == S_OK) {
        value->vt = VT_BOOL;
        value->boolVal = flag ? VARIANT_TRUE : VARIANT_FALSE;
    }
}

} // namespace

HRESULT UIA_CBaseProvider::GetPropertyValue(int propertyId, VARIANT* value) {
    if (!value) {
        return E_INVALIDARG;
    }
    ::VariantInit(value);
    if (HRESULT hr = CheckAlive(); FAILED(hr)) {
        return hr;
    }
    IUiaCore& core = UiaCore();
    const auto is = [&](const GUID& guid) {
        return core.LookupId(uia::AutomationIdentifierType_Property, guid) == propertyId;
    };
    BOOL flag = FALSE;
    if (is(uia::kPropAutomationId)) {
        PutText(value, GetAutomationId());
    } else if (is(uia::kPropName)) {
        PutText(value, GetName());
    } else if (is(uia::kPropClassName)) {
        PutText(value, GetClassName());
    } else if (is(uia::kPropItemType)) {
        PutText(value, GetItemType());
    } else if (is(uia::kPropItemStatus)) {
        PutText(value, GetItemStatus());
    } else if (is(uia::kPropHelpText)) {
        PutText(value, GetHelpText());
    } else if (is(uia::kPropControlType)) {
        value->vt = VT_I4;
        value->lVal = GetControlType();
    } else if (is(uia::kPropIsEnabled)) {
        PutBool(value, GetIsEnabled(&flag), flag);
    } else if (is(uia::kPropHasKeyboardFocus)) {
        PutBool(value, GetHasKeyboardFocus(&flag), flag);
    } else if (is(uia::kPropIsKeyboardFocusable)) {
        PutBool(value, GetIsKeyboardFocusable(&flag), flag);
    } else if (is(uia::kPropIsOffscreen)) {
        PutBool(value, GetIsOffscreen(&flag), flag);
    }
    return S_OK;
}

int UIA_CBaseProvider::GetControlType() {
    return UiaCore().LookupId(uia::AutomationIdentifierType_ControlType, uia::kControlTypeCustom);
}

HRESULT UIA_CBaseProvider::GetIsEnabled(BOOL* out) {
    *out = TRUE;
    return m_window ? S_FALSE : S_OK;
}

HRESULT UIA_CBaseProvider::GetHasKeyboardFocus(BOOL* out) {
    *out = FALSE;
    return S_FALSE;
}

HRESULT UIA_CBaseProvider::GetIsKeyboardFocusable(BOOL* out) {
    *out = TRUE;
    return m_window ? S_FALSE : S_OK;
}

HRESULT UIA_CBaseProvider::GetIsOffscreen(BOOL* out) {
    *out = FALSE;
    return S_OK;
}

// --- Fragments ------------------------------------------------------------------------------------

UIA_ABaseFragmentProviderImpl::UIA_ABaseFragmentProviderImpl(HWND window,
                                                             UIA_ABaseFragmentProviderImpl* parent,
                                                             UIA_ABaseFragmentProviderImpl* root)
    : UIA_CBaseProvider(window), m_parent(parent), m_root(root) {}

HRESULT UIA_ABaseFragmentProviderImpl::QueryInterface(REFIID iid, void** out) {
    if (UIA_CBaseProvider::QueryInterface(iid, out) == S_OK) {
        return S_OK;
    }
    if (iid == __uuidof(IRawElementProviderFragment)) {
        *out = static_cast<IRawElementProviderFragment*>(this);
        AddRef();
        return S_OK;
    }
    return E_NOINTERFACE;
}

HRESULT UIA_ABaseFragmentProviderImpl::Navigate(int direction, IRawElementProviderFragment** out) {
    if (!out) {
        return E_INVALIDARG;
    }
    *out = nullptr;
    if (HRESULT hr = CheckAlive(); FAILED(hr)) {
        return hr;
    }
    UIA_ABaseFragmentProviderImpl* target = nullptr;
    switch (direction) {
    case uia::NavigateDirection_Parent:
        target = GetParent();
        break;
    case uia::NavigateDirection_NextSibling:
        target = GetNextSibling();
        break;
    case uia::NavigateDirection_PreviousSibling:
        target = GetPreviousSibling();
        break;
    case uia::NavigateDirection_FirstChild:
        target = GetFirstChild();
        break;
    case uia::NavigateDirection_LastChild:
        target = GetLastChild();
        break;
    default:
        break;
    }
    if (target) {
        *out = static_cast<IRawElementProviderFragment*>(target);
        target->AddRef();
    }
    return S_OK;
}

HRESULT UIA_ABaseFragmentProviderImpl::GetRuntimeId(SAFEARRAY** id) {
    if (!id) {
        return E_INVALIDARG;
    }
    *id = nullptr;
    if (HRESULT hr = CheckAlive(); FAILED(hr)) {
        return hr;
    }
    if (m_window) {
        return S_OK; // the host provider supplies it
    }
    if (m_runtimeId == -1) {
        if (!m_idCreator) {
            m_idCreator = dynamic_cast<IChildFragmentsIDCreator*>(Root());
        }
        if (!m_idCreator) {
            return E_FAIL;
        }
        m_runtimeId = m_idCreator->CreateID();
    }
    SAFEARRAY* array = ::SafeArrayCreateVector(VT_I4, 0, 2);
    if (!array) {
        return E_OUTOFMEMORY;
    }
    LONG index = 0;
    LONG part = uia::UiaAppendRuntimeId;
    ::SafeArrayPutElement(array, &index, &part);
    index = 1;
    part = m_runtimeId;
    ::SafeArrayPutElement(array, &index, &part);
    *id = array;
    return S_OK;
}

HRESULT UIA_ABaseFragmentProviderImpl::get_BoundingRectangle(uia::UiaRect* rect) {
    if (!rect) {
        return E_INVALIDARG;
    }
    *rect = uia::UiaRect{};
    if (HRESULT hr = CheckAlive(); FAILED(hr)) {
        return hr;
    }
    RECT bounds{};
    HWND window = GetBoundingRect(&bounds);
    if (!m_window) {
        if (!window) {
            return uia::kUiaNoScreenPosition;
        }
        ::MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&bounds), 2);
    }
    *rect = uia::UiaRect{double(bounds.left), double(bounds.top), double(bounds.right - bounds.left),
                         double(bounds.bottom - bounds.top)};
    return S_OK;
}

HRESULT UIA_ABaseFragmentProviderImpl::GetEmbeddedFragmentRoots(SAFEARRAY** roots) {
    if (!roots) {
        return E_INVALIDARG;
    }
    *roots = nullptr;
    return CheckAlive();
}

HRESULT UIA_ABaseFragmentProviderImpl::SetFocus() {
    if (HRESULT hr = CheckAlive(); FAILED(hr)) {
        return hr;
    }
    return m_window ? S_OK : E_NOTIMPL;
}

HRESULT UIA_ABaseFragmentProviderImpl::get_FragmentRoot(IRawElementProviderFragmentRoot** root) {
    if (!root) {
        return E_INVALIDARG;
    }
    *root = nullptr;
    if (HRESULT hr = CheckAlive(); FAILED(hr)) {
        return hr;
    }
    // A tree without a fragment root answers no root, not a failure.
    (void)Root()->QueryInterface(__uuidof(IRawElementProviderFragmentRoot), reinterpret_cast<void**>(root));
    return S_OK;
}

HWND UIA_ABaseFragmentProviderImpl::GetBoundingRect(RECT* rect) {
    *rect = RECT{};
    return nullptr;
}

// --- Navigation among siblings ----------------------------------------------------------------------

UIA_ABaseFragmentProviderImpl* UIA_CBaseFragmentProvider::GetNextSibling() {
    auto* parent = dynamic_cast<UIA_CBaseFragmentProvider*>(m_parent);
    if (!parent || m_ownId < 0 || m_ownId >= parent->GetChildCount() - 1) {
        return nullptr;
    }
    return parent->GetOrCreateChild(m_ownId + 1, FALSE);
}

UIA_ABaseFragmentProviderImpl* UIA_CBaseFragmentProvider::GetPreviousSibling() {
    auto* parent = dynamic_cast<UIA_CBaseFragmentProvider*>(m_parent);
    if (!parent || m_ownId < 1 || m_ownId >= parent->GetChildCount()) {
        return nullptr;
    }
    return parent->GetOrCreateChild(m_ownId - 1, FALSE);
}

UIA_ABaseFragmentProviderImpl* UIA_CBaseFragmentProvider::GetFirstChild() {
    return GetChildCount() >= 1 ? GetOrCreateChild(0, FALSE) : nullptr;
}

UIA_ABaseFragmentProviderImpl* UIA_CBaseFragmentProvider::GetLastChild() {
    const int count = GetChildCount();
    return count >= 1 ? GetOrCreateChild(count - 1, FALSE) : nullptr;
}

CString UIA_CBaseFragmentProvider::GetAutomationId() {
    CString text;
    if (!m_window) {
        text.Format(L"%d", m_ownId);
    }
    return text;
}
