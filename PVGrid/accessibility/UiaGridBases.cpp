/*
 * Gives the grid, its rows and its cells their UI Automation interfaces and turns client calls
 * into virtual methods that the concrete providers implement. A QueryInterface here asks its base
 * class first and then adds its own interfaces, while FindPatterns decides which patterns are
 * offered. Methods that answer through an out pointer reject null, write a starting value and test
 * CheckAlive before they touch children or the grid; new ones should keep that order. Children
 * come from GetOrCreateChild, whose flag settles who adds the caller's reference. The XML builder
 * at the end works apart from the providers.
 */
#include "PVGrid/accessibility/UiaGridBases.h"

#include "PVGrid/accessibility/UiaIds.h"

namespace {

// Text as XML character data: a cell's text or a decorator's cannot end or open an element.
CString EscapeXmlText(LPCWSTR text) {
    CString escaped;
    // A null text counts as empty. The input is walked once and the output is not scanned again,
    // so the ampersand that begins an entity is not escaped a second time: a&b grows from three
    // characters to seven.
    for (const wchar_t* c = text ? text : L""; *c; ++c) {
        switch (*c) {
        case L'&':
            escaped += L"&amp;";
            break;
        case L'<':
            escaped += L"&lt;";
            break;
        case L'>':
            escaped += L"&gt;";
            break;
        case L'"':
            escaped += L"&quot;";
            break;
        case L'\'':
            escaped += L"&apos;";
            break;
        default:
            escaped += *c;
            break;
        }
    }
    return escaped;
}

// Face must already be cast to the interface asked for, because each COM base has its own address
// inside the object. AddRef goes through self, and the reference it adds belongs to the caller of
// QueryInterface.
template <class TFace> bool Answer(TFace* face, UIA_AProvider* self, void** out) {
    *out = face;
    self->AddRef();
    return true;
}

} // namespace

// --- Selection item -----------------------------------------------------------------------------

template <class TBase> HRESULT UIA_TBaseSelectionItemProvider<TBase>::QueryInterface(REFIID iid, void** out) {
    // Whatever the base can answer keeps the base's pointer; this layer deals only with what the
    // base refused.
    if (TBase::QueryInterface(iid, out) == S_OK) {
        return S_OK;
    }
    if (iid == __uuidof(ISelectionItemProvider)) {
        Answer(static_cast<ISelectionItemProvider*>(this), this, out);
        return S_OK;
    }
    return E_NOINTERFACE;
}

// The name is the child id in decimal, so child 4 is called "4". AF_CGXGridRowProvider also uses
// it as automation id, so a change here changes both.
template <class TBase> CString UIA_TBaseSelectionItemProvider<TBase>::GetName() {
    CString text;
    text.Format(L"%d", this->m_ownId);
    return text;
}

// Kind 0 means added to the selection, 1 removed from it, and any other value selected. Nothing is
// looked up or raised while no client listens.
template <class TBase> void UIA_TBaseSelectionItemProvider<TBase>::RaiseSelectionEvent(int kind) {
    IUiaCore& core = UiaCore();
    if (!core.ClientsAreListening()) {
        return;
    }
    const GUID& event = kind == 0   ? uia::kEventElementAddedToSelection
                        : kind == 1 ? uia::kEventElementRemovedFromSelection
                                    : uia::kEventElementSelected;
    core.RaiseAutomationEvent(static_cast<IRawElementProviderSimple*>(this),
                              core.LookupId(uia::AutomationIdentifierType_Event, event));
}

// The template's methods are defined in this source file, so other files can link only to the
// instantiation made here. A further base class needs a line of its own.
template class UIA_TBaseSelectionItemProvider<UIA_CBaseFragmentProvider>;

// The number is looked up from the GUID on each call, through whichever core is in place.
int UIA_CBaseGridRowProvider::GetControlType() {
    return UiaCore().LookupId(uia::AutomationIdentifierType_ControlType, uia::kControlTypeDataItem);
}

// --- Grid cell ------------------------------------------------------------------------------------

HRESULT UIA_CBaseGridCellProvider::QueryInterface(REFIID iid, void** out) {
    if (UIA_CBaseFragmentProvider::QueryInterface(iid, out) == S_OK) {
        return S_OK;
    }
    // These interfaces are answered whatever CanExpand and HasTableHeaders say; those conditions
    // are applied in FindPatterns alone.
    if (iid == __uuidof(IGridItemProvider)) {
        Answer(static_cast<IGridItemProvider*>(this), this, out);
    } else if (iid == __uuidof(ITableItemProvider)) {
        Answer(static_cast<ITableItemProvider*>(this), this, out);
    } else if (iid == __uuidof(IValueProvider)) {
        Answer(static_cast<IValueProvider*>(this), this, out);
    } else if (iid == __uuidof(IExpandCollapseProvider)) {
        Answer(static_cast<IExpandCollapseProvider*>(this), this, out);
    } else if (iid == __uuidof(IScrollItemProvider)) {
        Answer(static_cast<IScrollItemProvider*>(this), this, out);
    } else {
        return E_NOINTERFACE;
    }
    return S_OK;
}

// Grid item, value and scroll item are offered for each cell. The other two depend on conditions
// read at every request, so the answer can change while the provider lives.
void UIA_CBaseGridCellProvider::FindPatterns(int patternId, IUnknown** pattern) {
    QueryPatternIfMatch(patternId, uia::kPatternGridItem, pattern);
    QueryPatternIfMatch(patternId, uia::kPatternValue, pattern);
    QueryPatternIfMatch(patternId, uia::kPatternScrollItem, pattern);
    if (CanExpand()) {
        QueryPatternIfMatch(patternId, uia::kPatternExpandCollapse, pattern);
    }
    if (HasTableHeaders()) {
        QueryPatternIfMatch(patternId, uia::kPatternTableItem, pattern);
    }
}

// The span is set to 1, the cell alone, before CheckAlive, so even a failed call leaves a usable
// number behind.
HRESULT UIA_CBaseGridCellProvider::get_RowSpan(int* span) {
    if (!span) {
        return E_INVALIDARG;
    }
    *span = 1;
    if (HRESULT hr = CheckAlive(); FAILED(hr)) {
        return hr;
    }
    *span = GetRowSpan();
    return S_OK;
}

HRESULT UIA_CBaseGridCellProvider::get_ColumnSpan(int* span) {
    if (!span) {
        return E_INVALIDARG;
    }
    *span = 1;
    if (HRESULT hr = CheckAlive(); FAILED(hr)) {
        return hr;
    }
    *span = GetColumnSpan();
    return S_OK;
}

// A null array is left for a live and a dead cell alike; the HRESULT tells them apart.
HRESULT UIA_CBaseGridCellProvider::GetRowHeaderItems(SAFEARRAY** items) {
    if (!items) {
        return E_INVALIDARG;
    }
    *items = nullptr;
    return CheckAlive();
}

HRESULT UIA_CBaseGridCellProvider::GetColumnHeaderItems(SAFEARRAY** items) {
    if (!items) {
        return E_INVALIDARG;
    }
    *items = nullptr;
    return CheckAlive();
}

HRESULT UIA_CBaseGridCellProvider::Expand() {
    if (HRESULT hr = CheckAlive(); FAILED(hr)) {
        return hr;
    }
    return CanExpand() ? S_OK : E_NOTIMPL;
}

HRESULT UIA_CBaseGridCellProvider::Collapse() {
    return Expand();
}

HRESULT UIA_CBaseGridCellProvider::get_ExpandCollapseState(int* state) {
    if (!state) {
        return E_INVALIDARG;
    }
    *state = uia::ExpandCollapseState_LeafNode;
    return CheckAlive();
}

// --- Fragment root ---------------------------------------------------------------------------------

template <class TBase> HRESULT UIA_TBaseFragmentRootProvider<TBase>::QueryInterface(REFIID iid, void** out) {
    if (TBase::QueryInterface(iid, out) == S_OK) {
        return S_OK;
    }
    if (iid == __uuidof(IRawElementProviderFragmentRoot)) {
        Answer(static_cast<IRawElementProviderFragmentRoot*>(this), this, out);
        return S_OK;
    }
    return E_NOINTERFACE;
}

template <class TBase>
UIA_ABaseFragmentProviderImpl* UIA_TBaseFragmentRootProvider<TBase>::GetChildFromPoint(int x, int y) {
    // Child ids start at 0, so only a negative id means that no child lies under the point. The
    // child is returned without a reference for the caller.
    const int child = GetChildIdFromPoint(x, y);
    return child < 0 ? nullptr : this->GetOrCreateChild(child, FALSE);
}

template <class TBase>
HRESULT UIA_TBaseFragmentRootProvider<TBase>::ElementProviderFromPoint(double x, double y,
                                                                       IRawElementProviderFragment** out) {
    if (!out) {
        return E_INVALIDARG;
    }
    *out = nullptr;
    if (HRESULT hr = this->CheckAlive(); FAILED(hr)) {
        return hr;
    }
    // The casts cut the fraction towards zero: 120.7 becomes 120 and -0.5 becomes 0. A point that
    // hits no child is no error: the answer is S_OK with a null element.
    if (UIA_ABaseFragmentProviderImpl* found = GetChildFromPoint(static_cast<int>(x), static_cast<int>(y))) {
        // GetChildFromPoint only lends the child, so the caller's reference has to be added here.
        found->AddRef();
        *out = static_cast<IRawElementProviderFragment*>(found);
    }
    return S_OK;
}

template <class TBase>
HRESULT UIA_TBaseFragmentRootProvider<TBase>::GetFocus(IRawElementProviderFragment** out) {
    if (!out) {
        return E_INVALIDARG;
    }
    *out = nullptr;
    if (HRESULT hr = this->CheckAlive(); FAILED(hr)) {
        return hr;
    }
    std::vector<int> ids;
    // The first selected child stands for the focus, so the order in which GetSelectedChildIds
    // fills the list matters. With nothing selected the answer is S_OK and null.
    GetSelectedChildIds(ids);
    if (!ids.empty()) {
        // TRUE has the child returned with the caller's reference already counted, which is why no
        // AddRef follows as it does in ElementProviderFromPoint.
        if (UIA_ABaseFragmentProviderImpl* found = this->GetOrCreateChild(ids.front(), TRUE)) {
            *out = static_cast<IRawElementProviderFragment*>(found);
        }
    }
    return S_OK;
}

template class UIA_TBaseFragmentRootProvider<UIA_CBaseFragmentProvider>;

// --- Selection container ----------------------------------------------------------------------------

template <class TBase> HRESULT UIA_TSelectionProvider<TBase>::QueryInterface(REFIID iid, void** out) {
    if (TBase::QueryInterface(iid, out) == S_OK) {
        return S_OK;
    }
    if (iid == __uuidof(ISelectionProvider)) {
        Answer(static_cast<ISelectionProvider*>(this), this, out);
        return S_OK;
    }
    return E_NOINTERFACE;
}

// On success the caller owns the array and must destroy it.
template <class TBase> HRESULT UIA_TSelectionProvider<TBase>::GetSelection(SAFEARRAY** selection) {
    if (!selection) {
        return E_INVALIDARG;
    }
    *selection = nullptr;
    if (HRESULT hr = this->CheckAlive(); FAILED(hr)) {
        return hr;
    }
    std::vector<int> ids;
    this->GetSelectedChildIds(ids);
    // There is one slot for each selected id, all null at first. An empty selection gives an array
    // of no elements, not a null pointer.
    SAFEARRAY* array = ::SafeArrayCreateVector(VT_UNKNOWN, 0, static_cast<ULONG>(ids.size()));
    if (!array) {
        return E_OUTOFMEMORY;
    }
    LONG index = 0;
    for (int id : ids) {
        if (UIA_ABaseFragmentProviderImpl* child = this->GetOrCreateChild(id, FALSE)) {
            IUnknown* unknown = static_cast<IRawElementProviderSimple*>(child);
            ::SafeArrayPutElement(array, &index, unknown); // the array takes its own reference
        }
        // Advances even when no child was obtained, so a slot always matches its place in ids. If
        // the second of three ids yields no child, slots 0 and 2 are filled and slot 1 stays null.
        ++index;
    }
    *selection = array;
    return S_OK;
}

// One flag drives this answer and get_IsSelectionRequired: a single-selection container reports
// FALSE here and TRUE there.
template <class TBase> HRESULT UIA_TSelectionProvider<TBase>::get_CanSelectMultiple(BOOL* can) {
    if (!can) {
        return E_INVALIDARG;
    }
    *can = !m_singleSelection;
    return this->CheckAlive();
}

template <class TBase> HRESULT UIA_TSelectionProvider<TBase>::get_IsSelectionRequired(BOOL* required) {
    if (!required) {
        return E_INVALIDARG;
    }
    *required = m_singleSelection ? TRUE : FALSE;
    return this->CheckAlive();
}

template class UIA_TSelectionProvider<UIA_CBaseFragmentRootProvider>;

// --- Grid ------------------------------------------------------------------------------------------

HRESULT UIA_CBaseGridProvider::QueryInterface(REFIID iid, void** out) {
    if (UIA_CBaseSelectionProvider::QueryInterface(iid, out) == S_OK) {
        return S_OK;
    }
    if (iid == __uuidof(IGridProvider)) {
        Answer(static_cast<IGridProvider*>(this), this, out);
    } else if (iid == __uuidof(ITableProvider)) {
        Answer(static_cast<ITableProvider*>(this), this, out);
    } else {
        return E_NOINTERFACE;
    }
    return S_OK;
}

int UIA_CBaseGridProvider::GetControlType() {
    return UiaCore().LookupId(uia::AutomationIdentifierType_ControlType, uia::kControlTypeDataGrid);
}

// The table pattern hangs on HasTableHeaders. AF_CGXGridCellProvider passes the same question on
// to its grid, so a grid and its cells offer their table patterns together.
void UIA_CBaseGridProvider::FindPatterns(int patternId, IUnknown** pattern) {
    QueryPatternIfMatch(patternId, uia::kPatternSelection, pattern);
    QueryPatternIfMatch(patternId, uia::kPatternGrid, pattern);
    if (HasTableHeaders()) {
        QueryPatternIfMatch(patternId, uia::kPatternTable, pattern);
    }
}

// Rows are the grid's direct children, so the child count is the row count and a row number in
// GetItem is a child id.
HRESULT UIA_CBaseGridProvider::get_RowCount(int* count) {
    if (!count) {
        return E_INVALIDARG;
    }
    *count = 0;
    if (HRESULT hr = CheckAlive(); FAILED(hr)) {
        return hr;
    }
    *count = GetChildCount();
    return S_OK;
}

HRESULT UIA_CBaseGridProvider::get_ColumnCount(int* count) {
    if (!count) {
        return E_INVALIDARG;
    }
    *count = 0;
    if (HRESULT hr = CheckAlive(); FAILED(hr)) {
        return hr;
    }
    *count = GetColumnCount();
    return S_OK;
}

// Goes down two levels: the row is a child of the grid, the cell a child of that row. Either one
// missing gives E_INVALIDARG with a null item.
HRESULT UIA_CBaseGridProvider::GetItem(int row, int column, IRawElementProviderSimple** item) {
    if (!item) {
        return E_INVALIDARG;
    }
    *item = nullptr;
    if (HRESULT hr = CheckAlive(); FAILED(hr)) {
        return hr;
    }
    // The row is needed only for the next step, so it is borrowed with FALSE. A dynamic_cast of
    // null gives null, so one test covers both a missing row and a child of another type.
    auto* rowProvider = dynamic_cast<UIA_CBaseFragmentProvider*>(GetOrCreateChild(row, FALSE));
    if (!rowProvider) {
        return E_INVALIDARG;
    }
    // TRUE, because this reference goes to the caller along with the cell.
    UIA_ABaseFragmentProviderImpl* cell = rowProvider->GetOrCreateChild(column, TRUE);
    if (!cell) {
        return E_INVALIDARG;
    }
    *item = static_cast<IRawElementProviderSimple*>(cell);
    return S_OK;
}

HRESULT UIA_CBaseGridProvider::GetRowHeaders(SAFEARRAY** headers) {
    if (!headers) {
        return E_INVALIDARG;
    }
    *headers = nullptr;
    return CheckAlive();
}

// Row and column headers get the same answer, a null array, so a change to GetRowHeaders changes
// both.
HRESULT UIA_CBaseGridProvider::GetColumnHeaders(SAFEARRAY** headers) {
    return GetRowHeaders(headers);
}

HRESULT UIA_CBaseGridProvider::get_RowOrColumnMajor(int* major) {
    if (!major) {
        return E_INVALIDARG;
    }
    *major = uia::RowOrColumnMajor_RowMajor;
    return CheckAlive();
}

// --- XML of the item status ------------------------------------------------------------------------

void UIA_CBaseUtilXml::StartElement(LPCWSTR name) {
    // The name is written as it is, without escaping, so it must be a valid XML name. It is also
    // pushed on m_open, from which EndElement takes the name to close.
    m_text += L"<";
    m_text += name;
    m_text += L">";
    m_open.emplace_back(name);
}

// Closes the element opened last, so elements nest properly without the caller repeating names. A
// call with none open does nothing.
void UIA_CBaseUtilXml::EndElement() {
    if (m_open.empty()) {
        return;
    }
    m_text += L"</" + m_open.back() + L">";
    m_open.pop_back();
}

// Only the text is escaped; a null text gives an element with empty content.
void UIA_CBaseUtilXml::AddElement(LPCWSTR name, LPCWSTR text) {
    StartElement(name);
    m_text += EscapeXmlText(text);
    EndElement();
}

// RGB(255, 128, 0) gives a Color element holding Red 255, Green 128 and Blue 0, in that order.
void UIA_CBaseUtilXml::AddColor(COLORREF color) {
    StartElement(L"Color");
    // Widened from BYTE to long to match the %ld below.
    const long parts[] = {GetRValue(color), GetGValue(color), GetBValue(color)};
    const LPCWSTR names[] = {L"Red", L"Green", L"Blue"};
    for (int i = 0; i < 3; ++i) {
        CString number;
        number.Format(L"%ld", parts[i]);
        AddElement(names[i], number);
    }
    EndElement();
}

// The numbers are written as passed in: row 2 and column 5 give Row 2 and Column 5 inside
// SpanStartCell.
void UIA_CBaseUtilXml::AddSpanStartCell(long row, long column) {
    StartElement(L"SpanStartCell");
    CString number;
    number.Format(L"%ld", row);
    AddElement(L"Row", number);
    // The buffer can be used again because AddElement has already appended the row's text to
    // m_text.
    number.Format(L"%ld", column);
    AddElement(L"Column", number);
    EndElement();
}

// Elements still open are not closed here, so each StartElement needs its EndElement before this
// call. The builder's own text stays unwrapped, and the call can be repeated.
CString UIA_CBaseUtilXml::GetXml(BOOL wrap) const {
    // Empty text stays empty even when wrapping is asked for, so a caller can still tell that
    // there is nothing to report.
    if (wrap && !m_text.IsEmpty()) {
        return L"<UIA>" + m_text + L"</UIA>";
    }
    return m_text;
}
