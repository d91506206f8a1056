#pragma once

#include "../document/DocumentTestHost.h"
#include "../document/report/ReportTestSupport.h"
#include "PLReportRtf.h"
#include "RtfReader.h"

#include "document/CMovrekDoc.h"
#include "modules/common/ModuleTexts.h"
#include "reports/CRTFWriter.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <set>

// A document the tests of a PL report part make the active one, the host's lookup answering
// with PLReportRtf::translations, and a part file opened as the report writer opens a
// module's part: fonts, colours and paper, no default formats.
struct PLReportPartFixture : ::testing::Test
{
    DocumentTestHost::DocumentApp app;
    DocumentTestHost::FixedClock clock;
    CMovrekDoc document{&clock};
    DocumentTestHost::RecordingFrame frame;
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("part.rtf"));
    CRTFWriter file;
    std::set<long> selected;

    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        document.SetFrame(&frame);
        PLReportRtf::translations().clear();
        g_pfnUIGetCtrlText = &PLReportRtf::lookup;
        openPart(file, QStringLiteral("part.rtf"));
    }
    void TearDown() override
    {
        g_pfnUIGetCtrlText = nullptr;
        document.SetFrame(nullptr);
    }

    void options(std::initializer_list<int> codes) { ReportTest::setMainReportOptions(document, codes); }
    // Another part in the test's folder, opened as the program opens a module's part.
    QString openPart(CRTFWriter& part, const QString& name)
    {
        const QString partPath = folder.filePath(name);
        EXPECT_EQ(part.Open(partPath, QStringLiteral("Times New Roman;Arial"), document.BuildColorList(),
                            document.ReportPartFormat()),
                  CRTFWriter::Success);
        return partPath;
    }
    RtfReader closed()
    {
        EXPECT_EQ(file.Close(), CRTFWriter::Success);
        return RtfReader::fromFile(path);
    }

    RisksAssessmentSpace::CRiskZone& addAccessPoint(int id, const QString& description)
    {
        RisksAssessmentSpace::CAccessPoints& points = document.GetAccessPointsArray();
        RisksAssessmentSpace::CRiskZone& added = *points.GetAt(points.Add(std::make_unique<RisksAssessmentSpace::CRiskZone>()));
        added.SetID(id);
        added.SetDescription(description);
        return added;
    }
};
