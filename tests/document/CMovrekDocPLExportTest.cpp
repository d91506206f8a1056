#include "document/CMovrekDoc.h"

#include "FileSizeCap.h"
#include "GraphicModelTestSupport.h"
#include "RecordingApp.h"
#include "TestData.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace GraphicModelTestSupport;

namespace {

class VersionedApp : public RecordingApp
{
public:
    QString GetAppVersionText() const override { return QStringLiteral("7.5.5.0"); }
};

struct DocumentExport : ::testing::Test
{
    DocumentExport()
    {
        document.SetPrjName(QStringLiteral("Presse \u00e4\u00f6 \u20ac"));
        document.SetPrjResponsible(QStringLiteral("A & B"));
        document.SetPrjCompany(QStringLiteral("\"Quoted\" <Co>"));
        document.SetPrjManufacturer(QStringLiteral("Ma'ker"));
    }
    QByteArray written(int graphicModel)
    {
        const QString path = folder.filePath(QStringLiteral("pl.xml"));
        EXPECT_EQ(document.SavePLAsXML(path, graphicModel), 1);
        return fileBytes(path);
    }

    VersionedApp app;
    QTemporaryDir folder;
    CMovrekDoc document;
};

QByteArray golden(const char* name)
{
    return fileBytes(testDataPath(QStringLiteral("xml/") + QLatin1String(name)));
}

TEST_F(DocumentExport, GraphicModelForAnyNonZeroArgument)
{
    buildExportModel(document.GetPLGfxData(), document.GetAccessPointsArray());
    EXPECT_EQ(written(2), golden("pl-document-graphic.xml"));
}

TEST_F(DocumentExport, StandardModelWritesEachAccessPoint)
{
    buildExportModel(document.GetPLGfxData(), document.GetAccessPointsArray());
    const QByteArray text = written(0);
    EXPECT_TRUE(text.contains("<AccessPoint Name=\"Hopper\" Id=\"2\"/>\r\n")) << text.constData();
    EXPECT_FALSE(text.contains("<SF ")) << text.constData();
}

TEST_F(DocumentExport, ProjectWithoutAccessPoints)
{
    const QByteArray text = written(1);
    EXPECT_TRUE(text.endsWith("\t<AccessPoints/>\r\n</PerformanceLevel>\r\n\r\n")) << text.constData();
}

TEST_F(DocumentExport, ReplacesAnExistingFile)
{
    const QString path = folder.filePath(QStringLiteral("pl.xml"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(4096, 'x'));
    old.close();
    const QByteArray text = written(1);
    EXPECT_TRUE(text.startsWith("<?xml ")) << text.constData();
    EXPECT_FALSE(text.contains("xxx"));
}

TEST_F(DocumentExport, NoPathNoFileOrAFailedWriteGivesZero)
{
    EXPECT_EQ(document.SavePLAsXML(QString(), 1), 0);
    EXPECT_EQ(document.SavePLAsXML(folder.path(), 1), 0);
    EXPECT_EQ(document.SavePLAsXML(folder.filePath(QStringLiteral("missing/pl.xml")), 0), 0);
    // A device that takes no byte: the export is not written, so it did not succeed.
    if (QFile::exists(QStringLiteral("/dev/full"))) {
        EXPECT_EQ(document.SavePLAsXML(QStringLiteral("/dev/full"), 1), 0);
    }
}

TEST_F(DocumentExport, AWriteFailingPartWayKeepsThePreviousExport)
{
    buildExportModel(document.GetPLGfxData(), document.GetAccessPointsArray());
    const QByteArray previous = written(1);
    document.SetPrjName(QStringLiteral("Renamed"));
    const QString path = folder.filePath(QStringLiteral("pl.xml"));
    int result = -1;
    {
        const FileSizeCap cap(rlim_t(previous.size() / 2));
        ASSERT_TRUE(cap.capped());
        result = document.SavePLAsXML(path, 1);
    }
    EXPECT_EQ(result, 0);
    EXPECT_EQ(fileBytes(path), previous);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("pl.xml")});
}

TEST(CMovrekDoc, LendsTheDiagramItsLists)
{
    CMovrekDoc document;
    EXPECT_EQ(document.GetPLGfxData().GetAccessPointsArray(), &document.GetAccessPointsArray());
    EXPECT_EQ(document.GetPLGfxData().GetLayoutElementList(), &document.GetLayoutElementLst());
}

} // namespace

// Names are attribute values: a conforming reader must get a well-formed file, and a name
// of several lines or with a tab must come to it as it was, not run together by the
// blanks that such a reader makes of raw line breaks and tabs in attributes.
TEST_F(DocumentExport, AwkwardNamesReachAConformingReaderAsTheyCan)
{
    struct Case
    {
        const char* attribute;
        QString written;
        QString read;
    };
    const std::vector<Case> cases = {
        {"Project", QStringLiteral("Press\u0001line\u001b"), QStringLiteral("Press line ")},
        {"Responsible", QStringLiteral("first line\nsecond\ttab\r\nthird"),
         QStringLiteral("first line\nsecond\ttab\r\nthird")},
        {"Company", QStringLiteral("\"Q\" & <Co> 'x' \u0000\u000c"), QStringLiteral("\"Q\" & <Co> 'x'   ")},
        {"Manufacturer", QString(), QString()},
    };
    document.SetPrjName(cases[0].written);
    document.SetPrjResponsible(cases[1].written);
    document.SetPrjCompany(cases[2].written);
    document.SetPrjManufacturer(cases[3].written);

    QXmlStreamReader conforming(written(1));
    while (!conforming.atEnd() && !conforming.isStartElement())
        conforming.readNext();
    ASSERT_EQ(conforming.name(), QStringLiteral("PerformanceLevel"))
        << conforming.errorString().toStdString() << " at line " << conforming.lineNumber();
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.attribute);
        ASSERT_TRUE(conforming.attributes().hasAttribute(QLatin1String(expected.attribute)));
        EXPECT_EQ(conforming.attributes().value(QLatin1String(expected.attribute)).toString(), expected.read);
    }
    while (!conforming.atEnd())
        conforming.readNext();
    EXPECT_FALSE(conforming.hasError()) << conforming.errorString().toStdString();
}
