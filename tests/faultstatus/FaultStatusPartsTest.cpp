// The parts under the Fault Status page and the report: the run-status line by status word, trip
// records decoded from whatever bytes the device sends, the trip-log grid's five places, and the
// report script's literals, file name and progress steps.
#include "CustomPages/pages/faultstatus/FaultRunStatus.h"
#include "CustomPages/pages/report/ReportScript.h"
#include "device/triplog/TripLogGrid.h"
#include "platform/classlib/ModuleState.h"
#include "platform/classlib/owners/Variant.h"
#include "platform/gridkit/GXInit.h"
#include "resources/resource.h"
#include "tests/pvgrid/GridFixture.h"
#include "tests/support/DistDir.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

CString StandInText(UINT id) {
    static const std::map<UINT, const wchar_t*> texts = {
        {IDS_FAULT_STATUS_FAULTED, L"Faulted"},
        {IDS_FAULT_STATUS_WARNING, L"Warning Present,\n"},
        {IDS_FAULT_STATUS_FORWARD, L"Running Forward"},
        {IDS_FAULT_STATUS_REVERSE, L"Running Reverse"},
        {IDS_FAULT_STATUS_READY, L"Ready"},
        {IDS_FAULT_STATUS_NOT_READY, L"Not Ready"},
        {IDS_FAULT_STATUS_DISCONNECT_OPEN, L"Disconnect Open"},
    };
    const auto found = texts.find(id);
    return found == texts.end() ? CString(L"<missing>") : CString(found->second);
}

TripRecordTable ThreeTrips() {
    TripRecordTable trips;
    trips[0] = {L"Overload", L"The thermal utilization reached 100 %.", 2};
    trips[1] = {L"Jam", L"The current stayed above the jam level.", 6};
    trips[2] = {L"Phase Loss", L"One phase carried no current.", 3};
    return trips;
}

TEST(FaultRunStatus, TheStatusWordGivesOneLineAndOnePicture) {
    const struct {
        WORD status;
        long activeTrip;
        const wchar_t* text1;
        const wchar_t* text2;
        WORD code;
    } cases[] = {
        {0x0001, 2, L"Faulted, Jam", L"The current stayed above the jam level.", kIndicatorFaulted},
        {0x0011, 1, L"Faulted, Overload", L"The thermal utilization reached 100 %.", kIndicatorFaulted},
        // A number that names no record shows the fault alone.
        {0x0001, -1, L"Faulted", L"", kIndicatorFaulted},
        {0x0001, 0, L"Faulted", L"", kIndicatorFaulted},
        {0x0001, 4, L"Faulted", L"", kIndicatorFaulted},
        {0x0001, 6, L"Faulted", L"", kIndicatorFaulted},
        {0x0006, -1, L"Warning Present,\nRunning Forward", L"", kIndicatorRunningWarning},
        {0x000A, -1, L"Warning Present,\nRunning Reverse", L"", kIndicatorRunningWarning},
        {0x000C, -1, L"Running Forward", L"", kIndicatorRunning},
        {0x0008, -1, L"Running Reverse", L"", kIndicatorRunning},
        {0x0010, -1, L"Ready", L"", kIndicatorStoppedReady},
        {0x0000, -1, L"Disconnect Open", L"", kIndicatorRunNoData},
        {0x4000, -1, L"Not Ready", L"", kIndicatorRunNoData},
        // A warning while stopped shows the stopped state with it, never a running one.
        {0x0012, -1, L"Warning Present,\nReady", L"", kIndicatorStoppedReady},
        {0x4002, -1, L"Warning Present,\nNot Ready", L"", kIndicatorRunNoData},
        {0x0002, -1, L"Warning Present,\nDisconnect Open", L"", kIndicatorRunNoData},
    };
    const TripRecordTable trips = ThreeTrips();
    for (const auto& c : cases) {
        const RunStatus shown = DecodeFaultStatusRunStatus(c.status, c.activeTrip, trips, 3, StandInText);
        EXPECT_EQ(c.text1, std::wstring(shown.text1.GetString()))
            << std::hex << c.status << " " << c.activeTrip;
        EXPECT_EQ(c.text2, std::wstring(shown.text2.GetString()))
            << std::hex << c.status << " " << c.activeTrip;
        EXPECT_EQ(c.code, shown.code) << std::hex << c.status << " " << c.activeTrip;
    }
}

CVariant Bytes(std::vector<unsigned char> bytes, VARTYPE type = VT_UI1) {
    CVariant value;
    SAFEARRAY* array = ::SafeArrayCreateVector(type, 0, static_cast<ULONG>(bytes.size()));
    void* data = nullptr;
    if (array && SUCCEEDED(::SafeArrayAccessData(array, &data))) {
        std::copy(bytes.begin(), bytes.end(), static_cast<unsigned char*>(data));
        ::SafeArrayUnaccessData(array);
    }
    value.Put()->vt = static_cast<VARTYPE>(VT_ARRAY | type);
    value.Ptr()->parray = array;
    return value;
}

std::vector<unsigned char> Record(unsigned code, const char* name, std::size_t size = 20) {
    std::vector<unsigned char> bytes(size, 0);
    for (std::size_t i = 0; i < std::min<std::size_t>(size, 2); ++i) {
        bytes[i] = static_cast<unsigned char>((code >> (8 * i)) & 0xFF);
    }
    for (std::size_t i = 0; name[i] && 4 + i < size; ++i) {
        bytes[4 + i] = static_cast<unsigned char>(name[i]);
    }
    return bytes;
}

TEST(TripRecords, ARecordIsDecodedAsFarAsItGoes) {
    const struct {
        const char* what;
        CVariant value;
        unsigned short code;
        const wchar_t* text;
    } cases[] = {
        {"full record", Bytes(Record(0x0102, "Phase Loss")), 0x0102, L"Phase Loss"},
        {"sixteen characters, no zero", Bytes(Record(6, "ABCDEFGHIJKLMNOPQRS", 24)), 6, L"ABCDEFGHIJKLMNOP"},
        {"short: the name cut", Bytes(Record(3, "Jam", 6)), 3, L"Ja"},
        {"short: the code only", Bytes(Record(0x0203, "", 2)), 0x0203, L""},
        {"one byte", Bytes({7}), 7, L""},
        {"empty array", Bytes({}), 0, L""},
        {"signed bytes", Bytes(Record(5, "Ground"), VT_I1), 5, L"Ground"},
        {"an integer, not bytes", CVariant::FromLong(20), 0, L""},
        {"a text, not bytes", CVariant::FromString(L"Overload"), 0, L""},
        {"empty", CVariant(), 0, L""},
    };
    for (const auto& c : cases) {
        TripRecord record{L"old", L"kept", 99};
        DecodeTripRecord(record, c.value.Get());
        EXPECT_EQ(c.code, record.code) << c.what;
        EXPECT_EQ(c.text, std::wstring(record.text.GetString())) << c.what;
        EXPECT_EQ(L"kept", std::wstring(record.description.GetString()))
            << c.what << ": the description is apart";
    }
    EXPECT_EQ(0, KeptTripCount(-3));
    EXPECT_EQ(3, KeptTripCount(3));
    EXPECT_EQ(5, KeptTripCount(9)) << "the table has five places";
}

TEST(ReportScript, TextsCannotEndTheirLiteral) {
    const struct {
        const wchar_t* text;
        const wchar_t* literal;
    } cases[] = {
        {L"plain", L"plain"},
        {L"say \"hi\"", L"say \\\"hi\\\""},
        {L"C:\\dir\\", L"C:\\\\dir\\\\"},
        {L"one\ntwo\r\n", L"one\\ntwo\\r\\n"},
        {L"\\\"", L"\\\\\\\""},
        // Nor can a "</" end the script element that the host's page puts around the script, nor one
        // of the script's own line separators the literal.
        {L"</script>", L"<\\/script>"},
        {L"1/2 </ /", L"1/2 <\\/ /"},
        {L"a\u2028b\u2029c", L"a\\u2028b\\u2029c"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.literal, std::wstring(ReportScript::Literal(c.text).GetString())) << c.text;
    }
    TripRecord trip{L"A \"b\"", L"x\\y\nz", 21};
    EXPECT_EQ(L"        SetSnapshotData(3, 21, \"A \\\"b\\\"\", \"x\\\\y\\nz\");\n",
              std::wstring(ReportScript::TripSnapshot(3, trip).GetString()));
    EXPECT_EQ(L"        SetValueData(cnt++, \"IDX_007\", 12);\n",
              std::wstring(ReportScript::ParameterValue(7, 12).GetString()));
    EXPECT_EQ(L"SetValueData(cnt++, \"IDX_DATA_MVN_REVISION\", \"0.0\");"
              L"SetValueData(cnt++, \"IDX_DATA_MVN_REV_DATETIME\", 133000000000000000);"
              L"SetValueData(cnt++, \"IDX_DATA_MVN_REV_NOTE\", \"n\");",
              std::wstring(ReportScript::ProgramRevision(L"0.0", 133000000000000000LL, L"n").GetString()))
        << "the revision time with all its 64 bits";
}

TEST(ReportScript, TheDefaultFileNameHoldsOnlyWhatAFileNameCan) {
    const SYSTEMTIME time = {2024, 3, 2, 5, 7, 8, 9, 0};
    const struct {
        const wchar_t* module;
        const wchar_t* file;
    } cases[] = {
        {L"M1", L"M1_Report_20240305_070809.htm"},
        {L"Line 2/Pump:A*?", L"Line 2_Pump_A___Report_20240305_070809.htm"},
        {L"a\\b\"c<d>e|f\tg", L"a_b_c_d_e_f_g_Report_20240305_070809.htm"},
        {L"", L"Velquor_Report_20240305_070809.htm"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.file, std::wstring(ReportScript::DefaultFileName(c.module, time).GetString()))
            << c.module;
    }
}

TEST(ReportScript, ProgressTakesEachTenthOnceAndInOrder) {
    std::vector<long> reached;
    int step = 0;
    for (long count = 1; count <= 25; ++count) {
        const int next = ReportScript::NextProgressStep(step, count, 25);
        if (next != step) {
            EXPECT_EQ(step + 1, next);
            reached.push_back(count);
            step = next;
        }
    }
    EXPECT_EQ((std::vector<long>{3, 5, 8, 10, 13, 15, 18, 20, 23}), reached);
    // Exactly seven tenths reaches 70 %, and a jump takes one step per parameter.
    EXPECT_EQ(7, ReportScript::NextProgressStep(6, 7, 10));
    EXPECT_EQ(1, ReportScript::NextProgressStep(0, 10, 10));
    EXPECT_EQ(9, ReportScript::NextProgressStep(9, 10, 10)) << "100 % is never shown";
}

// The grid on a page stand-in, its texts from the resource DLL.
class TripLogGridTest : public GridHost {
protected:
    void SetUp() override {
        m_resources = ::LoadLibraryExW(vq::test::DistFile(L"PVVelquorT61EENU.dll").c_str(), nullptr,
                                       LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(m_resources, nullptr);
        AfxSetResourceHandle(m_resources);
        OpenGrid(m_grid, CTripLogGrid::kCtrlId);
    }
    void TearDown() override {
        CloseGrid(m_grid);
        AfxSetResourceHandle(::GetModuleHandleW(nullptr));
        ::FreeLibrary(m_resources);
    }

    // The texts of a place's first row: order, active, type, description.
    std::vector<std::wstring> Place(ROWCOL place) const {
        std::vector<std::wstring> texts;
        for (ROWCOL col = CTripLogGrid::kColOrder; col <= CTripLogGrid::kColDescription; ++col) {
            texts.emplace_back(m_grid.GetValueRowCol(1 + 2 * place, col).GetString());
        }
        return texts;
    }

    HMODULE m_resources = nullptr;
    CTripLogGrid m_grid;
};

TEST_F(TripLogGridTest, FivePlacesShowTheEntriesMostRecentFirst) {
    using Texts = std::vector<std::wstring>;
    EXPECT_EQ(10u, m_grid.GetRowCount()) << "two rows for each of five places";
    EXPECT_EQ(L"Order", std::wstring(m_grid.GetValueRowCol(0, CTripLogGrid::kColOrder).GetString()));
    EXPECT_EQ(L"Trip Description",
              std::wstring(m_grid.GetValueRowCol(0, CTripLogGrid::kColDescription).GetString()));
    for (ROWCOL place = 0; place < CTripLogGrid::kEntryPlaces; ++place) {
        EXPECT_EQ((Texts{L"", L"", L"", L""}), Place(place)) << "empty before any entry";
    }

    const CString names[] = {L"Overload", L"Jam", L"Phase Loss"};
    const CString descriptions[] = {L"Too hot.", L"Stuck.", L"A phase is missing."};
    for (int key = 0; key < 3; ++key) {
        m_grid.AddEntry(key, &names[key], &descriptions[key], key == 1);
    }
    m_grid.Rebuild();
    EXPECT_EQ((Texts{L"Most Recent", L"No", L"Overload", L"Too hot."}), Place(0));
    EXPECT_EQ((Texts{L"", L"Yes", L"Jam", L"Stuck."}), Place(1));
    EXPECT_EQ((Texts{L"Least Recent", L"No", L"Phase Loss", L"A phase is missing."}), Place(2));
    EXPECT_EQ((Texts{L"", L"", L"", L""}), Place(3));
    CGXRange covered;
    ASSERT_NE(nullptr, m_grid.GetCoveredCellsRowCol(1, CTripLogGrid::kColDescription, covered))
        << "a place's two rows are one cell in each column";
    EXPECT_EQ(2u, covered.bottom);

    // One entry is the most recent only; the last removal empties the grid.
    m_grid.RemoveEntry(2);
    m_grid.RemoveEntry(1);
    m_grid.Rebuild();
    EXPECT_EQ((Texts{L"Most Recent", L"No", L"Overload", L"Too hot."}), Place(0));
    EXPECT_EQ((Texts{L"", L"", L"", L""}), Place(1));
    m_grid.Clear();
    EXPECT_TRUE(m_grid.Entries().empty());
    EXPECT_EQ((Texts{L"", L"", L"", L""}), Place(0));
    EXPECT_EQ(0, m_grid.GetColWidth(0)) << "the row header does not show";
    EXPECT_EQ(300, m_grid.GetColWidth(CTripLogGrid::kColDescription));
}

} // namespace
