// Every binding of the Motor Protection pages and the Advanced dialogs, one row each: a value put on
// the device shows in its control with its scale, and an edit reaches its parameters and no others,
// on the device and in the project. The dialogs are opened by their pages' buttons, as the user does.
#include "host/core/CallLog.h"
#include "host/simulator/CallRecorder.h"
#include "resources/resource.h"
#include "tests/motor/support/ModalScript.h"
#include "tests/motor/support/MotorClassIds.h"
#include "tests/pages/support/DevicePageTest.h"
#include "tests/pages/support/ProductDll.h"

#include <array>

namespace vq::test {
namespace {

// One parameter with its raw value. The parameter number, not the value, marks an unused slot,
// because 0 is a real value: {46, 0} switches a bit off. A row with a single parameter leaves the
// second slot at its defaults, and the loops skip it.
struct Raw {
    long parameter = 0; // 0: none
    long value = 0;
};

// One row is a whole round trip. For the T61 full load current, raw 123 is put on parameter 106,
// the control must show 12.3, 25.5 is typed, and Set must write raw 255 to the same parameter. The
// scale is thus tested in both directions.
struct BindingCase {
    Family family;
    const CLSID* page;
    UINT pageTemplate;
    UINT button; // the Advanced button that opens the control's dialog; 0: a control of the page
    UINT control;
    std::array<Raw, 2> onDevice;
    const wchar_t* shown;
    const wchar_t* typed; // an edit's new text; null for a combo, which takes chosen
    // The zero-based position in the combo's list. Edit ignores it when typed is set, and such
    // rows hold kNone.
    int chosen;
    // What the edit must write, in order. A parameter that already has the right value is left
    // out: going from Maintained, 46 = 0 and 45 = 1, to the T61 entry at index 0 needs 46 = 1
    // alone, so 45 is not listed. Going from 46 = 1 and 45 = 1 to Disabled lists both.
    std::array<Raw, 2> written;
};

constexpr UINT kPage = 0;
constexpr UINT kMotorAdv = IDC_MOTOR_PROTECTION_ADVANCED;
constexpr UINT kControlAdv = IDC_MOTOR_CONTROL_ADVANCED;
constexpr UINT kSpeedAdv = kSpeedLimitsAdvancedButton;
constexpr int kNone = -1;
// T65 control mode: the two spins that depend on it are shown for sensorless vector control.
constexpr Raw kSensorless = {225, 1};

// Rows refer to their page by address, and CheckAll compares these addresses, not the identifiers
// behind them. A filter must therefore be one of these pointers; a pointer to a copy of the same
// CLSID would select no row.
const CLSID* const kT61MP = &kT61MotorProtection;
const CLSID* const kT65MP = &kT65MotorProtection;
const CLSID* const kT65SL = &kT65SpeedLimits;
constexpr UINT k61 = IDD_T61_MOTOR_PROTECTION;
constexpr UINT k65 = IDD_T65_MOTOR_PROTECTION;
constexpr UINT kSL = kSpeedLimitsTemplate;

// clang-format off
const BindingCase kCases[] = {
    // T61 Motor Protection page.
    {Family::T61, kT61MP, k61, kPage, IDC_T61_MOTOR_FLA,      {{{106, 123}}}, L"12.3",    L"25.5", kNone, {{{106, 255}}}},
    {Family::T61, kT61MP, k61, kPage, IDC_T61_OL_RESET_LEVEL, {{{108, 60}}},  L"60",      L"80",   kNone, {{{108, 80}}}},
    {Family::T61, kT61MP, k61, kPage, IDC_T61_TRIP_CLASS,     {{{107, 2}}},   L"Class 20", nullptr, 3,    {{{107, 3}}}},
    // T61 Motor Protection & Control - Advanced: the keypad mode over its two parameters.
    {Family::T61, kT61MP, k61, kMotorAdv, IDC_ADV_KEYPAD_MODE, {{{46, 0}, {45, 1}}}, L"Maintained", nullptr, 0, {{{46, 1}}}},
    {Family::T61, kT61MP, k61, kMotorAdv, IDC_ADV_KEYPAD_MODE, {{{46, 1}, {45, 1}}}, L"Disabled", nullptr, 1, {{{46, 0}, {45, 0}}}},
    {Family::T61, kT61MP, k61, kMotorAdv, IDC_ADV_LOCAL_ON_NET_LOSS,      {{{8, 1}}}, L"Enable", nullptr, 0, {{{8, 0}}}},
    {Family::T61, kT61MP, k61, kMotorAdv, IDC_ADV_LOCAL_IF_NO_CONNECTION, {{{9, 1}}}, L"Enable", nullptr, 0, {{{9, 0}}}},
    // T65 Motor Protection page.
    {Family::T65, kT65MP, k65, kPage, IDC_T65_RATED_VOLTS,      {{{131, 400}}}, L"400", L"460", kNone, {{{131, 460}}}},
    {Family::T65, kT65MP, k65, kPage, IDC_T65_RATED_FREQ,       {{{132, 50}}},  L"50",  L"60",  kNone, {{{132, 60}}}},
    {Family::T65, kT65MP, k65, kPage, IDC_T65_OVERLOAD_CURRENT, {{{226, 45}}},  L"4.5", L"5.2", kNone, {{{226, 52}}}},
    {Family::T65, kT65MP, k65, kPage, IDC_T65_CURRENT_LIMIT,    {{{133, 70}}},  L"7.0", L"7.5", kNone, {{{133, 75}}}},
    {Family::T65, kT65MP, k65, kPage, IDC_T65_RATED_POWER,      {{{189, 15}}},  L"1.5", L"2.2", kNone, {{{189, 22}}}},
    {Family::T65, kT65MP, k65, kPage, IDC_T65_CONTROL_MODE,     {{kSensorless}}, L"Sensorless Vector", nullptr, 0, {{{225, 0}}}},
    {Family::T65, kT65MP, k65, kPage, IDC_T65_STATOR_IR_DROP,   {{kSensorless, {228, 123}}}, L"12.3", L"20.0", kNone, {{{228, 200}}}},
    {Family::T65, kT65MP, k65, kPage, IDC_T65_MAGNETIZING_CURRENT, {{kSensorless, {229, 345}}}, L"3.45", L"4.10", kNone, {{{229, 410}}}},
    // T65 Motor Protection - Advanced.
    {Family::T65, kT65MP, k65, kMotorAdv, IDC_ADV_SERVICE_FACTOR,  {{{218, 15}}}, L"1.5", L"1.2", kNone, {{{218, 12}}}},
    {Family::T65, kT65MP, k65, kMotorAdv, IDC_ADV_OL_SPEED_DERATE, {{{143, 2}}}, L"Heavy", nullptr, 1, {{{143, 1}}}},
    {Family::T65, kT65MP, k65, kMotorAdv, IDC_ADV_OL_MEMORY,       {{{190, 1}}}, L"Retained", nullptr, 0, {{{190, 0}}}},
    // T65 Motor Control - Advanced.
    {Family::T65, kT65MP, k65, kControlAdv, IDC_ADV_REVERSE_DISABLE,   {{{195, 1}}}, L"Disabled", nullptr, 0, {{{195, 0}}}},
    {Family::T65, kT65MP, k65, kControlAdv, IDC_ADV_PWM_FREQUENCY,     {{{197, 3}}}, L"8 kHz", nullptr, 2, {{{197, 2}}}},
    {Family::T65, kT65MP, k65, kControlAdv, IDC_ADV_DAMPING_MODE,      {{{224, 2}}}, L"Speed", nullptr, 3, {{{224, 3}}}},
    {Family::T65, kT65MP, k65, kControlAdv, IDC_ADV_KEYPAD_MODE,       {{{46, 1}, {45, 0}}}, L"Disabled", nullptr, 2, {{{46, 0}, {45, 1}}}},
    {Family::T65, kT65MP, k65, kControlAdv, IDC_ADV_CATCH_SPIN_GAIN,   {{{188, 1000}}}, L"1000", L"2000", kNone, {{{188, 2000}}}},
    {Family::T65, kT65MP, k65, kControlAdv, IDC_ADV_SLIP_COMPENSATION, {{{214, 35}}}, L"3.5", L"4.0", kNone, {{{214, 40}}}},
    {Family::T65, kT65MP, k65, kControlAdv, IDC_ADV_CURRENT_LIMIT2,    {{{191, 50}}}, L"5.0", L"6.5", kNone, {{{191, 65}}}},
    {Family::T65, kT65MP, k65, kControlAdv, IDC_ADV_LOCAL_ON_NET_LOSS,      {{{8, 0}}}, L"Disable", nullptr, 1, {{{8, 1}}}},
    {Family::T65, kT65MP, k65, kControlAdv, IDC_ADV_LOCAL_IF_NO_CONNECTION, {{{9, 0}}}, L"Disable", nullptr, 1, {{{9, 1}}}},
    // T65 Speed Control - Advanced, from the Speed Limits page.
    {Family::T65, kT65SL, kSL, kSpeedAdv, IDC_ADV_KEYPAD_FREQ,   {{{169, 450}}}, L"45.0", L"50.0", kNone, {{{169, 500}}}},
    {Family::T65, kT65SL, kSL, kSpeedAdv, IDC_ADV_ACCEL_TIME2,   {{{167, 100}}}, L"10.0", L"12.5", kNone, {{{167, 125}}}},
    {Family::T65, kT65SL, kSL, kSpeedAdv, IDC_ADV_DECEL_TIME2,   {{{168, 150}}}, L"15.0", L"7.5",  kNone, {{{168, 75}}}},
    {Family::T65, kT65SL, kSL, kSpeedAdv, IDC_ADV_SKIP_BAND,     {{{219, 5}}},   L"5",    L"10",   kNone, {{{219, 10}}}},
    {Family::T65, kT65SL, kSL, kSpeedAdv, IDC_ADV_SKIP_FREQ,     {{{220, 300}}}, L"30.0", L"35.5", kNone, {{{220, 355}}}},
};
// clang-format on

bool IsCombo(HWND window) {
    // Zeroed, so that a failed call leaves an empty name and the control counts as no combo.
    wchar_t className[32] = {};
    ::GetClassNameW(window, className, 32);
    return ::_wcsicmp(className, L"ComboBox") == 0;
}

// Looks at the control's window class to choose how to read it, so the table needs no column for
// the kind of control. Edit decides by the row's typed text instead.
std::wstring Shown(HWND parent, UINT id) {
    return IsCombo(DialogItem(parent, id)) ? SelectedItemText(parent, id) : ItemText(parent, id);
}

void Edit(HWND parent, const BindingCase& row) {
    if (row.typed) {
        TypeInto(parent, row.control, row.typed);
    } else {
        ChooseIn(parent, row.control, row.chosen);
    }
}

// A write as the device-access object got it, without the name of its operation: "(131, "Velquor", 460)".
std::wstring Arguments(const std::wstring& call) {
    // Cuts the text from the first bracket, so that SetValue and SetRawValue with the same
    // arguments compare equal. A text without a bracket is kept whole; it then matches no expected
    // entry and appears in the failure message.
    const size_t open = call.find(L'(');
    return open == std::wstring::npos ? call : call.substr(open);
}

// Online an edit goes to the device and to the project, so each used slot gives two entries with
// the same raw value. {106, 255} becomes (106, "Velquor", 255) and then (106,
// "ExtendedProperties", 255). The order counts because the lists are compared element by element,
// with both entries of the first parameter ahead of those of the second.
std::vector<std::wstring> Expected(const std::array<Raw, 2>& writes) {
    std::vector<std::wstring> expected;
    for (const Raw& write : writes) {
        if (write.parameter == 0) {
            continue;
        }
        for (const wchar_t* source : {L"\"Velquor\"", L"\"ExtendedProperties\""}) {
            expected.push_back(L"(" + std::to_wstring(write.parameter) + L", " + source + L", " +
                               std::to_wstring(write.value) + L")");
        }
    }
    return expected;
}

// Walks the rows of one family against one running host. The family goes to the base class, which
// sets up the host, and is also kept here to pick the rows.
class BindingsTest : public CDevicePageTest {
protected:
    explicit BindingsTest(Family family) : CDevicePageTest(family), m_family(family) {}

    // The rows of the family, of one page or of all.
    void CheckAll(const CLSID* page = nullptr) {
        // Done once, before the first page opens, so that the whole table runs online. The
        // expected pairs of writes depend on it.
        GoOnline();
        for (const BindingCase& row : kCases) {
            if (row.family == m_family && (!page || row.page == page)) {
                Check(row);
            }
        }
    }
    // Asks the product DLL for the page's class factory and creates no page. A failure is read as
    // the page not being part of this build.
    [[nodiscard]] static bool IsPageInDll(REFCLSID page) {
        TComPtr<IClassFactory> factory;
        return SUCCEEDED(CProductDll::Get().GetClassObject(page, IID_IClassFactory, factory.PutVoid()));
    }

private:
    [[nodiscard]] std::vector<std::wstring> WrittenArguments() const {
        std::vector<std::wstring> written;
        for (const std::wstring& call : Writes()) {
            written.push_back(Arguments(call));
        }
        return written;
    }

    // Opens a fresh page, compares the control, edits it and confirms, then compares the writes.
    // Values from earlier rows remain on the device, so a row must set whatever it depends on. The
    // two spins for sensorless control put 225 back to 1 because the control mode row before them
    // has written 0.
    void Check(const BindingCase& row) {
        SCOPED_TRACE(testing::Message() << "control " << row.control << " of button " << row.button);
        // The previous row's page is closed before the device changes, so the new value is read by
        // an opening page and not by a refresh of the old one.
        ClosePage();
        for (const Raw& value : row.onDevice) {
            if (value.parameter != 0) {
                SetOnDevice(value.parameter, value.value);
            }
        }
        OpenPage(*row.page, row.pageTemplate);
        if (row.button == kPage) {
            EXPECT_EQ(Shown(Page(), row.control), row.shown);
            Edit(Page(), row);
            // Cleared after the edit, so that the writes compared at the end are those that Set
            // causes.
            ClearCalls();
            EXPECT_EQ(PressSet(IDOK), 1);
        } else {
            // Tells the script which window to work on: the dialog opened last, or null as long as
            // none is open.
            CModalScript script([this] {
                const auto& open = m_host.DialogManager().OpenDialogs();
                return open.empty() ? nullptr : open.back();
            });
            // The dialog is modal and the click that opens it does not return before it closes.
            // What happens inside must therefore be handed over as a callback.
            script.Run([&] { Click(row.button); },
                       [&](HWND dialog) {
                           EXPECT_EQ(Shown(dialog, row.control), row.shown);
                           Edit(dialog, row);
                           ClearCalls();
                           EXPECT_EQ(ClickAnswering(dialog, IDOK), 1);
                       });
            // Without this check a button that opened nothing would skip the expectations inside
            // the callback.
            EXPECT_TRUE(script.Ran());
            EXPECT_FALSE(script.LeftOpen()) << "OK closes the dialog";
        }
        // The whole lists must be equal, so a write to a parameter the row does not name fails the
        // test as well as a missing one.
        EXPECT_EQ(WrittenArguments(), Expected(row.written));
    }

    Family m_family;
};

class T61BindingsTest : public BindingsTest {
protected:
    T61BindingsTest() : BindingsTest(Family::T61) {}
};

class T65BindingsTest : public BindingsTest {
protected:
    T65BindingsTest() : BindingsTest(Family::T65) {}
};

TEST_F(T61BindingsTest, EachValueShowsScaledAndEachEditWritesItsOwnParameters) {
    CheckAll();
}

// Limited to the Motor Protection page's rows, which include its two Advanced dialogs. The Speed
// Limits rows have their own test, so a DLL without that page skips those rows alone.
TEST_F(T65BindingsTest, EachValueShowsScaledAndEachEditWritesItsOwnParameters) {
    CheckAll(kT65MP);
}

TEST_F(T65BindingsTest, TheSpeedControlDialogOfTheSpeedLimitsPageLikewise) {
    // Must come before CheckAll, which would otherwise try to open a page that the DLL cannot
    // create.
    if (!IsPageInDll(kT65SpeedLimits)) {
        GTEST_SKIP() << "the Speed Limits page, whose button opens the dialog, is not in this DLL";
    }
    CheckAll(kT65SL);
}

} // namespace
} // namespace vq::test
