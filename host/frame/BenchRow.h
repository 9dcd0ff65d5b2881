// The frame's bench row: what a person does outside the pages, one row of labelled controls. The
// controller mode goes back to the frame, which tells the pages; everything else reaches only the
// simulated starter, and the pages find out on their next read as they would from a real device.
#pragma once

#include "host/objects/HostBench.h"

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

class CBenchRow {
public:
    struct COwner {
        std::function<void(bool online)> setOnline;           // the controller mode, through the frame
        std::function<void(const std::wstring& text)> report; // a refusal or an outcome
        std::function<void()> changed;                        // the starter's state may have changed
    };

    CBenchRow(CHostEnvironment& host, COwner owner)
        : m_host(host), m_bench(host), m_owner(std::move(owner)) {}

    // The controls, children of the frame window, in the frame's font.
    void Create(HWND parent, HFONT font);
    // Lays the row out from (x, y), its controls as tall as the frame's buttons; dluX and dluY turn
    // dialog units into pixels.
    void Layout(int x, int y, const std::function<int(int)>& dluX, const std::function<int(int)>& dluY);
    // The row's width in dialog units, so the frame can be wide enough for it.
    [[nodiscard]] static int WidthDlu();

    // True when the command was one of the row's.
    [[nodiscard]] bool OnCommand(UINT id);
    // Simulated time moves on; the frame calls this from its timer.
    void Advance(unsigned milliseconds) { m_bench.Advance(milliseconds); }
    // Button texts that follow the state: Go Online / Go Offline, Pull Cable / Plug Cable.
    void Update();
    [[nodiscard]] std::wstring StateText() const { return m_bench.StateText(); }

private:
    void Outcome(const COutcome& outcome, const std::wstring& done);
    void SetOnDevice();
    [[nodiscard]] std::wstring Text(UINT id) const;

    CHostEnvironment& m_host;
    CHostBench m_bench;
    COwner m_owner;
    HWND m_parent = nullptr;
    std::vector<TripCode> m_trips;
};
