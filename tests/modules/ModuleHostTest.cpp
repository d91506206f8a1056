#include "ModuleFolder.h"
#include "TraceRecorder.h"
#include "plugins/ModuleSharedValue.h"

#include "platform/CRuntimeClass.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <algorithm>
#include <functional>

namespace {
const QString PLTreeGuid = QStringLiteral("a9b3ca8e-44be-481e-9598-88ea28e1953d");
const QString PLDiagramGuid = QStringLiteral("edae8eac-77d4-42cc-8905-6375834dda56");
const QString ReqMatrixGuid = QStringLiteral("d8498ee4-26c5-42f2-92ec-8f477c56cbec");
const QString UnknownGuid = QStringLiteral("96C88981-755F-42B1-B048-AB3C2C91D93E");

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
} // namespace

using ModuleHostTest = ModuleFolderTest;

TEST_F(ModuleHostTest, SortsByIdLargestFirstThenSwapsPLTreeAndRequirementsMatrix)
{
    const struct
    {
        QStringList modules;
        std::vector<uint32_t> kinds;
    } cases[] = {
        {{"TestReqMatrix", "TestPLTree", "TestPLDiagram"}, {2, 7, 4}},
        {{"TestReqMatrix", "TestPLDiagram"}, {4, 7}},
        {{"TestPLTree", "TestPLDiagram"}, {7, 2}},
        // Ids compare as signed numbers: the small positive id comes before every known module.
        {{"TestPLTree", "TestUnknown", "TestReqMatrix"}, {0x2Au ^ 0xFEFACACAu, 2, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.modules.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(manager.LoadModulesFromFolder(folderWith(c.modules)), 1);
        EXPECT_EQ(kinds(), c.kinds);
        manager.UnloadModules();
    }
}

TEST_F(ModuleHostTest, RecordsHoldWhatTheModulesHandOver)
{
    app.texts[{"TEST_UI", "TAB_TestPLTree"}] = QStringLiteral("Árbol PL");
    ASSERT_EQ(manager.LoadModulesFromFolder(folderWith({"TestPLTree", "TestPLDiagram", "TestReqMatrix"})), 1);
    ASSERT_EQ(manager.GetModuleCount(), 3);

    // The tab name comes through the text lookup the host handed over; unknown keys keep the default.
    EXPECT_EQ(manager.GetModuleTabName(0), QStringLiteral("Árbol PL"));
    EXPECT_EQ(manager.GetModuleTabName(1), QStringLiteral("TestPLDiagram"));
    EXPECT_EQ(manager.GetModuleGUID(0), PLTreeGuid);
    EXPECT_EQ(manager.GetModuleGUID(2), ReqMatrixGuid);
    EXPECT_STREQ(manager.GetModuleRuntimeClass(0)->ClassName(), "TestPLTreeClass");
    EXPECT_STREQ(manager.GetModuleRuntimeClass(1)->ClassName(), "TVisualFramework");
    EXPECT_EQ(manager.GetModuleRuntimeClassByGUID(ReqMatrixGuid), manager.GetModuleRuntimeClass(2));

    // The bitmap id's high bits are dropped; a module without GetBmpResId has no bitmap.
    const QImage bitmap = manager.GetModuleBitmap(0);
    ASSERT_EQ(bitmap.size(), QSize(16, 16));
    EXPECT_EQ(bitmap.pixel(3, 3), qRgb(200, 30, 30));
    EXPECT_TRUE(manager.GetModuleBitmap(1).isNull());

    // The report entry gets the report writer's arguments unchanged.
    EXPECT_TRUE(manager.HasPrintSetOfAP(0));
    EXPECT_FALSE(manager.HasPrintSetOfAP(1));
    QString part;
    int accessPoints = 0;
    EXPECT_EQ(manager.DoPrintSetOfAP(0, &part, &accessPoints, &accessPoints), 2);
    EXPECT_EQ(part, QStringLiteral("report of TestPLTree"));
    EXPECT_EQ(manager.DoPrintSetOfAP(1, &part, &accessPoints, nullptr), 0);
}

TEST_F(ModuleHostTest, ATypeAModuleRegisteredGoesWithItsLibrary)
{
    // This test's own use of the type comes only after the module made it known.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(manager.LoadModulesFromFolder(folderWith({"TestPLTree"})), 1);
        manager.WaitForModules();
        ASSERT_TRUE(QMetaType::fromName("ModuleSharedValue").isValid());
        manager.UnloadModules();
        ASSERT_FALSE(isMapped(QStringLiteral("TestPLTree")));
        // Kept, the registry would hand out the unloaded library's description.
        EXPECT_FALSE(QMetaType::fromName("ModuleSharedValue").isValid());
    }
    const QVariant value = QVariant::fromValue(ModuleSharedValue{7});
    EXPECT_EQ(value.metaType(), QMetaType::fromName("ModuleSharedValue"));
    EXPECT_EQ(value.value<ModuleSharedValue>().value, 7);
}

TEST_F(ModuleHostTest, LookupsByCommandIdKindAndGuidFindTheFirstMatch)
{
    ASSERT_EQ(manager.LoadModulesFromFolder(folderWith({"TestPLTree", "TestPLDiagram"})), 1);
    // A second library of the same kind is listed as well.
    ASSERT_TRUE(QFile::copy(builtTestModule(QStringLiteral("TestPLTree")),
                            QDir(dir.path()).filePath("TestPLTreeCopy.so")));
    ASSERT_TRUE(manager.LoadModule(QDir(dir.path()).filePath("TestPLTreeCopy.so")));
    ASSERT_EQ(kinds(), (std::vector<uint32_t>{7, 2, 2}));

    EXPECT_EQ(manager.GetModuleCommandId(1), 0);
    for (int i = 0; i < manager.GetModuleCount(); ++i)
        manager.SetModuleCommandId(i, i == 2 ? 14 : 13 + i);
    EXPECT_EQ(manager.GetModuleKindByCommandId(13), 7u);
    EXPECT_EQ(manager.GetModuleGUIDByCommandId(14), PLTreeGuid);
    EXPECT_EQ(manager.FindModuleIndexByKind(2), 1);
    EXPECT_EQ(manager.FindModuleIndexByKind(8), -1);
    EXPECT_EQ(manager.GetModuleKindByCommandId(18), 0u);
    EXPECT_TRUE(manager.GetModuleGUIDByCommandId(18).isNull());

    // The manager destroys the views it holds.
    auto* first = new QWidget;
    manager.SetModuleFrameWork(1, first);
    manager.SetModuleFrameWork(2, new QWidget);
    int plainView = -1;
    EXPECT_EQ(manager.GetModuleViewByGUID(PLTreeGuid, plainView), first);
    EXPECT_EQ(plainView, 1);
}

TEST_F(ModuleHostTest, OutOfRangeAndUnknownGuidsGiveTheNotFoundValues)
{
    ASSERT_EQ(manager.LoadModulesFromFolder(folderWith({"TestPLDiagram"})), 1);
    for (const int index : {-1, 1}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(manager.GetModuleInfo(index), nullptr);
        EXPECT_TRUE(manager.GetModuleBitmap(index).isNull());
        EXPECT_TRUE(manager.GetModuleTabName(index).isNull());
        EXPECT_TRUE(manager.GetModuleGUID(index).isNull());
        EXPECT_EQ(manager.GetModuleRuntimeClass(index), nullptr);
        EXPECT_EQ(manager.GetModuleKind(index), 0u);
        EXPECT_EQ(manager.GetModuleCommandId(index), -1);
        EXPECT_EQ(manager.SetModuleFrameWork(index, nullptr), 0);
        EXPECT_EQ(manager.CreateModuleFrameWork(index, nullptr, nullptr), nullptr);
        EXPECT_EQ(manager.CreateModuleToolBar(index, nullptr, 1), nullptr);
        EXPECT_EQ(manager.DoPrintSetOfAP(index, nullptr, nullptr, nullptr), 0);
        EXPECT_FALSE(manager.HasModuleToolBar(index));
        manager.SetModuleCommandId(index, 13);
    }
    EXPECT_EQ(manager.GetModuleKindByCommandId(13), 0u);

    // GUIDs match as exact text; a miss leaves the flag alone.
    for (const QString& guid : {PLDiagramGuid.toUpper(), QString()}) {
        int plainView = 7;
        EXPECT_EQ(manager.GetModuleViewByGUID(guid, plainView), nullptr);
        EXPECT_EQ(plainView, 7);
        EXPECT_EQ(manager.GetModuleToolBarByGUID(guid), nullptr);
        EXPECT_EQ(manager.GetModuleRuntimeClassByGUID(guid), nullptr);
    }
}

TEST_F(ModuleHostTest, FrameworkModulesBuildTheirTabPlainViewModulesAreCreatedByClass)
{
    ASSERT_EQ(manager.LoadModulesFromFolder(folderWith({"TestPLTree", "TestPLDiagram", "TestUnknown"})), 1);
    const int diagram = manager.FindModuleIndexByKind(7);
    const int tree = manager.FindModuleIndexByKind(2);
    const int unknown = manager.FindModuleIndexByKind(0x2Au ^ 0xFEFACACAu);
    QWidget frame;

    const ModuleCreateContext context{4711, nullptr};
    QWidget* framework = manager.CreateModuleFrameWork(diagram, &frame, &context);
    ASSERT_NE(framework, nullptr);
    EXPECT_EQ(framework->parent(), &frame);
    EXPECT_EQ(framework->objectName(), QStringLiteral("4711"));
    EXPECT_EQ(manager.GetModuleFrameWork(diagram), framework);
    int plainView = -1;
    EXPECT_EQ(manager.GetModuleViewByGUID(PLDiagramGuid, plainView), framework);
    EXPECT_EQ(plainView, 0);

    // A framework class without a framework factory is a plain view, like any other class.
    for (const int index : {tree, unknown}) {
        EXPECT_EQ(manager.CreateModuleFrameWork(index, &frame, &context), nullptr);
        auto* view = dynamic_cast<QWidget*>(manager.GetModuleRuntimeClass(index)->CreateObject());
        ASSERT_NE(view, nullptr);
        view->setParent(&frame);
        EXPECT_EQ(manager.SetModuleFrameWork(index, view), 1);
        EXPECT_EQ(manager.GetModuleFrameWork(index), nullptr);
    }
    EXPECT_NE(manager.GetModuleViewByGUID(UnknownGuid, plainView), nullptr);
    EXPECT_EQ(plainView, 1);

    EXPECT_TRUE(manager.HasModuleToolBar(diagram));
    EXPECT_FALSE(manager.HasModuleToolBar(tree));
    QToolBar* toolBar = manager.CreateModuleToolBar(diagram, &frame, 77);
    ASSERT_NE(toolBar, nullptr);
    EXPECT_EQ(toolBar->objectName(), QStringLiteral("77"));
    EXPECT_EQ(manager.GetModuleToolBarByGUID(PLDiagramGuid), toolBar);
    EXPECT_EQ(manager.CreateModuleToolBar(tree, &frame, 78), nullptr);

    const QPointer<QWidget> destroyed = framework;
    EXPECT_EQ(manager.DestroyModuleViews(), 3);
    EXPECT_TRUE(destroyed.isNull());
    EXPECT_EQ(manager.GetModuleViewByGUID(UnknownGuid, plainView), nullptr);
    EXPECT_TRUE(frame.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).contains(toolBar));
}

TEST_F(ModuleHostTest, UnloadingDestroysTheModuleWidgetsAndFreesEveryLibrary)
{
    const QStringList modules{"TestPLTree", "TestPLDiagram", "TestReqMatrix"};
    ASSERT_EQ(manager.LoadModulesFromFolder(folderWith(modules)), 1);
    manager.WaitForModules();
    for (const QString& module : modules)
        EXPECT_TRUE(isMapped(module)) << qPrintable(module);
    QWidget frame;
    const ModuleCreateContext context{1, nullptr};
    const QPointer<QWidget> framework = manager.CreateModuleFrameWork(manager.FindModuleIndexByKind(7), &frame, &context);
    const QPointer<QToolBar> toolBar = manager.CreateModuleToolBar(manager.FindModuleIndexByKind(7), &frame, 5);
    ASSERT_FALSE(framework.isNull());
    ASSERT_FALSE(toolBar.isNull());

    manager.UnloadModules();
    EXPECT_EQ(manager.GetModuleCount(), 0);
    // The module's widgets run its code, so they must be gone with it.
    EXPECT_TRUE(framework.isNull());
    EXPECT_TRUE(toolBar.isNull());
    for (const QString& module : modules)
        EXPECT_FALSE(isMapped(module)) << qPrintable(module);
}

TEST_F(ModuleHostTest, ALibraryWithoutARequiredEntryPointIsReportedAndFreed)
{
    const QString folder = folderWith({"TestNoGuid"});
    const TraceRecorder traces;
    EXPECT_EQ(manager.LoadModulesFromFolder(folder), 1);
    EXPECT_EQ(manager.GetModuleCount(), 0);
    EXPECT_TRUE(traces.lines().contains(QStringLiteral("\nError loading module: ") + QDir(folder).filePath("TestNoGuid.so")
                                        + QStringLiteral("\nThe entry point of a required function is missing.")))
        << qPrintable(traces.lines().join(QLatin1Char('|')));
    EXPECT_FALSE(isMapped("TestNoGuid"));
}

TEST_F(ModuleHostTest, AModuleThatThrowsWhileLoadingIsReportedAndTheOthersLoad)
{
    const QString folder = folderWith({"TestThrows", "TestPLTree", "TestReqMatrix"});
    const QString thrown = QStringLiteral("\nError loading module: ") + QDir(folder).filePath("TestThrows.so")
        + QStringLiteral("\nThe module failed while loading: thrown by TestThrows");
    const TraceRecorder traces;
    EXPECT_EQ(manager.LoadModulesFromFolder(folder), 1);
    EXPECT_EQ(kinds(), (std::vector<uint32_t>{2, 4}));
    EXPECT_TRUE(traces.lines().contains(thrown)) << qPrintable(traces.lines().join(QLatin1Char('|')));
    // What its start did before it threw may point into it.
    EXPECT_TRUE(isMapped("TestThrows"));
    // Loaded on its own, after the folder, it is refused the same way.
    EXPECT_EQ(manager.LoadModule(QDir(folder).filePath("TestThrows.so")), nullptr);
    EXPECT_EQ(traces.lines().count(thrown), 2);
    EXPECT_EQ(manager.GetModuleCount(), 2);
}

TEST_F(ModuleHostTest, FilesThatAreNoModulesAreSkippedAmongModules)
{
    const QString folder = folderWith({"TestNoGuid", "TestPLTree", "TestReqMatrix"});
    writeFile(folder + "broken.so", "not a library");
    writeFile(folder + "TestPLDiagram.so.txt", "ignored");
    const TraceRecorder traces;
    EXPECT_EQ(manager.LoadModulesFromFolder(folder), 1);
    EXPECT_EQ(kinds(), (std::vector<uint32_t>{2, 4}));
    EXPECT_FALSE(isMapped("TestNoGuid"));
    // The file that is no library is named with the loader's reason.
    const QString broken = QStringLiteral("\nError loading module: ") + QDir(folder).filePath("broken.so") + '\n';
    const auto named = std::find_if(traces.lines().begin(), traces.lines().end(),
                                    [&broken](const QString& line) { return line.startsWith(broken); });
    ASSERT_NE(named, traces.lines().end()) << qPrintable(traces.lines().join(QLatin1Char('|')));
    EXPECT_GT(named->size(), broken.size()) << "the reason follows the path";
}

TEST_F(ModuleHostTest, FoldersWithoutLibrariesGiveZero)
{
    const QString empty = folderWith({});
    const QString textOnly = folderWith({});
    writeFile(textOnly + "readme.txt", "no modules here");
    for (const QString& folder : {QString(), empty, textOnly, QDir(dir.path()).filePath("missing/")}) {
        SCOPED_TRACE(folder.toStdString());
        EXPECT_EQ(manager.LoadModulesFromFolder(folder), 0);
        EXPECT_EQ(manager.GetModuleCount(), 0);
    }
}

TEST_F(ModuleHostTest, TheCallerGoesOnWhileTheLibrariesLoadAndReadingTheListWaitsForThem)
{
    app.holdLookups();
    ASSERT_EQ(manager.LoadModulesFromFolder(folderWith({"TestReqMatrix", "TestPLTree"})), 1);
    // Back here while a module is still in the middle of its loading.
    EXPECT_TRUE(app.lookupWaits());
    EXPECT_FALSE(app.lookupThreads().contains(QThread::currentThread()));
    app.releaseLookups();
    EXPECT_EQ(kinds(), (std::vector<uint32_t>{2, 4}));
    EXPECT_TRUE(isMapped("TestReqMatrix"));
    EXPECT_FALSE(app.heldLookupGaveUp());
}

// A load leaves its record; a manager given it knows the list at once, loads the libraries when
// told to or when their code is asked for, and tells who waits for them once they are there.
// A record made for other libraries, or damaged, is not used.
TEST_F(ModuleHostTest, TheRecordOfALoadGivesTheNextTheListBeforeItsLibraries)
{
    app.texts[{"TEST_UI", "TAB_TestPLTree"}] = QStringLiteral("Árbol PL");
    const QString folder = folderWith({"TestPLTree", "TestPLDiagram", "TestReqMatrix"});
    const QString record = dir.filePath(QStringLiteral("modules.record"));
    const QString texts = dir.filePath(QStringLiteral("texts.db"));
    writeFile(texts, "texts");
    ASSERT_EQ(manager.LoadModulesFromFolder(folder, record, texts), 1);
    ASSERT_EQ(manager.GetModuleCount(), 3);
    const auto listed = [](const CExModuleManager& modules) {
        QStringList list;
        for (int index = 0; index < modules.GetModuleCount(); ++index)
            list << QStringLiteral("%1 %2 %3 %4 %5 %6")
                        .arg(modules.GetModuleTabName(index), modules.GetModuleGUID(index))
                        .arg(modules.GetModuleKind(index))
                        .arg(modules.GetModuleClassName(index))
                        .arg(modules.IsModuleFramework(index))
                        .arg(QString::fromLatin1(QCryptographicHash::hash(
                            QByteArray(reinterpret_cast<const char*>(modules.GetModuleBitmap(index).constBits()),
                                       modules.GetModuleBitmap(index).sizeInBytes()),
                            QCryptographicHash::Sha256).toHex()));
        return list;
    };
    const QStringList loaded = listed(manager);
    ASSERT_TRUE(QFileInfo::exists(record));

    CExModuleManager next;
    ASSERT_EQ(next.LoadModulesFromFolder(folder, record, texts), 1);
    EXPECT_FALSE(next.AreLibrariesLoaded());
    EXPECT_EQ(listed(next), loaded);
    EXPECT_EQ(next.GetModuleView(0), nullptr);
    EXPECT_FALSE(next.AreLibrariesLoaded()) << "nothing above needs a module's code";
    int told = 0;
    QObject receiver;
    next.WhenLibrariesLoaded(&receiver, [&] { ++told; });
    next.LoadDeferredModules();
    QTRY_COMPARE(told, 1);
    EXPECT_TRUE(next.AreLibrariesLoaded());
    EXPECT_STREQ(next.GetModuleRuntimeClass(0)->ClassName(), "TestPLTreeClass");
    EXPECT_TRUE(next.HasModuleToolBar(next.FindModuleIndexByKind(CExModuleManager::KindPLDiagram)));
    EXPECT_EQ(listed(next), loaded);
    next.UnloadModules();

    // Asked for its code first, the list loads its libraries there and then.
    CExModuleManager asked;
    ASSERT_EQ(asked.LoadModulesFromFolder(folder, record, texts), 1);
    ASSERT_FALSE(asked.AreLibrariesLoaded());
    QString part;
    int accessPoints = 0;
    EXPECT_EQ(asked.DoPrintSetOfAP(0, &part, &accessPoints, &accessPoints), 2);
    EXPECT_EQ(part, QStringLiteral("report of TestPLTree"));
    EXPECT_TRUE(asked.AreLibrariesLoaded());
    asked.UnloadModules();

    // Another language's texts, a library changed, a record damaged: the libraries load first.
    const QByteArray kept = [&] {
        QFile file(record);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    const std::function<void()> changes[] = {
        [&] { writeFile(texts, "other texts"); },
        [&] {
            QFile library(QDir(folder).filePath(QStringLiteral("TestReqMatrix.so")));
            ASSERT_TRUE(library.open(QIODevice::ReadWrite));
            ASSERT_TRUE(library.setFileTime(QDateTime::currentDateTimeUtc().addSecs(60), QFileDevice::FileModificationTime));
        },
        [&] { writeFile(record, kept.left(kept.size() - 9)); },
        [&] {
            QByteArray swollen = kept;
            // The first bitmap's height, far beyond any picture of a tab.
            const qsizetype at = swollen.indexOf(QByteArray::fromHex("00000010" "00000010"));
            ASSERT_GT(at, 0);
            swollen.replace(at + 4, 4, QByteArray::fromHex("7fffffff"));
            writeFile(record, swollen);
        },
    };
    for (const auto& change : changes) {
        writeFile(record, kept);
        writeFile(texts, "texts");
        change();
        CExModuleManager other;
        ASSERT_EQ(other.LoadModulesFromFolder(folder, record, texts), 1);
        EXPECT_TRUE(other.AreLibrariesLoaded());
        EXPECT_EQ(other.GetModuleCount(), 3);
        other.UnloadModules();
    }
}
