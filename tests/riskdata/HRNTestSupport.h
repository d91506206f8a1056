#pragma once

#include "ScriptedServices.h"
#include "RecordingApp.h"
#include "app/CQentarLanguageDb.h"
#include "app/ZubLanguage.h"
#include "riskdata/userDefHRN.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

// The bytes of a new class record in an archive: the new-class tag, the schema, the
// length of the name and the name.
inline QByteArray classRecord(const char* name, quint16 schema)
{
    QByteArray bytes = QByteArray::fromHex("ffff");
    bytes.append(char(schema & 0xFF)).append(char(schema >> 8));
    const QByteArray text(name);
    bytes.append(char(text.size() & 0xFF)).append(char(text.size() >> 8));
    return bytes + text;
}

// The program's services reading the factor tables and bands from the open language
// database, as the program's own services do.
class LanguageDbServices : public HazardTest::ScriptedServices
{
public:
    int ReadFactorTable(int factorId, const FactorSink& add) const override
    {
        return GetLanguageDb().GetStandardFactorMap(factorId, add);
    }
    int ReadHRNBands(const BandSink& add) const override { return GetLanguageDb().GetHRNMap(add); }
};

// Opens the shipped English language database for a test suite, which closes it when done.
inline void OpenShippedLanguageDb()
{
    // Test executables live in <build>/tests, the program folder is <build>/bin.
    RecordingApp host;
    host.programFolder = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../bin"));
    ASSERT_TRUE(QFileInfo::exists(host.programFolder + QStringLiteral("/databases/MOVREKDATA_EN.DB")));
    ZubLanguage english;
    ASSERT_TRUE(GetLanguageDb().Open(english));
    ASSERT_TRUE(host.boxes.empty());
}

// Tests of the scoring template against the shipped English language database, the
// source of the template's defaults, with a host that records message boxes.
class ShippedLanguageDb : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { OpenShippedLanguageDb(); }
    static void TearDownTestSuite() { GetLanguageDb().Close(); }

    RecordingApp app;
    LanguageDbServices services;
};

// Matrix scoring over the shipped defaults: the function factor 4 (the number of persons)
// is FE * LO, placed in the ranges (0, 10] "Low" and (10, 20] "High"; the severity factor is
// the degree of possible harm, whose 7 values give the rows. Codes: 1 acceptable, 2
// tolerable, 3 intolerable; the cell of severity s and range r holds min(3, (s + r) / 3 + 1).
inline std::unique_ptr<RisksAssessmentSpace::userDefHRN> matrixTemplate()
{
    using namespace RisksAssessmentSpace;
    auto scoring = std::make_unique<userDefHRN>();
    EXPECT_EQ(scoring->SetFunctionFactor(4, QStringLiteral("FE*LO")), 1);
    EXPECT_EQ(scoring->SetSeverityFactor(3), 1);
    userDefHRN::FuncRangeVector ranges;
    ranges.push_back(std::make_unique<min_max_range>(QStringLiteral("High"), 10, 20, 0));
    ranges.push_back(std::make_unique<min_max_range>(QStringLiteral("Low"), 0, 10, 0));
    EXPECT_FALSE(scoring->ReplaceFuncRanges(ranges)); // given out of order they are not adjacent
    std::swap(ranges[0], ranges[1]);
    EXPECT_TRUE(scoring->ReplaceFuncRanges(ranges));
    int code = 0;
    scoring->AddHRNMatrixValue(QStringLiteral("Acceptable"), code, 0x00FF00);
    scoring->AddHRNMatrixValue(QStringLiteral("Tolerable"), code, 0x00FFFF);
    scoring->AddHRNMatrixValue(QStringLiteral("Intolerable"), code, 0x0000FF);
    std::vector<int> cells;
    for (int s = 1; s <= 7; ++s) {
        for (int r = 1; r <= 2; ++r)
            cells.push_back(std::min(3, (s + r) / 3 + 1));
    }
    EXPECT_EQ(scoring->SetHRNMatrixValues(cells.data(), 7, 2), 1);
    return scoring;
}
