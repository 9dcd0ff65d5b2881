#include "device/correlation/CorrelateWarningDlg.h"

#include "device/correlation/CorrelationIds.h"
#include "platform/classlib/Dc.h"
#include "platform/classlib/ModuleState.h"
#include "platform/classlib/owners/SelectObject.h"
#include "platform/logger/QevLog.h"

CCorrelateWarningDlg::CCorrelateWarningDlg(IPVVelquorParamAdapter* adapter,
                                           const CorrelationDifferenceMap* differences, bool downloadAllowed,
                                           CWnd* parent)
    : CDialog(CorrelationId::kDialog, parent), m_grid(adapter, differences),
      m_downloadAllowed(downloadAllowed) {
    m_nIDHelp = CorrelationId::kDialog;
}

void CCorrelateWarningDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, static_cast<int>(CorrelationId::kGrid), m_grid);
}

BOOL CCorrelateWarningDlg::OnInitDialog() {
    const BOOL result = CDialog::OnInitDialog();
    SetDlgItemText(static_cast<int>(CorrelationId::kMessage),
                   m_downloadAllowed ? kResolveText : kDownloadRefusedText);
    if (HWND download = ::GetDlgItem(m_hWnd, static_cast<int>(CorrelationId::kDownload))) {
        ::EnableWindow(download, m_downloadAllowed ? TRUE : FALSE);
    }
    FitToMessage();
    if (m_grid.m_hWnd) {
        if (FAILED(m_grid.PreInitialActivate())) {
            QEV_LOG_ERROR(L"Error: Failed to build the differences grid.");
        }
        m_grid.SizeToAllRows();
        (void)m_grid.OnActivate();
    }
    FitToGrid();
    CenterWindow();
    return result;
}

void CCorrelateWarningDlg::FitToMessage() {
    CWnd* message = GetDlgItem(static_cast<int>(CorrelationId::kMessage));
    if (!message || !m_grid.m_hWnd) {
        return;
    }
    RECT messageRect{};
    message->GetWindowRect(&messageRect);
    ScreenToClient(&messageRect);
    CString text;
    message->GetWindowText(text);
    RECT measured{0, 0, messageRect.right - messageRect.left, 0};
    {
        CClientDC dc(message);
        const CSelectObject font(dc.m_hDC, reinterpret_cast<HGDIOBJ>(message->SendMessage(WM_GETFONT)));
        (void)dc.DrawText(text, &measured, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    }
    const int height = measured.bottom - measured.top;
    message->SetWindowPos(HWND{}, 0, 0, messageRect.right - messageRect.left, height,
                          SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    RECT gridRect{};
    m_grid.GetWindowRect(&gridRect);
    ScreenToClient(&gridRect);
    m_grid.SetWindowPos(HWND{}, gridRect.left, messageRect.top + height + kMessageGap, 0, 0,
                        SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CCorrelateWarningDlg::FitToGrid() {
    const HWND upload = ::GetDlgItem(m_hWnd, static_cast<int>(CorrelationId::kUpload));
    if (!upload || !m_grid.m_hWnd) {
        return;
    }
    RECT gridRect{};
    RECT uploadRect{};
    ::GetWindowRect(m_grid.m_hWnd, &gridRect);
    ::GetWindowRect(upload, &uploadRect);
    const int shift = uploadRect.top - gridRect.bottom - kButtonGap;
    if (shift == 0) {
        return;
    }
    static constexpr int kMoving[] = {CorrelationId::kUpload, CorrelationId::kDownload,   IDCANCEL, IDHELP,
                                      CorrelationId::kNote,   CorrelationId::kButtonsLine};
    for (const int id : kMoving) {
        const HWND item = ::GetDlgItem(m_hWnd, id);
        if (!item) {
            continue;
        }
        RECT rect{};
        ::GetWindowRect(item, &rect);
        ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&rect), 2);
        ::SetWindowPos(item, nullptr, rect.left, rect.top - shift, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    RECT dialogRect{};
    ::GetWindowRect(m_hWnd, &dialogRect);
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, dialogRect.right - dialogRect.left,
                   dialogRect.bottom - dialogRect.top - shift, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CCorrelateWarningDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case CorrelationId::kUpload:
            EndDialog(kUpload);
            return TRUE;
        case CorrelationId::kDownload:
            // A disabled button cannot be clicked, but a message can still say so.
            if (m_downloadAllowed) {
                EndDialog(kDownload);
            }
            return TRUE;
        case IDHELP: {
            CModuleStateScope state;
            (void)OnCommandHelp(0, 0);
            return TRUE;
        }
        default:
            break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}
