// What the tests and PVTestPages.dll share: the pages' class identifiers, the script that decides what
// each test control answers, the record of the calls the controls received, and the test-only exports.
// The test loads the DLL, so plain C exports reach it; nothing here is part of the product.
#pragma once

#include "include/host/IPVDialogManager.h"
#include "include/PVFrameworkInterfaces.h"
#include "tests/framework/testpages/resources/TestPagesResource.h"

#include <objbase.h>

// The page on the periodic template: provides help, its template has a font.
inline constexpr CLSID CLSID_TestPeriodicPage = {
    0x5A0C2E71, 0x3B84, 0x4F1D, {0x9E, 0x26, 0x7C, 0x1D, 0x0B, 0x9A, 0x4E, 0x01}};
// The page with controls on the extended template; registered with its CLSID text in lower case.
inline constexpr CLSID CLSID_TestEnumPage = {
    0x5A0C2E71, 0x3B84, 0x4F1D, {0x9E, 0x26, 0x7C, 0x1D, 0x0B, 0x9A, 0x4E, 0x02}};
// The page on the template without a font.
inline constexpr CLSID CLSID_TestPlainPage = {
    0x5A0C2E71, 0x3B84, 0x4F1D, {0x9E, 0x26, 0x7C, 0x1D, 0x0B, 0x9A, 0x4E, 0x03}};

inline constexpr wchar_t kTestPeriodicPageName[] = L"CTestPeriodicPage Page";
inline constexpr wchar_t kTestEnumPageName[] = L"CTestEnumPage Page";
inline constexpr wchar_t kTestPlainPageName[] = L"CTestPlainPage Page";

// Long enough that the real timer never fires while a test runs: the tests tick by WM_TIMER.
inline constexpr UINT kTestRefreshPeriodMs = 600000;

// The controls of every test page, in the order of the page's control list.
enum TestControl : int {
    kEditControl,   // makes the profile dirty
    kStaticControl, // ignores the safety part of the enable rule
    kButtonControl, // does not make the profile dirty
    kSilentControl, // answers no IPVEventHandler2
    kTestControlCount
};

inline constexpr UINT kTestControlIds[kTestControlCount] = {IDC_TEST_EDIT, IDC_TEST_STATIC, IDC_TEST_BUTTON,
                                                            IDC_TEST_SILENT};

// The control operations that a test can script and that the record names.
enum TestCtrlOp : int {
    kOpPreInitialActivate,
    kOpOnActivate,
    kOpOnDeactivate,
    kOpSave,
    kOpRefresh,
    kOpClearDirty,
    kOpOnChangedCtrlData,
    kOpHandleValidationError,
    kOpPostModDefChange,
    kOpTarvelStateChanged,
    kOpModuleStatusChanged,
    kOpFlush,
    kOpDataChanged,
    kOpModuleDefinitionChanged,
    kOpReverted,
    kOpDirtyStateChanged,
    kTestCtrlOpCount
};

inline constexpr const wchar_t* kTestCtrlOpNames[kTestCtrlOpCount] = {L"PreInitialActivate",
                                                                      L"OnActivate",
                                                                      L"OnDeactivate",
                                                                      L"Save",
                                                                      L"Refresh",
                                                                      L"ClearDirty",
                                                                      L"OnChangedCtrlData",
                                                                      L"HandleValidationError",
                                                                      L"PostModDefChange",
                                                                      L"TarvelStateChanged",
                                                                      L"ModuleStatusChanged",
                                                                      L"Flush",
                                                                      L"DataChanged",
                                                                      L"ModuleDefinitionChanged",
                                                                      L"Reverted",
                                                                      L"DirtyStateChanged"};

struct TestCall {
    int control;
    int op;
    // The identifier given to OnChangedCtrlData, the mode given to TarvelStateChanged, else 0.
    long argument;
};

inline constexpr int kTestJournalCapacity = 512;

// Plain data: the test clears it with TestBench{} and fills in what it wants.
struct TestBench {
    // A scripted operation answers its result; any other runs the control base's own.
    BOOL scripted[kTestControlCount][kTestCtrlOpCount];
    HRESULT results[kTestControlCount][kTestCtrlOpCount];
    // What each page's OnPeriodicEvent answers, and how often it ran.
    HRESULT refreshResult;
    long refreshCount;
    int callCount;
    TestCall calls[kTestJournalCapacity];
};

// A page as the tests look into it.
struct TestPageProbe {
    HWND window;
    UINT templateId;
    // Periodic page only: whether its timer is set.
    BOOL timerArmed;
};

// The DLL's application and resource state.
struct TestAppState {
    LCID resourceLcid;
    BOOL withHelp;
    wchar_t helpFilePath[MAX_PATH];
    // IDS_TEST_LANGUAGE from the current resource module.
    wchar_t language[32];
};

// The help requests that the DLL's class library sent to the HTML help viewer, which the tests stand in
// for.
struct TestHelpCalls {
    int count;
    UINT command;
    DWORD_PTR data;
    wchar_t file[MAX_PATH];
};

using TestPagesBenchFn = TestBench* (*)();
using TestPagesProbePageFn = HRESULT (*)(IUnknown* page, TestPageProbe* probe);
using TestPagesStartPeriodicFn = HRESULT (*)(IUnknown* page, BOOL fireNow);
using TestPagesAppStateFn = HRESULT (*)(TestAppState* state);
// A page's control by its place in the page's control list; null when there is none.
using TestPagesControlFn = IPVCtrl* (*)(IUnknown* page, int index);
// 1 when the control's dirty flag is set, 0 when not, -1 for a control that is not a test control.
using TestPagesControlDirtyFn = int (*)(IPVCtrl* control);
// The framework dialog with live data, made, given its dialog manager, created, started or stopped,
// and destroyed with its window.
using TestPagesNewDialogFn = void* (*)(float periodSeconds);
using TestPagesInitDialogFn = HRESULT (*)(void* dialog, IPVDialogManager* manager);
using TestPagesCreateDialogFn = HWND (*)(void* dialog, HWND parent);
using TestPagesDialogEventsFn = HRESULT (*)(void* dialog, BOOL start);
using TestPagesDialogPeriodFn = UINT (*)(void* dialog);
using TestPagesDeleteDialogFn = void (*)(void* dialog);
// The first call puts the stand-in viewer in place.
using TestPagesHelpCallsFn = TestHelpCalls* (*)();
