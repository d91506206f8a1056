#include "CMReportFixture.h"

#include "modules/checkmatrix/reports/CMSingleDocuments.h"

#include <QFileInfo>

using CMSingleDocumentsTest = CMReportFixture;

TEST_F(CMSingleDocumentsTest, AccessPointDocumentGoesIntoTheDocumentsFolderWhateverTheProjectName)
{
    doc->SetPrjName(QStringLiteral("../x"));
    const QString path = CMSingleDocuments::WriteAccessPointCMDocument(*doc, press, nullptr);
    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(QFileInfo(path).absolutePath(), documentsFolder().absolutePath());
    EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("..-x_CM_RPT_%1.doc").arg(press->GetAccessPointTag()));
    EXPECT_EQ(host->openedWithWord, QStringList{path});
    EXPECT_EQ(documentsFolder().entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(path).fileName()});
    EXPECT_FALSE(QFileInfo::exists(homeDir.filePath(QStringLiteral("x_CM_RPT_%1.doc").arg(press->GetAccessPointTag()))));

    const RtfReader read = RtfReader::fromFile(path);
    ASSERT_TRUE(read.isWellFormed());
    EXPECT_EQ(read.count("header"), 1) << "the document carries its page header";
    EXPECT_TRUE(read.headings().empty());
    EXPECT_EQ(read.text().count(QStringLiteral("Corrective measure num.")), 3);
    EXPECT_EQ(read.text().count(QStringLiteral("checker@example.com")), 1) << "the defaults close the document";
}

TEST_F(CMSingleDocumentsTest, MeasureDocumentIsNamedAfterTheListPositionsAndShowsItsResponsibles)
{
    RiskData* hazard = mode->GetAt(0);
    // A measure without options is not listed, so it does not count in the name.
    auto unlisted = std::make_unique<MCData>();
    hazard->GetMCData()->insert(hazard->GetMCData()->begin(), std::move(unlisted));
    const QString path = CMSingleDocuments::WriteSingleCMDocument(*doc, press, mode, 0, second, nullptr);
    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("Line_CM_RPT_%1_M01_H01_CM02.doc").arg(press->GetAccessPointTag()));
    EXPECT_EQ(host->openedWithWord, QStringList{path});
    const QString text = RtfReader::fromFile(path).text();
    EXPECT_TRUE(text.contains(QStringLiteral("Corrective measure num. 3"))) << "numbered by its place in the list";
    EXPECT_FALSE(text.contains(QStringLiteral("Corrective measure num. 2")));
    EXPECT_TRUE(text.contains(QStringLiteral("Two-hand control")));
    EXPECT_EQ(text.count(QStringLiteral("checker@example.com")), 1);
}

TEST_F(CMSingleDocumentsTest, CloneMeasureDocumentStartsWithTheKeyHazard)
{
    RiskData* key = mode->GetAt(0);
    RiskData* clone = mode->GetAt(1);
    key->SetKeyGroup(4);
    clone->CloneMC(*key, 4);
    const QString path = CMSingleDocuments::WriteSingleCMDocument(*doc, press, mode, 1, first, nullptr);
    ASSERT_FALSE(path.isEmpty());
    const QString tag = press->GetAccessPointTag();
    const std::vector<RtfReader::Row> rows = RtfReader::fromFile(path).rows();
    ASSERT_GE(rows.size(), 4u);
    EXPECT_EQ(rows[2].cellTexts().front().trimmed(), tag + QStringLiteral(".01"));
    EXPECT_EQ(rows[3].cellTexts().front().trimmed(), tag + QStringLiteral(".02"));
}

TEST_F(CMSingleDocumentsTest, NothingIsWrittenForWhoMayNotEditNorForAnAccessPointWithoutMeasures)
{
    feeder->GetModesLst().front()->GetAt(0)->GetMCData()->clear();
    EXPECT_TRUE(CMSingleDocuments::WriteAccessPointCMDocument(*doc, feeder, nullptr).isEmpty());
    asEachWhoMayNotEdit(*doc, [&] {
        EXPECT_TRUE(CMSingleDocuments::WriteAccessPointCMDocument(*doc, press, nullptr).isEmpty());
        EXPECT_TRUE(CMSingleDocuments::WriteSingleCMDocument(*doc, press, mode, 0, first, nullptr).isEmpty());
    });
    EXPECT_TRUE(host->openedWithWord.isEmpty());
    EXPECT_TRUE(documentsFolder().entryList(QDir::Files | QDir::Hidden).isEmpty());
}
