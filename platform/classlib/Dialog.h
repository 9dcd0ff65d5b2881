// Dialogs from templates: modeless with Create, modal with DoModal, which runs its own loop so that
// PreTranslateMessage of the dialog's windows runs before IsDialogMessage.
#pragma once

#include "platform/classlib/DataExchange.h"
#include "platform/classlib/Wnd.h"

// Sent to ask a window for its help; the dialog opens its template's help context.
inline constexpr UINT WM_COMMANDHELP = 0x0365;

class CDialog : public CWnd {
public:
    CDialog() noexcept = default;
    explicit CDialog(UINT templateId, CWnd* parent = nullptr) noexcept;

    // Modeless, from the template in the module's current resource handle.
    virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
    // Disables the owner while the dialog runs and answers the code given to EndDialog, -1 when the
    // dialog could not be made.
    virtual INT_PTR DoModal();
    void EndDialog(int result);

    // The default fills the controls with UpdateData(FALSE); TRUE lets the focus go to the first control.
    virtual BOOL OnInitDialog();
    // Saves and validates, then ends with IDOK.
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange* dx);
    // Control notifications to this dialog are swallowed while the exchange runs. FALSE when it failed.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    // Opens the application's help at the given context, or at the template's when it is 0.
    virtual BOOL OnCommandHelp(WPARAM wParam, LPARAM lParam);

    [[nodiscard]] UINT GetTemplateId() const noexcept { return m_nIDTemplate; }

    // Keyboard and mouse input to the dialog or its controls goes through IsDialogMessage, so that a
    // modeless dialog inside another window's loop gets its own Tab and arrow navigation.
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    UINT m_nIDHelp = 0;

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    [[nodiscard]] HWND ModalOwner() const;

    UINT m_nIDTemplate = 0;
    CWnd* m_pParentWnd = nullptr;

private:
    BOOL CreateFromTemplate(const DLGTEMPLATE* dialogTemplate, HWND parent);
    void RunModalLoop();

    bool m_bInModalLoop = false;
    bool m_bEndModal = false;
    int m_nModalResult = -1;
};
