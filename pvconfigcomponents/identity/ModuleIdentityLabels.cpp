#include "pvconfigcomponents/identity/ModuleIdentityLabels.h"

#include "platform/classlib/owners/Bstr.h"
#include "platform/classlib/owners/SafeArray.h"
#include "platform/logger/QevLog.h"
#include "pvconfigcomponents/prompts/PromptServices.h"

namespace {

// The series string service's text for a series whose table entry is empty.
constexpr long kFallbackSeriesString = 6;
// Keying 0, 1 and 2 are the keying service's texts 1, 2 and 3.
constexpr long kKeyingCount = 3;

[[nodiscard]] CString TextOf(const CBstr& text) {
    return CString(text.Get() ? text.Get() : L"");
}

// One row of numbers or texts: an element is copied by the array's own type, so that type must be
// the one that it is read into.
[[nodiscard]] bool IsVectorOf(const CSafeArray& array, VARTYPE type) {
    VARTYPE held = VT_EMPTY;
    LONG lower = 0;
    LONG upper = -1;
    return array.GetBounds(&lower, &upper) && SUCCEEDED(::SafeArrayGetVartype(array.Get(), &held)) &&
           held == type;
}

} // namespace

int CSeriesMajorRevMap::SetAt(const CString& series, int majorRevision) {
    m_series[majorRevision] = series;
    return static_cast<int>(m_series.size());
}

BOOL CSeriesMajorRevMap::Lookup(int majorRevision, CString& text) const {
    text.Empty();
    const auto found = m_series.find(majorRevision);
    if (found == m_series.end()) {
        return FALSE;
    }
    text = found->second;
    return TRUE;
}

CPVCtrlModuleType::CPVCtrlModuleType(UINT controlId)
    : CPVCtrlStatic(controlId, {L"CatalogNumber", L"ModuleTypeDescription"}) {}

HRESULT CPVCtrlModuleType::GetModuleType(CString& text) {
    IModule* module = GetIModule();
    if (!module) {
        return E_FAIL;
    }
    CBstr catalogNumber;
    CBstr description;
    if (FAILED(module->get_CatalogNumber(catalogNumber.Put())) ||
        FAILED(module->get_ModuleTypeDescription(description.Put()))) {
        QEV_LOG_ERROR(L"Failed to get module catalog number and module type description.");
        return E_FAIL;
    }
    text.Format(L"%s %s", TextOf(catalogNumber).GetString(), TextOf(description).GetString());
    return S_OK;
}

HRESULT CPVCtrlModuleType::Refresh() {
    CString text;
    if (FAILED(GetModuleType(text))) {
        QEV_LOG_ERROR(L"Failed to build module type string.");
        return E_FAIL;
    }
    ShowHostText(text);
    return S_OK;
}

CPVCtrlVendorName::CPVCtrlVendorName(UINT controlId)
    : CPVCtrlStatic(controlId, {L"VendorName", L"VendorID"}) {}

HRESULT CPVCtrlVendorName::PreInitialActivate() {
    IModule* module = GetIModule();
    if (!module) {
        return E_FAIL;
    }
    CBstr vendor;
    const HRESULT hr = module->get_VendorName(vendor.Put());
    if (SUCCEEDED(hr)) {
        ShowHostText(TextOf(vendor));
    }
    return hr;
}

CPVCtrlParentName::CPVCtrlParentName(UINT controlId) : CPVCtrlStatic(controlId, {L"ParentName"}) {}

HRESULT CPVCtrlParentName::SetIModule(IModule* module) {
    const HRESULT hr = CPVCtrlStatic::SetIModule(module);
    if (FAILED(hr)) {
        return hr;
    }
    m_spTopology.Reset();
    return module->QueryInterface(__uuidof(ITopology), reinterpret_cast<void**>(m_spTopology.Put()));
}

HRESULT CPVCtrlParentName::Refresh() {
    if (!m_spTopology) {
        return E_FAIL;
    }
    CBstr name;
    if (FAILED(m_spTopology->get_ParentName(name.Put()))) {
        return E_FAIL;
    }
    ShowHostText(TextOf(name));
    return S_OK;
}

CPVCtrlSeries::CPVCtrlSeries(UINT controlId) : CPVCtrlStatic(controlId, {L"Series"}) {}

HRESULT CPVCtrlSeries::SetIModule(IModule* module) {
    const HRESULT hr = CPVCtrlStatic::SetIModule(module);
    if (FAILED(hr)) {
        return hr;
    }
    CStringServerWrapper strings;
    const HRESULT connected = strings.Connect(kSeriesStringsClsid);
    if (FAILED(connected)) {
        return connected;
    }
    m_fallbackSeries = strings.GetString(kFallbackSeriesString);
    return S_OK;
}

HRESULT CPVCtrlSeries::Refresh() {
    CString series;
    IModule* module = GetIModule();
    CSafeArray majors;
    CSafeArray texts;
    LONG lower = 0;
    LONG upper = -1;
    if (module && SUCCEEDED(module->GetSeriesTable(majors.Put(), texts.Put())) && IsVectorOf(majors, VT_I4) &&
        IsVectorOf(texts, VT_BSTR) && majors.GetBounds(&lower, &upper)) {
        CSeriesMajorRevMap table;
        for (LONG i = lower; i <= upper; ++i) {
            long major = 0;
            CBstr text;
            if (SUCCEEDED(::SafeArrayGetElement(majors.Get(), &i, &major)) &&
                SUCCEEDED(::SafeArrayGetElement(texts.Get(), &i, text.Put()))) {
                (void)table.SetAt(TextOf(text), static_cast<int>(major));
            }
        }
        long majorRevision = 0;
        if (SUCCEEDED(module->get_MajorRevision(&majorRevision)) &&
            table.Lookup(static_cast<int>(majorRevision), series) && series.IsEmpty()) {
            series = m_fallbackSeries;
        }
    }
    ShowHostText(series);
    return S_OK;
}

CPVCtrlRevision::CPVCtrlRevision(UINT controlId)
    : CPVCtrlStatic(controlId, {L"MajorRevision", L"MinorRevision"}) {}

HRESULT CPVCtrlRevision::Refresh() {
    IModule* module = GetIModule();
    long major = 0;
    long minor = 0;
    if (!module || FAILED(module->get_MajorRevision(&major)) || FAILED(module->get_MinorRevision(&minor))) {
        return E_FAIL;
    }
    CString text;
    text.Format(L"%d.%d", static_cast<int>(major), static_cast<int>(minor));
    ShowHostText(text);
    return S_OK;
}

CPVCtrlElectronicKeying::CPVCtrlElectronicKeying(UINT controlId) : CPVCtrlStatic(controlId, {L"Keying"}) {}

HRESULT CPVCtrlElectronicKeying::Refresh() {
    CString text;
    IModule* module = GetIModule();
    long keying = -1;
    if (module && SUCCEEDED(module->get_Keying(&keying)) && keying >= 0 && keying < kKeyingCount) {
        CStringServerWrapper strings;
        if (SUCCEEDED(strings.Connect(kKeyingStringsClsid))) {
            text = strings.GetString(keying + 1);
        }
    }
    ShowHostText(text);
    return S_OK;
}
