// What the providers need of UI Automation: the provider interfaces, declared here because the
// compiler's own header does not compile as C++ and lacks the pattern interfaces, and the core
// functions, loaded from UIAutomationCore.dll at run time behind one replaceable seam.
#pragma once

#include <oaidl.h>
#include <objbase.h>

namespace uia {

// These are bits to be combined: both together give 0x22. With UseComThreading, UI Automation
// keeps to COM apartment rules, so a provider living in a single-threaded apartment is called on
// that thread.
enum ProviderOptions : int {
    ProviderOptions_ServerSideProvider = 0x2,
    ProviderOptions_UseComThreading = 0x20,
};
// Arrives as a plain int in IRawElementProviderFragment::Navigate. UI Automation sends these
// numbers, so they must not be renumbered.
enum NavigateDirection : int {
    NavigateDirection_Parent = 0,
    NavigateDirection_NextSibling = 1,
    NavigateDirection_PreviousSibling = 2,
    NavigateDirection_FirstChild = 3,
    NavigateDirection_LastChild = 4,
};
// First argument of IUiaCore::LookupId. It must name the kind of thing the GUID stands for: a
// control type GUID goes with ControlType, an event GUID with Event.
enum AutomationIdentifierType : int {
    AutomationIdentifierType_Property = 0,
    AutomationIdentifierType_Pattern = 1,
    AutomationIdentifierType_Event = 2,
    AutomationIdentifierType_ControlType = 3,
};
// Holds just the value that UIA_CBaseGridProvider::get_RowOrColumnMajor answers.
enum RowOrColumnMajor : int { RowOrColumnMajor_RowMajor = 0 };
enum ExpandCollapseState : int { ExpandCollapseState_LeafNode = 3 };

// Carries a size, not a right and bottom edge as RECT does. A RECT of 10, 20, 110, 50 becomes left
// 10, top 20, width 100, height 30.
struct UiaRect {
    double left;
    double top;
    double width;
    double height;
};

// Under the names the SDK gives them: the first part of a fragment's runtime id, the object id
// with which UI Automation asks a window for its root provider.
constexpr int UiaAppendRuntimeId = 3;
// Negative and typed LPARAM, so in a 64-bit build it is sign-extended to 0xFFFFFFFFFFFFFFE7. A
// 32-bit id widened with zeros would not compare equal to it.
constexpr LPARAM UiaRootObjectId = -25;
// The literal does not fit a signed 32-bit value, hence the cast; the result is negative, so
// FAILED() is true for it.
constexpr HRESULT kUiaElementNotAvailable = static_cast<HRESULT>(0x80040201);
// The element cannot be placed on the screen: it names no window.
constexpr HRESULT kUiaNoScreenPosition = static_cast<HRESULT>(0x80131509);

} // namespace uia

// Declared ahead because IRawElementProviderFragment names the root interface before that one is
// defined.
struct IRawElementProviderFragment;
struct IRawElementProviderFragmentRoot;

// The order of the methods is a binary contract: UI Automation calls them by their position after
// the three IUnknown methods. Adding, removing or moving one here, or in an interface below, would
// send calls to the wrong method. Enum arguments are declared as int, which has the same size.
struct IRawElementProviderSimple : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE get_ProviderOptions(int* options) = 0;
    // A pattern the element lacks is answered with S_OK and null; a pattern returned carries a
    // reference for the caller.
    virtual HRESULT STDMETHODCALLTYPE GetPatternProvider(int patternId, IUnknown** pattern) = 0;
    // VT_EMPTY tells UI Automation that the element has no value of its own for the property.
    virtual HRESULT STDMETHODCALLTYPE GetPropertyValue(int propertyId, VARIANT* value) = 0;
    // Only an element that stands for a whole window has a host provider; others answer null.
    virtual HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple** host) = 0;
};
// Ties the interface id to the type so that __uuidof works in the QueryInterface methods. The id
// must match the one UI Automation asks for, or the interface is never found.
__CRT_UUID_DECL(IRawElementProviderSimple, 0xD6DD68D1, 0x86FD, 0x4332, 0x86, 0x66, 0x9A, 0xBE, 0xDE, 0xA2,
                0xD2, 0x4C)

struct IRawElementProviderFragment : IUnknown {
    // Direction is a NavigateDirection value. Null with S_OK means that there is no element that
    // way.
    virtual HRESULT STDMETHODCALLTYPE Navigate(int direction, IRawElementProviderFragment** out) = 0;
    // The array holds 32-bit integers and passes to the caller, who destroys it.
    virtual HRESULT STDMETHODCALLTYPE GetRuntimeId(SAFEARRAY** id) = 0;
    // Screen coordinates, not those of the window's client area.
    virtual HRESULT STDMETHODCALLTYPE get_BoundingRectangle(uia::UiaRect* rect) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetEmbeddedFragmentRoots(SAFEARRAY** roots) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetFocus() = 0;
    virtual HRESULT STDMETHODCALLTYPE get_FragmentRoot(IRawElementProviderFragmentRoot** root) = 0;
};
__CRT_UUID_DECL(IRawElementProviderFragment, 0xF7063DA8, 0x8359, 0x439C, 0x92, 0x97, 0xBB, 0xC5, 0x29, 0x9A,
                0x7D, 0x87)

struct IRawElementProviderFragmentRoot : IUnknown {
    // The point is in screen coordinates, and in doubles although window positions are whole
    // pixels.
    virtual HRESULT STDMETHODCALLTYPE ElementProviderFromPoint(double x, double y,
                                                               IRawElementProviderFragment** out) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetFocus(IRawElementProviderFragment** out) = 0;
};
__CRT_UUID_DECL(IRawElementProviderFragmentRoot, 0x620CE2A5, 0xAB8F, 0x40A9, 0x86, 0xCB, 0xDE, 0x3C, 0x75,
                0x59, 0x9B, 0x58)

struct ISelectionProvider : IUnknown {
    // An array of IUnknown pointers to the selected elements. The caller destroys it, which
    // releases them.
    virtual HRESULT STDMETHODCALLTYPE GetSelection(SAFEARRAY** selection) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CanSelectMultiple(BOOL* can) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_IsSelectionRequired(BOOL* required) = 0;
};
__CRT_UUID_DECL(ISelectionProvider, 0xFB8B03AF, 0x3BDF, 0x48D4, 0xBD, 0x36, 0x1A, 0x65, 0x79, 0x3B, 0xE1,
                0x68)

struct ISelectionItemProvider : IUnknown {
    // Select leaves this item as the only one selected, while AddToSelection keeps the others.
    virtual HRESULT STDMETHODCALLTYPE Select() = 0;
    virtual HRESULT STDMETHODCALLTYPE AddToSelection() = 0;
    virtual HRESULT STDMETHODCALLTYPE RemoveFromSelection() = 0;
    virtual HRESULT STDMETHODCALLTYPE get_IsSelected(BOOL* selected) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_SelectionContainer(IRawElementProviderSimple** container) = 0;
};
__CRT_UUID_DECL(ISelectionItemProvider, 0x2ACAD808, 0xB2D4, 0x452D, 0xA4, 0x07, 0x91, 0xFF, 0x1A, 0xD1, 0x67,
                0xB2)

struct IGridProvider : IUnknown {
    // Row and column count from 0, so the last valid row is get_RowCount less one.
    virtual HRESULT STDMETHODCALLTYPE GetItem(int row, int column, IRawElementProviderSimple** item) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_RowCount(int* count) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ColumnCount(int* count) = 0;
};
__CRT_UUID_DECL(IGridProvider, 0xB17D6187, 0x0907, 0x464B, 0xA1, 0x68, 0x0E, 0xF1, 0x7A, 0x15, 0x72, 0xB1)

struct IGridItemProvider : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE get_Row(int* row) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Column(int* column) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_RowSpan(int* span) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ColumnSpan(int* span) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ContainingGrid(IRawElementProviderSimple** grid) = 0;
};
__CRT_UUID_DECL(IGridItemProvider, 0xD02541F1, 0xFB81, 0x4D64, 0xAE, 0x32, 0xF5, 0x20, 0xF8, 0xA6, 0xDB, 0xD1)

struct ITableProvider : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetRowHeaders(SAFEARRAY** headers) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetColumnHeaders(SAFEARRAY** headers) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_RowOrColumnMajor(int* major) = 0;
};
__CRT_UUID_DECL(ITableProvider, 0x9C860395, 0x97B3, 0x490A, 0xB5, 0x2A, 0x85, 0x8C, 0xC2, 0x2A, 0xF1, 0x66)

struct ITableItemProvider : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetRowHeaderItems(SAFEARRAY** items) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetColumnHeaderItems(SAFEARRAY** items) = 0;
};
__CRT_UUID_DECL(ITableItemProvider, 0xB9734FA6, 0x771F, 0x4D78, 0x9C, 0x90, 0x25, 0x17, 0x99, 0x93, 0x49,
                0xCD)

struct IValueProvider : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetValue(LPCWSTR value) = 0;
    // The caller owns the string and frees it with SysFreeString.
    virtual HRESULT STDMETHODCALLTYPE get_Value(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_IsReadOnly(BOOL* readOnly) = 0;
};
__CRT_UUID_DECL(IValueProvider, 0xC7935180, 0x6FB3, 0x4201, 0xB1, 0x74, 0x7D, 0xF7, 0x3A, 0xDB, 0xF6, 0x4A)

struct IExpandCollapseProvider : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Expand() = 0;
    virtual HRESULT STDMETHODCALLTYPE Collapse() = 0;
    // The int receives an ExpandCollapseState value.
    virtual HRESULT STDMETHODCALLTYPE get_ExpandCollapseState(int* state) = 0;
};
__CRT_UUID_DECL(IExpandCollapseProvider, 0xD847D3A5, 0xCAB0, 0x4A98, 0x8C, 0x32, 0xEC, 0xB4, 0x5C, 0x59, 0xAD,
                0x24)

struct IScrollItemProvider : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE ScrollIntoView() = 0;
};
__CRT_UUID_DECL(IScrollItemProvider, 0x2360C714, 0x4BF1, 0x4B26, 0xBA, 0x65, 0x9B, 0x21, 0x31, 0x61, 0x27,
                0xEB)

// The UI Automation core functions the providers call. Tests put their own in place.
class IUiaCore {
public:
    virtual ~IUiaCore() = default;
    // Type is an AutomationIdentifierType. The system core answers 0 when it cannot reach the
    // library.
    [[nodiscard]] virtual int LookupId(int type, const GUID& guid) = 0;
    // The result is what a window procedure returns for WM_GETOBJECT.
    virtual LRESULT ReturnRawElementProvider(HWND window, WPARAM wParam, LPARAM lParam,
                                             IRawElementProviderSimple* provider) = 0;
    // On success the caller owns a reference to the provider.
    virtual HRESULT HostProviderFromHwnd(HWND window, IRawElementProviderSimple** provider) = 0;
    // Worth asking before an event is raised: with nobody listening, the lookup and the call can
    // be spared.
    [[nodiscard]] virtual BOOL ClientsAreListening() = 0;
    virtual HRESULT RaiseAutomationEvent(IRawElementProviderSimple* provider, int eventId) = 0;
};

// The core in use: UIAutomationCore.dll unless a test set another.
[[nodiscard]] IUiaCore& UiaCore();
// Puts core in place (null: the system's again) and answers the previous one; not owned.
IUiaCore* SetUiaCoreForTesting(IUiaCore* core);
