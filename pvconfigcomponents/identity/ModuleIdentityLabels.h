// The labels of the General page that show who the module is: type, vendor, parent, series,
// revision and electronic keying. Each shows a host value of the module and owns its properties.
#pragma once

#include "include/host/IModule.h"
#include "platform/classlib/Object.h"
#include "platform/classlib/owners/ComPtr.h"
#include "pvconfigcomponents/identity/PVCtrlStatic.h"

#include <map>

// The series text of each major revision, as the module's series table gives it.
class CSeriesMajorRevMap : public CObject {
public:
    // Inserts or replaces; answers the number of entries.
    int SetAt(const CString& series, int majorRevision);
    // text is emptied first; TRUE with the stored text when the revision is present.
    BOOL Lookup(int majorRevision, CString& text) const;

private:
    std::map<int, CString> m_series;
};

class CPVCtrlModuleType final : public CPVCtrlStatic {
public:
    explicit CPVCtrlModuleType(UINT controlId);
    HRESULT STDMETHODCALLTYPE OnActivate() override { return Refresh(); }
    HRESULT STDMETHODCALLTYPE Refresh() override;

private:
    HRESULT GetModuleType(CString& text);
};

class CPVCtrlVendorName final : public CPVCtrlStatic {
public:
    explicit CPVCtrlVendorName(UINT controlId);
    // The vendor never changes while the page lives: it is shown once, before the page is first seen.
    HRESULT STDMETHODCALLTYPE PreInitialActivate() override;
};

class CPVCtrlParentName final : public CPVCtrlStatic {
public:
    explicit CPVCtrlParentName(UINT controlId);
    HRESULT STDMETHODCALLTYPE SetIModule(IModule* module) override;
    HRESULT STDMETHODCALLTYPE OnActivate() override { return Refresh(); }
    HRESULT STDMETHODCALLTYPE Refresh() override;

private:
    TComPtr<ITopology> m_spTopology;
};

class CPVCtrlSeries final : public CPVCtrlStatic {
public:
    explicit CPVCtrlSeries(UINT controlId);
    HRESULT STDMETHODCALLTYPE SetIModule(IModule* module) override;
    HRESULT STDMETHODCALLTYPE OnActivate() override { return Refresh(); }
    HRESULT STDMETHODCALLTYPE Refresh() override;

private:
    // Shown for a revision whose entry in the series table is empty.
    CString m_fallbackSeries;
};

class CPVCtrlRevision final : public CPVCtrlStatic {
public:
    explicit CPVCtrlRevision(UINT controlId);
    HRESULT STDMETHODCALLTYPE OnActivate() override { return Refresh(); }
    HRESULT STDMETHODCALLTYPE Refresh() override;
};

class CPVCtrlElectronicKeying final : public CPVCtrlStatic {
public:
    explicit CPVCtrlElectronicKeying(UINT controlId);
    HRESULT STDMETHODCALLTYPE OnActivate() override { return Refresh(); }
    HRESULT STDMETHODCALLTYPE Refresh() override;
};

// The host's string services of the module-identity texts.
inline constexpr CLSID kSeriesStringsClsid = {
    0xCA67ADCE, 0x9FBF, 0x4C03, {0x93, 0x63, 0x87, 0x1C, 0x1D, 0x98, 0xB3, 0x40}};
inline constexpr CLSID kKeyingStringsClsid = {
    0xA17CB3BE, 0x4352, 0x44CB, {0xA6, 0x37, 0x75, 0x1F, 0x96, 0xB4, 0x77, 0x98}};
