// The rows of the parameter grid: header, one row per parameter with its Value cell chosen by
// type, and the hidden last row.
#include "device/grid/ParameterGridIds.h"
#include "device/grid/PVCheckListComboBoxCells.h"
#include "device/grid/PVCtrlParameterConfigGrid.h"
#include "device/grid/PVDirtyRowHeaderCell.h"
#include "device/grid/PVDirtyValueCells.h"
#include "device/grid/PVDisabledTextCell2.h"
#include "device/grid/PVUpdateCellVelquorParam.h"
#include "device/params/ParameterText.h"
#include "device/values/PVGetSetVelquorParam.h"
#include "platform/classlib/ModuleState.h"
#include "platform/logger/QevLog.h"
#include "pvconfigcomponents/values/CnvTextToBinHex.h"
#include "pvconfigcomponents/values/CnvTextToFloat.h"
#include "pvconfigcomponents/values/CnvTextToInteger.h"
#include "PVGrid/cells/TextCells.h"

#include <memory>

namespace {

constexpr long kAllParametersGroup = 0;
constexpr WORD kDummyTextLength = 200;

// A value object of the grid's adapter; the caller owns the one reference.
CPVGetSetVelquorParam* NewValue(const CString& name, long parameter, long kind,
                                IPVVelquorParamAdapter* adapter) {
    return new CPVGetSetVelquorParam(name.GetString(), parameter, kind, adapter);
}

// Names match exactly, case included. A type that is not listed here and is neither WORD nor BOOL
// gets a fixed text in place of a value.
bool IsIntegerType(const CString& type) {
    return type == L"INT" || type == L"UINT" || type == L"USINT";
}

// References the factory holds until the cell has taken its own.
struct CFactoryRefs {
    std::vector<IPVGetSetValue*> values;
    std::vector<IPVUpdateCell*> updates;
    ~CFactoryRefs() {
        for (IPVGetSetValue* value : values) {
            value->Release();
        }
        for (IPVUpdateCell* update : updates) {
            update->Release();
        }
    }
    IPVGetSetValue* Hold(CPVGetSetVelquorParam* value) {
        values.push_back(value);
        return value;
    }
    IPVUpdateCell* Hold(IPVUpdateCell* update) {
        updates.push_back(update);
        return update;
    }
};

// The parameter's decimal places; 0 when they cannot be read, whatever a failed read left in its answer.
long DecimalPlaces(IPVVelquorParamAdapter* adapter, long parameter) {
    VARIANT places;
    VariantInit(&places);
    const HRESULT read = adapter->GetParameterData(parameter, kFieldDecimalPrecision, &places);
    long decimals = 0;
    // The conversion runs only after a successful read and works in place; if either step fails
    // the result stays 0. The VARIANT is cleared in every case.
    if (SUCCEEDED(read) && SUCCEEDED(VariantChangeType(&places, &places, 0, VT_I4))) {
        decimals = places.lVal;
    }
    VariantClear(&places);
    return decimals;
}

} // namespace

HRESULT CPVCtrlParameterConfigGrid::ReadTextField(long parameter, long field, CString& text) {
    return ReadParameterText(GetVelquorAdapter(), parameter, field, text);
}

// Takes ownership of the cells. The first one that cannot be added turns the result to E_FAIL; it
// and those after it are deleted, while those added before stay with the grid's list. Each slot is
// set to null, so the caller's vector keeps no pointer that could be used or deleted again.
HRESULT CPVCtrlParameterConfigGrid::AddRowCells(std::vector<CCell*>& cells) {
    HRESULT hr = S_OK;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (FAILED(hr)) {
            delete cells[i];
            cells[i] = nullptr;
            continue;
        }
        if (FAILED(AddCellToList(cells[i]))) {
            hr = E_FAIL;
            delete cells[i];
        }
        cells[i] = nullptr;
    }
    return hr;
}

HRESULT CPVCtrlParameterConfigGrid::CreateColHeaderCells() {
    SetColCount(kColDescription, kUpdateNow);
    static constexpr UINT kHeaders[] = {
        ParameterGridString::kColumnId,    ParameterGridString::kColumnName,
        ParameterGridString::kColumnValue, ParameterGridString::kColumnMin,
        ParameterGridString::kColumnMax,   ParameterGridString::kColumnDescription};
    std::vector<CCell*> cells;
    // The empty cell above the row headers takes column 0, so the titles start at column 1 and
    // Value falls on column 3.
    cells.push_back(new CPVColHeaderCell(this, 0, 0, L"", kAlignLeft));
    CString text;
    ROWCOL col = 1;
    for (const UINT id : kHeaders) {
        // A title that cannot be loaded is logged but still gets its cell, which keeps the later
        // titles in their columns.
        if (!text.LoadString(id)) {
            QEV_LOG_ERROR(L"Error: Failed to load resource");
        }
        cells.push_back(new CPVColHeaderCell(this, 0, col++, text.GetString(), kAlignLeft));
    }
    return AddRowCells(cells);
}

void CPVCtrlParameterConfigGrid::GetMinMaxText(long parameter, long field, CString* text) {
    IPVVelquorParamAdapter* adapter = GetVelquorAdapter();
    if (!adapter || !text) {
        return;
    }
    VARIANT value;
    VariantInit(&value);
    const HRESULT read = adapter->GetParameterData(parameter, field, &value);
    // A blank means that there is no limit to show: the read failed, the parameter has named
    // entries, or the answer is empty. VT_R4 is handled before the conversion to VT_I4, which
    // would round 1.25 to 1.
    if (FAILED(read) || adapter->GetNumParameterEnums(parameter) > 0 || value.vt == VT_EMPTY) {
        *text = L" ";
    } else if (value.vt == VT_R4) {
        const long decimals = DecimalPlaces(adapter, parameter);
        CCnvTextToFloat::GetInstance()->FormatFloat(value.fltVal, static_cast<int>(decimals), *text);
    } else if (SUCCEEDED(VariantChangeType(&value, &value, 0, VT_I4))) {
        (void)CCnvTextToInteger::GetInstance()->ConvertValueToText(value.lVal, *text);
    } else {
        *text = L" ";
    }
    VariantClear(&value);
}

// Picks the cell by type, then by whether the parameter is writable, and for integers by the
// VARIANT type of the Min. A writable INT with a VT_R4 Min is edited as a scaled number; with a
// VT_I4 Min it becomes a choice list if it has entries and a radix editor if not. The caller owns
// the cell in made, which stays null on failure.
HRESULT CPVCtrlParameterConfigGrid::CreateValueCell(const CString& name, const CString& type,
                                                    const CString& radix, bool radixKnown, long parameter,
                                                    ROWCOL row, CPVDirtyRowHeaderCell* header, CCell** made) {
    *made = nullptr;
    IPVVelquorParamAdapter* adapter = GetVelquorAdapter();
    if (!adapter) {
        return E_FAIL;
    }
    // Releases the creator's references on each way out of the method. The cells must therefore
    // hold references of their own to whatever they keep.
    CFactoryRefs refs;
    const bool writable = adapter->IsParameterWriteable(parameter);
    auto update = [&] {
        return refs.Hold(new CPVUpdateCellVelquorParam(parameter, adapter));
    };
    CCell* cell = nullptr;
    bool joins = false;
    if (type == L"WORD") {
        // A bit field keeps its check list when it cannot be written: the bits are still named.
        IPVGetSetValue* value = refs.Hold(NewValue(name, parameter, kBindingWord, adapter));
        IPVGetSetValue* texts = refs.Hold(NewValue(name, parameter, kBindingBool, adapter));
        auto* bits = new CPVCheckListComboBoxCell(this, row, value, update(), texts);
        (void)bits->SetReadOnly(writable ? FALSE : TRUE);
        cell = bits;
        joins = writable;
    } else if (type == L"BOOL") {
        IPVGetSetValue* value = refs.Hold(NewValue(name, parameter, kBindingBool, adapter));
        IPVGetSetValue* texts = refs.Hold(NewValue(name, parameter, kBindingBool, adapter));
        if (writable) {
            cell = new CPVDirtyComboBoxCell(this, row, value, update(), texts, name.GetString());
            joins = true;
        } else {
            cell = new CPVDisabledTextCell2(this, row, value, texts);
        }
    } else if (IsIntegerType(type)) {
        VARIANT minimum;
        VariantInit(&minimum);
        const HRESULT minRead = adapter->GetParameterData(parameter, kFieldMin, &minimum);
        // A failed read decides, whatever it left in the answer.
        const VARTYPE minType = SUCCEEDED(minRead) ? minimum.vt : static_cast<VARTYPE>(VT_EMPTY);
        // Clearing resets the VARIANT to VT_EMPTY, so its type has to be copied beforehand.
        VariantClear(&minimum);
        if (minType == VT_R4) {
            IPVGetSetValue* value = refs.Hold(NewValue(name, parameter, kBindingScaled, adapter));
            if (writable) {
                const long decimals = DecimalPlaces(adapter, parameter);
                cell = new CPVDirtyEditFloatCell(this, row, value, update(), static_cast<UINT>(decimals));
                joins = true;
            } else {
                cell = new CPVDisabledTextCell2(this, row, value);
            }
        } else if (minType == VT_I4) {
            // Parameters in this id range are edited as numbers even when the host lists entries
            // for them; others only when they have none.
            const bool producedTag = parameter >= ParameterGridParam::kProducedTag1 &&
                                     parameter <= ParameterGridParam::kProducedTag4;
            const bool typedAsNumber =
                writable && (producedTag || adapter->GetNumParameterEnums(parameter) <= 0);
            // A number whose radix could not be read is shown, not edited in a form that the user
            // cannot see.
            if (!writable || (typedAsNumber && !radixKnown)) {
                cell = new CPVDisabledTextCell2(
                    this, row, refs.Hold(NewValue(name, parameter, kBindingInteger, adapter)));
            } else if (typedAsNumber) {
                IPVGetSetValue* value = refs.Hold(NewValue(name, parameter, kBindingInteger, adapter));
                // Only the exact text "Hex" gives radix 16; any other radix that could be read is
                // edited as decimal.
                cell = new CPVDirtyEditIntegerCell(this, row, value, update(), radix == L"Hex" ? 16 : 10);
                joins = true;
            } else {
                IPVGetSetValue* value = refs.Hold(NewValue(name, parameter, kBindingEnumeration, adapter));
                IPVGetSetValue* texts = refs.Hold(NewValue(name, parameter, kBindingEnumeration, adapter));
                cell = new CPVDirtyComboBoxCell(this, row, value, update(), texts, name.GetString());
                joins = true;
            }
        } else {
            // No editor suits a limit of another type: the row shows the rest of the parameter.
            CString message;
            if (FAILED(minRead)) {
                message.Format(L"Error: Failed to read the Min of parameter %d", static_cast<int>(parameter));
            } else {
                message.Format(L"Error: Unexpected type %d of the Min of parameter %d",
                               static_cast<int>(minType), static_cast<int>(parameter));
            }
            QEV_LOG_ERROR(message.GetString());
            cell = new CPVStaticTextCell(this, row, kColValue, nullptr, kUnreadableFieldText, kAlignLeft);
        }
    } else {
        cell = new CPVStaticTextCell(this, row, kColValue, nullptr, L"Value", kAlignLeft);
    }
    // Links both ways: the cell needs its parent to report a change, and the header needs to know
    // the cell as its child. The interface is taken by query because cell is a plain CCell pointer
    // here. Read-only cells stay out, as they take no edit that could be unsaved.
    if (joins) {
        IDirty* face = nullptr;
        if (SUCCEEDED(cell->QueryInterface(__uuidof(IDirty), reinterpret_cast<void**>(&face))) && face) {
            (void)face->SetDirtyParent(header);
            (void)header->AddDirtyChild(face);
        }
    }
    *made = cell;
    return S_OK;
}

// Builds the row in the order that its links need: the header first, since the value cell is
// joined to it, then the other cells by column. Until AddRowCells takes them over, the cells
// belong to this method.
HRESULT CPVCtrlParameterConfigGrid::CreateParameterRow(long parameter, ROWCOL row) {
    m_parameterRows[parameter] = row;
    auto* header = new CPVDirtyRowHeaderCell(this, row);
    (void)header->SetDirtyParent(this);
    (void)AddDirtyChild(header);
    std::vector<CCell*> cells{header};
    // Undoes the start of a row. The header is the last child added to the grid's dirty chain,
    // because the value cell joins the header and not the grid, so pop_back removes just that one.
    // This has to come before the delete, or the chain would be left with a dangling pointer.
    auto fail = [&](HRESULT hr) {
        m_dirtyChildren.pop_back();
        for (CCell* cell : cells) {
            delete cell;
        }
        return hr;
    };
    CString text;
    text.Format(L"%d", static_cast<int>(parameter));
    cells.push_back(new CPVStaticTextCell(this, row, kColId, nullptr, text.GetString(), kAlignLeft));
    // A field that cannot be read shows "??" (logged): the row shows what the host gave, and the
    // rows after it are still made.
    CString name;
    CString type;
    CString radix;
    CString description;
    (void)ReadTextField(parameter, kFieldName, name);
    // The read results of type and radix are kept because they steer the choice of the value cell;
    // a name or description that fails changes only what its cell shows.
    const bool typeKnown = SUCCEEDED(ReadTextField(parameter, kFieldType, type));
    const bool radixKnown = SUCCEEDED(ReadTextField(parameter, kFieldRadix, radix));
    cells.push_back(new CPVStaticTextCell(this, row, kColName, nullptr, name.GetString(), kAlignLeft));
    CCell* value = nullptr;
    if (typeKnown) {
        const HRESULT made = CreateValueCell(name, type, radix, radixKnown, parameter, row, header, &value);
        if (FAILED(made)) {
            return fail(made);
        }
    } else {
        value = new CPVStaticTextCell(this, row, kColValue, nullptr, kUnreadableFieldText, kAlignLeft);
    }
    // The pointer also stays in the local variable: AddRowCells sets the vector's slots to null,
    // and m_valueCells needs it afterwards.
    cells.push_back(value);
    CString minimum;
    CString maximum;
    GetMinMaxText(parameter, kFieldMin, &minimum);
    GetMinMaxText(parameter, kFieldMax, &maximum);
    // The limits arrive as decimal text and are rewritten to match a value shown in hex. A text
    // that does not convert stays as it was.
    if (radix == L"Hex") {
        const CCnvTextToInteger* integers = CCnvTextToInteger::GetInstance();
        const CCnvTextToBinHex* radixText = CCnvTextToBinHex::GetInstance();
        long number = 0;
        CString hex;
        if (SUCCEEDED(integers->ConvertTextToLong(minimum, &number, nullptr)) &&
            SUCCEEDED(radixText->ConvertValueToText(number, CCnvTextToBinHex::kDataType16, 16, hex))) {
            minimum = hex;
        }
        // The maximum is cut to 16 bits and taken as signed before it is formatted: 65535 is
        // 0xFFFF and is handed over as -1, the same form that the integer cell's widening
        // produces.
        if (SUCCEEDED(integers->ConvertTextToLong(maximum, &number, nullptr)) &&
            SUCCEEDED(radixText->ConvertValueToText(static_cast<short>(number & 0xFFFF),
                                                    CCnvTextToBinHex::kDataType16, 16, hex))) {
            maximum = hex;
        }
    }
    cells.push_back(new CPVStaticTextCell(this, row, kColMin, nullptr, minimum.GetString(), kAlignLeft));
    cells.push_back(new CPVStaticTextCell(this, row, kColMax, nullptr, maximum.GetString(), kAlignLeft));
    (void)ReadTextField(parameter, kFieldDescription, description);
    cells.push_back(
        new CPVStaticTextCell(this, row, kColDescription, nullptr, description.GetString(), kAlignLeft));
    const HRESULT added = AddRowCells(cells);
    // Only a complete row is entered. After a failure the value cell may already have been
    // deleted, and its pointer must not be kept.
    if (SUCCEEDED(added)) {
        m_valueCells[row] = value;
    }
    return added;
}

void CPVCtrlParameterConfigGrid::CreateDummyRow() {
    // CreateCells reserves one row more than there are parameters, and the last one is used here.
    // Its header is not joined to the grid's dirty chain, nor its value cell to that header, so
    // the row takes no part in the grid's unsaved state. Height 0 hides it once its cells are
    // added.
    const ROWCOL row = GetRowCount();
    IPVVelquorParamAdapter* adapter = GetVelquorAdapter();
    if (!adapter) {
        return;
    }
    CString number;
    number.Format(L"%d", static_cast<int>(row));
    IPVGetSetValue* value =
        NewValue(CString(L"DUMMY"), ParameterGridParam::kDummyRowParameter, kBindingDummy, adapter);
    std::vector<CCell*> cells{
        new CPVDirtyRowHeaderCell(this, row),
        new CPVStaticTextCell(this, row, kColId, nullptr, number.GetString(), kAlignLeft),
        new CPVStaticTextCell(this, row, kColName, nullptr, L"Dummy", kAlignLeft),
        new CPVEditTextCell(this, row, kColValue, value, nullptr, kDummyTextLength),
        new CPVStaticTextCell(this, row, kColMin, nullptr, L"0", kAlignLeft),
        new CPVStaticTextCell(this, row, kColMax, nullptr, L"100", kAlignLeft),
        new CPVStaticTextCell(this, row, kColDescription, nullptr, L"Dummy Row", kAlignLeft),
    };
    // The creator's reference goes as soon as the edit cell has been built with the value object.
    value->Release();
    if (SUCCEEDED(AddRowCells(cells))) {
        (void)SetRowHeight(row, row, 0, nullptr, kUpdateNow);
    }
}

HRESULT CPVCtrlParameterConfigGrid::CreateCells() {
    // Has to come before the column headers, whose titles are loaded from module resources.
    AFX_MANAGE_STATE_SCOPE();
    HRESULT hr = CreateColHeaderCells();
    if (FAILED(hr)) {
        QEV_LOG_ERROR(L"Error: Failed to create column header cells");
        return hr;
    }
    IPVVelquorParamAdapter* adapter = GetVelquorAdapter();
    if (!adapter) {
        return E_FAIL;
    }
    CString name;
    // A set yields each id once and in ascending order, so ids 7, 3 and 12 become rows in the
    // order 3, 7, 12.
    std::set<long> parameters;
    const HRESULT listed = adapter->GetGroupInfo(kAllParametersGroup, &name, &parameters);
    if (FAILED(listed)) {
        QEV_LOG_ERROR(L"Error: Failed to get Parameter List");
        return listed;
    }
    const ROWCOL count = static_cast<ROWCOL>(parameters.size());
    // With three parameters the grid gets four rows and m_valueCells four slots, indexed by row.
    // If GetHeaderRows returns 0, the parameters use rows 1 to 3, slot 0 stays null and the hidden
    // row 4 has no slot. The slots must exist before CreateParameterRow writes to them by index.
    SetRowCount(count + 1, kUpdateNow);
    m_valueCells.assign(count + 1, nullptr);
    m_parameterRows.clear();
    ROWCOL row = GetHeaderRows() + 1;
    for (const long parameter : parameters) {
        // The first row that fails ends the build: the rows before it stay, but neither the hidden
        // row nor the default unknown values are set up.
        hr = CreateParameterRow(parameter, row++);
        if (FAILED(hr)) {
            return hr;
        }
    }
    CreateDummyRow();
    SetDefaultUnknownValues();
    return listed;
}
