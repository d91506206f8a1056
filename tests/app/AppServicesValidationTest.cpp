// Validation-parameter templates and the office programs of the application services.
#include "AppServicesFixture.h"
#include "PipeWithoutWriter.h"

#include "../layout/ValidationTestSupport.h"
#include "ArchiveBytes.h"
#include "platform/CWordApplication.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace ValidationTest;
using LayoutMatrixSpace::CValidableElement;

const QString Section = QStringLiteral("RODEDEZAV_UI");
const QString InvalidTemplate = QStringLiteral("ERROR: Selected file is not a valid template file.");
const QString CannotLoad = QStringLiteral("ERROR: Could not load template file.");

class AppValidationTemplates : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        exec(QStringLiteral("CREATE TABLE [RODEDEZAV_UI_EN] (CtrlID TEXT, Descripcion TEXT);"));
        insert(QStringLiteral("RODEDEZAV_UI"), {{"FILE_FILTER_CTP", "Validation templates (*.ctp)|*.ctp||"},
                                                {"MSG_CTP_ADDED", "%d tests added"}});
        templates = std::make_unique<ServicesHost>(&db);
        templates->SetTPLPath(dir.path());
    }

    QString filePath(const char* name) const { return QDir(dir.path()).filePath(QLatin1String(name)); }
    QString write(const char* name, const QByteArray& bytes) const
    {
        QFile file(filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    // Loads the scripted file into a list that holds one test beforehand.
    ValidationParamList load(const QString& path, int expected)
    {
        ValidationParamList list;
        list.push_back(makeTest(1, ValidationParam::Normal, "before"));
        templates->openPath = path;
        EXPECT_EQ(templates->LoadValidationParamListFromFile(list), expected);
        return list;
    }

    std::unique_ptr<ServicesHost> templates;
};

// A file holds the tests as some element ran them; an element that takes them has run none.
TEST_F(AppValidationTemplates, SavedTestsLoadBackUntested)
{
    CValidableElement element;
    element.GetValidationParams() = threeTests();
    const QString path = filePath("door.ctp");
    ASSERT_EQ(templates->SaveElementValidation(element, path), 1);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.read(5), QByteArray("CTP\0\2", 5)) << "the magic, then the list's version";

    const ValidationParamList list = load(path, 1);
    EXPECT_EQ(LayoutMatrixSpace::CompareValidationLists(list, element.GetValidationParams()), 1);
    for (const auto& test : list) {
        EXPECT_EQ(test->GetPassed(), 0) << test->GetTestNum();
        EXPECT_TRUE(test->GetNote().isEmpty()) << test->GetTestNum();
    }
    EXPECT_EQ(templates->openDialogs, 1);
    EXPECT_EQ(templates->askedFolder, dir.path());
    EXPECT_EQ(templates->askedFilter, QStringLiteral("Validation templates (*.ctp)|*.ctp||"));
    EXPECT_EQ(templates->askedSuffix, QStringLiteral("ctp"));
    ASSERT_EQ(templates->boxes.size(), 1u);
    EXPECT_EQ(templates->boxes[0].prompt, QStringLiteral("3 tests added"));
    EXPECT_EQ(templates->boxes[0].style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONINFORMATION));
}

TEST_F(AppValidationTemplates, APipeChosenAsATemplateIsRefusedWithoutWaiting)
{
    ValidationParamList list;
    EXPECT_FALSE(WaitedOnPipe(QStringLiteral("door.ctp"), [&](const QString& pipe) { list = load(pipe, 0); }));
    EXPECT_EQ(list.size(), 1u);
    ASSERT_EQ(templates->boxes.size(), 1u);
    EXPECT_EQ(templates->boxes[0].prompt, CannotLoad);
}

TEST_F(AppValidationTemplates, AnEmptyTemplateLoadsWithoutTests)
{
    exec(QStringLiteral("DELETE FROM [RODEDEZAV_UI_EN] WHERE CtrlID = 'MSG_CTP_ADDED';"));
    CValidableElement empty;
    ASSERT_EQ(templates->SaveElementValidation(empty, filePath("empty.ctp")), 1);
    EXPECT_TRUE(load(filePath("empty.ctp"), 1).empty());
    EXPECT_TRUE(templates->boxes.empty()) << "no text, no message";
}

TEST_F(AppValidationTemplates, FailuresLeaveTheListAlone)
{
    CValidableElement element;
    element.GetValidationParams() = threeTests();
    ASSERT_EQ(templates->SaveElementValidation(element, filePath("good.ctp")), 1);
    QFile good(filePath("good.ctp"));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray bytes = good.readAll();

    struct Row
    {
        const char* name;
        QString path;
        QString message; // empty: no box
    };
    const Row rows[] = {
        {"cancelled", QString(), QString()},
        {"missing file", filePath("none.ctp"), CannotLoad},
        {"safety-function template", write("tpx.ctp", hexBytes("54505800") + bytes.mid(4)), InvalidTemplate},
        {"file shorter than the magic", write("short.ctp", bytes.left(2)), CannotLoad},
        {"damaged test", write("cut.ctp", bytes.left(bytes.size() - 3)), CannotLoad},
        {"count beyond the file", write("count.ctp", bytes.left(5) + hexBytes("ffffff7f") + bytes.mid(9)), CannotLoad},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        templates->boxes.clear();
        const ValidationParamList list = load(row.path, 0);
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0]->GetDescription(), QStringLiteral("before"));
        if (row.message.isEmpty()) {
            EXPECT_TRUE(templates->boxes.empty());
            continue;
        }
        ASSERT_EQ(templates->boxes.size(), 1u);
        EXPECT_EQ(templates->boxes[0].prompt, row.message);
        EXPECT_EQ(templates->boxes[0].style, unsigned(MsgBox::MB_ICONERROR));
    }
}

TEST_F(AppValidationTemplates, NoFilterTextNoDialog)
{
    exec(QStringLiteral("DELETE FROM [RODEDEZAV_UI_EN] WHERE CtrlID = 'FILE_FILTER_CTP';"));
    load(filePath("any.ctp"), 0);
    EXPECT_EQ(templates->openDialogs, 0);
    EXPECT_TRUE(templates->boxes.empty());
}

TEST_F(AppValidationTemplates, SavingNeedsAWritablePath)
{
    CValidableElement element;
    element.GetValidationParams() = threeTests();
    EXPECT_EQ(templates->SaveElementValidation(element, QString()), 0);
    EXPECT_EQ(templates->SaveElementValidation(element, filePath("no/such/folder/x.ctp")), 0);

    EXPECT_EQ(templates->SaveElementValidation(element, dir.path()), 0) << "a folder is no file";
}

// ---- office programs

class OfficePrograms : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(root.isValid()); }
    void TearDown() override { qputenv("PATH", savedPath); }

    // A search path of one fresh folder holding only the given program (or nothing).
    QString usePathWith(const QString& folderName, const char* program)
    {
        QDir folder(root.path());
        folder.mkdir(folderName);
        folder.cd(folderName);
        qputenv("PATH", QFile::encodeName(folder.path()));
        if (!program)
            return {};
        QFile script(folder.filePath(QLatin1String(program)));
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nexit 0\n");
        script.setPermissions(script.permissions() | QFile::ExeOwner);
        return script.fileName();
    }

    QByteArray savedPath = qgetenv("PATH");
    QTemporaryDir root;
};

TEST_F(OfficePrograms, WordStandsForLibreOfficeWhenInstalled)
{
    struct Row
    {
        const char* folder;
        const char* program; // the only one on the path
        int result;
    };
    for (const Row& row : {Row{"empty", nullptr, 1}, Row{"a", "soffice", 0}, Row{"b", "libreoffice", 0}}) {
        SCOPED_TRACE(row.folder);
        const QString program = usePathWith(QLatin1String(row.folder), row.program);
        WordAutomation::CWordApplication word;
        EXPECT_EQ(CMovrekAppServices::OLEOpenWord(word), row.result);
        EXPECT_EQ(word.GetProgram(), program);
        EXPECT_EQ(word.IsAttached(), row.result == 0);
        EXPECT_EQ(CMovrekAppServices::CloseWordDocByName(QStringLiteral("report.rtf"), word), 0);
    }
}

TEST(OfficeAutomation, ExcelCannotBeAutomated)
{
    EXPECT_EQ(CMovrekAppServices::GetExcelApplication(), nullptr);
}

} // namespace
