#include "ArchitectureScene.h"
#include "NextModalDialog.h"
#include "WizardScene.h"
#include "tests/layoutui/ShownLayoutView.h"

#include "modules/pldiagram/CPLGfxTabbedView.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "modules/pldiagram/dialogs/CCalculateSFArchitecturesDlg.h"
#include "modules/pldiagram/layout/CPLDiagramLayout.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/CLogView.h"
#include "riskui/CPaperSelDlg.h"
#include "riskui/CZoneFilterDlg.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace PLDiagramLayoutToolsTest {

using PerformanceLevelCalculation::CCalculateSFArchitecturesDlg;
using RiskAssessmentUI::CZoneFilterDlg;

// What the matrix writer was handed, in its order after the picture.
struct MatrixCall
{
    QString path;
    std::set<long> accessPoints;
    int groupBy, showModuleIO, sortByAP, splitZones, omitNonLinkedInputs, printPLMatrix, printLayoutSheet;
    bool withPicture;
};

// The tab's layout with the workbook writer replaced by a recorder.
class RecordingLayout : public CPLDiagramLayout
{
public:
    std::vector<MatrixCall> calls;
    int answer = 2;

    int SaveSafetyMatrixXLS(int printing, const QString& file, CMovrekDoc*, const QImage& picture,
                            std::set<long> accessPoints, LayoutMatrixSpace::GroupIOBy groupBy, int showModuleIO,
                            int sortByAP, int splitZones, int omitNonLinkedInputs, int printPLMatrix,
                            int printLayoutSheet) override
    {
        EXPECT_EQ(printing, 0);
        calls.push_back({file, accessPoints, int(groupBy), showModuleIO, sortByAP, splitZones, omitNonLinkedInputs,
                         printPLMatrix, printLayoutSheet, !picture.isNull()});
        return answer;
    }
};

// The save dialog counted.
struct CountingDialogs : WizardDialogs
{
    int saveDialogs = 0;
    QString askedExtension;
    QString AskSaveFileName(const QString& proposed, const QString& extension, const QString& filter) override
    {
        ++saveDialogs;
        askedExtension = extension;
        return WizardDialogs::AskSaveFileName(proposed, extension, filter);
    }
};

class LayoutTools : public ArchitectureScene
{
protected:
    void SetUp() override
    {
        ArchitectureScene::SetUp();
        buildPress();
        document.SetDialogs(&dialogs);
        ShowWholeLayoutPage(view, document, QSize(400, 300));
        tabbed.SetDocument(&document);
        tabbed.OnInitialUpdate();
        g_pLayoutObj = &view;
        g_pTabbedObj = &tabbed;
        CZoneFilterDlg::m_bPrintPLMatrix = CZoneFilterDlg::m_bShowModuleIO = CZoneFilterDlg::m_bPrintLayoutSheet = 0;
        CZoneFilterDlg::m_bSortByAP = CZoneFilterDlg::m_bSplitZones = CZoneFilterDlg::m_bPrintNonLinkedInputs = 0;
        CZoneFilterDlg::m_nRadioGroupIOBy = CZoneFilterDlg::GroupByAccessPoint;
        document.SetModifiedFlag(false);
    }

    void TearDown() override
    {
        g_pLayoutObj = nullptr;
        g_pTabbedObj = nullptr;
        document.SetDialogs(nullptr);
    }

    RiskAssessmentUI::CLogView* log() { return tabbed.GetSRSLogView(); }

    // The automatic architecture answered: OK after Yes to every question, or Cancel.
    void answerArchitecture(bool ok)
    {
        host->modal = [this, ok](QDialog& dialog) {
            architectureShown = dynamic_cast<CCalculateSFArchitecturesDlg*>(&dialog) != nullptr;
            if (!ok)
                return int(QDialog::Rejected);
            host->boxAnswers = {MsgBox::IDYES, MsgBox::IDYES};
            dialog.accept();
            return dialog.result();
        };
    }

    std::set<long> subsystemsOf(long sfId)
    {
        return document.GetPLGfxData().GetSafetyFunctionById(sfId)->GetPLGfxSubsystems()->IdRefGetSet();
    }

    CountingDialogs dialogs;
    RecordingLayout view;
    CPLGfxTabbedView tabbed;
    bool architectureShown = false;
};

// ---- automatic architecture

TEST_F(LayoutTools, AutoArchitectureAttachesTheSubsystemsOfEveryProposedElement)
{
    answerArchitecture(true);
    view.OnAutoArchitecture();
    EXPECT_TRUE(architectureShown);
    EXPECT_EQ(subsystemsOf(SF1), (std::set<long>{SBInputs, SBModule, SBOutput, SBRelay}));
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(subsystemsOf(SF3), (std::set<long>{SBDone})) << "a function with subsystems is left";
}

TEST_F(LayoutTools, AttachingCountsTheSubsystemsOfElementsThatCarryThem)
{
    RelationMap elements{{I1, {linkA, i1}}, {P, {nullptr, plc}}, {O1, {nullptr, o1}}};
    EXPECT_EQ(view.AttachElementsToSF(SF1, elements), 2) << "a PLC carries no subsystem";
    EXPECT_EQ(subsystemsOf(SF1), (std::set<long>{SBInputs, SBOutput}));
    EXPECT_EQ(view.AttachElementsToSF(SF1, {}), 0);
}

TEST_F(LayoutTools, CancelOrAResultThatAttachesNothingLeavesTheDocumentUnmodified)
{
    const QByteArray before = modelBytes();
    answerArchitecture(false);
    view.OnAutoArchitecture();
    EXPECT_TRUE(architectureShown);
    EXPECT_EQ(modelBytes(), before);
    EXPECT_FALSE(document.IsModified());

    // Every element of the proposal without PL data: the functions are recalculated, nothing attached.
    for (LayoutMatrixSpace::CLayoutElement* element : {static_cast<LayoutMatrixSpace::CLayoutElement*>(i1),
                                                       static_cast<LayoutMatrixSpace::CLayoutElement*>(i1b),
                                                       static_cast<LayoutMatrixSpace::CLayoutElement*>(m),
                                                       static_cast<LayoutMatrixSpace::CLayoutElement*>(o1),
                                                       static_cast<LayoutMatrixSpace::CLayoutElement*>(a)})
        element->GetSBRefs()->IdRefClear();
    answerArchitecture(true);
    view.OnAutoArchitecture();
    EXPECT_TRUE(subsystemsOf(SF1).empty());
    EXPECT_FALSE(document.IsModified());
}

TEST_F(LayoutTools, AReadOnlyUserOrACertifiedProjectGetsNeitherArchitectureNorReset)
{
    const QByteArray before = modelBytes();
    const std::function<void()> restrictions[] = {
        [this] { logOnReader(); },
        [this] {
            logOnEditor();
            document.GetCertificate().fingerprint[0] = 1;
        },
    };
    for (const auto& restrict : restrictions) {
        restrict();
        answerArchitecture(true);
        host->boxAnswers = {MsgBox::IDYES};
        view.OnAutoArchitecture();
        view.OnResetSFArchitecture();
        EXPECT_FALSE(architectureShown);
        EXPECT_TRUE(host->boxes.empty()) << "no reset question";
        EXPECT_EQ(modelBytes(), before);
        EXPECT_FALSE(document.IsModified());
    }
}

// ---- reset

TEST_F(LayoutTools, OnlyYesResetsTheArchitectures)
{
    for (int answer : {MsgBox::IDNO, MsgBox::IDCANCEL}) {
        host->boxAnswers = {answer};
        view.OnResetSFArchitecture();
        EXPECT_EQ(subsystemsOf(SF3), (std::set<long>{SBDone})) << answer;
        EXPECT_FALSE(document.IsModified());
    }
    ASSERT_EQ(host->boxes.size(), 2u);
    EXPECT_EQ(host->boxes[0].prompt, QStringLiteral("Reset safety function architecture to its initial state? "));
    EXPECT_EQ(host->boxes[0].style, unsigned(MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION));
    host->boxAnswers = {MsgBox::IDYES};
    view.OnResetSFArchitecture();
    EXPECT_TRUE(subsystemsOf(SF3).empty());
    EXPECT_TRUE(document.IsModified());
}

// ---- safety requirements matrix

TEST_F(LayoutTools, ErrorsOnTheLayoutRefuseTheMatrixBeforeAnyFileDialog)
{
    for (int i = 0; i < 3; ++i)
        log()->AddStopMsg(QStringLiteral("stop %1").arg(i));
    view.OnGenerateSafetyMatrix();
    ASSERT_EQ(host->prompts(), (std::vector<QString>{QStringLiteral("Could not generate matrix. There are 3 errors on "
                                                                    "the layout. Verify the error report and correct them")}));
    EXPECT_EQ(host->boxes[0].style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION));
    EXPECT_EQ(dialogs.saveDialogs, 0);
    EXPECT_TRUE(view.calls.empty());
}

TEST_F(LayoutTools, CancellingTheFileOrTheZoneChoiceWritesNothing)
{
    log()->UpdateLog();
    ASSERT_EQ(log()->GetErrorMsgCount(), 0);
    int zoneDialogs = 0;
    host->modal = [&](QDialog& dialog) {
        zoneDialogs += dynamic_cast<CZoneFilterDlg*>(&dialog) != nullptr;
        return int(QDialog::Rejected);
    };
    view.OnGenerateSafetyMatrix();
    EXPECT_EQ(dialogs.saveDialogs, 1);
    EXPECT_EQ(zoneDialogs, 0) << "no file chosen";
    dialogs.saveFile = QDir::temp().filePath(QStringLiteral("matrix.xlsx"));
    view.OnGenerateSafetyMatrix();
    EXPECT_EQ(zoneDialogs, 1);
    EXPECT_EQ(dialogs.askedExtension, QStringLiteral("*.xlsx"));
    EXPECT_TRUE(view.calls.empty());
    EXPECT_TRUE(host->boxes.empty());
}

TEST_F(LayoutTools, TheMatrixWriterGetsTheZoneChoicesWithNonLinkedInputsTurnedRound)
{
    log()->UpdateLog();
    dialogs.saveFile = QStringLiteral("/nowhere/matrix.xlsx");
    const struct
    {
        int nonLinked, groupBy, moduleIO, sortByAP, split, plMatrix, layoutSheet;
        int answer;
        MatrixCall expected;
        bool failureShown;
    } cases[] = {
        {1, 0, 0, 0, 0, 0, 0, 2, {dialogs.saveFile, {}, 0, 0, 0, 0, 0, 0, 0, false}, false},
        {0, 1, 1, 0, 1, 1, 0, 2, {dialogs.saveFile, {}, 1, 1, 0, 1, 1, 1, 0, false}, false},
        {0, 0, 0, 1, 0, 0, 1, 0, {dialogs.saveFile, {}, 0, 0, 1, 0, 1, 0, 1, true}, true},
    };
    for (const auto& c : cases) {
        host->modal = [&](QDialog& dialog) {
            CZoneFilterDlg::m_bPrintNonLinkedInputs = c.nonLinked;
            CZoneFilterDlg::m_nRadioGroupIOBy = c.groupBy;
            CZoneFilterDlg::m_bShowModuleIO = c.moduleIO;
            CZoneFilterDlg::m_bSortByAP = c.sortByAP;
            CZoneFilterDlg::m_bSplitZones = c.split;
            CZoneFilterDlg::m_bPrintPLMatrix = c.plMatrix;
            CZoneFilterDlg::m_bPrintLayoutSheet = c.layoutSheet;
            return int(dynamic_cast<CZoneFilterDlg*>(&dialog) ? QDialog::Accepted : QDialog::Rejected);
        };
        view.calls.clear();
        host->boxes.clear();
        view.answer = c.answer;
        view.OnGenerateSafetyMatrix();
        ASSERT_EQ(view.calls.size(), 1u);
        const MatrixCall& got = view.calls[0];
        const MatrixCall& want = c.expected;
        EXPECT_EQ(got.path, want.path);
        EXPECT_EQ(std::vector<int>({got.groupBy, got.showModuleIO, got.sortByAP, got.splitZones,
                                    got.omitNonLinkedInputs, got.printPLMatrix, got.printLayoutSheet}),
                  std::vector<int>({want.groupBy, want.showModuleIO, want.sortByAP, want.splitZones,
                                    want.omitNonLinkedInputs, want.printPLMatrix, want.printLayoutSheet}))
            << "non-linked inputs " << c.nonLinked;
        EXPECT_EQ(got.withPicture, c.layoutSheet == 1) << "the layout drawn only for its sheet";
        EXPECT_EQ(host->prompts(),
                  c.failureShown ? std::vector<QString>{QStringLiteral(
                                       "Could not open file for writing, check you've writting permissions")}
                                 : std::vector<QString>{});
    }
}

// ---- exports

TEST_F(LayoutTools, TheXMLNameIsTheWholePathFlattenedAndAFailedWriteIsReported)
{
    view.OnSavePLAsXML();
    EXPECT_EQ(dialogs.proposedSaveName, QString()) << "never saved";
    EXPECT_EQ(dialogs.askedExtension, QStringLiteral("*.xml"));

    document.SetPathName(QStringLiteral("/projects/line.zub/Plant.zub"));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    dialogs.saveFile = folder.filePath(QStringLiteral("missing/plant.xml"));
    view.OnSavePLAsXML();
    EXPECT_EQ(dialogs.proposedSaveName, QStringLiteral("-projects-line.xml-Plant.xml"));
    ASSERT_EQ(host->prompts(), (std::vector<QString>{QStringLiteral("ERROR: Could not save XML file.")}));
    EXPECT_EQ(host->boxes[0].style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONERROR));

    dialogs.saveFile = folder.filePath(QStringLiteral("plant.xml"));
    view.OnSavePLAsXML();
    EXPECT_TRUE(QFile::exists(dialogs.saveFile));
    EXPECT_EQ(host->boxes.size(), 1u);
}

TEST_F(LayoutTools, TheLayoutDrawingIsHandedToTheHostViewOnlyAfterAFileWasChosen)
{
    view.OnGenerateLayoutRTF();
    EXPECT_EQ(dialogs.saveDialogs, 1) << "cancelled: the host view asks for no paper";
    dialogs.saveFile = QDir::temp().filePath(QStringLiteral("layout.rtf"));
    // The host view asks for the paper first; its Cancel ends the drawing there.
    NextModalDialog<RiskAssessmentUI::CPaperSelDlg> paper([](RiskAssessmentUI::CPaperSelDlg& shown) { shown.reject(); });
    view.OnGenerateLayoutRTF();
    EXPECT_EQ(dialogs.askedExtension, QStringLiteral("*.rtf"));
}

} // namespace PLDiagramLayoutToolsTest
