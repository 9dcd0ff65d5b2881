// The part that every parameter-bound configuration control shares: a Windows control that is also a
// framework control (CPVCtrl) and answers IXNRConfigCtrl, with the bound value, the lock and modified
// flags and the modified marker.
#pragma once

#include "device/config/ConfigCtrlSupport.h"
#include "include/IPVGetSetValue.h"
#include "include/IXNRConfigCtrl.h"
#include "platform/classlib/owners/ComPtr.h"
#include "platform/classlib/owners/ValueScope.h"
#include "platform/classlib/String.h"
#include "pvconfigcomponents/controls/PVCtrl.h"

#include <utility>

// IPVCtrl and IXNRConfigCtrl both have Refresh(): each face sends it to a function of its own name.
class CPVConfigCtrlFrameworkFace : public CPVCtrl {
public:
    using CPVCtrl::CPVCtrl;
    HRESULT STDMETHODCALLTYPE Refresh() final { return OnFrameworkRefresh(); }

protected:
    // The page's refresh of its controls (IPVCtrl).
    virtual HRESULT OnFrameworkRefresh() { return CPVCtrl::Refresh(); }
};

struct IXNRConfigCtrlFace : IXNRConfigCtrl {
    HRESULT STDMETHODCALLTYPE Refresh() final { return RefreshValue(); }
    // Shows the bound value unless an edit is pending (IXNRConfigCtrl::Refresh).
    virtual HRESULT RefreshValue() = 0;
};

template <class TWindow>
class TPVConfigCtrl : public TWindow, public CPVConfigCtrlFrameworkFace, public IXNRConfigCtrlFace {
public:
    // labelId names the item in the parent that carries the marker; the rest goes to the window class.
    template <class... TWindowArgs>
    TPVConfigCtrl(UINT controlId, UINT labelId, TWindowArgs&&... windowArgs)
        : TWindow(std::forward<TWindowArgs>(windowArgs)...), CPVConfigCtrlFrameworkFace(controlId),
          m_labelId(labelId) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (object && IsEqualIID(iid, __uuidof(IXNRConfigCtrl))) {
            *object = static_cast<IXNRConfigCtrl*>(this);
            AddRef();
            return S_OK;
        }
        return CPVCtrlBase::QueryInterface(iid, object);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return CPVCtrlBase::AddRef(); }
    ULONG STDMETHODCALLTYPE Release() override { return CPVCtrlBase::Release(); }

    // IXNRConfigCtrl
    UINT STDMETHODCALLTYPE GetCtrlId() override { return CPVCtrl::GetCtrlId(); }
    BOOL STDMETHODCALLTYPE IsLocked() override { return m_locked; }
    CString STDMETHODCALLTYPE GetValueText() override { return GetUnknownValueText(); }
    void STDMETHODCALLTYPE SetText(const CString& /*text*/, bool /*quiet*/) override {}
    void STDMETHODCALLTYPE GetLabelText(CString& /*out*/) override {}
    BOOL STDMETHODCALLTYPE IsModified() override { return m_modified; }
    // Whether a user edit waits to be saved, also while a lock hides it.
    [[nodiscard]] BOOL HasPendingEdit() const { return m_dirty; }

    // IPVCtrl: a cleared edit takes its marker and its saved copy with it.
    HRESULT STDMETHODCALLTYPE ClearDirty() override {
        UpdateModifiedMarker(false);
        DropSavedEdit();
        return CPVCtrlBase::ClearDirty();
    }

    // A locked control stays disabled whatever the rule says: it shows no value to edit.
    HRESULT UpdateEnableState() override {
        if (!m_locked) {
            return CPVCtrl::UpdateEnableState();
        }
        if (this->m_hWnd) {
            ::EnableWindow(this->m_hWnd, FALSE);
        }
        return S_OK;
    }

protected:
    // Changes that the control makes itself are not user edits.
    class CMakesDirtyOff : public TValueScope<BOOL> {
    public:
        explicit CMakesDirtyOff(TPVConfigCtrl& control) : TValueScope<BOOL>(control.m_makesDirty, FALSE) {}
    };

    // The window that carries the marker: by default the label item in the control's parent.
    [[nodiscard]] virtual HWND LabelWindow() const {
        const HWND parent = this->m_hWnd ? ::GetParent(this->m_hWnd) : nullptr;
        return parent ? ::GetDlgItem(parent, static_cast<int>(m_labelId)) : nullptr;
    }
    void UpdateModifiedMarker(bool modified) {
        m_modified = modified ? TRUE : FALSE;
        ApplyModifiedMarker(LabelWindow(), modified);
    }
    // A user edit: marker, then the page is told (which also sets the dirty flag).
    void OnUserEdit() {
        UpdateModifiedMarker(true);
        static_cast<void>(NotifyCtrlModified());
    }
    // Forgets the edit kept through a lock.
    virtual void DropSavedEdit() = 0;

    [[nodiscard]] bool HasUsableValue() const {
        return m_spValue && SUCCEEDED(m_spValue->InitializationIsValid());
    }
    // Takes the value object; S_OK only for the first binding.
    [[nodiscard]] HRESULT TakeValue(IPVGetSetValue* value) {
        m_spValue = TComPtr<IPVGetSetValue>(value);
        const bool first = !m_bound;
        m_bound = true;
        return first ? S_OK : E_FAIL;
    }
    [[nodiscard]] bool OwnsMember(LPCWSTR propertyName) const {
        return m_spValue && propertyName && m_spValue->IsMemberName(propertyName) == S_OK;
    }

    TComPtr<IPVGetSetValue> m_spValue;
    bool m_bound = false;
    BOOL m_locked = TRUE;
    BOOL m_modified = FALSE;
    UINT m_labelId;
};
