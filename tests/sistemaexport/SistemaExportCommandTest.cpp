#include "SaveDialogScript.h"
#include "SistemaExportFixture.h"

#include "platform/MessageBoxStyles.h"
#include "plcalc/diagram/CPLDiagramData.h"

using namespace SistemaExportProject;

namespace {

constexpr int ExportToSISTEMA = 32897;


// Identifiers counted from 1 up to a limit, then none.
struct RunningOutGuids : IGuidSource
{
    explicit RunningOutGuids(uint available) : left(available) { previous = IGuidSource::SetCurrent(this); }
    ~RunningOutGuids() override { IGuidSource::SetCurrent(previous); }
    QUuid NewGuid() override { return left == 0 ? QUuid() : (--left, ScopedClockAndGuids::Guid(++made)); }
    uint left;
    uint made = 0;
    IGuidSource* previous;
};

class SistemaExportCommand : public SistemaExportFixture
{
protected:
    SistemaExportCommand()
    {
        document.SetDialogs(&dialogs);
        dialogs.answer = path();
    }
    ~SistemaExportCommand() override { document.SetDialogs(nullptr); }

    // An earlier export at the path, which a failed one must leave as it is.
    QByteArray placeEarlierFile()
    {
        QFile earlier(path());
        EXPECT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("<earlier export/>\r\n");
        return QByteArrayLiteral("<earlier export/>\r\n");
    }
    QByteArray fileBytes() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    SaveDialogScript dialogs;
};

} // namespace

TEST_F(SistemaExportCommand, ExportsWhereTheSaveDialogSaysAndOffersTheFileToSISTEMA)
{
    EXPECT_EQ(document.GetCommandEnabled(ExportToSISTEMA), 1);
    EXPECT_TRUE(document.OnCommand(ExportToSISTEMA));
    EXPECT_EQ(dialogs.asked, (QStringList{"Press line 4", "*.ssm", "SISTEMA Project file |*.ssm||"}));
    EXPECT_TRUE(fileBytes().startsWith("<?xml"));
    EXPECT_EQ(app.offeredToSISTEMA, QStringList{path() + QStringLiteral(" ask")});
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].prompt, QStringLiteral("The file was written to:\n") + QDir::toNativeSeparators(path())) << "where the file went";
}

TEST_F(SistemaExportCommand, CancelledSaveDialogWritesNothing)
{
    dialogs.answer.clear();
    document.OnExportToSISTEMA();
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_TRUE(app.offeredToSISTEMA.isEmpty());
    EXPECT_EQ(document.GetProjectUUID(), QString());
}

TEST_F(SistemaExportCommand, ProjectsWithoutAGraphicModelToExportAreRefused)
{
    const struct
    {
        const char* name;
        std::function<void(CMovrekDoc&)> change;
        QString message;
    } cases[] = {
        {"standard model", [](CMovrekDoc& d) { d.SetPLCalculationModule(CMovrekDoc::StandardPLModel); },
         QStringLiteral("Export to SISTEMA is not available for PL Standard.")},
        {"no safety function", [](CMovrekDoc& d) { d.GetPLGfxData().GetSafetyFunctionMap().clear(); },
         QStringLiteral("Cannot export to SISTEMA if there are no safety functions.")},
        {"no subsystem", [](CMovrekDoc& d) {
             for (auto& entry : d.GetPLGfxData().GetSafetyFunctionMap())
                 entry.second.GetPLGfxSubsystems()->IdRefGetSetNonConst().clear();
         },
         QStringLiteral("The safety functions have no subsystems to export to SISTEMA.")},
    };
    for (const auto& c : cases) {
        SistemaExportProject::Fill(document);
        app.boxes.clear();
        c.change(document);
        document.OnExportToSISTEMA();
        ASSERT_EQ(app.boxes.size(), 1u) << c.name;
        EXPECT_EQ(app.boxes[0].prompt, c.message) << c.name;
        EXPECT_EQ(app.boxes[0].style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION)) << c.name;
        EXPECT_FALSE(QFile::exists(path())) << c.name;
        EXPECT_TRUE(app.offeredToSISTEMA.isEmpty()) << c.name;
    }
}

TEST_F(SistemaExportCommand, FailingTableLeavesTheEarlierFileAndOffersNothing)
{
    // Enough identifiers for the project and two safety functions, none for the CCF measures.
    const RunningOutGuids guids(3);
    const QByteArray earlier = placeEarlierFile();
    document.OnExportToSISTEMA();
    EXPECT_EQ(fileBytes(), earlier);
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].prompt,
              QStringLiteral("The SISTEMA project file could not be built (table ccfmeasureops); no file was written."));
    EXPECT_TRUE(app.offeredToSISTEMA.isEmpty());
    EXPECT_EQ(document.GetProjectUUID(), QString()) << "nothing exported, nothing stored";
    EXPECT_EQ(*document.GetPLGfxData().GetSafetyFunctionById(SoftwareSF)->GetUUID(), QString());
    EXPECT_FALSE(document.IsModified());
}

TEST_F(SistemaExportCommand, EachTableThatCannotMakeItsIdentifiersStopsTheExport)
{
    const struct
    {
        uint available;
        CSistemaProjectExporter::Failure failure;
        const char* table;
    } cases[] = {
        {0, CSistemaProjectExporter::Failure::TableNotBuilt, "projectops"},
        {2, CSistemaProjectExporter::Failure::TableNotBuilt, "sfops"},
        {4, CSistemaProjectExporter::Failure::TableNotBuilt, "ccfmeasureops"},
        {5, CSistemaProjectExporter::Failure::None, ""},
    };
    for (const auto& c : cases) {
        const RunningOutGuids guids(c.available);
        CSistemaProjectExporter exporter(document, document.GetPLGfxData(), IClock::Current(), IGuidSource::Current());
        const QString file = path(QStringLiteral("run%1.ssm").arg(c.available));
        EXPECT_EQ(exporter.WriteProjectFile(file), c.failure == CSistemaProjectExporter::Failure::None ? 1 : 0);
        EXPECT_EQ(exporter.GetFailure(), c.failure) << c.available;
        EXPECT_EQ(exporter.GetFailedTable(), QString::fromLatin1(c.table));
        EXPECT_EQ(QFile::exists(file), c.failure == CSistemaProjectExporter::Failure::None);
    }
}

TEST_F(SistemaExportCommand, FileThatCannotBeCreatedIsReported)
{
    dialogs.answer = QDir(folder.path()).filePath(QStringLiteral("missing/export.ssm"));
    document.OnExportToSISTEMA();
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].prompt, QStringLiteral("The SISTEMA project file '%1' could not be written.").arg(dialogs.answer));
    EXPECT_TRUE(app.offeredToSISTEMA.isEmpty());
    EXPECT_EQ(document.GetProjectUUID(), QString());
}

TEST_F(SistemaExportCommand, ProjectThatMayNotBeEditedIsExportedUnchanged)
{
    for (const bool certified : {true, false}) {
        SistemaExportProject::Fill(document);
        app.canEdit = certified;
        document.GetCertificate().fingerprint[0] = certified ? 1 : 0;
        ASSERT_FALSE(document.IsEditAllowed());
        document.OnExportToSISTEMA();
        const auto read = std::make_unique<SistemaProjectFile>(fileBytes());
        ASSERT_TRUE(read->parsed());
        const auto* sf = read->table(QStringLiteral("sfops"));
        EXPECT_EQ(sf->column("oid").size(), 3);
        EXPECT_EQ(sf->column("oid").removeDuplicates(), 0) << "the file gets the identifiers it needs";
        EXPECT_FALSE(read->table(QStringLiteral("projectops"))->value(0, "oid").isEmpty());
        EXPECT_EQ(document.GetProjectUUID(), QString()) << certified;
        EXPECT_EQ(*document.GetPLGfxData().GetSafetyFunctionById(GuardSF)->GetUUID(), QString::fromLatin1(SharedUuid));
        EXPECT_EQ(*document.GetPLGfxData().GetSafetyFunctionById(SoftwareSF)->GetUUID(), QString());
        EXPECT_FALSE(document.IsModified());
    }
}

// SISTEMA holds no more of a text than its field declares: a longer one goes into the file cut
// to that length, ending in a mark and never in half a character, and the user is told which
// fields were cut before the file is offered; a text of the full length is written whole.
TEST_F(SistemaExportCommand, TextsLongerThanTheirFieldsAreCutAndTheUserIsTold)
{
    auto& function = *document.GetPLGfxData().GetSafetyFunctionById(EmergencyStopSF);
    function.SetName(QString(600, u'n'));
    function.SetReaction(QString(1019, u'r') + QStringLiteral("\U0001F600 and more"));
    function.SetDocumentation(QString(4000, u'd'));
    document.OnExportToSISTEMA();

    const auto read = std::make_unique<SistemaProjectFile>(fileBytes());
    ASSERT_TRUE(read->parsed());
    const auto* sf = read->table(QStringLiteral("sfops"));
    const int row = sf->find(QStringLiteral("documentation"), QString(4000, u'd'));
    ASSERT_GE(row, 0) << "a text of the field's length is whole";
    EXPECT_EQ(sf->value(size_t(row), QStringLiteral("name")), QStringLiteral("1 - ") + QString(504, u'n') + QStringLiteral(" [\u2026]"));
    EXPECT_EQ(sf->value(size_t(row), QStringLiteral("reaction")), QString(1019, u'r') + QStringLiteral(" [\u2026]"));
    ASSERT_EQ(app.boxes.size(), 2u);
    EXPECT_EQ(app.boxes[0].prompt, QStringLiteral("Some texts are longer than SISTEMA holds. In the file they were cut to "
                                                  "their field's length and end in [\u2026]:\nsfops.name, sfops.reaction"));
    EXPECT_EQ(app.offeredToSISTEMA, QStringList{path() + QStringLiteral(" ask")});
}
