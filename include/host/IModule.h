// The host's module object and the faces the profile asks it for.
// Slots 14, 16, 30, 31 and 45 of IModule are fixed by the host; the other operations keep their
// order in free slots, and those positions are assumed.
#pragma once

#include <oaidl.h>

struct IModule : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Reserved3() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved4() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved5() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved6() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved7() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved8() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved9() = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CatalogNumber(BSTR* text) = 0;         // 10
    virtual HRESULT STDMETHODCALLTYPE get_ModuleTypeDescription(BSTR* text) = 0; // 11
    virtual HRESULT STDMETHODCALLTYPE get_VendorName(BSTR* text) = 0;            // 12
    virtual HRESULT STDMETHODCALLTYPE Reserved13() = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ModuleCode(long* code) = 0; // 14
    virtual HRESULT STDMETHODCALLTYPE Reserved15() = 0;
    virtual HRESULT STDMETHODCALLTYPE get_UserName(BSTR* name) = 0; // 16: the module's name
    virtual HRESULT STDMETHODCALLTYPE put_UserName(BSTR name) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CanChangeUserName(VARIANT_BOOL* canChange) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_MajorRevision(long* revision) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_MinorRevision(long* revision) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_UserDescription(BSTR* text) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_UserDescription(BSTR text) = 0;
    // Index-parallel one-dimensional arrays: major revisions (VT_I4) and series texts (VT_BSTR).
    virtual HRESULT STDMETHODCALLTYPE GetSeriesTable(SAFEARRAY** majorRevisions, SAFEARRAY** series) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Keying(long* keying) = 0; // 24: 0 to 2
    virtual HRESULT STDMETHODCALLTYPE Reserved25() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved26() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved27() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved28() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved29() = 0;
    // 30: two one-dimensional BSTR arrays with the same bounds.
    virtual HRESULT STDMETHODCALLTYPE GetModuleDefinitionFields(SAFEARRAY** labels, SAFEARRAY** fieldIds) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetModuleDefinitionChoice(BSTR fieldId, BSTR* choice) = 0; // 31
    virtual HRESULT STDMETHODCALLTYPE Reserved32() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved33() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved34() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved35() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved36() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved37() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved38() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved39() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved40() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved41() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved42() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved43() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved44() = 0;
    virtual HRESULT STDMETHODCALLTYPE get_SpecialState(VARIANT_BOOL* state) = 0; // 45
};
__CRT_UUID_DECL(IModule, 0x71D68772, 0xC05A, 0x4642, 0x90, 0x29, 0x6B, 0xBC, 0xDB, 0x7B, 0x4F, 0x2C)

// Position assumed.
struct IModule3 : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE get_UserDescriptionDirtyState(VARIANT_BOOL* dirty) = 0;
};
__CRT_UUID_DECL(IModule3, 0x0FB5B2E2, 0x0416, 0x4306, 0xA9, 0x96, 0x1C, 0x1A, 0x70, 0xCA, 0x03, 0xF3)

// The module's port; the profile asks it for IPort2 and calls nothing on it. Identifier assumed.
struct IPort : IUnknown {};
__CRT_UUID_DECL(IPort, 0x40A29FA0, 0x0A03, 0x4A20, 0xB2, 0xA0, 0xB6, 0xCA, 0x17, 0x3A, 0x57, 0xB8)

// Positions assumed.
struct ITopology : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE get_ParentName(BSTR* name) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetPort(IPort** port) = 0;
};
__CRT_UUID_DECL(ITopology, 0x7AEA0DFC, 0xEBCA, 0x4263, 0x8B, 0xED, 0x7F, 0x53, 0x9D, 0xA6, 0x45, 0xD2)

// Positions assumed.
struct IPort2 : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE get_Address(BSTR* address) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Address(BSTR address) = 0;
    virtual HRESULT STDMETHODCALLTYPE IsValidAddress(BSTR address, VARIANT_BOOL* valid) = 0;
    virtual HRESULT STDMETHODCALLTYPE IsValidHostName(BSTR name, VARIANT_BOOL* valid) = 0;
};
__CRT_UUID_DECL(IPort2, 0x40A29FA1, 0x0A03, 0x4A20, 0xB2, 0xA0, 0xB6, 0xCA, 0x17, 0x3A, 0x57, 0xB8)

// Position assumed; may be missing.
struct IPortPrivateNetwork : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE IsValidPrivateNetworkAddress(BSTR address, VARIANT_BOOL* valid) = 0;
};
__CRT_UUID_DECL(IPortPrivateNetwork, 0xD52A1E6F, 0xD3A4, 0x4FCF, 0x8B, 0x4F, 0x4A, 0x08, 0x3D, 0xBB, 0x35,
                0xC4)

// Position assumed. S_FALSE: the feature does not apply to this module.
struct IModuleFeatureQuery : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetFeatureState(long feature, VARIANT_BOOL* enabled) = 0;
};
__CRT_UUID_DECL(IModuleFeatureQuery, 0x289D2314, 0x0D07, 0x4038, 0x96, 0x46, 0x68, 0x84, 0x9D, 0xCB, 0x1A,
                0xAB)

// Position assumed.
struct IModuleSafetyFlag : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE get_SafetyFlag(VARIANT_BOOL* flag) = 0;
};
__CRT_UUID_DECL(IModuleSafetyFlag, 0x07CC9DD7, 0x3202, 0x49B7, 0x99, 0x1D, 0xEA, 0x14, 0xFE, 0x23, 0xE2, 0x58)

// Feature number asked of IModuleFeatureQuery for the safety state.
constexpr long kSafetyFeature = 1;
