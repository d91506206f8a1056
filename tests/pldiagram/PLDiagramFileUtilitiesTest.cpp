#include "TestData.h"
#include "modules/pldiagram/ExportListCtrlToXML.h"
#include "modules/pldiagram/MakeValidFileName.h"

#include <QDir>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(PLDiagramFileName, ReplacesWhatAFileNameCannotHold)
{
    const struct
    {
        const char16_t* text;
        const char16_t* valid;
    } cases[] = {
        {u"A/B: C?", u"A-B  C-"},
        {u"", u""},
        {u"a\\b*c|d", u"a-b-c-d"},
        {u"x;y<z>w", u"x y z w"},
        {u"\"quoted\"", u"'quoted'"},
        {u"line\r\nbreak\n", u"linebreak"},
        {u"Schutztür – Zone 1", u"Schutztür – Zone 1"},
    };
    for (const auto& c : cases) {
        QString text = QString::fromUtf16(c.text);
        PLDiagram::MakeValidFileName(text);
        EXPECT_EQ(text, QString::fromUtf16(c.valid)) << QString::fromUtf16(c.text).toStdString();
    }
}

TEST(PLDiagramListExport, ColumnCaptionsBecomeElementNames)
{
    const struct
    {
        const char16_t* caption;
        int column;
        const char* name;
    } cases[] = {
        {u"Cat. (PL)", 0, "CatPL"},
        {u"1st value", 0, "_stvalue"},
        {u"1st value (x)", 0, "_stvaluex"},
        {u"Descripción, código: <á>!", 0, "Descripcincdigo"},
        {u"PFHd [1/h]", 0, "PFHd1h"},
        {u"Manufacturer's part", 0, "Manufacturerspart"},
        {u"", 2, "Column3"},
        {u"(.)", 0, "Column1"},
        {u"-x", 0, "_x"},
        {u"Größe", 0, "Größe"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PLDiagram::ColumnElementName(QString::fromUtf16(c.caption), c.column), QString::fromUtf8(c.name))
            << QString::fromUtf16(c.caption).toStdString();
    EXPECT_EQ(PLDiagram::ColumnElementName(QString(300, QLatin1Char('n')), 0), QString(255, QLatin1Char('n')))
        << "captions are read up to 255 characters";
}

class PLDiagramListExportFile : public ::testing::Test
{
protected:
    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }

    QTemporaryDir dir;
};

TEST_F(PLDiagramListExportFile, RowsBecomeItemsWithTheCellsInColumnOrder)
{
    QStandardItemModel list(2, 3);
    list.setHorizontalHeaderLabels({QStringLiteral("Cat. (PL)"), QStringLiteral("1st value"), QStringLiteral("Name")});
    const char* cells[2][3] = {{"3 (d)", "1.5e-7", "Tür & <Gitter>"}, {"B", "", "K1"}};
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            list.setItem(row, column, new QStandardItem(QString::fromUtf8(cells[row][column])));

    ASSERT_EQ(PLDiagram::ExportListCtrlToXML(list, path("bom.xml")), 1);
    EXPECT_EQ(QString::fromUtf8(fileBytes(path("bom.xml"))),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
                             "<ListCtrlContents>\r\n"
                             "\t<Item>\r\n"
                             "\t\t<CatPL>3 (d)</CatPL>\r\n"
                             "\t\t<_stvalue>1.5e-7</_stvalue>\r\n"
                             "\t\t<Name>Tür &amp; &lt;Gitter&gt;</Name>\r\n"
                             "\t</Item>\r\n"
                             "\t<Item>\r\n"
                             "\t\t<CatPL>B</CatPL>\r\n"
                             "\t\t<_stvalue/>\r\n"
                             "\t\t<Name>K1</Name>\r\n"
                             "\t</Item>\r\n"
                             "</ListCtrlContents>\r\n\r\n"));
}

TEST_F(PLDiagramListExportFile, AnEmptyListWritesTheDeclarationAndAnEmptyRoot)
{
    QStandardItemModel list(0, 2);
    list.setHorizontalHeaderLabels({QStringLiteral("A"), QStringLiteral("B")});
    ASSERT_EQ(PLDiagram::ExportListCtrlToXML(list, path("empty.xml")), 1);
    EXPECT_EQ(fileBytes(path("empty.xml")),
              QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<ListCtrlContents/>\r\n\r\n"));
}

TEST_F(PLDiagramListExportFile, NoPathOrAnUnwritableFileWritesNothing)
{
    QStandardItemModel list(1, 1);
    list.setItem(0, 0, new QStandardItem(QStringLiteral("x")));
    EXPECT_EQ(PLDiagram::ExportListCtrlToXML(list, QString()), 0);
    EXPECT_EQ(PLDiagram::ExportListCtrlToXML(list, path("missing/folder/bom.xml")), 0);
    EXPECT_FALSE(QFileInfo::exists(path("missing")));

    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    EXPECT_EQ(PLDiagram::ExportListCtrlToXML(list, path("folder")), 0) << "a folder is no file to write";
    EXPECT_TRUE(QFileInfo(path("folder")).isDir());
}

} // namespace
