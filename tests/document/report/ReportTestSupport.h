#pragma once

#include "../HazardDocument.h"
#include "RtfReader.h"

#include "document/CMovrekDoc.h"
#include "document/CPrintWorkList.h"
#include "riskdata/RiskData.h"
#include "riskdata/userDefHRN.h"
#include "reports/CRTFWriter.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ReportTest {

// A document with the hazards' services (its access points are added by the test) and a
// report part it writes in a temporary folder, read back once closed.
struct ReportPart : DocumentTestHost::HazardDocument
{
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("part.rtf"));
    CRTFWriter file;

    // Opens the part as the part generators do: fonts, colours, A4 and the default formats.
    void open(bool symbolFont = false)
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_EQ(document.OpenReportPart(file, path, symbolFont), 1);
    }
    RtfReader closed()
    {
        EXPECT_EQ(file.Close(), CRTFWriter::Success);
        return RtfReader::fromFile(path);
    }
    // A text the language database would give for the key.
    void translate(const char* section, const char* key, const QString& text)
    {
        app.texts[{QString::fromLatin1(section), QString::fromLatin1(key)}] = text;
    }
};

// The main report's work with the options.
inline void setMainReportOptions(CMovrekDoc& document, std::initializer_list<int> codes)
{
    CPrintWorkList& works = document.GetPrintWork();
    works.RemoveAll();
    works.Add(std::make_unique<CPrintWorkWord>());
    for (const int code : codes)
        works.AddOption(CPrintWorkList::MainReportKind, code, QString());
}

// The level of a state stored with the hazard, as its editors keep it.
inline void storeHRNLevel(RisksAssessmentSpace::RiskData& hazard, int state, int level)
{
    using RisksAssessmentSpace::userDefHRN;
    if (state == userDefHRN::HRNInitial)
        hazard.SetHRNi(level);
    else if (state == userDefHRN::HRNFinal)
        hazard.SetHRNf(level);
    else
        hazard.GetGapData().SetHRN(level);
}

// The same as a GoogleTest fixture.
struct ReportPartTest : ::testing::Test, ReportPart
{
};

} // namespace ReportTest
