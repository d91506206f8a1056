#include "document/CMovrekDoc.h"
#include "GoldenFile.h"

#include "AuditSamples.h"
#include "DocumentLayoutBuilder.h"
#include "DocumentTestHost.h"
#include "FileSizeCap.h"
#include "GraphicModelTestSupport.h"
#include "PictureSamples.h"
#include "PipeWithoutWriter.h"
#include "ProjectFileBytes.h"
#include "ProjectTwin.h"
#include "TestData.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "platform/CSettingsStore.h"
#include "platform/CUserException.h"
#include "productdb/CUsedReferences.h"
#include "riskdata/CRiskZone.h"
#include "../riskdata/HRNTestSupport.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>


using namespace DocumentTestHost;
using namespace LayoutFixtureTypes;
using namespace LayoutMatrixSpace;
using ProjectFileBytes::Fields;

namespace {

const QString NotAProjectFile = QStringLiteral("ERROR: The selected file is not a valid Qentar project file.");
const QString Corrupted = QStringLiteral("The project was modified outside the program and its digital fingerprint "
                                         "is invalid.\nFile maybe unsafe.");

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// An input whose archive form cannot be written: a section that throws halfway through a save.
struct UnwritableInput : CLayoutInputElement
{
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            throw CArchiveException(CArchiveException::genericException, QString(), QStringLiteral("unwritable"));
        CLayoutInputElement::Serialize(ar);
    }
};

struct ProjectFileTest : ::testing::Test
{
    // The scoring template of the golden file takes its defaults from the shipped database.
    static void SetUpTestSuite()
    {
        RecordingApp host;
        host.programFolder = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../bin"));
        ZubLanguage english;
        ASSERT_TRUE(GetLanguageDb().Open(english));
    }
    static void TearDownTestSuite() { GetLanguageDb().Close(); }

    ProjectFileTest() { document.SetDialogs(&dialogs); }
    ~ProjectFileTest() override
    {
        app.SetFileVersionBeingRead(IAppInterface::CurrentDocVersion);
        document.LayoutSetLabelDisplayOpt(0);
    }

    QString path(const QString& name) const { return folder.filePath(name); }

    // The nested sections of the fixtures: machine data, both responsibles, two linked
    // elements, the metafiles and, when asked, the pictures, audit data, HRN template and a
    // graphic model.
    void fillSource(CMovrekDoc& source, bool everySection)
    {
        source.DeleteContents();
        source.GetMachineData().SetManufacturer(QStringLiteral("Maker GmbH"));
        source.GetMachineData().SetManufacturerDate(QDateTime::fromSecsSinceEpoch(1500000000));
        source.GetDefaultRespImpl().setName(QStringLiteral("Imp Lementer"));
        source.GetDefaultRespVal().setName(QStringLiteral("Val Idator"));
        source.GetDefaultRespVal().setCompany(QStringLiteral("Checks Inc"));
        DocumentLayoutBuilder layout(source);
        auto& input = layout.place<CLayoutInputElement>(3000, InputType);
        input.SetDescription(QStringLiteral("Light curtain"));
        auto& output = layout.place<CLayoutOutputElement>(4000, OutputType);
        output.SetDescription(QStringLiteral("Valve"));
        layout.link(input, output);
        // The elements laid out with the file's layout font, as the program lays out every element.
        CLogFont font = Fields().layoutFont;
        source.CreateLayoutFonts(&font);
        layout.layOutWithDocumentFonts();
        source.GetLayoutBkgWMF().SetBits(enhancedMetafile(QRect(0, 0, 99, 49), QRect(0, 0, 2000, 1000)));
        source.GetBkgWMF().SetBits(enhancedMetafile(QRect(0, 0, 49, 29), QRect(0, 0, 1000, 600)));
        if (!everySection)
            return;
        const QString logo = path(QStringLiteral("logo.png"));
        ASSERT_TRUE(testBitmap(5, 4).save(logo));
        ASSERT_EQ(source.SetLogoPicture(logo), 1);
        const CPicture background(testBitmap(6, 2));
        ASSERT_EQ(source.SetBkImage(&background), 1);
        source.SetBkgImageType(1);
        source.GetAuditDocument().setAuditTemplate(AuditSamples::Template());
        auto& model = source.GetPLGfxData();
        model.AddSubsystem(1, GraphicModelTestSupport::directSubsystem(QStringLiteral("Interlock"), 'd', 1e-7));
        model.AddSafetyFunction(1, GraphicModelTestSupport::safetyFunction(QStringLiteral("Guard door"), 'd', 1, {1}));
    }

    // The file with every section at the version written now, from the tables.
    QByteArray goldenBytes()
    {
        CMovrekDoc source(&clock);
        fillSource(source, true);
        Fields fields;
        fields.backgroundType = 1;
        // The standard model: reading recalculates no function of the graphic one.
        fields.plModule = 0;
        const auto hrn = matrixTemplate();
        const QUuid id(QStringLiteral("{0f8e2c4a-1b3d-4e5f-8a9b-0c1d2e3f4a5b}"));
        hrn->SetGUID(&id);
        fields.hrn = hrn.get();
        return ProjectFileBytes::assemble(IAppInterface::CurrentDocVersion, fields, source);
    }

    QByteArray serialized(CMovrekDoc& from)
    {
        return storedBytes([&](CArchive& ar) { from.Serialize(ar); });
    }

    // What must not change when an open fails: the project's file form and twin, its path,
    // title and modified flag, the label option and the version word in use.
    struct OpenProjectState
    {
        QByteArray bytes;
        ProjectTwin twin;
        QString path;
        QString title;
        bool modified;
        int labelOption;
        quint32 version;
        bool operator==(const OpenProjectState&) const = default;
    };
    OpenProjectState state(bool withTwin)
    {
        OpenProjectState s{serialized(document), {}, document.GetPathName(), document.GetTitle(),
                           document.IsModified(), CMovrekDoc::LayoutGetLabelDisplayOpt(), app.GetDocVersion()};
        if (withTwin) {
            app.boxAnswers.push_back(MsgBox::IDYES);
            s.twin = ProjectTwin::Of(document, path(QStringLiteral("twin")));
            app.boxAnswers.clear();
        }
        return s;
    }

    // The golden project opened from its file and then marked modified.
    void openGolden()
    {
        writeAll(path(QStringLiteral("open.zub")), goldenBytes());
        ASSERT_TRUE(document.OnOpenDocument(path(QStringLiteral("open.zub"))));
        document.SetModifiedFlag(true);
        app.boxes.clear();
    }

    DocumentApp app;
    LanguageDbServices services;
    FixedClock clock;
    CMovrekDoc document{&clock};
    ScriptedDialogs dialogs;
    QTemporaryDir folder;
};

// ---------------------------------------------------------------- (a) versions and gates

TEST_F(ProjectFileTest, FilesOfEveryVersionReadFieldByFieldAsTheirGatesSay)
{
    const quint32 versions[] = {VersionWord(0, 51),  VersionWord(1, 51), VersionWord(1, 59), VersionWord(1, 63),
                                VersionWord(1, 67),  VersionWord(1, 78), VersionWord(1, 84), VersionWord(1, 86),
                                VersionWord(1, 93),  VersionWord(1, 94), VersionWord(1, 97), VersionWord(1, 98),
                                VersionWord(1, 101), VersionWord(1, 102), VersionWord(1, 103)};
    const Fields f;
    for (const quint32 version : versions) {
        SCOPED_TRACE(QStringLiteral("version %1.%2").arg(version >> 16).arg(version & 0xFFFF).toStdString());
        const auto from = [version](quint16 minor) { return IsVersionFrom(version, minor); };
        CMovrekDoc source(&clock);
        fillSource(source, false);
        const QByteArray bytes = ProjectFileBytes::assemble(version, f, source);

        CMovrekDoc read(&clock);
        read.DeleteContents();
        app.boxes.clear();
        loadBytes(bytes, [&](CArchive& ar) {
            read.Serialize(ar);
            return 0;
        });
        // Only the file of major version 0 is of the old norm.
        ASSERT_EQ(app.boxes.size(), version >> 16 ? 0u : 1u);
        EXPECT_EQ(app.GetDocVersion(), IAppInterface::CurrentDocVersion);

        EXPECT_EQ(read.GetCertificate().text[0], 'C');
        EXPECT_EQ(read.GetCertificate().signature[8], 'd');
        EXPECT_EQ(read.GetCertificate().time, f.certificateTime);
        EXPECT_EQ(read.GetDocumentLCID(), from(90) ? f.lcid : app.userLCID);
        EXPECT_EQ(read.GetPrjName(), f.name);
        EXPECT_EQ(read.GetPrjType(), f.type);
        EXPECT_EQ(read.GetPrjCompany(), f.company);
        EXPECT_EQ(read.GetPrjResponsible(), f.responsible);
        EXPECT_EQ(read.GetNormativeGraph(), from(70) ? f.graph : 0);
        // Older files have no access point with tasks: assessed by hazards.
        EXPECT_EQ(read.GetAssessmentType(), from(97) ? f.assessment : 0);
        EXPECT_EQ(read.GetPrjTime().toSecsSinceEpoch(), f.time);
        EXPECT_EQ(read.GetMinimumCat(), from(73) ? f.minCat : 3);
        EXPECT_EQ(read.GetMinimumPLorSIL(), from(73) ? f.minPL : 3);
        EXPECT_EQ(read.GetPrjManufacturer(), QStringLiteral("Maker GmbH"));
        EXPECT_EQ(read.GetProjectNotes(), from(69) ? f.notes : QString());
        EXPECT_EQ(read.GetProjectUUID(), from(72) ? f.uuid : QString());
        EXPECT_EQ(read.GetCorvanePrjName(), from(74) ? f.corvane : QString());
        EXPECT_EQ(read.GetValidationMethod(), from(75) ? f.validationMethod : 1);
        EXPECT_EQ(read.GetProjectDescription(), from(76) ? f.description : QString());
        EXPECT_EQ(read.IsUserDefinedHRNScoring(), 0);
        EXPECT_EQ(read.GetLabelsLogFont(), f.labelsFont);
        EXPECT_EQ(read.GetLabelsColor(), f.labelsColour);
        EXPECT_EQ(read.GetGridStatus(), f.grid);
        // The validation data: none before 1.64, the old form up to 1.94.
        EXPECT_EQ(read.GetResponsibleVal(), from(64) ? QStringLiteral("Val Idator") : QString());
        EXPECT_EQ(read.GetCompanyVal(), from(64) ? QStringLiteral("Checks Inc") : QString());
        EXPECT_EQ(read.GetDefaultRespImpl().getName(), from(95) ? QStringLiteral("Imp Lementer") : QString());
        EXPECT_EQ(read.isImplSameVal(), from(96) ? f.implSameVal : 1);
        EXPECT_EQ(read.GetValidationTime().toSecsSinceEpoch(), from(64) ? f.validationTime : clock.now.toSecsSinceEpoch());
        EXPECT_EQ(read.GetImplementationTime().toSecsSinceEpoch(),
                  from(99) ? f.implementationTime : clock.now.toSecsSinceEpoch());
        // The rest of the layout matrix from 1.60.
        const bool layout = from(60);
        EXPECT_EQ(read.GetLayoutElementCount(), layout ? 2 : 0);
        EXPECT_EQ(read.GetLayoutLinkLst().size(), layout ? 1u : 0u);
        if (layout) {
            auto* link = static_cast<CLayoutLink*>(read.GetLayoutLinkLst().front());
            ASSERT_NE(link->GetInputElement(), nullptr);
            EXPECT_EQ(link->GetInputElement()->GetId(), 3000);
            EXPECT_EQ(link->GetOutputElement()->GetId(), 4000);
        }
        EXPECT_EQ(read.GetLayoutElementsLogFont().faceName(), layout ? QStringLiteral("Verdana") : QStringLiteral("Arial"));
        EXPECT_EQ(read.LayoutUsesExImg(), layout ? 1 : 0);
        EXPECT_EQ(read.GetDrawAccessPointsOnLayoutView(), layout ? 0 : 1);
        EXPECT_EQ(read.LayoutGetDrawLinkOpt(), layout ? f.linkOption : 1);
        EXPECT_EQ(read.LayoutGetDefElementScaleSize(), from(61) ? f.elementScale : 1.0);
        EXPECT_EQ(read.LayoutGetDrawBkgndImgGrayScale(), from(83) ? f.backgroundGrey : 0);
        EXPECT_EQ(CMovrekDoc::LayoutGetLabelDisplayOpt(), from(83) ? f.labelOption : 0);
        EXPECT_EQ(read.LayoutGetDrawAPGrayScale(), from(92) ? f.apGrey : 1);
        EXPECT_EQ(read.GetLayoutBkgImageType(), layout ? 2 : 0);
        EXPECT_EQ(read.GetLayoutBkgWMF().GetBits(), layout ? source.GetLayoutBkgWMF().GetBits() : QByteArray());
        // Before 1.79 the standard model; the file's from then on.
        EXPECT_EQ(read.GetPLCalculationModule(), from(79) ? f.plModule : 0);
        EXPECT_EQ(read.GetBkgImageType(), 2);
        EXPECT_EQ(read.GetBkgWMF().GetBits(), source.GetBkgWMF().GetBits());
        read.LayoutSetLabelDisplayOpt(0);
    }
}

TEST_F(ProjectFileTest, VersionZeroFiftyIsRefusedAfterItsMessage)
{
    CMovrekDoc source(&clock);
    fillSource(source, false);
    const QByteArray bytes = ProjectFileBytes::assemble(VersionWord(0, 50), Fields(), source);
    bool refused = false;
    try {
        loadBytes(bytes, [&](CArchive& ar) {
            document.Serialize(ar);
            return 0;
        });
    } catch (const CUserException&) {
        refused = true;
    }
    EXPECT_TRUE(refused);
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].prompt,
              QStringLiteral("This project was saved with a non supported version.\nCould not load the project."));
    EXPECT_EQ(app.GetDocVersion(), IAppInterface::CurrentDocVersion);
}

TEST_F(ProjectFileTest, OldReportFlagsOfAnImpossibleSizeAreReportedAndTheFileStillLoads)
{
    CMovrekDoc source(&clock);
    fillSource(source, false);
    Fields f;
    f.oldReportFlags = hexBytes("00000000 0f000000") + QByteArray(15, 'x');
    const QByteArray bytes = ProjectFileBytes::assemble(VersionWord(1, 90), f, source);
    loadBytes(bytes, [&](CArchive& ar) {
        document.Serialize(ar);
        return 0;
    });
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].prompt, QStringLiteral("ERROR: Project file version v1.90.\nReport flags size does not "
                                                  "match project file, file may be corrupted."));
    EXPECT_EQ(document.GetPrjName(), f.name);
}

TEST_F(ProjectFileTest, AnUnknownPLModuleKeepsTheModuleAndTheGraphicModelIsRead)
{
    CMovrekDoc source(&clock);
    fillSource(source, true);
    Fields f;
    f.plModule = 7;
    f.backgroundType = 1;
    const QByteArray bytes = ProjectFileBytes::assemble(IAppInterface::CurrentDocVersion, f, source);
    document.DeleteContents();
    loadBytes(bytes, [&](CArchive& ar) {
        document.Serialize(ar);
        return 0;
    });
    EXPECT_EQ(document.GetPLCalculationModule(), CMovrekDoc::PLDiagramModel);
    EXPECT_EQ(document.GetPLGfxData().GetSFCount(), 1);
}

// ---------------------------------------------------------------- the golden file

TEST_F(ProjectFileTest, TheGoldenFileIsWhatTheTablesGiveAndWhatTheWriterWritesAgain)
{
    const QByteArray golden = goldenBytes();
    const QString goldenPath = testDataPath(QStringLiteral("zub/golden.zub"));
    ASSERT_TRUE(GoldenFile::Matches(golden, QStringLiteral("zub/golden.zub"))) << "the file the tables give";

    ASSERT_TRUE(document.OnOpenDocument(goldenPath));
    EXPECT_TRUE(app.boxes.empty());
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(document.GetPathName(), goldenPath);
    EXPECT_EQ(document.GetTitle(), QStringLiteral("golden.zub"));
    ASSERT_NE(document.GetLogoPicture(), nullptr);
    EXPECT_TRUE(samePixels(document.GetLogoPicture()->GetBitmap(), testBitmap(5, 4)));
    ASSERT_NE(document.GetBkgImage(), nullptr);
    EXPECT_TRUE(samePixels(document.GetBkgImage()->GetBitmap(), testBitmap(6, 2)));
    EXPECT_EQ(document.GetLayoutBkgImageType(), 2);
    EXPECT_EQ(document.IsUserDefinedHRNScoring(), 1);
    EXPECT_EQ(document.GetAuditDocument().getAuditTemplate()->getScores().size(), 2u);
    EXPECT_EQ(document.GetPLGfxData().GetSFCount(), 1);

    // Every section comes out of the writer byte for byte.
    const QByteArray written = serialized(document);
    for (qsizetype i = 0; i < std::min(golden.size(), written.size()); ++i)
        ASSERT_EQ(written[i], golden[i]) << "first difference at byte " << i;
    EXPECT_EQ(written.size(), golden.size());
}

// golden-1.102.zub is the golden file as the program wrote it before the W of the graphic
// safety functions was stored: it reads as before, W 0, and is written again as the golden file.
TEST_F(ProjectFileTest, TheGoldenFileOf1_102ReadsAsBeforeWithTheGraphicFunctionsWAtZero)
{
    const QString older = testDataPath(QStringLiteral("zub/golden-1.102.zub"));
    ASSERT_EQ(readAll(older).mid(4, 4), hexBytes("66000100"));
    ASSERT_TRUE(document.OnOpenDocument(older));
    EXPECT_TRUE(app.boxes.empty());
    const auto& functions = document.GetPLGfxData().GetSafetyFunctionMap();
    ASSERT_EQ(functions.size(), 1u);
    EXPECT_EQ(functions.begin()->second.GetProbSILW(), 0);
    const QByteArray written = serialized(document);
    const QByteArray golden = readAll(testDataPath(QStringLiteral("zub/golden.zub")));
    EXPECT_EQ(written.size(), golden.size());
    EXPECT_TRUE(written == golden);
}

// ---------------------------------------------------------------- (c) damaged files

TEST_F(ProjectFileTest, EveryTruncationOfTheGoldenFileIsRefusedAndLeavesTheOpenProject)
{
    // Made first: a source project resets the program-wide label option.
    const QByteArray golden = goldenBytes();
    openGolden();
    const OpenProjectState before = state(true);
    const QString cut = path(QStringLiteral("cut.zub"));
    for (qsizetype length = 0; length < golden.size(); ++length) {
        SCOPED_TRACE(length);
        writeAll(cut, golden.left(length));
        app.boxes.clear();
        ASSERT_FALSE(document.OnOpenDocument(cut));
        ASSERT_EQ(app.boxes.size(), 1u);
        const QString& prompt = app.boxes[0].prompt;
        if (length < 8)
            ASSERT_EQ(prompt, NotAProjectFile);
        else
            ASSERT_TRUE(prompt.startsWith(QStringLiteral("Failed to load project file:\n") + cut)) << prompt.toStdString();
        // The twin is compared at a spread of lengths, the file form at every one.
        const bool withTwin = length % 257 == 0 || length == golden.size() - 1;
        OpenProjectState now = state(withTwin);
        if (!withTwin)
            now.twin = before.twin;
        ASSERT_EQ(now, before);
    }
}

TEST_F(ProjectFileTest, DamagedAndForeignFilesGetAClearErrorAndLeaveTheOpenProject)
{
    CMovrekDoc source(&clock);
    fillSource(source, false);
    Fields hugeList;
    hugeList.accessPointsOverride = hexBytes("ffff ffffff7f");
    const QByteArray plain = ProjectFileBytes::assemble(IAppInterface::CurrentDocVersion, Fields(), source);
    Fields wrongClass;
    // An access point list that holds an element of the layout.
    wrongClass.accessPointsOverride = storedBytes([](CArchive& ar) {
        ar.WriteCount(1);
        ar.WriteClass(CLayoutInputElement::staticClass());
    });
    QByteArray version2 = plain;
    version2.replace(4, 4, hexBytes("00000200"));
    QByteArray version050 = plain;
    version050.replace(4, 4, hexBytes("32000000"));
    QByteArray version1104 = plain;
    version1104.replace(4, 4, hexBytes("68000100"));
    struct Case
    {
        const char* name;
        QByteArray bytes;
        QString prompt;
    };
    const Case cases[] = {
        {"empty", QByteArray(), NotAProjectFile},
        {"bad magic", QByteArray("ZUX") + plain.mid(3), NotAProjectFile},
        {"version 2.0", version2,
         QStringLiteral("You need a higher version of Qentar to open the selected file.\nDetected format version: "
                        "2.0\nYour Qentar version could load up to %1.%2")
             .arg(IAppInterface::CurrentDocVersion >> 16)
             .arg(IAppInterface::CurrentDocVersion & 0xFFFF)},
        {"version 1.104", version1104,
         QStringLiteral("You need a higher version of Qentar to open the selected file.\nDetected format version: "
                        "1.104\nYour Qentar version could load up to %1.%2")
             .arg(IAppInterface::CurrentDocVersion >> 16)
             .arg(IAppInterface::CurrentDocVersion & 0xFFFF)},
        {"version 0.50", version050,
         QStringLiteral("This project was saved with a non supported version.\nCould not load the project.")},
        {"huge count", ProjectFileBytes::assemble(IAppInterface::CurrentDocVersion, hugeList, source),
         QStringLiteral("End of File reached.")},
        {"another class in a list", ProjectFileBytes::assemble(IAppInterface::CurrentDocVersion, wrongClass, source),
         QStringLiteral("Bad object class.")},
    };
    openGolden();
    const OpenProjectState before = state(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(QStringLiteral("damaged.zub"));
        writeAll(file, c.bytes);
        app.boxes.clear();
        EXPECT_FALSE(document.OnOpenDocument(file));
        ASSERT_EQ(app.boxes.size(), 1u);
        EXPECT_TRUE(app.boxes[0].prompt.endsWith(c.prompt)) << app.boxes[0].prompt.toStdString();
        EXPECT_EQ(state(true), before);
    }
}

// A pipe blocks whoever opens it to read until some writer comes: one named like a project, or
// a link to one, is refused at once.
TEST_F(ProjectFileTest, APipeNamedLikeAProjectIsRefusedWithoutWaitingForAWriter)
{
    openGolden();
    const OpenProjectState before = state(true);
    const QString pipePath = path(QStringLiteral("pipe.zub"));
    PipeWithoutWriter pipe(pipePath);
    ASSERT_TRUE(pipe.IsMade());
    const QString link = path(QStringLiteral("link.zub"));
    ASSERT_TRUE(QFile::link(pipePath, link));
    for (const QString& file : {pipePath, link}) {
        SCOPED_TRACE(file.toStdString());
        app.boxes.clear();
        bool opened = true;
        EXPECT_FALSE(pipe.WaitedFor([&] { opened = document.OnOpenDocument(file); }));
        EXPECT_FALSE(opened);
        ASSERT_EQ(app.boxes.size(), 1u);
        EXPECT_EQ(app.boxes[0].prompt, NotAProjectFile);
        EXPECT_EQ(state(true), before);
    }
}

// ---------------------------------------------------------------- (d) failed saves

TEST_F(ProjectFileTest, AWriteFailingMidFileLeavesThePreviousFileAndNoTemporaryFile)
{
    openGolden();
    const QString saved = path(QStringLiteral("saved.zub"));
    ASSERT_TRUE(document.OnSaveDocument(saved));
    const QByteArray previous = readAll(saved);
    document.SetPrjName(QStringLiteral("Renamed"));
    document.SetModifiedFlag(true);

    // The device refuses every byte past half the file: the save fails in the middle.
    bool written = true;
    {
        const FileSizeCap cap(rlim_t(previous.size() / 2));
        ASSERT_TRUE(cap.capped());
        written = document.OnSaveDocument(saved);
    }

    EXPECT_FALSE(written);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(readAll(saved), previous);
    EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("saved*")}, QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("saved.zub")});
    // The file's own error is the whole message.
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_TRUE(app.boxes[0].prompt.startsWith(saved + QStringLiteral(": "))) << app.boxes[0].prompt.toStdString();
}

// A save killed after writing its copy aside leaves the copy beside the project: the next
// save of the project removes it, and leaves the copies of other projects.
TEST_F(ProjectFileTest, TheNextSaveRemovesTheCopyAsideAKilledSaveLeft)
{
    openGolden();
    const QString saved = path(QStringLiteral("saved.zub"));
    ASSERT_TRUE(document.OnSaveDocument(saved));
    const QByteArray previous = readAll(saved);
    writeAll(saved + QStringLiteral(".saving-k1LLed"), previous);
    const QString other = path(QStringLiteral("other.zub.saving-k1LLed"));
    writeAll(other, previous);

    ASSERT_TRUE(document.OnSaveDocument(saved));
    EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("saved*")}, QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("saved.zub")});
    EXPECT_EQ(readAll(saved), previous);
    EXPECT_TRUE(QFile::exists(other));
}

TEST_F(ProjectFileTest, AThrowingSectionLeavesThePreviousFileAndNoTemporaryFile)
{
    openGolden();
    const QString saved = path(QStringLiteral("saved.zub"));
    ASSERT_TRUE(document.OnSaveDocument(saved));
    const QByteArray previous = readAll(saved);
    DocumentLayoutBuilder(document).place<UnwritableInput>(3001, InputType);

    EXPECT_FALSE(document.OnSaveDocument(saved));
    EXPECT_EQ(readAll(saved), previous);
    EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("saved*")}, QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("saved.zub")});
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_TRUE(app.boxes[0].prompt.startsWith(QStringLiteral("Failed to save project file:\n") + saved));
    EXPECT_TRUE(app.boxes[0].prompt.contains(QStringLiteral("unwritable")));
}

TEST_F(ProjectFileTest, TheBackupCopyIsTheProjectFileAndItsFailuresAreSilent)
{
    openGolden();
    const QString backup = path(QStringLiteral("backup.zub"));
    document.AutoSaveBackup(backup);
    EXPECT_EQ(readAll(backup), serialized(document));
    EXPECT_TRUE(document.IsModified());
    document.AutoSaveBackup(path(QStringLiteral("missing/backup.zub")));
    EXPECT_TRUE(app.boxes.empty());
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("missing/backup.zub"))));
}

// ---------------------------------------------------------------- the certificate

struct CertificateTest : ProjectFileTest
{
    // The golden file certified: the digest of its data, combined with the mask.
    QByteArray certified(quint8 mask)
    {
        QByteArray bytes = goldenBytes();
        const QByteArray digest = QCryptographicHash::hash(bytes.mid(CMovrekDoc::FingerprintStart), QCryptographicHash::Md5);
        for (int i = 0; i < 16; ++i)
            bytes[8 + i] = char(quint8(digest[i]) ^ mask);
        return bytes;
    }
    ~CertificateTest() override { CSettingsStore().WriteInt(QStringLiteral("Certificate"), QStringLiteral("FingerprintMask"), 0); }
};

TEST_F(CertificateTest, ACertifiedFileKeepsItsBlockOpensVerifiedAndIsNeverSaved)
{
    for (const quint8 mask : {quint8(0), quint8(0x5A)}) {
        SCOPED_TRACE(int(mask));
        ASSERT_TRUE(CSettingsStore().WriteInt(QStringLiteral("Certificate"), QStringLiteral("FingerprintMask"), mask));
        const QByteArray bytes = certified(mask);
        const QString file = path(QStringLiteral("certified.zub"));
        writeAll(file, bytes);
        app.boxes.clear();
        ASSERT_TRUE(document.OnOpenDocument(file));
        EXPECT_TRUE(app.boxes.empty());
        EXPECT_TRUE(document.IsPrjCertified());
        EXPECT_TRUE(document.IsCertificateVerified());
        EXPECT_TRUE(document.IsCertificateHashValid(file));
        const QByteArray digest = QCryptographicHash::hash(bytes.mid(CMovrekDoc::FingerprintStart), QCryptographicHash::Md5);
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(document.GetCertificate().fingerprint.data()), 16), digest);
        EXPECT_EQ(serialized(document), bytes);

        const QString copy = path(QStringLiteral("copy.zub"));
        EXPECT_FALSE(document.OnSaveDocument(copy));
        EXPECT_FALSE(QFile::exists(copy));
        document.SetModifiedFlag(true);
        document.AutoSaveBackup(copy);
        EXPECT_FALSE(QFile::exists(copy));
        EXPECT_FALSE(document.DoFileSave());
        EXPECT_EQ(readAll(file), bytes);
    }
}

TEST_F(CertificateTest, AByteChangedPastTheBlockShowsTheFingerprintIsInvalidAndStillLoads)
{
    for (const qsizetype changed : {qsizetype(CMovrekDoc::FingerprintStart), qsizetype(420), qsizetype(-1)}) {
        SCOPED_TRACE(changed);
        QByteArray bytes = certified(0);
        const qsizetype at = changed < 0 ? bytes.size() - 1 : changed;
        bytes[at] = char(bytes[at] ^ 0x01);
        const QString file = path(QStringLiteral("tampered.zub"));
        writeAll(file, bytes);
        app.boxes.clear();
        ASSERT_TRUE(document.OnOpenDocument(file));
        ASSERT_EQ(app.boxes.size(), 1u);
        EXPECT_EQ(app.boxes[0].prompt, Corrupted);
        EXPECT_EQ(app.boxes[0].style, MsgBox::MB_OK | MsgBox::MB_ICONERROR);
        EXPECT_TRUE(document.IsPrjCertified());
        EXPECT_FALSE(document.IsCertificateVerified());
        EXPECT_FALSE(document.IsCertificateHashValid(file));
    }
}

TEST_F(CertificateTest, AProjectWithoutFingerprintNeedsNoFileACertifiedOneAReadablePlainFile)
{
    EXPECT_FALSE(document.IsPrjCertified());
    EXPECT_TRUE(document.IsCertificateHashValid(path(QStringLiteral("missing.zub"))));
    document.GetCertificate().fingerprint[3] = 1;
    EXPECT_FALSE(document.IsCertificateHashValid(path(QStringLiteral("missing.zub"))));
    // Nor is a pipe waited on until some writer comes.
    EXPECT_FALSE(WaitedOnPipe(QStringLiteral("pipe.zub"), [&](const QString& pipe) {
        EXPECT_FALSE(document.IsCertificateHashValid(pipe));
    }));
    document.ClearCertificateData();
    EXPECT_FALSE(document.IsPrjCertified());
}

// ---------------------------------------------------------------- after a read

TEST_F(ProjectFileTest, AnOpenUpdatesTheFrameInItsOrder)
{
    writeAll(path(QStringLiteral("open.zub")), goldenBytes());
    RecordingFrame frame;
    document.SetFrame(&frame);
    ASSERT_TRUE(document.OnOpenDocument(path(QStringLiteral("open.zub"))));
    document.SetFrame(nullptr);
    const qsizetype start = frame.steps.indexOf(QStringLiteral("UpdateDocumentViews 0 0"));
    ASSERT_GE(start, 0);
    EXPECT_EQ(frame.steps.mid(start),
              QStringList({"UpdateDocumentViews 0 0", "UpdateElementPropPane", "UpdateZoneViewReport", "RebuildMCTree", "ClearHazardDetailPanes", "UpdateGenericZoneImg",
                           "ShowAccessPointPreview -1", "UpdateElementPropPane", "UpdateAssessmentTypeView",
                           "ShowAnalysisTabs 1", "UpdateVisualizationPaneChecks", "FocusFrame", "ActivateStartView",
                           "FocusProjectNotesPane", "ShowProjectNotes Check guards 1", "SetProgressBar 0"}));
    // The progress bar followed the read up to its end; the layout views took the file's switch.
    EXPECT_TRUE(frame.steps.contains(QStringLiteral("SetProgressBar 100")));
    EXPECT_TRUE(frame.steps.mid(0, start).contains(QStringLiteral("EnableDrawAccessPointsOnLayoutViews 0")));
}

// The pickers suggest the references of the project last opened, each once, and keep them
// when an open fails.
TEST_F(ProjectFileTest, AnOpenRefillsThePickersSuggestionsFromTheLayoutsReferences)
{
    using UniversalDb::CUsedReferences;
    CMovrekDoc source(&clock);
    fillSource(source, false);
    DocumentLayoutBuilder layout(source);
    layout.place<CLayoutInputElement>(3001, InputType).SetReference(QStringLiteral("SW-2"));
    layout.place<CLayoutOutputElement>(4001, OutputType).SetReference(QStringLiteral("KV-1"));
    layout.place<CLayoutOutputElement>(4002, OutputType).SetReference(QStringLiteral("SW-2"));
    const QString file = path(QStringLiteral("references.zub"));
    ASSERT_TRUE(source.OnSaveDocument(file));
    for (CUsedReferences* set : {&CUsedReferences::Products(), &CUsedReferences::Accessories()})
        set->Add(QStringLiteral("searched before"));

    ASSERT_TRUE(document.OnOpenDocument(file));
    const std::set<QString> expected{QStringLiteral("KV-1"), QStringLiteral("SW-2")};
    EXPECT_EQ(CUsedReferences::Products().References(), expected);
    EXPECT_EQ(CUsedReferences::Accessories().References(), expected);

    CUsedReferences::Products().Add(QStringLiteral("searched after"));
    writeAll(path(QStringLiteral("cut.zub")), fileBytes(file).left(200));
    EXPECT_FALSE(document.OnOpenDocument(path(QStringLiteral("cut.zub"))));
    EXPECT_EQ(CUsedReferences::Products().References().count(QStringLiteral("searched after")), 1u);
    EXPECT_EQ(CUsedReferences::Accessories().References(), expected);
    CUsedReferences::Products().Clear();
    CUsedReferences::Accessories().Clear();
}

// ---------------------------------------------------------------- saving and asking

TEST_F(ProjectFileTest, SaveModifiedAsksAndSavesWhereTheProjectCameFrom)
{
    openGolden();
    const QString file = document.GetPathName();
    document.SetPrjName(QStringLiteral("Changed"));
    struct Case
    {
        int answer;
        bool result;
        bool saved;
    };
    for (const Case c : {Case{MsgBox::IDCANCEL, false, false}, Case{MsgBox::IDNO, true, false},
                         Case{MsgBox::IDYES, true, true}}) {
        document.SetModifiedFlag(true);
        app.boxes.clear();
        app.boxAnswers = {c.answer};
        EXPECT_EQ(document.SaveModified(), c.result);
        ASSERT_EQ(app.boxes.size(), 1u);
        EXPECT_EQ(app.boxes[0].prompt, QStringLiteral("Save changes to 'open.zub'?"));
        EXPECT_EQ(readAll(file).contains(QByteArray("C\0h\0a\0n\0g\0e\0d", 13)), c.saved);
        EXPECT_EQ(document.IsModified(), !c.saved);
    }
    app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("MSG_ASKSAVEMODIFIED")}] = QStringLiteral("Save it?");
    document.SetModifiedFlag(true);
    app.boxes.clear();
    app.boxAnswers = {MsgBox::IDNO};
    EXPECT_TRUE(document.SaveModified());
    EXPECT_EQ(app.boxes.at(0).prompt, QStringLiteral("Save it?"));
}

struct SaveAsDialogs : ScriptedDialogs
{
    QString chosen;
    QStringList asked;
    QString AskSaveFileName(const QString& name, const QString& extension, const QString&) override
    {
        asked << name + QLatin1Char(' ') + extension;
        return chosen;
    }
};

TEST_F(ProjectFileTest, ANewProjectIsSavedAsAfterTheDialogProposingItsName)
{
    SaveAsDialogs saveAs;
    document.SetDialogs(&saveAs);
    document.OnNewDocument();
    document.SetPrjName(QStringLiteral("Press: 7/8"));
    // Cancel keeps the title; a chosen file becomes the project's.
    EXPECT_FALSE(document.DoFileSave());
    EXPECT_EQ(document.GetTitle(), QStringLiteral("Untitled"));
    saveAs.chosen = path(QStringLiteral("press.zub"));
    EXPECT_TRUE(document.DoFileSave());
    EXPECT_EQ(saveAs.asked.size(), 2);
    EXPECT_FALSE(saveAs.asked[0].contains(QLatin1Char('/')));
    EXPECT_TRUE(saveAs.asked[0].endsWith(QStringLiteral(" *.zub")));
    EXPECT_EQ(document.GetPathName(), saveAs.chosen);
    EXPECT_EQ(document.GetTitle(), QStringLiteral("press.zub"));
    EXPECT_FALSE(document.IsModified());
    // The file is there now: saving again asks nothing.
    EXPECT_TRUE(document.DoFileSave());
    EXPECT_EQ(saveAs.asked.size(), 2);
    document.SetDialogs(&dialogs);
}

} // namespace
