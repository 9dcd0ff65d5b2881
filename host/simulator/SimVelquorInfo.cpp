#include "host/simulator/SimVelquorInfo.h"

#include "host/simulator/StatusReport.h"
#include "platform/logger/QevLog.h"

#include <new>
#include <string_view>
#include <vector>

namespace {

// The error object that the host's clients read after a failed call.
void ReportError(const std::wstring& description) {
    TComPtr<ICreateErrorInfo> creator;
    if (FAILED(::CreateErrorInfo(creator.Put()))) {
        return;
    }
    creator->SetGUID(__uuidof(IVelquorInfo));
    creator->SetSource(const_cast<LPOLESTR>(L"Velquor.Simulator"));
    creator->SetDescription(const_cast<LPOLESTR>(description.c_str()));
    if (TComPtr<IErrorInfo> error = creator.As<IErrorInfo>()) {
        ::SetErrorInfo(0, error.Get());
    }
}

COutcome ParseSource(BSTR source, ValueSource& parsed) {
    const std::wstring_view name = source ? source : L"";
    if (name == L"Velquor") {
        parsed = ValueSource::Device;
        return COutcome::Ok();
    }
    if (name == L"ExtendedProperties") {
        parsed = ValueSource::Project;
        return COutcome::Ok();
    }
    return COutcome::Refuse(E_INVALIDARG,
                            L"A value comes from \"Velquor\" or \"ExtendedProperties\", not from \"" +
                                std::wstring(name) + L"\".");
}

COutcome NullPointer() {
    return COutcome::Refuse(E_POINTER, L"An out-parameter was null.");
}

// One call from its record to its result: the planned fault, the body, the error object.
class CCall {
public:
    CCall(CCallRecorder& recorder, SimOperation operation, std::initializer_list<long> numbers,
          const wchar_t* text = nullptr, const VARIANT* value = nullptr)
        : m_recorder(recorder), m_ticket(recorder.Begin(operation, numbers, text, value)) {}

    template <class Body> [[nodiscard]] HRESULT Run(Body&& body) noexcept {
        COutcome outcome;
        try {
            if (m_ticket.fault == FaultKind::Fail && m_answersOnFailure) {
                // What a read would have answered stays in its plain out-parameters.
                (void)body();
            }
            if (m_ticket.fault == FaultKind::Fail) {
                const CCallRecord* call = m_recorder.Log().Find(m_ticket.sequence);
                outcome =
                    COutcome::Refuse(m_ticket.injected,
                                     L"Simulated failure of " + (call ? call->ToString() : L"a call") + L".");
            } else {
                outcome = body();
            }
        } catch (const std::bad_alloc&) {
            outcome = COutcome::Refuse(E_OUTOFMEMORY, {});
        } catch (...) {
            QEV_LOG_ERROR(L"Unexpected exception in the simulated device-access object.");
            outcome = COutcome::Refuse(E_UNEXPECTED, {});
        }
        if (!outcome) {
            ReportError(outcome.Message());
        }
        m_recorder.Finish(m_ticket, outcome.Result());
        return outcome.Result();
    }

    // As Run, for a call that only reads: an injected failure still hands out the numbers and flags
    // that it would have answered, so that only a caller that looks at the result can tell.
    template <class Body> [[nodiscard]] HRESULT Read(Body&& body) noexcept {
        m_answersOnFailure = true;
        return Run(std::forward<Body>(body));
    }

    // Hand an answer to an out-parameter, spoilt as the plan says. A failing call hands out nothing
    // that the caller would have to free.
    void Deliver(CVariant& value, VARIANT* out) const {
        if (Fault() == FaultKind::Fail && !IsPlain(value.Type())) {
            return;
        }
        switch (Fault()) {
        case FaultKind::WrongType:
            SpoilType(value);
            break;
        case FaultKind::Null:
            Nullify(value);
            break;
        default:
            break;
        }
        value.Detach(out);
    }
    void Deliver(bool answer, VARIANT_BOOL* out) const {
        *out = answer ? (Fault() == FaultKind::WrongType ? VARIANT_BOOL{1} : VARIANT_TRUE) : VARIANT_FALSE;
    }
    void Deliver(const std::wstring& text, BSTR* out) const {
        if (Fault() == FaultKind::Fail) {
            return;
        }
        *out = Fault() == FaultKind::Null ? nullptr
                                          : ::SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
        if (!*out && Fault() != FaultKind::Null) {
            throw std::bad_alloc();
        }
    }

private:
    [[nodiscard]] FaultKind Fault() const { return m_ticket.fault; }
    [[nodiscard]] static bool IsPlain(VARTYPE type) {
        return type != VT_BSTR && type != VT_DISPATCH && type != VT_UNKNOWN && (type & VT_ARRAY) == 0;
    }

    static void SpoilType(CVariant& value) {
        const VARIANT& current = value.Get();
        if (current.vt & VT_ARRAY) {
            LONG lower = 0;
            LONG upper = -1;
            ::SafeArrayGetLBound(current.parray, 1, &lower);
            ::SafeArrayGetUBound(current.parray, 1, &upper);
            value = CVariant::FromLong(upper - lower + 1);
        } else if (current.vt == VT_BSTR) {
            value = CVariant::FromLong(static_cast<long>(::SysStringLen(current.bstrVal)));
        } else if (current.vt != VT_EMPTY) {
            CVariant text;
            if (SUCCEEDED(::VariantChangeType(text.Ptr(), const_cast<VARIANT*>(&current), 0, VT_BSTR))) {
                value = std::move(text);
            }
        }
    }
    static void Nullify(CVariant& value) {
        const VARTYPE type = value.Type();
        VARIANT* out = value.Put();
        if (type == VT_BSTR || (type & VT_ARRAY)) {
            out->vt = type; // the string or array itself is null
            out->parray = nullptr;
            out->bstrVal = nullptr;
        } else {
            out->vt = VT_NULL;
        }
    }

    CCallRecorder& m_recorder;
    CCallTicket m_ticket;
    bool m_answersOnFailure = false;
};

} // namespace

HRESULT STDMETHODCALLTYPE CSimVelquorInfo::QueryInterface(REFIID iid, void** out) {
    if (!out) {
        return E_POINTER;
    }
    *out = nullptr;
    if (iid == IID_IUnknown || iid == __uuidof(IVelquorInfo)) {
        *out = static_cast<IVelquorInfo*>(this);
    } else if (iid == IID_ISupportErrorInfo) {
        *out = static_cast<ISupportErrorInfo*>(this);
    } else {
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

ULONG STDMETHODCALLTYPE CSimVelquorInfo::AddRef() {
    return ++m_references;
}

ULONG STDMETHODCALLTYPE CSimVelquorInfo::Release() {
    const ULONG left = --m_references;
    if (left == 0) {
        delete this;
    }
    return left;
}

HRESULT STDMETHODCALLTYPE CSimVelquorInfo::InterfaceSupportsErrorInfo(REFIID iid) {
    return iid == __uuidof(IVelquorInfo) ? S_OK : S_FALSE;
}

HRESULT CSimVelquorInfo::Unused(long slot) {
    CCall call(m_starter.Calls(), SimOperation::Reserved, {slot});
    return call.Run([&] {
        return COutcome::Refuse(E_NOTIMPL,
                                L"Slot " + std::to_wstring(slot) + L" of IVelquorInfo is not used.");
    });
}

HRESULT STDMETHODCALLTYPE CSimVelquorInfo::Reserved3() {
    return Unused(3);
}

HRESULT STDMETHODCALLTYPE CSimVelquorInfo::Reserved4() {
    return Unused(4);
}

HRESULT STDMETHODCALLTYPE CSimVelquorInfo::Reserved5() {
    return Unused(5);
}

HRESULT STDMETHODCALLTYPE CSimVelquorInfo::Reserved6() {
    return Unused(6);
}

HRESULT STDMETHODCALLTYPE CSimVelquorInfo::Reserved25() {
    return Unused(25);
}

HRESULT STDMETHODCALLTYPE CSimVelquorInfo::Reserved37() {
    return Unused(37);
}

HRESULT STDMETHODCALLTYPE CSimVelquorInfo::GetNumParameters(long* count) {
    if (count) {
        *count = 0;
    }
    CCall call(m_starter.Calls(), SimOperation::GetNumParameters, {});
    return call.Read([&] {
        if (!count) {
            return NullPointer();
        }
        *count = m_starter.ParameterCount();
        return COutcome::Ok();
    });
}

HRESULT STDMETHODCALLTYPE CSimVelquorInfo::GetParameterData(long param, BSTR fieldName, VARIANT* value) {
    if (value) {
        ::VariantInit(value);
    }
    CCall call(m_starter.Calls(), SimOperation::GetParameterData, {param}, fieldName);
    return call.Read([&] {
        if (!value) {
            return NullPointer();
        }
        CVariant data;
        COutcome outcome = m_starter.GetParameterData(param, fieldName, data);
        if (outcome) {
            call.Deliver(data, value);
        }
        return outcome;
    });
}

HRESULT CSimVelquorInfo::Read(SimOperation operation, long param, const BSTR* source, ValueForm form,
                              VARIANT* value) {
    if (value) {
        ::VariantInit(value);
    }
    CCall call(m_starter.Calls(), operation, {param}, source ? *source : nullptr);
    return call.Read([&] {
        if (!value) {
            return NullPointer();
        }
        ValueSource from = m_starter.CurrentSource();
        COutcome outcome = source ? ParseSource(*source, from) : COutcome::Ok();
        CVariant read;
        if (outcome) {
            outcome = form == ValueForm::Raw ? m_starter.GetRawValue(param, from, read)
                                             : m_starter.GetValue(param, from, read);
        }
        if (outcome) {
            call.Deliver(read, value);
        }
        return outcome;
    });
}

HRESULT CSimVelquorInfo::Write(SimOperation operation, long param, BSTR source, ValueForm form,
                               const VARIANT& value) {
    CCall call(m_starter.Calls(), operation, {param}, source, &value);
    return call.Run([&] {
        ValueSource to = ValueSource::Device;
        COutcome outcome = ParseSource(source, to);
        if (outcome) {
            outcome = form == ValueForm::Raw ? m_starter.SetRawValue(param, to, value)
                                             : m_starter.SetValue(param, to, value);
        }
        return outcome;
    });
}

HRESULT STDMETHODCALLTYPE CSimVelquorInfo::GetCurrentValue(long param, VARIANT* value) {
    return Read(SimOperation::GetCurrentValue, param, nullptr, ValueForm::Engineering, value);
}

HRESULT STDMETHODCALLTYPE CSimVelquorInfo::GetValue(long param, BSTR source, VARIANT* value) {
    return Read(SimOperation::GetValue, param, &source, ValueForm::Engineering, value);
}

HRESULT STDMETHODCALLTYPE CSimVelquorInfo::SetValue(long param, BSTR source, VARIANT value) {
    return Write(SimOperation::SetValue, param, source, ValueForm::Engineering, value);
}

HRESULT STDMETHODCALLTYPE CSimVelquorInfo::GetCurrentRawValue(long param, VARIANT* value) {
    return Read(SimOperation::GetCurrentRawValue, param, nullptr, ValueForm::Raw, value);
}

HRESULT STDMETHODCALLTYPE CSimVelquorInfo::GetRawValue(long param, BSTR source, VARIANT* value) {
    return Read(SimOperation::GetRawValue, param, &source, ValueForm::Raw, value);
}

HRESULT STDMETHODCALLTYPE CSimVelquorInfo::SetRawValue(long param, BSTR source, VARIANT value) {
    return Write(SimOperation::SetRawValue, param, source, ValueForm::Raw, value);
}

HRESULT STDMETHODCALLTYPE CSimVelquorInfo::TestValue(long param, BSTR text, VARIANT value) {
    CCall call(m_starter.Calls(), SimOperation::TestValue, {param}, text, &value);
    return call.Run([&] { return m_starter.TestValue(param, value); });
}

HRESULT STDMETHODCALLTYPE CSimVelquorInfo::GetNumParameterEnums(long param, long* count) {
    if (count) {
        *count = 0;
    }
    CCall call(m_starter.Calls(), SimOperation::GetNumParameterEnums, {param});
    return call.Read([&] { return count ? m_starter.GetChoiceCount(param, *count) : NullPointer(); });
}

HRESULT STDMETHODCALLTYPE CSimVelquorInfo::GetParameterEnumValue(long param, long index, long* value) {
    if (value) {
        *value = 0;
    }
    CCall call(m_starter.Calls(), SimOperation::GetParameterEnumValue, {param, index});
    return call.Read([&] {
        if (!value) {
            return NullPointer();
        }
        EnumEntry entry{};
        COutcome outcome = m_starter.GetChoice(param, index, entry);
        if (outcome) {
            *value = entry.value;
        }
        return outcome;
    });
}

HRESULT STDMETHODCALLTYPE CSimVelquorInfo::GetParameterEnumText(long param, long index, BSTR* text) {
    if (text) {
        *text = nullptr;
    }
    CCall call(m_starter.Calls(), SimOperation::GetParameterEnumText, {param, index});
    return call.Read([&] {
        if (!text) {
            return NullPointer();
        }
        EnumEntry entry{};
        COutcome outcome = m_starter.GetChoice(param, index, entry);
        if (outcome) {
            call.Deliver(entry.text, text);
        }
        return outcome;
    });
}

HRESULT STDMETHODCALLTYPE CSimVelquorInfo::CheckValue(long param, BSTR text, VARIANT value) {
    CCall call(m_starter.Calls(), SimOperation::CheckValue, {param}, text, &value);
    return call.Run([&] { return m_starter.CheckValue(param, value); });
}

HRESULT STDMETHODCALLTYPE CSimVelquorInfo::GetNumGroups(long* count) {
    if (count) {
        *count = 0;
    }
    CCall call(m_starter.Calls(), SimOperation::GetNumGroups, {});
    return call.Read([&] {
        if (!count) {
            return NullPointer();
        }
        *count = m_starter.GroupCount();
        return COutcome::Ok();
    });
}

HRESULT STDMETHODCALLTYPE CSimVelquorInfo::GetGroupName(long group, BSTR* name) {
    if (name) {
        *name = nullptr;
    }
    CCall call(m_starter.Calls(), SimOperation::GetGroupName, {group});
    return call.Read([&] {
        if (!name) {
            return NullPointer();
        }
        std::wstring text;
        COutcome outcome = m_starter.GetGroupName(group, text);
        if (outcome) {
            call.Deliver(text, name);
        }
        return outcome;
    });
}

HRESULT STDMETHODCALLTYPE CSimVelquorInfo::GetGroupMembers(long group, VARIANT* members) {
    if (members) {
        ::VariantInit(members);
    }
    CCall call(m_starter.Calls(), SimOperation::GetGroupMembers, {group});
    return call.Read([&] {
        if (!members) {
            return NullPointer();
        }
        std::vector<long> numbers;
        COutcome outcome = m_starter.GetGroupMembers(group, numbers);
        if (!outcome) {
            return outcome;
        }
        SAFEARRAY* array = ::SafeArrayCreateVector(VT_I4, 0, static_cast<ULONG>(numbers.size()));
        if (!array) {
            throw std::bad_alloc();
        }
        for (LONG i = 0; i < static_cast<LONG>(numbers.size()); ++i) {
            ::SafeArrayPutElement(array, &i, &numbers[static_cast<std::size_t>(i)]);
        }
        CVariant list;
        VARIANT* out = list.Put();
        out->vt = VT_ARRAY | VT_I4;
        out->parray = array;
        call.Deliver(list, members);
        return outcome;
    });
}

HRESULT STDMETHODCALLTYPE CSimVelquorInfo::GetExtendedProperty(BSTR name, VARIANT* value) {
    if (value) {
        ::VariantInit(value);
    }
    CCall call(m_starter.Calls(), SimOperation::GetExtendedProperty, {}, name);
    return call.Read([&] {
        if (!value) {
            return NullPointer();
        }
        CVariant read;
        COutcome outcome = m_starter.GetExtendedProperty(name, read);
        if (outcome) {
            call.Deliver(read, value);
        }
        return outcome;
    });
}

HRESULT STDMETHODCALLTYPE CSimVelquorInfo::SetExtendedProperty(BSTR name, VARIANT value) {
    CCall call(m_starter.Calls(), SimOperation::SetExtendedProperty, {}, name, &value);
    return call.Run([&] { return m_starter.SetExtendedProperty(name, value); });
}

HRESULT STDMETHODCALLTYPE CSimVelquorInfo::Commit() {
    CCall call(m_starter.Calls(), SimOperation::Commit, {});
    return call.Run([&] {
        m_starter.Commit();
        return COutcome::Ok();
    });
}

HRESULT STDMETHODCALLTYPE CSimVelquorInfo::InitializeExtendedProperties() {
    CCall call(m_starter.Calls(), SimOperation::InitializeExtendedProperties, {});
    return call.Run([&] {
        m_starter.InitializeExtendedProperties();
        return COutcome::Ok();
    });
}

HRESULT STDMETHODCALLTYPE CSimVelquorInfo::GetDeviceStrings(BSTR* s1, BSTR* s2, BSTR* s3, BSTR* s4,
                                                            BSTR* s5) {
    BSTR* outs[] = {s1, s2, s3, s4, s5};
    for (BSTR* out : outs) {
        if (out) {
            *out = nullptr;
        }
    }
    CCall call(m_starter.Calls(), SimOperation::GetDeviceStrings, {});
    return call.Read([&] {
        for (BSTR* out : outs) {
            if (!out) {
                return NullPointer();
            }
        }
        std::array<std::wstring, 5> strings;
        COutcome outcome = m_starter.GetDeviceStrings(strings);
        for (std::size_t i = 0; outcome && i < strings.size(); ++i) {
            call.Deliver(strings[i], outs[i]);
        }
        return outcome;
    });
}

HRESULT STDMETHODCALLTYPE CSimVelquorInfo::SetOnline(VARIANT_BOOL online) {
    CCall call(m_starter.Calls(), SimOperation::SetOnline, {static_cast<long>(online)});
    return call.Run([&] {
        m_starter.SetOnline(online != VARIANT_FALSE);
        return COutcome::Ok();
    });
}

HRESULT CSimVelquorInfo::Answer(SimOperation operation, bool answer, VARIANT_BOOL* out) {
    if (out) {
        *out = VARIANT_FALSE;
    }
    CCall call(m_starter.Calls(), operation, {});
    return call.Read([&] {
        if (!out) {
            return NullPointer();
        }
        call.Deliver(answer, out);
        return COutcome::Ok();
    });
}

HRESULT STDMETHODCALLTYPE CSimVelquorInfo::IsDeviceAvailable(VARIANT_BOOL* answer) {
    return Answer(SimOperation::IsDeviceAvailable, m_starter.IsDeviceAvailable(), answer);
}

HRESULT STDMETHODCALLTYPE CSimVelquorInfo::IsDeviceRunning(VARIANT_BOOL* answer) {
    return Answer(SimOperation::IsDeviceRunning, m_starter.IsDeviceRunning(), answer);
}

HRESULT STDMETHODCALLTYPE CSimVelquorInfo::GetDeviceStateFlag(VARIANT_BOOL* answer) {
    return Answer(SimOperation::GetDeviceStateFlag, m_starter.IsDeviceAvailable() && m_starter.IsTripped(),
                  answer);
}

HRESULT STDMETHODCALLTYPE CSimVelquorInfo::IsDeviceWriteEnabled(VARIANT_BOOL* answer) {
    return Answer(SimOperation::IsDeviceWriteEnabled, m_starter.IsDeviceWriteEnabled(), answer);
}

HRESULT STDMETHODCALLTYPE CSimVelquorInfo::GetDeviceStatusMessage(VARIANT_BOOL* show, BSTR* text) {
    if (show) {
        *show = VARIANT_FALSE;
    }
    if (text) {
        *text = nullptr;
    }
    CCall call(m_starter.Calls(), SimOperation::GetDeviceStatusMessage, {});
    return call.Read([&] {
        if (!show || !text) {
            return NullPointer();
        }
        std::wstring message;
        call.Deliver(m_starter.GetStatusMessage(message), show);
        call.Deliver(message, text);
        return COutcome::Ok();
    });
}

HRESULT STDMETHODCALLTYPE CSimVelquorInfo::ReadAttribute(long classId, long instance, long attribute,
                                                         BSTR typeName, long extra, VARIANT* value) {
    if (value) {
        ::VariantInit(value);
    }
    CCall call(m_starter.Calls(), SimOperation::ReadAttribute, {classId, instance, attribute, extra},
               typeName);
    return call.Read([&] {
        if (!value) {
            return NullPointer();
        }
        CVariant read;
        COutcome outcome = m_starter.ReadAttribute(classId, instance, attribute, typeName, read);
        if (outcome) {
            call.Deliver(read, value);
        }
        return outcome;
    });
}

HRESULT STDMETHODCALLTYPE CSimVelquorInfo::WriteAttribute(long classId, long instance, long attribute,
                                                          BSTR typeName, VARIANT value) {
    CCall call(m_starter.Calls(), SimOperation::WriteAttribute, {classId, instance, attribute}, typeName,
               &value);
    return call.Run([&] { return m_starter.WriteAttribute(classId, instance, attribute, typeName, value); });
}

HRESULT STDMETHODCALLTYPE CSimVelquorInfo::WriteReport(long lcid, BSTR script, BSTR filePath) {
    CCall call(m_starter.Calls(), SimOperation::WriteReport, {lcid}, filePath);
    return call.Run([&] {
        if (!script) {
            return COutcome::Refuse(E_INVALIDARG, L"The report needs its script; the script was null.");
        }
        const std::wstring_view text(script, ::SysStringLen(script));
        m_starter.NoteReportScript(std::wstring(text));
        ReportDevice device;
        device.hasFan = m_starter.Family().hasFan;
        device.nameOf = [this](long parameter) {
            const ParameterDefinition* definition = m_starter.FindParameter(parameter);
            return std::wstring(definition && definition->name ? definition->name : L"");
        };
        return WriteReportFile(text, filePath, device);
    });
}

TComPtr<IVelquorInfo> CreateSimVelquorInfo(CSimulatedStarter& starter) {
    return TComPtr<IVelquorInfo>::Attach(new CSimVelquorInfo(starter));
}
