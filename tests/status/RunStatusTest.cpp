// The run-status tables of both families' Status pages, each case a row: the status words in, the
// state picture and the two texts out. S<n> stands for resource string n.
#include "CustomPages/pages/status/RunStatus.h"

#include <gtest/gtest.h>

#include <string>

namespace {

CString Placeholder(UINT id) {
    CString text;
    text.Format(L"S%u", id);
    return text;
}

struct RunStatusCase {
    WORD status;
    WORD status2;
    WORD code;
    const wchar_t* text1;
    const wchar_t* text2;
};

std::wstring Describe(const RunStatusCase& row) {
    wchar_t text[64] = {};
    ::swprintf(text, 64, L"s=0x%04X w=0x%04X", row.status, row.status2);
    return text;
}

void ExpectRow(const RunStatusCase& row, const RunStatus& status) {
    const std::wstring what = Describe(row);
    EXPECT_EQ(status.code, row.code) << what.c_str();
    EXPECT_STREQ(status.text1.GetString(), row.text1) << what.c_str();
    EXPECT_STREQ(status.text2.GetString(), row.text2) << what.c_str();
}

constexpr WORD kFaulted = kIndicatorFaulted;
constexpr WORD kWarning = kIndicatorRunningWarning;
constexpr WORD kRunning = kIndicatorRunning;
constexpr WORD kReady = kIndicatorStoppedReady;
constexpr WORD kNotReady = kIndicatorRunNoData;

// Status word: 0 faulted, 1 warning, 2 running forward, 3 reverse, 4 ready, 7 at speed, 10 keypad jog,
// 11 keypad hand, 12 keypad off, 13 disconnect closed. Second word: 0 forward, 1 reverse command,
// 3 jog forward, 4 jog reverse.
constexpr RunStatusCase kT65Cases[] = {
    {0x0001, 0x0000, kFaulted, L"S5063", L"S5062, S5064 (S5065)"},
    {0x2001, 0x0000, kFaulted, L"S5063", L"S5062, S5064"},
    {0x2011, 0x0001, kFaulted, L"S5063", L"S5062, S5064"},
    {0x2006, 0x0001, kWarning, L"S5066, S5069", L"S5062"},
    {0x2084, 0x0009, kRunning, L"S5066, S5067, S5068", L"S5062"},
    {0x2004, 0x0010, kRunning, L"S5066, S5067, S5070", L"S5062"},
    {0x2006, 0x0012, kWarning, L"S5066, S5070, S5069", L"S5062"},
    {0x2008, 0x0002, kRunning, L"S5071", L"S5062"},
    {0x208A, 0x0010, kWarning, L"S5071, S5067, S5068, S5069", L"S5062"},
    // Running reverse on a forward command reads as jogging while changing direction, whichever the
    // command: the forward drive's reading is not mirrored.
    {0x2008, 0x0001, kRunning, L"S5071, S5067, S5070", L"S5062"},
    {0x2008, 0x0008, kRunning, L"S5071, S5067, S5070", L"S5062"},
    {0x000A, 0x0009, kWarning, L"S5071, S5067, S5070, S5069", L"S5062"},
    {0x0004, 0x0000, kRunning, L"S5066, S5072", L"S5062, S5064 (S5065)"},
    {0x201A, 0x0000, kWarning, L"S5071, S5072, S5069", L"S5062"},
    {0x2010, 0x0000, kReady, L"S5073", L"S5062"},
    {0x2000, 0x0000, kNotReady, L"S5073", L"S5062, S5064"},
    {0x2012, 0x0000, kReady, L"S5073, S5069", L"S5062"},
    {0x0002, 0x0000, kNotReady, L"S5073, S5069", L"S5062, S5064 (S5065)"},
    {0x3810, 0x0000, kReady, L"S5073", L"S5033"},
    {0x3010, 0x0000, kReady, L"S5073", L"S5060"},
    {0x2410, 0x0000, kReady, L"S5073", L"S5061"},
    {0x3410, 0x0000, kReady, L"S5073", L"S5060"},
};

// Status word: 0 faulted, 1 warning, 2 running forward, 3 reverse, 4 ready, 10 keypad off, 11 keypad
// hand, 14 disconnect closed.
constexpr RunStatusCase kT61Cases[] = {
    {0x0001, 0x0000, kFaulted, L"S5063", L"S5062, S5064 (S5065)"},
    {0x4013, 0x0000, kFaulted, L"S5063", L"S5062, S5064"},
    {0x4006, 0x0000, kWarning, L"S5069,\nS5066", L"S5062"},
    {0x4004, 0x0000, kRunning, L"S5066", L"S5062"},
    {0x400C, 0x0000, kRunning, L"S5066", L"S5062"},
    {0x000A, 0x0000, kWarning, L"S5069,\nS5071", L"S5062"},
    {0x0000, 0x0000, kNotReady, L"S5073", L"S5062, S5064 (S5065)"},
    {0x4010, 0x0000, kReady, L"S5073", L"S5062"},
    // A warning while stopped shows the stopped state with it.
    {0x4012, 0x0000, kReady, L"S5069,\nS5073", L"S5062"},
    {0x0002, 0x0000, kNotReady, L"S5069,\nS5073", L"S5062, S5064 (S5065)"},
    {0x4C10, 0x0000, kReady, L"S5073", L"S5033"},
    {0x4410, 0x0000, kReady, L"S5073", L"S5060"},
    // Bit 12 means nothing to the T61.
    {0x5010, 0x0000, kReady, L"S5073", L"S5062"},
};

TEST(RunStatusTest, T65StatusWordsGiveTheirPictureAndTexts) {
    for (const RunStatusCase& row : kT65Cases) {
        ExpectRow(row, DecodeT65RunStatus(row.status, row.status2, &Placeholder));
    }
}

TEST(RunStatusTest, T61StatusWordGivesItsPictureAndTexts) {
    for (const RunStatusCase& row : kT61Cases) {
        ExpectRow(row, DecodeT61RunStatus(row.status, &Placeholder));
    }
}

TEST(RunStatusTest, OnlyAFaultOrAWarningWhileRunningOffersTheFaultStatusPage) {
    for (const WORD code : {kFaulted, kWarning}) {
        EXPECT_TRUE(RunStatusOffersFaultStatus(code)) << code;
    }
    for (const WORD code : {kRunning, kReady, kNotReady, static_cast<WORD>(kIndicatorNoData)}) {
        EXPECT_FALSE(RunStatusOffersFaultStatus(code)) << code;
    }
}

} // namespace
