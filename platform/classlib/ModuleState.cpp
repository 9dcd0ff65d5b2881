#include "platform/classlib/ModuleState.h"

#include "platform/classlib/detail/TempMap.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {

CModuleState g_moduleState;
thread_local CThreadState t_threadState{};

} // namespace

CModuleState* AfxGetStaticModuleState() noexcept {
    return &g_moduleState;
}

CThreadState* AfxGetThreadState() noexcept {
    return &t_threadState;
}

CModuleState* AfxGetModuleState() noexcept {
    CModuleState* current = t_threadState.m_pModuleState;
    return current ? current : &g_moduleState;
}

HINSTANCE AfxGetInstanceHandle() noexcept {
    const HINSTANCE instance = AfxGetModuleState()->m_hCurrentInstanceHandle;
    // Before the entry point has run, the image base is this binary's instance handle all the same.
    return instance ? instance : reinterpret_cast<HINSTANCE>(&__ImageBase);
}

HINSTANCE AfxGetResourceHandle() noexcept {
    const HINSTANCE resources = AfxGetModuleState()->m_hCurrentResourceHandle;
    return resources ? resources : AfxGetInstanceHandle();
}

void AfxSetResourceHandle(HINSTANCE resources) noexcept {
    AfxGetModuleState()->m_hCurrentResourceHandle = resources;
}

HINSTANCE AfxFindResourceHandle(LPCWSTR name, LPCWSTR type) noexcept {
    const HINSTANCE resources = AfxGetResourceHandle();
    return ::FindResourceW(resources, name, type) ? resources : AfxGetInstanceHandle();
}

CWinApp* AfxGetApp() noexcept {
    return AfxGetModuleState()->m_pCurrentWinApp;
}

const MSG* AfxGetCurrentMessage() noexcept {
    return &t_threadState.m_lastSentMsg;
}

CModuleStateScope::CModuleStateScope(CModuleState* state) noexcept
    : m_pThreadState(&t_threadState), m_pPreviousState(t_threadState.m_pModuleState),
      m_previousMessage(t_threadState.m_lastSentMsg) {
    m_pThreadState->m_pModuleState = state;
    m_pThreadState->m_lastSentMsg = MSG{};
    ++m_pThreadState->m_nDispatchDepth;
}

CModuleStateScope::~CModuleStateScope() {
    --m_pThreadState->m_nDispatchDepth;
    classlib::detail::ReleaseTransientTemps();
    m_pThreadState->m_lastSentMsg = m_previousMessage;
    m_pThreadState->m_pModuleState = m_pPreviousState;
}
