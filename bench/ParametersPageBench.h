// The Parameters page of the built DLL on a simulated T65 whose parameter list has the given length,
// in a frame like the host's, reached through the host's objects and driven by window messages. Each
// measurement ends with the page painted.
#pragma once

#include "bench/ListViewBaseline.h"
#include "host/frame/PageSite.h"
#include "host/frame/ProfileLibrary.h"
#include "host/objects/HostEnvironment.h"
#include "host/services/HostServiceRegistration.h"
#include "host/simulator/SyntheticFamily.h"

#include <memory>
#include <string>

class CParametersPageBench {
public:
    CParametersPageBench(const CProfileLibrary& library, std::size_t parameters);
    ~CParametersPageBench();
    CParametersPageBench(const CParametersPageBench&) = delete;
    CParametersPageBench& operator=(const CParametersPageBench&) = delete;

    [[nodiscard]] std::size_t Parameters() const { return m_rows.size(); }
    // The frame above every other window, painted: the benchmark's frames lie on top of each other.
    void BringToFront();
    // The controller's mode, with the page told as the frame tells it.
    void SetOnline(bool online);

    struct CCreation {
        double milliseconds = 0.0;
        long long heapBytes = 0; // heap in use after the first paint less before the page was made
    };
    // Makes the page as the host does (factory, Init, window, show, activate) and paints it; the page
    // stays open. False, with the failing step in *failure, when the page could not be made.
    [[nodiscard]] bool OpenPage(CCreation& creation, std::wstring* failure);
    void ClosePage();
    // A native list view of the page's grid size and texts, made and painted.
    [[nodiscard]] double TimeListView() const;

    // One tick of the page's refresh timer, and the repaint.
    [[nodiscard]] double TimeRefresh();
    // One page down in the grid, and the repaint; back at the top first when the end is near.
    [[nodiscard]] double TimeScrollPage();
    // The next parameter group chosen in the group list, as a click in the dropped list does it.
    [[nodiscard]] double TimeGroupChange();
    [[nodiscard]] int GroupCount() const;

private:
    void CreateFrame();
    void CollectRowTexts();
    [[nodiscard]] HWND PageItem(int id) const;

    const CProfileLibrary& m_library;
    CSyntheticFamily m_family;
    CHostEnvironment m_host;
    CHostServices m_services{m_host.State()}; // the prompt and string services, registered with COM
    std::unique_ptr<CPageSite> m_page;
    HWND m_frame = nullptr;
    HWND m_pageArea = nullptr;
    HWND m_pageWindow = nullptr;
    RECT m_gridRect{};
    CRowTexts m_headers;
    std::vector<CRowTexts> m_rows;
    int m_group = 0;
};
