#include "ModuleFolder.h"
#include "TestData.h"

#include "app/CModulesInfoDlg.h"
#include "app/ModuleVersionInfo.h"

#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

using ModulesInfoDlgTest = ModuleFolderTest;

namespace {
QStringList row(const QTreeWidgetItem* item)
{
    QStringList texts;
    for (int column = 0; column < item->columnCount(); ++column)
        texts << item->text(column);
    return texts;
}
} // namespace

TEST_F(ModulesInfoDlgTest, ListsEveryModuleWithItsLibraryVersions)
{
    app.texts[{"MOVREK_UI", "DLG_MODULESINFO"}] = QStringLiteral("External modules");
    app.texts[{"MOVREK_UI", "COL_VER_FILE"}] = QStringLiteral("Versión de archivo");
    ASSERT_EQ(manager.LoadModulesFromFolder(folderWith({"TestPLDiagram", "TestPLTree"})), 1);

    CModulesInfoDlg dialog(manager);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("External modules"));
    auto* close = dialog.findChild<QPushButton*>("1");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), QStringLiteral("Ok"));
    EXPECT_FALSE(close->icon().isNull());
    auto* list = dialog.findChild<QTreeWidget*>("1313");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(row(list->headerItem()),
              (QStringList{"Library", "Description", QStringLiteral("Versión de archivo"), "Product Version"}));
    ASSERT_EQ(list->topLevelItemCount(), 2);
    // In list order; a library without version information leaves both version columns empty.
    EXPECT_EQ(row(list->topLevelItem(0)), (QStringList{"TestPLDiagram.so", "TestPLDiagram", "", ""}));
    EXPECT_EQ(row(list->topLevelItem(1)), (QStringList{"TestPLTree.so", "TestPLTree", "7.5.0.1", "7.5.0.0"}));
    for (int column = 0; column < list->columnCount(); ++column)
        EXPECT_GE(list->columnWidth(column), list->header()->sectionSizeHint(column)) << column;
}

TEST_F(ModulesInfoDlgTest, CaptionStaysEmptyWithoutItsText)
{
    CModulesInfoDlg dialog(manager);
    EXPECT_TRUE(dialog.windowTitle().isEmpty());
    EXPECT_EQ(dialog.findChild<QTreeWidget*>("1313")->topLevelItemCount(), 0);
}

TEST(ModuleVersionInfoTest, ReadsTheRecordFromTheLibraryFile)
{
    ModuleVersionInfo info;
    const QString path = builtTestModule(QStringLiteral("TestPLTree"));
    ASSERT_TRUE(GetModuleVersionInfo(path, info, QStringLiteral("FileDescription")));
    EXPECT_EQ(info.value, QStringLiteral("Test module"));
    EXPECT_EQ(info.fileVersion, QStringLiteral("7.5.0.1"));
    EXPECT_EQ(info.productVersion, QStringLiteral("7.5.0.0"));
    ASSERT_TRUE(GetModuleVersionInfo(path, info));
    EXPECT_TRUE(info.value.isEmpty());
}

TEST(ModuleVersionInfoTest, FilesWithoutARecordLeaveEverythingEmpty)
{
    QFile library(builtTestModule(QStringLiteral("TestPLTree")));
    ASSERT_TRUE(library.open(QIODevice::ReadOnly));
    const QByteArray bytes = library.readAll();
    // Section headers are at the end of the file: a cut copy points past its end.
    QTemporaryDir dir;
    const QString cut = dir.filePath("cut.so");
    QFile file(cut);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.left(bytes.size() - 64));
    file.close();

    for (const QString& path : {builtTestModule(QStringLiteral("TestPLDiagram")), cut,
                                dir.filePath("missing.so"), testDataPath()}) {
        SCOPED_TRACE(path.toStdString());
        ModuleVersionInfo info{"stale", "1.0.0.0", "1.0.0.0"};
        EXPECT_FALSE(GetModuleVersionInfo(path, info, QStringLiteral("FileDescription")));
        EXPECT_TRUE(info.value.isEmpty() && info.fileVersion.isEmpty() && info.productVersion.isEmpty());
    }
}
