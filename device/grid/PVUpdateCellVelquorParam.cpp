/*
 * Turns a parameter's attributes and the controller's state into the enabled state of one grid
 * cell. Init has to run first: it stores whether the parameter is read-only, and UpdateState
 * passes that flag, the cell's unknown state, the mode and the running state to DecideEnabled. The
 * adapter reference taken in the constructor is held until the destructor.
 */
#include "device/grid/PVUpdateCellVelquorParam.h"

#include "pvconfigcomponents/util/FrameworkUtil.h"

namespace {

// A VT_BOOL is true for anything but VARIANT_FALSE; other types are converted into a separate
// variant, leaving the input unchanged. A failed conversion gives false, which Init turns into
// read-only.
bool TruthOf(VARIANT& value) {
    if (value.vt == VT_BOOL) {
        return value.boolVal != VARIANT_FALSE;
    }
    VARIANT converted;
    VariantInit(&converted);
    const bool truth =
        SUCCEEDED(VariantChangeType(&converted, &value, 0, VT_BOOL)) && converted.boolVal == VARIANT_TRUE;
    VariantClear(&converted);
    return truth;
}

} // namespace

CPVUpdateCellVelquorParam::CPVUpdateCellVelquorParam(long parameter, IPVVelquorParamAdapter* adapter)
    : m_parameter(parameter), m_adapter(adapter) {
    if (m_adapter) {
        m_adapter->AddRef();
    }
}

CPVUpdateCellVelquorParam::~CPVUpdateCellVelquorParam() {
    if (m_adapter) {
        m_adapter->Release();
    }
}

HRESULT CPVUpdateCellVelquorParam::Init(IPVCell* owner) {
    const HRESULT hr = CUpdateCell::Init(owner);
    if (FAILED(hr)) {
        return hr;
    }
    IReadOnly* face = nullptr;
    // A cell without IReadOnly is accepted, and m_readOnly then keeps its default of false.
    if (FAILED(owner->QueryInterface(__uuidof(IReadOnly), reinterpret_cast<void**>(&face))) || !face) {
        return S_OK;
    }
    // Cells are not counted: the face is kept as the pointer it is.
    m_readOnlyFace = face;
    VARIANT value;
    VariantInit(&value);
    // A flag that cannot be read keeps the cell read-only, whatever the failed read left in it.
    const HRESULT read =
        m_adapter ? m_adapter->GetParameterData(m_parameter, kFieldReadWrite, &value) : E_FAIL;
    m_readOnly = FAILED(read) || !TruthOf(value);
    VariantClear(&value);
    (void)m_readOnlyFace->SetReadOnly(m_readOnly ? TRUE : FALSE);
    return S_OK;
}

bool CPVUpdateCellVelquorParam::DecideEnabled(bool unknown, bool readOnly, bool online,
                                              bool writeWhileRunning, bool deviceRunning) {
    if (unknown) {
        return false;
    }
    if (readOnly) {
        // A read-only bit list opens online to show its bits.
        return online;
    }
    // Only a running device that is online locks a writable parameter, unless that parameter may
    // be written while running.
    return !online || writeWhileRunning || !deviceRunning;
}

HRESULT CPVUpdateCellVelquorParam::UpdateState() {
    IPVCell* owner = Owner();
    if (!owner || !m_adapter) {
        return S_OK;
    }
    long mode = 0;
    (void)m_adapter->GetTarvelMode(&mode);
    bool unknown = false;
    IUnknownValue* face = nullptr;
    if (SUCCEEDED(owner->QueryInterface(__uuidof(IUnknownValue), reinterpret_cast<void**>(&face))) && face) {
        unknown = face->IsUnknown() != FALSE;
        face->Release();
    }
    const bool online = IsOnlineTarvelMode(mode);
    // The adapter is asked these two questions only while online; offline, the decision does not
    // depend on the answers.
    const bool enabled = DecideEnabled(unknown, m_readOnly, online,
                                       online && !m_readOnly && m_adapter->IsWriteWhileRunning(m_parameter),
                                       online && m_adapter->IsDeviceRunning());
    (void)owner->SetEnabled(enabled ? TRUE : FALSE);
    return S_OK;
}
