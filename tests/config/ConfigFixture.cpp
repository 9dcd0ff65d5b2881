/*
 * Puts real Windows controls on a test parent and connects control objects to a simulated starter,
 * so that a test can act on a window and read the outcome from the device. Value objects reach the
 * simulator through the get/set adapter, the parameter adapter and the info object, and the
 * simulator's call log is what the write checks search. The page object records what controls
 * report and answers them with the window and mode set on it. A test first adds a window, then
 * attaches a control to it by id and binds a value object.
 */
#include "tests/config/ConfigFixture.h"

#include "device/values/PVGetPreloadedEnumStrings.h"
#include "device/values/PVGetSetBit2.h"
#include "device/values/PVGetSetIntegerValue2.h"
#include "host/simulator/StarterFamily.h"
#include "platform/classlib/ModuleState.h"
#include "pvconfigcomponents/values/PVGetEnumStrings.h"
#include "pvconfigcomponents/values/PVGetSetIntegerValue.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

namespace vq::test {

// Hands out the page without counting a reference: the page is a member of the fixture, which
// alone decides how long it lives, and its AddRef and Release return fixed numbers. Other
// interfaces are refused with a null pointer.
HRESULT STDMETHODCALLTYPE CTestPage::QueryInterface(REFIID iid, void** out) {
    if (!out) {
        return E_POINTER;
    }
    *out = nullptr;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, __uuidof(IPVPropPageEnum))) {
        *out = static_cast<IPVPropPageEnum*>(this);
        return S_OK;
    }
    return E_NOINTERFACE;
}

// Reports are kept in order of arrival and without filtering, so the last entry is the latest one
// and repeated reports can be counted.
HRESULT STDMETHODCALLTYPE CTestPage::CtrlModified(CWnd*, UINT controlId, VARIANT_BOOL makesDirty) {
    m_modified.push_back({controlId, makesDirty});
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CTestPage::GetPropPageEnumCWnd(CWnd** page) {
    if (!page) {
        return E_POINTER;
    }
    *page = m_window;
    return m_window ? S_OK : E_FAIL;
}

HRESULT STDMETHODCALLTYPE CTestPage::ShowError(LPCWSTR text, LPCWSTR, DWORD) {
    // A std::wstring cannot be built from a null pointer, so a missing text is stored as an empty
    // one.
    m_errors.emplace_back(text ? text : L"");
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CTestPage::GetTarvelMode(long* mode) {
    *mode = m_tarvelMode;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CTestPage::GetRedundancyState(long* state) {
    *state = 0;
    return S_OK;
}

// Members are built in the order of their declaration, so the starter exists before the info
// object that uses it. They go in reverse order, the adapters before the page they were given.
ConfigTest::ConfigTest() : m_starter(T65Family()), m_spInfo(CreateSimVelquorInfo(m_starter)) {
    // Attach takes over the reference the new object starts with and adds none, so it is not
    // counted twice.
    m_spAdapter =
        TComPtr<IPVVelquorParamAdapter>::Attach(new CPVVelquorParamAdapter(&m_page, m_spInfo.Get()));
    m_spGetSet = TComPtr<IPVGetSetAdapter>::Attach(new CPVVelquorGetSetAdapter(m_spAdapter.Get()));
    m_page.m_window = &m_parent;
    // Lets string ids such as IDS_TEST_EXTRA_ITEM be looked up in the test program. The parent is
    // then brought to the front because BM_CLICK can fail on a dialog that is not active.
    AfxSetResourceHandle(::GetModuleHandleW(nullptr));
    ::SetForegroundWindow(m_parent.m_hWnd);
}

ConfigTest::~ConfigTest() = default;

HWND ConfigTest::AddLabel(UINT id, const wchar_t* text, int x, int y) {
    return m_parent.AddChild(L"STATIC", id, SS_LEFT, text, x, y, 110, 20);
}

HWND ConfigTest::AddCheckBox(UINT id, const wchar_t* caption, int x, int y, DWORD type) {
    return m_parent.AddChild(L"BUTTON", id, type | WS_TABSTOP, caption, x, y, 160, 20);
}

HWND ConfigTest::AddCombo(UINT id, int x, int y) {
    return m_parent.AddChild(L"COMBOBOX", id, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, L"", x, y, 120, 24);
}

HWND ConfigTest::AddSpin(UINT id, UINT spinId, int x, int y) {
    const HWND edit =
        m_parent.AddChild(L"EDIT", id, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, L"", x, y, 80, 22);
    // The button starts at x + 80, where the 80 wide edit ends. It gets no up-down styles, so
    // Windows is not asked to pair the two.
    m_parent.AddChild(UPDOWN_CLASSW, spinId, 0, L"", x + 80, y, 18, 22);
    return edit;
}

// Both references normally name the same object. The window with this id must already exist, or
// the subclassing fails.
void ConfigTest::Attach(CPVCtrl& control, CWnd& window, UINT id) {
    ASSERT_EQ(control.SetIPVPropPageEnum(&m_page), S_OK);
    ASSERT_EQ(control.SetIModule(&m_host.Module()), S_OK);
    ASSERT_TRUE(window.SubclassDlgItem(id, &m_parent)) << id;
}

TComPtr<IPVGetSetValue> ConfigTest::IntegerValue(long param) const {
    return TComPtr<IPVGetSetValue>::Attach(
        new CPVGetSetIntegerValue2(std::to_wstring(param).c_str(), m_spGetSet.Get()));
}

TComPtr<IPVGetSetValue> ConfigTest::DecimalValue(long param, int places) const {
    return TComPtr<IPVGetSetValue>::Attach(
        new CPVGetSetIntFloat(std::to_wstring(param).c_str(), m_spGetSet.Get(), places));
}

TComPtr<IPVGetSetValue> ConfigTest::BitValue(long param, int bit) const {
    // The member text is the parameter, a slash and the bit: bit 3 of parameter 24 becomes "24/3".
    const std::wstring member = std::to_wstring(param) + L"/" + std::to_wstring(bit);
    return TComPtr<IPVGetSetValue>::Attach(new CPVGetSetBit2(member.c_str(), m_spGetSet.Get(), FALSE));
}

TComPtr<IPVGetSetValue> ConfigTest::EnumValue(long param) const {
    return TComPtr<IPVGetSetValue>::Attach(
        new CPVGetSetEnum2(std::to_wstring(param).c_str(), m_spGetSet.Get()));
}

TComPtr<IPVGetSetValue> ConfigTest::EnumTexts(long param) const {
    return TComPtr<IPVGetSetValue>::Attach(
        new CPVGetEnumStrings(std::to_wstring(param).c_str(), m_spGetSet.Get()));
}

TComPtr<IPVGetSetValue> ConfigTest::FixedTexts(long param, const wchar_t* texts) const {
    return TComPtr<IPVGetSetValue>::Attach(
        new CPVGetPreloadedEnumStrings(std::to_wstring(param).c_str(), m_spGetSet.Get(), texts));
}

std::vector<std::wstring> ConfigTest::Writes() const {
    std::vector<std::wstring> writes;
    // The cast gives access to the call log from a const method, and the log is just read here.
    for (const SimCall& call : const_cast<CSimulatedStarter&>(m_starter).Calls().Calls()) {
        if (call.operation == SimOperation::SetValue || call.operation == SimOperation::SetRawValue) {
            writes.push_back(call.ToString());
        }
    }
    return writes;
}

std::vector<std::wstring> ConfigTest::WritesBesides(long param) const {
    // The comma ends the number, so a search for parameter 22 does not also accept 225. A record
    // without a parenthesis counts as a write to another parameter.
    const std::wstring prefix = std::to_wstring(param) + L",";
    std::vector<std::wstring> others;
    for (const std::wstring& write : Writes()) {
        const size_t open = write.find(L'(');
        if (open == std::wstring::npos || write.compare(open + 1, prefix.size(), prefix) != 0) {
            others.push_back(write);
        }
    }
    return others;
}

void ConfigTest::GoOnline() {
    m_page.m_tarvelMode = 1;
    m_starter.SetOnline(true);
}

void ConfigTest::SetDevice(long param, long raw) {
    ASSERT_TRUE(m_starter.SetDeviceValue(param, raw).Succeeded()) << param;
}

size_t ConfigTest::ModifiedReports(UINT id) const {
    return static_cast<size_t>(
        std::count_if(m_page.m_modified.begin(), m_page.m_modified.end(),
                      [id](const CTestPage::Modification& m) { return m.controlId == id; }));
}

} // namespace vq::test
