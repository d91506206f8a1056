#include "document/CMovrekDoc.h"

#include "GraphicModelTestSupport.h"
#include "RecordingApp.h"
#include "TestData.h"

#include <QFile>
#include <QTemporaryDir>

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

TEST(CMovrekDoc, LendsTheDiagramItsLists)
{
    CMovrekDoc document;
    EXPECT_EQ(document.GetPLGfxData().GetAccessPointsArray(), &document.GetAccessPointsArray());
    EXPECT_EQ(document.GetPLGfxData().GetLayoutElementList(), &document.GetLayoutElementLst());
}

} // namespace
