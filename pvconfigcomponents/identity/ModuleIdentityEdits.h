// The module's name and description as the General page edits them: shown from the module while the
// user has not changed them, and written back to it when the page is saved, left or flushed.
#pragma once

#include "platform/classlib/Controls.h"
#include "pvconfigcomponents/controls/PVCtrl.h"
#include "pvconfigcomponents/edits/EditName.h"
#include "pvconfigcomponents/identity/OwnedProperties.h"

class CPVCtrlName final : public CEditName, public CPVCtrl {
public:
    explicit CPVCtrlName(UINT controlId);

    HRESULT STDMETHODCALLTYPE OnActivate() override { return Refresh(); }
    HRESULT STDMETHODCALLTYPE Refresh() override;
    HRESULT STDMETHODCALLTYPE OnDeactivate() override { return Save(); }
    HRESULT STDMETHODCALLTYPE Save() override;
    HRESULT STDMETHODCALLTYPE Flush() override { return Save(); }
    HRESULT STDMETHODCALLTYPE HandleValidationError(long value, LPCWSTR propertyName,
                                                    IErrorInfo** errorInfo) override;
    // Also only while the host lets the name be changed.
    BOOL IsEnabled() override;

    void OnTextChanged() override;

protected:
    void OnSetFocus(CWnd* oldFocus) override;

private:
    COwnedProperties m_owned;
};

class CPVCtrlDescription final : public CEdit, public CPVCtrl {
public:
    static constexpr UINT kMaxDescriptionLength = 512;

    explicit CPVCtrlDescription(UINT controlId);

    HRESULT STDMETHODCALLTYPE OnActivate() override { return Refresh(); }
    HRESULT STDMETHODCALLTYPE Refresh() override;
    HRESULT STDMETHODCALLTYPE OnDeactivate() override { return Save(); }
    HRESULT STDMETHODCALLTYPE Save() override;
    HRESULT STDMETHODCALLTYPE Flush() override { return Save(); }
    HRESULT STDMETHODCALLTYPE HandleValidationError(long value, LPCWSTR propertyName,
                                                    IErrorInfo** errorInfo) override;
    HRESULT STDMETHODCALLTYPE GetDocumentationDirtyState(VARIANT_BOOL* dirty) override;
    // The description stays editable whatever the controller does; only a redundant or secured
    // module locks it.
    BOOL IsEnabled() override;

protected:
    void PreSubclassWindow() override;
    void OnChar(UINT c, UINT repeatCount, UINT flags) override;
    void OnSetFocus(CWnd* oldFocus) override;
    BOOL OnReflectCommand(UINT code) override;

private:
    // Every change of the text is reported, however it was made: typed, pasted, cut or replacing a
    // selection.
    void NoteText();

    COwnedProperties m_owned;
    CString m_lastText;
};
