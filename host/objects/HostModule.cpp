/*
 * Answers a page's questions about the simulated module from m_identity, m_program and a few
 * flags. A property call clears its out values, records itself in the shared call log, and passes
 * the log's result, together with a lambda that does the real work, to Proceed or Answer; this is
 * where a test can inject a result. Refused property values are reported to m_validationErrors,
 * which the port shares. Setters for tests and the frame, such as SetKeying and SetSafety, change
 * the data silently: sinks hear of a change when FireEvent or FireTarvelStateChanged is called.
 */
#include "host/objects/HostModule.h"

#include "host/core/Answers.h"
#include "host/HostEvents.h"
#include "host/objects/EntryRules.h"
#include "host/services/PromptCodes.h"
#include "host/simulator/SimVelquorInfo.h"
#include "platform/classlib/owners/Bstr.h"
#include "platform/classlib/owners/SafeArray.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr size_t kDescriptionLimit = 512;
// The events that the module sends to its sinks are noted in the call log under this name.
constexpr const wchar_t* kEventsObject = L"ModuleEvents";

// A one-dimensional array of texts; null when memory runs out.
SAFEARRAY* TextArray(const std::vector<std::wstring>& texts) {
    // The owner frees the half-filled array on an early return. An empty list gives an array of
    // zero elements, not null, so callers can tell "no entries" from "no memory".
    CSafeArray array =
        CSafeArray::Attach(::SafeArrayCreateVector(VT_BSTR, 0, static_cast<ULONG>(texts.size())));
    // Testing the array in the loop condition skips the filling when creation failed; Detach then
    // hands out null.
    for (LONG i = 0; array && i < static_cast<LONG>(texts.size()); ++i) {
        BSTR text = ::SysAllocString(texts[static_cast<size_t>(i)].c_str());
        if (!text || FAILED(::SafeArrayPutElement(array.Get(), &i, text))) {
            ::SysFreeString(text);
            return nullptr;
        }
        ::SysFreeString(text); // SafeArrayPutElement stored a copy
    }
    return array.Detach();
}

// Works as TextArray does, with the same null result on failure. SafeArrayPutElement takes the
// address of a number, but a BSTR itself.
SAFEARRAY* LongArray(const std::vector<long>& values) {
    CSafeArray array =
        CSafeArray::Attach(::SafeArrayCreateVector(VT_I4, 0, static_cast<ULONG>(values.size())));
    for (LONG i = 0; array && i < static_cast<LONG>(values.size()); ++i) {
        long value = values[static_cast<size_t>(i)];
        if (FAILED(::SafeArrayPutElement(array.Get(), &i, &value))) {
            return nullptr;
        }
    }
    return array.Detach();
}

// Hands two arrays out together, or neither.
HRESULT CopyArrays(SAFEARRAY* first, SAFEARRAY* second, SAFEARRAY** firstOut, SAFEARRAY** secondOut) {
    // Both arrays are owned before anything is checked, so each early return frees them. Callers
    // can therefore pass freshly built arrays without testing them: a null one, from a builder
    // that ran out of memory, becomes E_OUTOFMEMORY here.
    CSafeArray a = CSafeArray::Attach(first);
    CSafeArray b = CSafeArray::Attach(second);
    if (!firstOut || !secondOut) {
        return E_POINTER;
    }
    if (!a || !b) {
        return E_OUTOFMEMORY;
    }
    *firstOut = a.Detach();
    *secondOut = b.Detach();
    return S_OK;
}

} // namespace

// The result is a literal that the caller must not free. A value outside 0 to 2 gives an empty
// text, not null.
const wchar_t* KeyingChoiceText(long keying) {
    switch (keying) {
    case 0:
        return L"Exact Match";
    case 1:
        return L"Compatible Module";
    case 2:
        return L"Disable Keying";
    default:
        return L"";
    }
}

// Members are initialized in the order of their declaration in the class. The list reads m_state
// and m_identity because the parameters have been moved from by then, and m_validationErrors must
// stay declared before m_port, which shares it.
CHostModule::CHostModule(std::shared_ptr<CHostState> state, CModuleIdentity identity,
                         CSimulatedStarter& starter)
    : m_state(std::move(state)), m_identity(std::move(identity)),
      m_port(MakeComObject<CHostPort>(m_state, m_identity.address, m_validationErrors)),
      m_correlation(MakeComObject<CHostCorrelation>(m_state, starter)),
      m_spVelquorInfo(CreateSimVelquorInfo(starter)), m_events(*this, DIID_IModuleEvents) {}

// Records the call under the object name "Module". The result is not the answer to the page yet:
// callers pass it on to Proceed or Answer.
HRESULT CHostModule::Call(const wchar_t* operation, std::wstring arguments) {
    return m_state->Log().Record(L"Module", operation, std::move(arguments));
}

// A reserved slot is recorded under its own name, such as "Reserved3", so the log shows when a
// page calls one.
HRESULT CHostModule::Reserved(const wchar_t* name) {
    return Proceed(Call(name), [] { return E_NOTIMPL; });
}

// Serves the two interfaces that separate objects implement on the module's behalf. The pointer
// comes from that object's own QueryInterface, not from the module's.
HRESULT CHostModule::ExtraInterface(REFIID iid, void** out) {
    if (iid == __uuidof(ICorrelateMdlExt)) {
        return Lend(L"ICorrelateMdlExt", m_correlation->Unknown(), iid, out);
    }
    if (iid == __uuidof(IVelquorInfo)) {
        return Lend(L"IVelquorInfo", m_spVelquorInfo.Get(), iid, out);
    }
    return E_NOINTERFACE;
}

// The module's own faces are not recorded; the two objects it hands out are, so that a test can
// refuse them to a page.
HRESULT CHostModule::Lend(const wchar_t* name, IUnknown* object, REFIID iid, void** out) {
    return Proceed(Call(L"QueryInterface", name), [&] { return object->QueryInterface(iid, out); });
}

HRESULT CHostModule::get_CatalogNumber(BSTR* text) {
    // Clearing comes before the call is recorded, so a refused call leaves no stale value with the
    // page. The other getters keep this order.
    ClearOut(text);
    return Proceed(Call(L"get_CatalogNumber"), [&] { return CopyText(m_identity.catalogNumber, text); });
}

HRESULT CHostModule::get_ModuleTypeDescription(BSTR* text) {
    ClearOut(text);
    return Proceed(Call(L"get_ModuleTypeDescription"),
                   [&] { return CopyText(m_identity.typeDescription, text); });
}

HRESULT CHostModule::get_VendorName(BSTR* text) {
    ClearOut(text);
    return Proceed(Call(L"get_VendorName"), [&] { return CopyText(m_identity.vendorName, text); });
}

HRESULT CHostModule::get_ModuleCode(long* code) {
    ClearOut(code);
    // Getters of a single number or flag go through Answer; those that hand out texts, arrays or
    // objects go through Proceed.
    return Answer(Call(L"get_ModuleCode"), [&] { return CopyValue(m_identity.moduleCode, code); });
}

HRESULT CHostModule::get_UserName(BSTR* name) {
    ClearOut(name);
    return Proceed(Call(L"get_UserName"), [&] { return CopyText(m_identity.userName, name); });
}

HRESULT CHostModule::put_UserName(BSTR name) {
    return Proceed(Call(L"put_UserName", ArgText(name)), [&] {
        // The permission is checked before the name, so a locked name gives E_ACCESSDENIED even
        // for an invalid text, and nothing is reported to the validation errors.
        if (!m_canChangeUserName) {
            return E_ACCESSDENIED;
        }
        const std::wstring text = TextOf(name);
        if (!IsValidModuleName(text)) {
            m_validationErrors->Report(L"UserName", kPromptInvalidModuleName);
            // The prompt code itself is the HRESULT that the page receives. The old name stays in
            // place.
            return kPromptInvalidModuleName;
        }
        m_identity.userName = text;
        return S_OK;
    });
}

HRESULT CHostModule::get_CanChangeUserName(VARIANT_BOOL* canChange) {
    ClearOut(canChange);
    return Answer(Call(L"get_CanChangeUserName"), [&] { return CopyFlag(m_canChangeUserName, canChange); });
}

HRESULT CHostModule::get_MajorRevision(long* revision) {
    ClearOut(revision);
    return Answer(Call(L"get_MajorRevision"), [&] { return CopyValue(m_identity.majorRevision, revision); });
}

HRESULT CHostModule::get_MinorRevision(long* revision) {
    ClearOut(revision);
    return Answer(Call(L"get_MinorRevision"), [&] { return CopyValue(m_identity.minorRevision, revision); });
}

HRESULT CHostModule::get_UserDescription(BSTR* text) {
    ClearOut(text);
    return Proceed(Call(L"get_UserDescription"), [&] { return CopyText(m_identity.userDescription, text); });
}

HRESULT CHostModule::put_UserDescription(BSTR text) {
    return Proceed(Call(L"put_UserDescription", ArgText(text)), [&] {
        // The length counts UTF-16 units without the terminator: 512 units are accepted, 513 are
        // refused. A null BSTR has length 0 and passes as an empty description.
        if (::SysStringLen(text) > kDescriptionLimit) {
            m_validationErrors->Report(L"UserDescription", kPromptDescriptionTooLong);
            return kPromptDescriptionTooLong;
        }
        m_identity.userDescription = TextOf(text);
        // Set even when the new text equals the old one. It stays set until ClearDirtyStates.
        m_descriptionDirty = true;
        return S_OK;
    });
}

HRESULT CHostModule::GetSeriesTable(SAFEARRAY** majorRevisions, SAFEARRAY** series) {
    ClearOut(majorRevisions);
    ClearOut(series);
    // Begin and Finish are used here instead of Call because the ticket also carries the kind of
    // fault, which decides below what the arrays look like. Finish then notes the final result
    // under the same sequence number.
    const CCallTicket call = m_state->Log().Begin(L"Module", L"GetSeriesTable", {});
    const HRESULT hr = Proceed(call.injected, [&] {
        // Simulates success without data: the page gets S_OK while both arrays are still null from
        // ClearOut.
        if (call.fault == FaultKind::Null) {
            return S_OK;
        }
        std::vector<long> majors;
        std::vector<std::wstring> texts;
        // The two lists run in parallel: the series at index i belongs to the major revision at
        // index i.
        for (const CSeriesEntry& entry : m_identity.seriesTable) {
            majors.push_back(entry.majorRevision);
            texts.push_back(entry.series);
        }
        if (call.fault == FaultKind::WrongType) {
            // Each array holds the other's type: the revisions as texts, a number for each series.
            std::vector<std::wstring> revisionTexts;
            // For example, an entry with major revision 3 puts the text "3" in the first array and
            // the number 3 in the second. The call still succeeds, so the page has to notice the
            // element types itself.
            for (long major : majors) {
                revisionTexts.push_back(std::to_wstring(major));
            }
            return CopyArrays(TextArray(revisionTexts), LongArray(majors), majorRevisions, series);
        }
        return CopyArrays(LongArray(majors), TextArray(texts), majorRevisions, series);
    });
    m_state->Log().Finish(call.sequence, hr);
    return hr;
}

HRESULT CHostModule::get_Keying(long* keying) {
    ClearOut(keying);
    return Answer(Call(L"get_Keying"), [&] { return CopyValue(m_identity.keying, keying); });
}

HRESULT CHostModule::GetModuleDefinitionFields(SAFEARRAY** labels, SAFEARRAY** fieldIds) {
    ClearOut(labels);
    ClearOut(fieldIds);
    return Proceed(Call(L"GetModuleDefinitionFields"), [&] {
        std::vector<std::wstring> labelTexts;
        std::vector<std::wstring> ids;
        // Labels and ids are parallel as well. The ids are the keys that GetModuleDefinitionChoice
        // accepts.
        for (const CDefinitionField& field : m_identity.definition) {
            labelTexts.push_back(field.label);
            ids.push_back(field.fieldId);
        }
        return CopyArrays(TextArray(labelTexts), TextArray(ids), labels, fieldIds);
    });
}

HRESULT CHostModule::GetModuleDefinitionChoice(BSTR fieldId, BSTR* choice) {
    ClearOut(choice);
    return Proceed(Call(L"GetModuleDefinitionChoice", ArgText(fieldId)), [&] {
        const std::wstring id = TextOf(fieldId);
        const auto found = std::find_if(m_identity.definition.begin(), m_identity.definition.end(),
                                        [&id](const CDefinitionField& field) { return field.fieldId == id; });
        // The id must match exactly, including case. An unknown id gives E_INVALIDARG and leaves
        // the choice cleared.
        return found == m_identity.definition.end() ? E_INVALIDARG : CopyText(found->choice, choice);
    });
}

HRESULT CHostModule::get_SpecialState(VARIANT_BOOL* state) {
    ClearOut(state);
    return Answer(Call(L"get_SpecialState"), [&] { return CopyFlag(m_specialState, state); });
}

HRESULT CHostModule::get_UserDescriptionDirtyState(VARIANT_BOOL* dirty) {
    ClearOut(dirty);
    return Answer(Call(L"get_UserDescriptionDirtyState"),
                  [&] { return CopyFlag(m_descriptionDirty, dirty); });
}

HRESULT CHostModule::get_ParentName(BSTR* name) {
    ClearOut(name);
    return Proceed(Call(L"get_ParentName"), [&] { return CopyText(m_identity.parentName, name); });
}

HRESULT CHostModule::GetPort(IPort** port) {
    ClearOut(port);
    return Proceed(Call(L"GetPort"), [&] {
        if (!port) {
            return E_POINTER;
        }
        // QueryInterface adds a reference, which the caller must release.
        return m_port->Unknown()->QueryInterface(__uuidof(IPort), reinterpret_cast<void**>(port));
    });
}

HRESULT CHostModule::GetFeatureState(long feature, VARIANT_BOOL* enabled) {
    ClearOut(enabled);
    return Answer(Call(L"GetFeatureState", std::to_wstring(feature)), [&] {
        // S_FALSE means that the question does not apply: another feature was asked for, or safety
        // does not apply to this module. The flag then stays cleared, so a caller must look at the
        // result to tell this from a safety feature that is off, which CopyFlag answers.
        if (feature != kSafetyFeature || !m_safetyApplies) {
            return enabled ? S_FALSE : E_POINTER;
        }
        return CopyFlag(m_safetyEnabled, enabled);
    });
}

HRESULT CHostModule::get_SafetyFlag(VARIANT_BOOL* flag) {
    ClearOut(flag);
    return Answer(Call(L"get_SafetyFlag"), [&] { return CopyFlag(m_safetyFlag, flag); });
}

HRESULT CHostModule::get_ProgramSize(long* size) {
    ClearOut(size);
    return Answer(Call(L"get_ProgramSize"), [&] { return CopyValue(m_program.size, size); });
}

HRESULT CHostModule::get_Author(BSTR* author) {
    ClearOut(author);
    return Proceed(Call(L"get_Author"), [&] { return CopyText(m_program.author, author); });
}

HRESULT CHostModule::get_Description(BSTR* text) {
    ClearOut(text);
    return Proceed(Call(L"get_Description"), [&] { return CopyText(m_program.description, text); });
}

// Combines two sources: the major and minor numbers come from the module's identity and are handed
// out as texts, while note and time come from the program. All four pointers are required.
HRESULT CHostModule::GetRevision(BSTR* major, BSTR* minor, BSTR* note, LONGLONG* time) {
    ClearOut(major);
    ClearOut(minor);
    ClearOut(note);
    ClearOut(time);
    return Proceed(Call(L"GetRevision"), [&] {
        if (!major || !minor || !note || !time) {
            return E_POINTER;
        }
        CBstr majorText(std::to_wstring(m_identity.majorRevision).c_str());
        CBstr minorText(std::to_wstring(m_identity.minorRevision).c_str());
        CBstr noteText(m_program.note.c_str());
        // The three texts are built before the first is handed out, so the page gets all of them
        // or none. On failure the CBstr owners free what was allocated.
        if (!majorText || !minorText || !noteText) {
            return E_OUTOFMEMORY;
        }
        *major = majorText.Detach();
        *minor = minorText.Detach();
        *note = noteText.Detach();
        *time = m_program.revisionTime;
        return S_OK;
    });
}

// The module has one connection point, its events. This call and the next are not recorded by the
// module.
HRESULT CHostModule::EnumConnectionPoints(IEnumConnectionPoints** points) {
    return EnumConnectionPointsOf({&m_events}, points);
}

HRESULT CHostModule::FindConnectionPoint(REFIID iid, IConnectionPoint** point) {
    return FindConnectionPointIn({&m_events}, iid, point);
}

// Keying is held twice, as the number that get_Keying returns and as the choice text of the
// "Keying" definition field. Change it through here, or the two drift apart.
void CHostModule::SetKeying(long keying) {
    m_identity.keying = keying;
    for (CDefinitionField& field : m_identity.definition) {
        if (field.fieldId == L"Keying") {
            field.choice = KeyingChoiceText(keying);
        }
    }
}

void CHostModule::ChangeDefinition() {
    // Steps through 0, 1, 2 and back to 0: from 2, (2 + 1) % 3 gives 0, and the choice reads
    // "Exact Match" again.
    SetKeying((m_identity.keying + 1) % 3);
}

// The enabled state is visible through GetFeatureState only while safety applies; get_SafetyFlag
// returns the flag regardless of the other two.
void CHostModule::SetSafety(bool applies, bool enabled, bool flag) {
    m_safetyApplies = applies;
    m_safetyEnabled = enabled;
    m_safetyFlag = flag;
}

HRESULT CHostModule::FireEvent(DISPID dispId) {
    static constexpr struct {
        DISPID dispId;
        const wchar_t* name;
    } kNames[] = {
        {kDispFlush, L"Flush"},
        {kDispDataChanged, L"DataChanged"},
        {kDispModuleDefinitionChanged, L"ModuleDefinitionChanged"},
        {kDispReverted, L"Reverted"},
        {kDispModuleStatusChanged, L"ModuleStatusChanged"},
        {kDispModuleDeleted, L"ModuleDeleted"},
    };
    const auto known = std::find_if(std::begin(kNames), std::end(kNames),
                                    [dispId](const auto& entry) { return entry.dispId == dispId; });
    // Noted before firing, so the event stands in the log ahead of any calls that the sinks make
    // in response. An id that is not in the table is noted as "Event" with its number and is fired
    // all the same.
    m_state->Log().Note(kEventsObject, known == std::end(kNames) ? L"Event" : known->name,
                        known == std::end(kNames) ? std::to_wstring(dispId) : std::wstring());
    return m_events.Fire(dispId);
}

// Kept apart from FireEvent because this event carries an argument, the flags, which the log shows
// too.
HRESULT CHostModule::FireTarvelStateChanged(long flags) {
    m_state->Log().Note(kEventsObject, L"TarvelStateChanged", std::to_wstring(flags));
    return m_events.Fire(kDispTarvelStateChanged, {LongArgument(flags)});
}
