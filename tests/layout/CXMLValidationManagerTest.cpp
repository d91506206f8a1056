#include "NestedXML.h"
#include "PipeWithoutWriter.h"
#include "ValidationLibraryTestSupport.h"
#include "layout/libraries/CXMLValidationManager.h"

#include <QDir>
#include <QTemporaryDir>

#include <utility>

#include <gtest/gtest.h>

using namespace ValidationLibraryTest;
using LayoutMatrixSpace::CXMLValidationManager;

namespace {

class CXMLValidationManagerTest : public ::testing::Test
{
protected:
    LibraryHost host;
    QTemporaryDir dir;
    QString folder;
    CXMLValidationManager manager{host};

    // The manager reads the user's validations folder, a copy of the program's.
    void SetUp() override
    {
        host.programFolder = dir.path();
        host.userDataFolder = dir.filePath(QStringLiteral("data"));
        folder = dir.filePath(QStringLiteral("data/validations")) + QLatin1Char('/');
        ASSERT_TRUE(QDir().mkpath(folder));
    }

    QString shippedFolder() const { return dir.filePath(QStringLiteral("validations")) + QLatin1Char('/'); }

    // A library file in the user's validations folder (or at `at`) with one test for each type given.
    void writeLibrary(const QString& fileName, const QString& libraryName, std::initializer_list<int> types,
                      const QString& at = {})
    {
        CXMLValidations library;
        library.SetLibraryName(libraryName);
        for (const int type : types)
            ASSERT_EQ(library.Add(record(type, 1, 1, "n", "m")), 1);
        ASSERT_EQ(library.Save((at.isEmpty() ? folder : at) + fileName), 1);
    }

    std::vector<QString> libraryOrder(int type) const
    {
        std::vector<QString> names;
        for (const CXMLValidations* library : manager.GetByElementType(type))
            names.push_back(library->GetLibraryName());
        return names;
    }
};

using Names = std::vector<QString>;

TEST_F(CXMLValidationManagerTest, LoadsTheLibrariesOfTheFolder)
{
    writeLibrary(QStringLiteral("a.xml"), QStringLiteral("zeta"), {Input});
    writeLibrary(QStringLiteral("B.XML"), QStringLiteral("Zeta"), {Input, Output});
    writeLibrary(QStringLiteral(".x.xml"), QStringLiteral("dot"), {Input});
    writeLibrary(QStringLiteral("c.txt"), QStringLiteral("text"), {Input});
    writeLibrary(QStringLiteral("Same.xml"), QStringLiteral("zeta"), {Output});
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("sub")));
    writeLibrary(QStringLiteral("sub/d.xml"), QStringLiteral("deeper"), {Input});
    ASSERT_TRUE(writeFile(folder + QStringLiteral("broken.xml"), libraryText("Broken", "<ElementValData>")));
    ASSERT_TRUE(writeFile(folder + QStringLiteral("deep.xml"), libraryText("Deep", nestedElements(100000))));

    EXPECT_EQ(manager.LoadAllTemplates(), 3u);
    EXPECT_EQ(manager.GetTemplateCount(), 3u);
    EXPECT_EQ(manager.GetAllTemplateFileNames(), (Names{"B.XML", "Same.xml", "a.xml"}));
    EXPECT_EQ(manager.GetAllTemplateLibraryNames(), (Names{"Zeta", "zeta", "zeta"}));
    // The list itself is in library-name order, uppercase first.
    EXPECT_EQ(libraryOrder(Input), (Names{"Zeta", "zeta"}));
    EXPECT_EQ(manager.GetByElementType(Output).front()->GetFileName(), QStringLiteral("B.XML"));
    EXPECT_TRUE(host.boxes.empty());

    // Loading again starts over.
    ASSERT_TRUE(QFile::remove(folder + QStringLiteral("a.xml")));
    EXPECT_EQ(manager.LoadAllTemplates(), 2u);
    EXPECT_EQ(manager.GetAllTemplateFileNames(), (Names{"B.XML", "Same.xml"}));
}

TEST_F(CXMLValidationManagerTest, ShippedLibrariesJoinTheUsersOwnAndAreNeverWritten)
{
    ASSERT_TRUE(QDir().mkpath(shippedFolder()));
    writeLibrary(QStringLiteral("plcs.xml"), QStringLiteral("PLCs"), {Plc}, shippedFolder());
    writeLibrary(QStringLiteral("relays.xml"), QStringLiteral("Relays"), {SafetyRelay}, shippedFolder());
    writeLibrary(QStringLiteral("own.xml"), QStringLiteral("Own"), {Input});
    const auto bytes = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray shippedPlcs = bytes(shippedFolder() + QStringLiteral("plcs.xml"));
    ASSERT_FALSE(shippedPlcs.isEmpty());

    EXPECT_EQ(manager.LoadAllTemplates(), 3u);
    EXPECT_EQ(manager.GetValidationsPath(), folder);
    EXPECT_EQ(bytes(folder + QStringLiteral("plcs.xml")), shippedPlcs);

    // Deleting a shipped library deletes the user's copy, for good.
    EXPECT_EQ(manager.RemoveByFileName(QStringLiteral("plcs.xml"), 1), 1);
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("plcs.xml")));
    EXPECT_EQ(bytes(shippedFolder() + QStringLiteral("plcs.xml")), shippedPlcs);
    // A library the program ships later joins at the next load.
    writeLibrary(QStringLiteral("inputs.xml"), QStringLiteral("Inputs"), {Input}, shippedFolder());
    EXPECT_EQ(manager.LoadAllTemplates(), 3u);
    EXPECT_EQ(manager.GetAllTemplateFileNames(), (Names{"inputs.xml", "own.xml", "relays.xml"}));
    EXPECT_EQ(QDir(shippedFolder()).entryList(QDir::Files),
              (QStringList{QStringLiteral("inputs.xml"), QStringLiteral("plcs.xml"), QStringLiteral("relays.xml")}));
}

TEST_F(CXMLValidationManagerTest, APipeChosenAsALibraryIsRefusedWithoutWaiting)
{
    EXPECT_FALSE(WaitedOnPipe(QStringLiteral("pipe.xml"), [&](const QString& pipe) {
        EXPECT_EQ(manager.AddFile(pipe), nullptr);
        CXMLValidations library;
        EXPECT_EQ(library.Open(pipe), 0);
    }));
    EXPECT_EQ(manager.GetTemplateCount(), 0u);
}

TEST_F(CXMLValidationManagerTest, NoFolderNoLibraries)
{
    writeLibrary(QStringLiteral("a.xml"), QStringLiteral("A"), {Input});
    EXPECT_EQ(manager.LoadAllTemplates(), 1u);
    ASSERT_TRUE(QDir(folder).removeRecursively());
    EXPECT_EQ(manager.LoadAllTemplates(), 0u);
    EXPECT_EQ(manager.GetTemplateCount(), 0u);
    EXPECT_EQ(manager.HasAnyTests(), 0);
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_EQ(manager.LoadAllTemplates(), 0u) << "an empty folder";
}

TEST_F(CXMLValidationManagerTest, AddFileAppendsAndRefuses)
{
    writeLibrary(QStringLiteral("m.xml"), QStringLiteral("Middle"), {Input});
    writeLibrary(QStringLiteral("z.xml"), QStringLiteral("Zulu"), {Input});
    ASSERT_EQ(manager.LoadAllTemplates(), 2u);
    QTemporaryDir elsewhere;
    writeLibrary(QStringLiteral("a.xml"), QStringLiteral("Alpha"), {Input}, elsewhere.path() + QLatin1Char('/'));
    writeLibrary(QStringLiteral("M.XML"), QStringLiteral("Other"), {Input}, elsewhere.path() + QLatin1Char('/'));
    ASSERT_TRUE(writeFile(elsewhere.filePath(QStringLiteral("bad.xml")), "<Manufacturer>only</Manufacturer>"));

    const struct
    {
        const char* name;
        QString path;
        bool added;
    } rows[] = {
        {"no path", QString(), false},
        {"missing file", elsewhere.filePath(QStringLiteral("none.xml")), false},
        {"a folder", elsewhere.path(), false},
        {"damaged file", elsewhere.filePath(QStringLiteral("bad.xml")), false},
        {"file name held in another case", elsewhere.filePath(QStringLiteral("M.XML")), false},
        {"new file", elsewhere.filePath(QStringLiteral("a.xml")), true},
        {"the same file again", elsewhere.filePath(QStringLiteral("a.xml")), false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const unsigned before = manager.GetTemplateCount();
        CXMLValidations* added = manager.AddFile(row.path);
        EXPECT_EQ(added != nullptr, row.added);
        EXPECT_EQ(manager.GetTemplateCount(), before + (row.added ? 1 : 0));
        EXPECT_EQ(manager.Exists(added), row.added ? 1 : 0);
    }
    // Appended without sorting; what was loaded before is untouched.
    EXPECT_EQ(libraryOrder(Input), (Names{"Middle", "Zulu", "Alpha"}));
    EXPECT_EQ(manager.GetTestCountById(QStringLiteral("m.xml"), Input), 1u);
}

TEST_F(CXMLValidationManagerTest, AddTakesLibrariesOfNewNames)
{
    writeLibrary(QStringLiteral("one.xml"), QStringLiteral("Shared"), {Input});
    writeLibrary(QStringLiteral("two.xml"), QStringLiteral("Shared"), {Output});
    ASSERT_EQ(manager.LoadAllTemplates(), 2u) << "the folder may hold libraries of one name";

    auto sameName = std::make_unique<CXMLValidations>();
    sameName->SetLibraryName(QStringLiteral("Shared"));
    EXPECT_EQ(manager.Add(sameName), 0);
    EXPECT_TRUE(sameName) << "a refused library stays with the caller";

    auto otherCase = std::make_unique<CXMLValidations>(QStringLiteral("new.xml"));
    otherCase->SetLibraryName(QStringLiteral("shared"));
    CXMLValidations* taken = otherCase.get();
    EXPECT_EQ(manager.Add(otherCase), 1);
    EXPECT_FALSE(otherCase);
    EXPECT_EQ(manager.Exists(taken), 1);
    EXPECT_EQ(manager.GetTemplateCount(), 3u);

    std::unique_ptr<CXMLValidations> none;
    EXPECT_EQ(manager.Add(none), 0);
}

TEST_F(CXMLValidationManagerTest, Queries)
{
    writeLibrary(QStringLiteral("Tests.xml"), QStringLiteral("Tests"), {Input, Output});
    writeLibrary(QStringLiteral("relays.xml"), QStringLiteral("Relays"), {SafetyRelay});
    ASSERT_EQ(manager.LoadAllTemplates(), 2u);
    auto emptyList = std::make_unique<CXMLValidations>(QStringLiteral("empty.xml"));
    emptyList->SetLibraryName(QStringLiteral("Empty"));
    ASSERT_EQ(emptyList->Add(Input), 1);
    ASSERT_EQ(manager.Add(emptyList), 1);

    const struct
    {
        const char* fileName;
        int type;
        bool found;
        unsigned count;
    } rows[] = {
        {"TESTS.XML", Input, true, 1},   {"tests.xml", Output, true, 1}, {"Tests.xml", Plc, true, 0},
        {"relays.xml", SafetyRelay, true, 1}, {"empty.xml", Input, true, 0}, {"Tests", Input, false, 0},
        {"", Input, false, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.fileName);
        const QString name = QString::fromUtf8(row.fileName);
        EXPECT_EQ(manager.GetTemplateByFileName(name) != nullptr, row.found);
        EXPECT_EQ(std::as_const(manager).GetTemplateByFileName(name), manager.GetTemplateByFileName(name));
        EXPECT_EQ(manager.GetTestCountById(name, row.type), row.count);
    }
    EXPECT_EQ(libraryOrder(Input), (Names{"Tests"})) << "an empty list does not count";
    EXPECT_EQ(libraryOrder(SafetyRelay), (Names{"Relays"}));
    EXPECT_TRUE(libraryOrder(Plc).empty());
    EXPECT_EQ(manager.HasAnyTests(), 1);

    CXMLValidationManager onlyEmpty(host);
    auto library = std::make_unique<CXMLValidations>();
    ASSERT_EQ(onlyEmpty.Add(library), 1);
    EXPECT_EQ(onlyEmpty.HasAnyTests(), 0);
    ASSERT_EQ(onlyEmpty.GetTemplateCount(), 1u);
}

TEST_F(CXMLValidationManagerTest, RemovingLibrariesAndTheirFiles)
{
    writeLibrary(QStringLiteral("keep.xml"), QStringLiteral("Keep"), {Input});
    writeLibrary(QStringLiteral("drop.xml"), QStringLiteral("Drop"), {Input});
    writeLibrary(QStringLiteral("gone.xml"), QStringLiteral("Gone"), {Input});
    ASSERT_EQ(manager.LoadAllTemplates(), 3u);

    const CXMLValidations* keep = manager.GetTemplateByFileName(QStringLiteral("keep.xml"));
    EXPECT_EQ(manager.Remove(keep, 0), 1);
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("keep.xml")));
    EXPECT_EQ(manager.Remove(keep, 0), 0) << "no longer held";
    EXPECT_EQ(manager.Remove(nullptr, 1), 0);
    CXMLValidations stranger;
    EXPECT_EQ(manager.Remove(&stranger, 1), 0);
    EXPECT_EQ(manager.Exists(nullptr), 0);

    EXPECT_EQ(manager.RemoveByFileName(QStringLiteral("DROP.XML"), 1), 1);
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("drop.xml")));
    ASSERT_TRUE(QFile::remove(folder + QStringLiteral("gone.xml")));
    EXPECT_EQ(manager.RemoveByFileName(QStringLiteral("gone.xml"), 1), 1) << "removed although its file was gone";
    EXPECT_EQ(manager.RemoveByFileName(QStringLiteral("gone.xml"), 1), 0);
    EXPECT_EQ(manager.RemoveByFileName(QString(), 1), 0);
    EXPECT_EQ(manager.GetTemplateCount(), 0u);
}

TEST_F(CXMLValidationManagerTest, DeletingNeverLeavesTheFolder)
{
    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("outside.xml")), "keep me"));
    for (const char* fileName : {"../outside.xml", "..", ""}) {
        SCOPED_TRACE(fileName);
        auto library = std::make_unique<CXMLValidations>(QString::fromUtf8(fileName));
        library->SetLibraryName(QString::fromUtf8(fileName) + QStringLiteral(" library"));
        const CXMLValidations* held = library.get();
        ASSERT_EQ(manager.Add(library), 1);
        EXPECT_EQ(manager.Remove(held, 1), 1);
    }
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("outside.xml"))));
    EXPECT_TRUE(QDir(folder).exists());
}

TEST_F(CXMLValidationManagerTest, SaveDialogKeepsNewLibrariesInTheFolder)
{
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("sub")));
    ASSERT_TRUE(QFile::link(folder, dir.filePath(QStringLiteral("linked"))));
    host.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("MSG_DESTFOLDER")}] = QStringLiteral("Save in %s only");
    const struct
    {
        const char* name;
        QString chosen;
        unsigned kept;
    } rows[] = {
        {"in the folder", folder + QStringLiteral("new.xml"), 0},
        {"the folder spelt another way", dir.filePath(QStringLiteral("data/validations/sub/../new.xml")), 0},
        {"through a link", dir.filePath(QStringLiteral("linked/new.xml")), 0},
        {"in a subfolder", folder + QStringLiteral("sub/new.xml"), 1},
        {"in the program folder", dir.filePath(QStringLiteral("new.xml")), 1},
        {"in the program's validations folder", shippedFolder() + QStringLiteral("new.xml"), 1},
        {"in a folder of another case", dir.filePath(QStringLiteral("data/VALIDATIONS/new.xml")), 1},
        {"nothing chosen", QString(), 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        host.boxes.clear();
        EXPECT_EQ(manager.SaveTemplateHook(row.chosen), row.kept);
        ASSERT_EQ(host.boxes.size(), size_t(row.kept));
        if (row.kept) {
            EXPECT_EQ(host.boxes[0].prompt, QStringLiteral("Save in ") + folder + QStringLiteral(" only"));
            EXPECT_EQ(host.boxes[0].style & MsgBox::MB_ICONMASK, unsigned(MsgBox::MB_ICONEXCLAMATION));
        }
    }
}

} // namespace
