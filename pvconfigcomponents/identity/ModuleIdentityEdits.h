// The module's name and description as the General page edits them: shown from the module while the
// user has not changed them, and written back to it when the page is saved, left or flushed.
#pragma once

#include "include/host/IModule.h"
#include "platform/classlib/Controls.h"
#include "platform/classlib/owners/Bstr.h"
#include "pvconfigcomponents/controls/PVCtrl.h"
#include "pvconfigcomponents/edits/EditName.h"
#include "pvconfigcomponents/identity/OwnedProperties.h"

#include <initializer_list>

// The rule that the name and the description share: the module's text is shown while the user has
// not changed it, and a changed text is written back to the module when the page is saved, left or
// flushed. A refused write keeps the control dirty, with the user's text in place.
template <class TEdit> class TPVCtrlModuleText : public TEdit, public CPVCtrl {
public:
    HRESULT STDMETHODCALLTYPE OnActivate() override { return Refresh(); }
    HRESULT STDMETHODCALLTYPE Refresh() override {
        IModule* module = GetIModule();
        if (!module) {
            return E_FAIL;
        }
        if (m_dirty) {
            return S_OK;
        }
        CBstr text;
        const HRESULT hr = ReadModuleText(*module, text.Put());
        if (FAILED(hr)) {
            return hr;
        }
        SetMakesDirty(FALSE);
        this->SetWindowText(CString(text.Get() ? text.Get() : L""));
        OnModuleTextShown();
        SetMakesDirty(TRUE);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE OnDeactivate() override { return Save(); }
    HRESULT STDMETHODCALLTYPE Save() override {
        IModule* module = GetIModule();
        if (!module) {
            return E_FAIL;
        }
        if (!m_dirty) {
            return S_OK;
        }
        CString shown;
        this->GetWindowText(shown);
        const CBstr text(shown.GetString());
        const HRESULT hr = WriteModuleText(*module, text.Get());
        if (FAILED(hr)) {
            return hr;
        }
        return ClearDirty();
    }
    HRESULT STDMETHODCALLTYPE Flush() override { return Save(); }
    HRESULT STDMETHODCALLTYPE HandleValidationError(long value, LPCWSTR propertyName,
                                                    IErrorInfo** errorInfo) override {
        return m_owned.HandleValidationError(*this, value, propertyName, errorInfo);
    }

protected:
    TPVCtrlModuleText(UINT controlId, std::initializer_list<LPCWSTR> ownedProperties)
        : CPVCtrl(controlId), m_owned(ownedProperties) {}

    virtual HRESULT ReadModuleText(IModule& module, BSTR* text) = 0;
    virtual HRESULT WriteModuleText(IModule& module, BSTR text) = 0;
    // Called with makes-dirty off, right after the module's text was put in the window.
    virtual void OnModuleTextShown() {}

private:
    COwnedProperties m_owned;
};

class CPVCtrlName final : public TPVCtrlModuleText<CEditName> {
public:
    explicit CPVCtrlName(UINT controlId);

    // Also only while the host lets the name be changed.
    BOOL IsEnabled() override;

    void OnTextChanged() override;

protected:
    void OnSetFocus(CWnd* oldFocus) override;
    HRESULT ReadModuleText(IModule& module, BSTR* text) override;
    HRESULT WriteModuleText(IModule& module, BSTR text) override;
};

class CPVCtrlDescription final : public TPVCtrlModuleText<CEdit> {
public:
    static constexpr UINT kMaxDescriptionLength = 512;

    explicit CPVCtrlDescription(UINT controlId);

    HRESULT STDMETHODCALLTYPE GetDocumentationDirtyState(VARIANT_BOOL* dirty) override;
    // The description stays editable whatever the controller does; only a redundant or secured
    // module locks it.
    BOOL IsEnabled() override;

protected:
    void PreSubclassWindow() override;
    void OnChar(UINT c, UINT repeatCount, UINT flags) override;
    void OnSetFocus(CWnd* oldFocus) override;
    BOOL OnReflectCommand(UINT code) override;
    HRESULT ReadModuleText(IModule& module, BSTR* text) override;
    HRESULT WriteModuleText(IModule& module, BSTR text) override;
    void OnModuleTextShown() override { NoteText(); }

private:
    // Every change of the text is reported, however it was made: typed, pasted, cut or replacing a
    // selection.
    void NoteText();

    CString m_lastText;
};
