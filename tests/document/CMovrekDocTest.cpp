#include "DocumentTestHost.h"

#include "layout/CLayoutContainer.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MCData.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"

#include <gtest/gtest.h>

using namespace DocumentTestHost;

namespace {

struct DocumentFixture : ::testing::Test
{
    DocumentApp app;
    FixedClock clock;
};

QDateTime zeroTime()
{
    return QDateTime::fromSecsSinceEpoch(0);
}

// Changes every member the reset steps name, and the ones it leaves alone.
void fillProject(CMovrekDoc& document)
{
    document.GetAccessPointsArray().Add(std::make_unique<RisksAssessmentSpace::CRiskZone>());
    document.SetWorkingAccessPoint(document.GetAccessPointsArray().GetAt(0));
    document.SetClipboardAccessPoint(document.GetAccessPointsArray().GetAt(0));
    document.SetWorkingMode(4);
    document.SetWorkingTask(5);
    document.SetWorkStep(6);
    document.SetMinimumPLorSIL(1);
    document.SetMinimumCat(4);
    document.SetNormativeGraph(2);
    document.SetPrjName(QStringLiteral("Press"));
    document.SetPrjCompany(QStringLiteral("Maker"));
    document.SetPrjResponsible(QStringLiteral("Ann"));
    document.SetProjectDescription(QStringLiteral("A press"));
    document.SetProjectUUID(QStringLiteral("{1}"));
    document.SetPrjManufacturer(QStringLiteral("Acme"));
    document.LayoutSetLabelDisplayOpt(1);
    document.GetCertificate().fingerprint[3] = 7;
    document.LayoutSetDrawLinkOpt(0);
    document.GetLayoutElementLst().push_back(new LayoutMatrixSpace::CLayoutInputElement(1, 100));
    document.LayoutEnableDrawBkgndImg(0);
    auto work = std::make_unique<CPrintWorkWord>();
    document.GetPrintWork().Add(std::move(work));
    // The style is an option of the main report's work, which the reset takes away.
    document.SetRptStyle(0);
    document.GetListAPsToPrintWord().insert(3);
    document.GetListAPsToPrintExcel().insert(4);
    document.SetValidationMethod(0);
    document.SetPLCalculationModule(0);
    document.EnableUseHyperLinksOnTOC(0);
    document.SetCurrentTOCLevel(2);
    static const QString footNote = QStringLiteral("note");
    document.SetTOCFootNotes(&footNote);
    document.GetDefaultRespImpl().setName(QStringLiteral("Impl"));
    document.GetDefaultRespVal().setName(QStringLiteral("Val"));
    // Left alone by the reset.
    document.LayoutEnableDrawLinks(0);
    document.SetGridStatus(1);
    document.GetAuditDocument().addMachine(new Audit::CAuditMachine);
    document.GetRTFHeadersObj().incCapitulo();
}

} // namespace

TEST_F(DocumentFixture, ANewDocumentHoldsTheConstructorValues)
{
    app.referenceTexts = {{-1, QStringLiteral("EN ISO 12100")}};
    CMovrekDoc document(&clock);

    EXPECT_EQ(document.GetPrjType(), 0);
    EXPECT_EQ(document.GetPrjTime(), clock.now);
    EXPECT_EQ(document.GetValidationTime(), zeroTime());
    EXPECT_EQ(document.GetImplementationTime(), zeroTime());
    EXPECT_EQ(document.GetMinimumPLorSIL(), 3);
    EXPECT_EQ(document.GetMinimumPLorSILAsChar(), 'd');
    EXPECT_EQ(document.GetMinimumCat(), 3);
    EXPECT_EQ(document.GetWorkMode(), -1);
    EXPECT_EQ(document.GetWorkTask(), -1);
    EXPECT_EQ(document.GetWorkStep(), -1);
    EXPECT_EQ(document.GetValidationMethod(), 1);
    EXPECT_EQ(document.GetPLCalculationModule(), CMovrekDoc::PLDiagramModel);
    EXPECT_EQ(document.GetAssessmentType(), 0);
    EXPECT_EQ(document.GetCurrentTOCLevel(), 0);
    EXPECT_EQ(document.LayoutGetDrawLinkOpt(), 1);
    EXPECT_EQ(document.GetDrawAccessPointsOnLayoutView(), 1);
    EXPECT_EQ(document.LayoutUpdateAccessPointElementOnMove(), 1);
    EXPECT_EQ(document.LayoutGetDrawBkgndImg(), 1);
    EXPECT_EQ(document.LayoutGetDrawBkgndImgGrayScale(), 0);
    EXPECT_EQ(document.LayoutGetDrawAPGrayScale(), 1);
    EXPECT_EQ(document.LayoutDrawLinks(), 1);
    EXPECT_DOUBLE_EQ(document.LayoutGetDefElementScaleSize(), 1.0);
    EXPECT_EQ(document.isImplSameVal(), 1);
    EXPECT_EQ(document.GetDocumentLCID(), 1031u);
    EXPECT_EQ(document.GetNotAssignedLabel(), QStringLiteral("<Not Assigned>"));
    EXPECT_EQ(document.GetPrintingStatusText(), QStringLiteral("Printing %s..."));
    EXPECT_EQ(document.GetRiskStandardName(), QStringLiteral("EN ISO 12100"));
    EXPECT_EQ(document.GetSafetyStandardName(), QStringLiteral("ISO 13849-1:2015, ISO 13849-2:2012"));
    EXPECT_EQ(document.GetLabelsLogFont().lfHeight, 48);
    EXPECT_EQ(document.GetLabelsLogFont().faceName(), QStringLiteral("Arial"));
    EXPECT_EQ(document.GetLabelsFont().family(), QStringLiteral("Arial"));
    EXPECT_EQ(document.GetLabelsColor(), 0u);
    EXPECT_EQ(document.GetGlobalImgScaleFactor(), 100);
    EXPECT_EQ(document.GetReportGlobalFontsize(), 9);
    EXPECT_EQ(document.GetPrintHeadingStartingLevel(), 1);
    EXPECT_EQ(document.GetRptStyle(), 1);
    EXPECT_EQ(document.GetCreateTOC(), 0);
    EXPECT_EQ(document.GetPrintAdditionalHeadings(), 1);
    EXPECT_EQ(document.GetAddNumberingOnHeadings(), 1);
    EXPECT_EQ(document.GetUseHyperLinksOnTOC(), 1);
    EXPECT_EQ(document.GetRptFont(), QStringLiteral("Arial"));
    EXPECT_EQ(document.GetPrintWork().GetCount(), 0);
    EXPECT_TRUE(document.GetAuditDocument().getMachines().empty());
    EXPECT_EQ(document.GetRTFHeadersObj().getCapitulo(), 0);
    EXPECT_FALSE(document.IsModified());
    EXPECT_FALSE(document.IsCertified());
    EXPECT_EQ(document.GetPLGfxData().GetAccessPointsArray(), &document.GetAccessPointsArray());
    EXPECT_EQ(document.GetPLGfxData().GetLayoutElementList(), &document.GetLayoutElementLst());
}

TEST_F(DocumentFixture, TextsComeFromTheLanguageDatabase)
{
    app.texts = {{{QStringLiteral("RODEDEZAV_UI"), QStringLiteral("ZONE_NONE")}, QStringLiteral("<Ninguno>")},
                 {{QStringLiteral("PL_UI"), QStringLiteral("LABEL_COPYOF")}, QStringLiteral("Copy of ")}};
    CMovrekDoc document(&clock);
    EXPECT_EQ(document.GetNotAssignedLabel(), QStringLiteral("<Ninguno>"));
    EXPECT_EQ(document.GetPLGfxData().GetPrefixLabelForReplication(), QStringLiteral("Copy of "));
}

TEST_F(DocumentFixture, TheDocumentLanguageIsTheUsersOnlyWhenTheUsersDatabaseHasIt)
{
    app.userLCID = 1036;
    CMovrekDoc document(&clock);
    EXPECT_EQ(document.GetDocumentLCID(), CMovrekDoc::NoLanguage);
    app.userLCID = 1033;
    document.InitDocumentLanguage();
    EXPECT_EQ(document.GetDocumentLCID(), 1033u);
}

TEST_F(DocumentFixture, DeleteContentsResetsWhatItsStepsName)
{
    CMovrekDoc document(&clock);
    fillProject(document);
    clock.now = clock.now.addSecs(3600);

    document.DeleteContents();

    EXPECT_EQ(document.GetPrjType(), 1);
    EXPECT_EQ(document.GetPrjTime(), clock.now);
    EXPECT_EQ(document.GetValidationTime(), clock.now);
    EXPECT_EQ(document.GetImplementationTime(), clock.now);
    EXPECT_EQ(document.GetAccessPointCount(), 0);
    EXPECT_EQ(document.GetWorkAccessPoint(), nullptr);
    EXPECT_EQ(document.GetClipboardAccessPoint(), nullptr);
    EXPECT_EQ(document.GetWorkMode(), -1);
    EXPECT_EQ(document.GetWorkTask(), -1);
    EXPECT_EQ(document.GetWorkStep(), -1);
    EXPECT_EQ(document.GetMinimumPLorSIL(), 3);
    EXPECT_EQ(document.GetMinimumCat(), 3);
    EXPECT_EQ(document.GetNormativeGraph(), 0);
    EXPECT_EQ(document.GetMinimumPLorSILAsChar(), 'd');
    EXPECT_TRUE(document.GetPrjName().isEmpty());
    EXPECT_TRUE(document.GetPrjCompany().isEmpty());
    EXPECT_TRUE(document.GetPrjResponsible().isEmpty());
    EXPECT_TRUE(document.GetProjectDescription().isEmpty());
    EXPECT_TRUE(document.GetProjectUUID().isEmpty());
    EXPECT_TRUE(document.GetPrjManufacturer().isEmpty());
    EXPECT_FALSE(document.IsCertified());
    EXPECT_EQ(document.LayoutGetDrawLinkOpt(), 1);
    EXPECT_EQ(CMovrekDoc::LayoutGetLabelDisplayOpt(), 0);
    EXPECT_EQ(document.GetLayoutElementCount(), 0);
    EXPECT_EQ(document.LayoutGetDrawBkgndImg(), 1);
    EXPECT_EQ(document.GetBkgImageType(), 0);
    EXPECT_EQ(document.GetPrintWork().GetCount(), 0);
    EXPECT_TRUE(document.GetListAPsToPrintWord().empty());
    EXPECT_TRUE(document.GetListAPsToPrintExcel().empty());
    EXPECT_EQ(document.GetValidationMethod(), 1);
    EXPECT_EQ(document.GetPLCalculationModule(), CMovrekDoc::PLDiagramModel);
    EXPECT_EQ(document.GetUseHyperLinksOnTOC(), 1);
    EXPECT_EQ(document.GetCurrentTOCLevel(), 5);
    EXPECT_EQ(document.GetTOCFootNotes(), nullptr);
    EXPECT_TRUE(document.GetDefaultRespImpl().getName().isEmpty());
    EXPECT_TRUE(document.GetResponsibleVal().isEmpty());
    // Not named by the reset: the next project file sets them.
    EXPECT_EQ(document.LayoutDrawLinks(), 0);
    EXPECT_EQ(document.GetGridStatus(), 1);
    EXPECT_EQ(document.GetAuditDocument().getMachines().size(), 1u);
    EXPECT_EQ(document.GetRTFHeadersObj().getCapitulo(), 1);
}

TEST_F(DocumentFixture, DeleteContentsDeletesTheLayoutItOwns)
{
    CMovrekDoc document(&clock);
    auto* input = new LayoutMatrixSpace::CLayoutInputElement(1, 100);
    document.GetLayoutElementLst().push_back(input);
    document.GetLayoutLinkLst().push_back(new LayoutMatrixSpace::CLayoutLink());
    document.DeleteContents();
    EXPECT_TRUE(document.GetLayoutElementLst().empty());
    EXPECT_TRUE(document.GetLayoutLinkLst().empty());
}

TEST_F(DocumentFixture, TheFrameSeesTheResetStepsInOrder)
{
    CMovrekDoc document(&clock);
    RecordingFrame frame;
    document.SetFrame(&frame);

    document.DeleteContents();
    EXPECT_EQ(frame.steps, (QStringList{"RefreshElementPropertyPane", "SendMessageToAllViews 8002 0",
                                        "NotifyViewsOfReset 0", "ClearMCTree", "UpdateAssessmentTypeView",
                                        "NotifyMainViews 0"}));

    frame.steps.clear();
    document.SetModifiedFlag(true);
    EXPECT_TRUE(document.OnNewDocument());
    EXPECT_EQ(frame.steps, (QStringList{"RefreshElementPropertyPane", "SendMessageToAllViews 8002 0",
                                        "NotifyViewsOfReset 0", "ClearMCTree", "UpdateAssessmentTypeView",
                                        "NotifyMainViews 0", "UpdateDocumentViews 0 0", "UpdateElementPropPane",
                                        "UpdateZoneViewReport", "ActivateStartView"}));
    EXPECT_FALSE(document.IsModified());

    frame.steps.clear();
    document.OnCloseDocument();
    EXPECT_EQ(frame.steps.value(0), QStringLiteral("DestroyZoneDrawPropertyDlg"));
}

TEST_F(DocumentFixture, WithoutAFrameTheDocumentOnlyChangesItsData)
{
    CMovrekDoc document(&clock);
    document.SetProjectNotes(QStringLiteral("notes"));
    EXPECT_TRUE(document.OnNewDocument());
    EXPECT_FALSE(document.IsModified());
    EXPECT_TRUE(document.GetProjectNotes().isEmpty());
    EXPECT_EQ(document.GetDrawView(), nullptr);
    EXPECT_EQ(document.GetInfoFrm(), nullptr);
    EXPECT_EQ(document.CreateMenuLeftButtonForGrid(nullptr, QPoint(), true, true), 0);
}

TEST(CMovrekDocRules, MinimumLevelAsCharacter)
{
    struct Case
    {
        int graph;
        int level;
        char shown;
    };
    const Case cases[] = {{0, 3, 'd'}, {0, 0, 'a'}, {1, 4, 'e'}, {0, 5, '-'}, {1, -1, '-'},
                          {2, 3, '3'}, {2, 1, '1'}, {2, 0, '-'}, {2, 5, '-'}, {3, 3, '-'}};
    FixedClock clock;
    CMovrekDoc document(&clock);
    for (const Case& c : cases) {
        document.SetNormativeGraph(c.graph);
        document.SetMinimumPLorSIL(c.level);
        EXPECT_EQ(document.GetMinimumPLorSILAsChar(), c.shown) << "graph " << c.graph << " level " << c.level;
    }
}

TEST_F(DocumentFixture, AssessmentTypeChangesOnlyWithoutAccessPointsAndWithEditRights)
{
    CMovrekDoc document(&clock);
    document.SetAssessmentType(0);
    EXPECT_FALSE(document.IsModified());

    app.canEdit = false;
    document.SetAssessmentType(1);
    EXPECT_EQ(document.GetAssessmentType(), 0);

    app.canEdit = true;
    document.GetCertificate().fingerprint[0] = 1;
    document.SetAssessmentType(1);
    EXPECT_EQ(document.GetAssessmentType(), 0);

    document.GetCertificate() = {};
    document.GetAccessPointsArray().Add(std::make_unique<RisksAssessmentSpace::CRiskZone>());
    document.SetAssessmentType(1);
    EXPECT_EQ(document.GetAssessmentType(), 0);
    EXPECT_FALSE(document.IsModified());

    document.GetAccessPointsArray().RemoveAll();
    document.SetAssessmentType(1);
    EXPECT_EQ(document.GetAssessmentType(), 1);
    EXPECT_TRUE(document.IsModified());
}

TEST_F(DocumentFixture, TheEditGuardAsksForRightsAndNoCertificate)
{
    CMovrekDoc document(&clock);
    EXPECT_TRUE(document.IsEditAllowed());
    app.canEdit = false;
    EXPECT_FALSE(document.IsEditAllowed());
    document.SetProjectNotes(QStringLiteral("refused"));
    EXPECT_TRUE(document.GetProjectNotes().isEmpty());
    const RisksAssessmentSpace::userDefHRN scoring;
    document.SetUserModifiedHRNScoring(&scoring);
    EXPECT_EQ(document.IsUserDefinedHRNScoring(), 0);
    EXPECT_FALSE(document.IsModified());
    app.canEdit = true;
    document.GetCertificate().fingerprint[15] = 0xFF;
    EXPECT_FALSE(document.IsEditAllowed());
}

TEST_F(DocumentFixture, UserMessagesUseTheirTextsAndBoxes)
{
    CMovrekDoc document(&clock);
    RecordingFrame frame;
    document.SetFrame(&frame);

    document.ShowCertifiedMsg();
    document.ShowSymbolIdLimitError();
    ASSERT_EQ(app.boxes.size(), 2u);
    EXPECT_EQ(app.boxes[0].prompt, QStringLiteral("This project is certified and any modification is not allowed"));
    EXPECT_EQ(app.boxes[0].style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION));
    EXPECT_TRUE(app.boxes[1].prompt.startsWith(QStringLiteral("Could not create new element")));
    EXPECT_EQ(app.boxes[1].style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONERROR));

    document.ShowEmptyResponsibleMsg();
    EXPECT_FALSE(frame.steps.contains(QStringLiteral("FocusInfoFormControl 1003")));
    frame.infoFormOpen = true;
    document.ShowEmptyResponsibleMsg();
    EXPECT_TRUE(frame.steps.contains(QStringLiteral("FocusInfoFormControl 1003")));
}

TEST_F(DocumentFixture, ConfirmDeleteIsTrueOnlyForYes)
{
    CMovrekDoc document(&clock);
    app.boxAnswers = {MsgBox::IDYES, MsgBox::IDNO, MsgBox::IDCANCEL};
    EXPECT_EQ(document.AskUserConfirmDelete(), 1);
    EXPECT_EQ(document.AskUserConfirmDelete(), 0);
    EXPECT_EQ(document.AskUserConfirmDelete(), 0);
    EXPECT_EQ(app.boxes.back().style, unsigned(MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION));
}

TEST_F(DocumentFixture, SaveModifiedAsksOnlyForAModifiedProject)
{
    CMovrekDoc document(&clock);
    EXPECT_TRUE(document.SaveModified());
    EXPECT_TRUE(app.boxes.empty());
    document.SetModifiedFlag(true);
    app.boxAnswers = {MsgBox::IDNO, MsgBox::IDCANCEL, MsgBox::IDYES};
    EXPECT_TRUE(document.SaveModified());
    EXPECT_FALSE(document.SaveModified());
    // The project file cannot be written yet, so Yes keeps the project open.
    EXPECT_FALSE(document.SaveModified());
    EXPECT_EQ(app.boxes.size(), 3u);
}

TEST_F(DocumentFixture, TheLabelsFontDialogChangesFontAndColourOnOK)
{
    CMovrekDoc document(&clock);
    document.ChooseLabelsFontDlg();
    EXPECT_FALSE(document.IsModified());

    ScriptedDialogs dialogs;
    document.SetDialogs(&dialogs);
    document.ChooseLabelsFontDlg();
    EXPECT_EQ(dialogs.shown, 1);
    EXPECT_FALSE(document.IsModified());

    CLogFont chosen;
    chosen.lfHeight = -20;
    chosen.lfWeight = 700;
    chosen.setFaceName(QStringLiteral("Courier New"));
    dialogs.choice = std::make_pair(chosen, quint32(0x0000FF));
    document.ChooseLabelsFontDlg();
    EXPECT_EQ(document.GetLabelsLogFont(), chosen);
    EXPECT_EQ(document.GetLabelsColor(), 0x0000FFu);
    EXPECT_EQ(document.GetLabelsFont().family(), QStringLiteral("Courier New"));
    EXPECT_TRUE(document.GetLabelsFont().bold());
    EXPECT_TRUE(document.IsModified());
}

TEST_F(DocumentFixture, ToolTipsReachTheApplication)
{
    CMovrekDoc document(&clock);
    document.EnableToolTips(1);
    EXPECT_EQ(document.IsToolTipsEnabled(), 1);
    EXPECT_EQ(app.toolTipSwitches, std::vector<int32_t>{1});
}

TEST_F(DocumentFixture, ModulesAvailability)
{
    EXPECT_FALSE(CMovrekDoc::IsPLDiagramAvailable());
    EXPECT_FALSE(CMovrekDoc::Is13894Available());
    app.modules = {QStringLiteral("edae8eac-77d4-42cc-8905-6375834dda56"),
                   QStringLiteral("a9b3ca8e-44be-481e-9598-88ea28e1953d")};
    EXPECT_TRUE(CMovrekDoc::IsPLDiagramAvailable());
    // The PL tree counts only with its print entry point.
    EXPECT_FALSE(CMovrekDoc::Is13894Available());
    app.modulesWithPrintSetOfAP = {QStringLiteral("a9b3ca8e-44be-481e-9598-88ea28e1953d")};
    EXPECT_TRUE(CMovrekDoc::Is13894Available());
}

TEST(CMovrekDocRules, SplitAtLineBreakHandsOutOnePartPerCall)
{
    struct Case
    {
        QString text;
        QStringList parts;
    };
    const Case cases[] = {
        {QStringLiteral("a\r\nb\nc\rd"), {"a", "b", "c", "d"}},
        {QStringLiteral("one"), {"one"}},
        {QStringLiteral("a\n\nb"), {"a", "", "b"}},
        {QStringLiteral("a\n"), {"a"}},
        {QStringLiteral("\r\r\n"), {"", ""}},
        {QString(), {}},
    };
    FixedClock clock;
    CMovrekDoc document(&clock);
    EXPECT_EQ(document.SplitAtLineBreak(nullptr), nullptr);
    for (const Case& c : cases) {
        QStringList parts;
        for (const QString* part = document.SplitAtLineBreak(&c.text); part; part = document.SplitAtLineBreak(nullptr))
            parts << *part;
        EXPECT_EQ(parts, c.parts) << c.text.toStdString();
        EXPECT_EQ(document.SplitAtLineBreak(nullptr), nullptr);
    }
}

TEST(CMovrekDocRules, UniqueSubsystemReferenceOfElementPairs)
{
    using LayoutMatrixSpace::CLayoutInputElement;
    const auto input = [](std::initializer_list<long> references) {
        auto element = std::make_unique<CLayoutInputElement>(1, 100);
        for (const long reference : references)
            element->IdRefAdd(reference);
        return element;
    };
    const auto a7 = input({7}), b7 = input({7}), c7 = input({7}), d8 = input({8}), e8 = input({8});
    const auto f78 = input({7, 8});
    LayoutMatrixSpace::CLayoutContainer withoutReferences;

    using Pairs = LayoutMatrixSpace::CLayoutContainer::ElementCopies;
    EXPECT_EQ(CMovrekDoc::GetUniqueSBReferenceFromSources(Pairs{}), -1);
    EXPECT_EQ(CMovrekDoc::GetUniqueSBReferenceFromSources(Pairs{{a7.get(), b7.get()}}), 7);
    EXPECT_EQ(CMovrekDoc::GetUniqueSBReferenceFromSources(Pairs{{a7.get(), b7.get()}, {c7.get(), a7.get()}}), 7);
    EXPECT_EQ(CMovrekDoc::GetUniqueSBReferenceFromSources(Pairs{{a7.get(), d8.get()}}), -1);
    EXPECT_EQ(CMovrekDoc::GetUniqueSBReferenceFromSources(Pairs{{a7.get(), f78.get()}}), -1);
    EXPECT_EQ(CMovrekDoc::GetUniqueSBReferenceFromSources(Pairs{{a7.get(), b7.get()}, {d8.get(), e8.get()}}), -1);
    EXPECT_EQ(CMovrekDoc::GetUniqueSBReferenceFromSources(Pairs{{a7.get(), &withoutReferences}}), -1);
}

namespace {

// An access point with one mode whose hazards cite, through their first measure, the norms
// given; a hazard with no norms has no measure.
std::unique_ptr<RisksAssessmentSpace::CRiskZone> pointCiting(std::initializer_list<std::vector<int>> hazards,
                                                             bool applied = true)
{
    using namespace RisksAssessmentSpace;
    auto point = std::make_unique<CRiskZone>();
    auto mode = std::make_unique<ModeData>();
    for (const std::vector<int>& norms : hazards) {
        RiskData* hazard = mode->GetAt(mode->Add(RiskData(), 0));
        hazard->SetApplied(applied);
        if (norms.empty())
            continue;
        auto measures = std::make_shared<MCList>();
        measures->push_back(std::make_unique<MCData>());
        for (const int norm : norms)
            measures->back()->AddOption(norm);
        // A second measure's norms are not listed.
        measures->push_back(std::make_unique<MCData>());
        measures->back()->AddOption(99);
        hazard->SetMCDataListPtr(measures);
    }
    point->GetModesLst().push_back(std::move(mode));
    return point;
}

} // namespace

TEST_F(DocumentFixture, NormsOfTheFirstMeasuresOfAppliedHazards)
{
    app.norms = {{1, "ISO 13857"}, {2, "ISO 14119"}, {3, "ISO 14120"}, {99, "ISO 13850"}};
    CMovrekDoc document(&clock);
    auto& points = document.GetAccessPointsArray();
    points.Add(pointCiting({{1, 2}, {}, {2, 7}}));
    points.Add(pointCiting({{3}}));
    points.Add(pointCiting({{99}}, false));

    std::map<int, QString> norms{{5, "stale"}};
    EXPECT_EQ(document.GetListOfNorms(1, 1, norms), 2);
    EXPECT_EQ(norms, (std::map<int, QString>{{1, "ISO 13857"}, {2, "ISO 14119"}}));
    EXPECT_EQ(document.GetListOfNorms(1, 3, norms), 3);
    EXPECT_EQ(norms.count(3), 1u);
    EXPECT_EQ(norms.count(99), 0u);
    EXPECT_EQ(document.GetListOfNorms(2, 1, norms), 0);
    EXPECT_TRUE(norms.empty());
}

TEST_F(DocumentFixture, TheActiveDocumentIsTheOneTheFrameShows)
{
    RecordingFrame frame;
    {
        CMovrekDoc document(&clock);
        EXPECT_EQ(CMovrekDoc::GetActiveMovrekDoc(), nullptr);
        document.SetFrame(&frame);
        EXPECT_EQ(CMovrekDoc::GetActiveMovrekDoc(), &document);
        document.SetFrame(nullptr);
        EXPECT_EQ(CMovrekDoc::GetActiveMovrekDoc(), nullptr);
        document.SetFrame(&frame);
    }
    EXPECT_EQ(CMovrekDoc::GetActiveMovrekDoc(), nullptr);
}

TEST_F(DocumentFixture, ReportPartsAreOptionsOfTheMainReport)
{
    CMovrekDoc document(&clock);
    EXPECT_EQ(document.GetPrintPLSummary(), 0);
    auto work = std::make_unique<CPrintWorkWord>();
    for (const int option : {100, 111, 115, 116, 117, 118, 119})
        work->AddOption(option, QString());
    document.GetPrintWork().Add(std::move(work));
    const int shown[] = {document.GetPrintProjectInfo(), document.GetPrintResidualHazardsOnly(),
                         document.GetPrintTableEN13894(), document.GetPrintPLSummary(), document.GetPrintPLSBMTT10d(),
                         document.GetPrintSFSummary(), document.GetPrintEN13894()};
    for (const int option : shown)
        EXPECT_EQ(option, 1);
    document.GetPrintWork().RemoveOption(0, 117);
    EXPECT_EQ(document.GetPrintPLSBMTT10d(), 0);
}

TEST_F(DocumentFixture, TheResetRebuildsTheIdGeneratorAndANewProjectRestartsMeasureGroups)
{
    MatrixTableItem input;
    input.Codigo = 1000;
    MatrixTableItem output;
    output.Codigo = 1200;
    app.elementTypes = {{1, input}, {2, output}};
    CMovrekDoc document(&clock);
    EXPECT_EQ(document.GetLayoutIdGenerator().GetGenForType(1), nullptr);
    document.GetMeasureGroupIdGen().Reset(7);
    document.GetMeasureGroupIdGen().GetId();

    document.DeleteContents();
    ASSERT_NE(document.GetLayoutIdGenerator().GetGenForType(1), nullptr);
    EXPECT_EQ(document.GetLayoutIdGenerator().GetId(1), 1000);
    EXPECT_EQ(document.GetLayoutIdGenerator().GetId(2), 1200);
    // The reset alone keeps the sequence of measure groups.
    EXPECT_EQ(document.GetMeasureGroupIdGen().GetFirstId(), 7u);

    document.OnNewDocument();
    EXPECT_EQ(document.GetLayoutIdGenerator().GetId(1), 1000);
    EXPECT_EQ(document.GetMeasureGroupIdGen().GetId(), CMovrekDoc::FirstMeasureGroupId);
}
