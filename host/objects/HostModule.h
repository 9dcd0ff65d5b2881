// The module whose pages the host shows: identity, revision and keying, module definition, safety
// state, topology with its port, the on-device program, and the source of the module events. The
// correlation object and the simulated starter's device-access object are reached by QueryInterface
// on it.
#pragma once

#include "host/core/ComObject.h"
#include "host/core/HostState.h"
#include "host/events/ConnectionPoint.h"
#include "host/IModule.h"
#include "host/IMvnProgramInfo.h"
#include "host/objects/HostCorrelation.h"
#include "host/objects/HostPort.h"
#include "host/objects/ModuleIdentity.h"
#include "host/objects/ValidationError.h"
#include "host/simulator/SimulatedStarter.h"
#include "include/host/IVelquorInfo.h"

#include <ocidl.h>

#include <memory>

#define HOST_RESERVED_SLOT(n)                                                                                \
    HRESULT STDMETHODCALLTYPE Reserved##n() override {                                                       \
        return Reserved(L"Reserved" #n);                                                                     \
    }

class CHostModule final : public TComObject<IModule, IModule3, ITopology, IModuleFeatureQuery,
                                            IModuleSafetyFlag, IMvnProgramInfo, IConnectionPointContainer> {
public:
    // The starter must outlive the module and everyone who holds its device-access object.
    CHostModule(std::shared_ptr<CHostState> state, CModuleIdentity identity, CSimulatedStarter& starter);

    // Reserved slots of IModule and IMvnProgramInfo (where their numbers meet, one method serves both).
    HOST_RESERVED_SLOT(3)
    HOST_RESERVED_SLOT(4)
    HOST_RESERVED_SLOT(5)
    HOST_RESERVED_SLOT(6)
    HOST_RESERVED_SLOT(7)
    HOST_RESERVED_SLOT(8)
    HOST_RESERVED_SLOT(9)
    HOST_RESERVED_SLOT(10)
    HOST_RESERVED_SLOT(12)
    HOST_RESERVED_SLOT(13)
    HOST_RESERVED_SLOT(14)
    HOST_RESERVED_SLOT(15)
    HOST_RESERVED_SLOT(16)
    HOST_RESERVED_SLOT(17)
    HOST_RESERVED_SLOT(18)
    HOST_RESERVED_SLOT(19)
    HOST_RESERVED_SLOT(20)
    HOST_RESERVED_SLOT(21)
    HOST_RESERVED_SLOT(22)
    HOST_RESERVED_SLOT(23)
    HOST_RESERVED_SLOT(24)
    HOST_RESERVED_SLOT(25)
    HOST_RESERVED_SLOT(26)
    HOST_RESERVED_SLOT(27)
    HOST_RESERVED_SLOT(28)
    HOST_RESERVED_SLOT(29)
    HOST_RESERVED_SLOT(32)
    HOST_RESERVED_SLOT(33)
    HOST_RESERVED_SLOT(34)
    HOST_RESERVED_SLOT(35)
    HOST_RESERVED_SLOT(36)
    HOST_RESERVED_SLOT(37)
    HOST_RESERVED_SLOT(38)
    HOST_RESERVED_SLOT(39)
    HOST_RESERVED_SLOT(40)
    HOST_RESERVED_SLOT(41)
    HOST_RESERVED_SLOT(42)
    HOST_RESERVED_SLOT(43)
    HOST_RESERVED_SLOT(44)

    // IModule
    HRESULT STDMETHODCALLTYPE get_CatalogNumber(BSTR* text) override;
    HRESULT STDMETHODCALLTYPE get_ModuleTypeDescription(BSTR* text) override;
    HRESULT STDMETHODCALLTYPE get_VendorName(BSTR* text) override;
    HRESULT STDMETHODCALLTYPE get_ModuleCode(long* code) override;
    HRESULT STDMETHODCALLTYPE get_UserName(BSTR* name) override;
    HRESULT STDMETHODCALLTYPE put_UserName(BSTR name) override;
    HRESULT STDMETHODCALLTYPE get_CanChangeUserName(VARIANT_BOOL* canChange) override;
    HRESULT STDMETHODCALLTYPE get_MajorRevision(long* revision) override;
    HRESULT STDMETHODCALLTYPE get_MinorRevision(long* revision) override;
    HRESULT STDMETHODCALLTYPE get_UserDescription(BSTR* text) override;
    HRESULT STDMETHODCALLTYPE put_UserDescription(BSTR text) override;
    HRESULT STDMETHODCALLTYPE GetSeriesTable(SAFEARRAY** majorRevisions, SAFEARRAY** series) override;
    HRESULT STDMETHODCALLTYPE get_Keying(long* keying) override;
    HRESULT STDMETHODCALLTYPE GetModuleDefinitionFields(SAFEARRAY** labels, SAFEARRAY** fieldIds) override;
    HRESULT STDMETHODCALLTYPE GetModuleDefinitionChoice(BSTR fieldId, BSTR* choice) override;
    HRESULT STDMETHODCALLTYPE get_SpecialState(VARIANT_BOOL* state) override;
    // IModule3
    HRESULT STDMETHODCALLTYPE get_UserDescriptionDirtyState(VARIANT_BOOL* dirty) override;
    // ITopology
    HRESULT STDMETHODCALLTYPE get_ParentName(BSTR* name) override;
    HRESULT STDMETHODCALLTYPE GetPort(IPort** port) override;
    // IModuleFeatureQuery, IModuleSafetyFlag
    HRESULT STDMETHODCALLTYPE GetFeatureState(long feature, VARIANT_BOOL* enabled) override;
    HRESULT STDMETHODCALLTYPE get_SafetyFlag(VARIANT_BOOL* flag) override;
    // IMvnProgramInfo
    HRESULT STDMETHODCALLTYPE get_ProgramSize(long* size) override;
    HRESULT STDMETHODCALLTYPE get_Author(BSTR* author) override;
    HRESULT STDMETHODCALLTYPE get_Description(BSTR* text) override;
    HRESULT STDMETHODCALLTYPE GetRevision(BSTR* major, BSTR* minor, BSTR* note, LONGLONG* time) override;
    // IConnectionPointContainer
    HRESULT STDMETHODCALLTYPE EnumConnectionPoints(IEnumConnectionPoints** points) override;
    HRESULT STDMETHODCALLTYPE FindConnectionPoint(REFIID iid, IConnectionPoint** point) override;

    // The simulated module, as tests and the frame set it up.
    CModuleIdentity& Identity() { return m_identity; }
    void SetKeying(long keying);
    void SetCanChangeUserName(bool canChange) { m_canChangeUserName = canChange; }
    void SetSpecialState(bool state) { m_specialState = state; }
    // The on-device logic program that the module reports; a size of 0 stands for none.
    struct CProgram {
        long size = 2048;
        std::wstring author = L"Commissioning";
        std::wstring description = L"Start/stop interlock with jog input";
        std::wstring note = L"Released for commissioning";
        LONGLONG revisionTime = 133000000000000000; // a file time, early 2022
    };
    CProgram& Program() { return m_program; }
    // The safety feature: whether it applies to this module, whether it is on, and the flag whose
    // false value marks the module as secured.
    void SetSafety(bool applies, bool enabled, bool flag);
    // The project saved the module: its description is no longer dirty.
    void ClearDirtyStates() { m_descriptionDirty = false; }
    // The module definition changes to its next keying; the pages are told by whoever drives them.
    void ChangeDefinition();
    // The properties that the module and its port refused since the frame last looked.
    [[nodiscard]] CValidationErrors& ValidationErrors() { return *m_validationErrors; }

    [[nodiscard]] CHostPort& Port() { return *m_port.Get(); }
    [[nodiscard]] CHostCorrelation& Correlation() { return *m_correlation.Get(); }
    [[nodiscard]] CConnectionPoint& Events() { return m_events; }

    // A module event (the dispatch ids of DIID_IModuleEvents) to every advised sink.
    HRESULT FireEvent(DISPID dispId);
    HRESULT FireTarvelStateChanged(long flags);

protected:
    HRESULT ExtraInterface(REFIID iid, void** out) override;

private:
    HRESULT Call(const wchar_t* operation, std::wstring arguments = {});
    HRESULT Reserved(const wchar_t* name);
    HRESULT Lend(const wchar_t* name, IUnknown* object, REFIID iid, void** out);

    std::shared_ptr<CHostState> m_state;
    std::shared_ptr<CValidationErrors> m_validationErrors = std::make_shared<CValidationErrors>();
    CModuleIdentity m_identity;
    TComPtr<CHostPort> m_port;
    TComPtr<CHostCorrelation> m_correlation;
    TComPtr<IVelquorInfo> m_spVelquorInfo;
    CConnectionPoint m_events;
    bool m_canChangeUserName = true;
    bool m_specialState = false;
    bool m_safetyApplies = true;
    bool m_safetyEnabled = false;
    bool m_safetyFlag = true;
    CProgram m_program;
    bool m_descriptionDirty = false;
};

#undef HOST_RESERVED_SLOT

// The text of a keying value in the module definition (English, as the definition is stored).
[[nodiscard]] const wchar_t* KeyingChoiceText(long keying);
