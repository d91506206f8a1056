#include "AppServicesFixture.h"
#include "RtfReader.h"
#include "NextModalDialog.h"
#include "ReportOptionsInput.h"
#include "RiskAssessmentBuilder.h"
#include "SaveDialogScript.h"
#include "XlsxSheetReader.h"
#include "app/CViewMessage.h"
#include "controls/CListCtrlEx.h"
#include "controls/CModelessWithMenu.h"
#include "document/CMovrekDoc.h"
#include "plcalc/FuncData.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MachineData.h"
#include "riskdata/RiskData.h"
#include "riskdata/userDefHRN.h"
#include "riskui/CDocumentDrawingView.h"
#include "riskui/CZoneToolBar.h"
#include "riskui/CZoneViewFrm.h"
#include "riskui/IAccessPointDrawing.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <tuple>

#include <gtest/gtest.h>

using CustomUICtrls::CListCtrlEx;
using RiskAssessmentUI::CZoneToolBar;
using RiskAssessmentUI::CZoneViewFrm;
using RisksAssessmentSpace::CRiskZone;

namespace {

// A drawing that notes what the list asks of it; it changes nothing itself.
class ListedDrawing : public RiskAssessmentUI::CDocumentDrawingView, public RiskAssessmentUI::IAccessPointDrawing
{
public:
    CRiskZone* selected = nullptr;
    bool selectMode = true;
    std::vector<QString> calls;
    std::vector<int> commands;

    void ChangeSelAccessPoint(CRiskZone* point) override
    {
        if (point == selected)
            return;
        selected = point;
        calls.push_back(QStringLiteral("select %1").arg(point ? point->GetID() : -1));
    }
    bool IsAccessPointSelected() const override { return selected != nullptr; }
    bool IsSelectMode() const override { return selectMode; }
    void OnViewEditProp() override { calls.push_back(QStringLiteral("properties")); }
    void OnViewAssocRisk() override { calls.push_back(QStringLiteral("form")); }
    void OnEditRotateZoneRight() override { calls.push_back(QStringLiteral("rotate right")); }
    void OnEditRotateZoneLeft() override { calls.push_back(QStringLiteral("rotate left")); }
    void OnEditExportTemplate() override { calls.push_back(QStringLiteral("export")); }
    void OnEditImportTemplate() override { calls.push_back(QStringLiteral("import")); }
    void MoveSelectedAccessPointToPoint(const QPoint& point, bool shift) override
    {
        calls.push_back(QStringLiteral("move %1,%2%3").arg(point.x()).arg(point.y()).arg(shift ? " copy" : ""));
    }
    bool OnViewCommand(int command) override
    {
        commands.push_back(command);
        return true;
    }
    bool OnUpdateCommandUI(CCmdUI& state) override
    {
        state.Enable(true);
        state.SetCheck(state.m_nID == 32794);
        return true;
    }

protected:
    void OnDraw(QPainter*) override {}
};

// Three access points on an A4 page, the second partly off it; the list under its drawing.
class ZoneList : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        logOnEditor();
        document.SetPLCalculationModule(CMovrekDoc::StandardPLModel);
        add(1, QStringLiteral("Infeed"), QRect(QPoint(100, 100), QPoint(600, 400)), 2);
        add(2, QStringLiteral("press"), QRect(QPoint(1700, 100), QPoint(2100, 400)), 10);
        add(3, QStringLiteral("Outfeed"), QRect(QPoint(100, 2000), QPoint(1900, 2970)), 9);
        document.SetModifiedFlag(false);
        list.SetDrawView(&drawing);
        list.SetViewSize(1900, 2970);
        list.SetDocument(&document);
        list.resize(900, 300);
        list.show();
    }

    CRiskZone* add(int id, const QString& description, const QRect& box, int hazards)
    {
        auto point = std::make_unique<CRiskZone>(CRiskZone::Rectangle, box.left(), box.top(), box.right(),
                                                 box.bottom());
        point->SetID(id);
        point->SetDescription(description);
        for (int code = 1; code <= hazards; ++code)
            point->AddRiskCode(code, 1);
        CRiskZone* added = point.get();
        document.AddAccessPoint(std::move(point));
        return added;
    }
    CRiskZone* point(int id) const { return document.GetAccesPointById(id); }
    CListCtrlEx& rows() const { return list.GetList(); }
    QStringList column(int index) const
    {
        QStringList texts;
        for (int row = 0; row < rows().GetItemCount(); ++row)
            texts << rows().GetItemText(row, index);
        return texts;
    }
    // The list's report button, the access point marked in the list and the drawing.
    void pressReportButton(CRiskZone* marked)
    {
        list.SelectAccessPoint(marked);
        drawing.selected = marked;
        list.GetToolBar().OnUpdateCmdUI(nullptr, true);
        for (QAction* action : list.GetToolBar().actions())
            if (action->data().toInt() == 32855)
                action->trigger();
    }
    void clickRow(int row, Qt::MouseButton button = Qt::LeftButton) const
    {
        QTest::mouseClick(rows().viewport(), button, {}, rows().visualRect(rows().model()->index(row, 1)).center());
    }
    void clickHeader(int index) const
    {
        QHeaderView* header = rows().header();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(index) + header->sectionSize(index) / 2,
                                 header->height() / 2));
    }
    CCmdUI ask(int command) const
    {
        static QAction probe;
        CCmdUI state;
        state.m_nID = command;
        state.m_pAction = &probe;
        EXPECT_TRUE(list.OnUpdateCommandUI(state)) << command;
        return state;
    }
    bool enabled(int command) const { return ask(command).m_pAction->isEnabled(); }
    // The project's state that the list could change: its access points and their look.
    QStringList projectState() const
    {
        QStringList state;
        for (const auto& listed : document.GetAccessPointsArray()) {
            QRect box;
            listed->GetBoundBox(box, CRiskZone::DesignOutline);
            state << QStringLiteral("%1 %2 %3,%4,%5,%6 %7")
                         .arg(listed->GetID())
                         .arg(listed->GetDescription())
                         .arg(box.left())
                         .arg(box.top())
                         .arg(box.right())
                         .arg(box.bottom())
                         .arg(listed->GetRiskCount());
        }
        return state;
    }

    CMovrekDoc document;
    ListedDrawing drawing;
    mutable CZoneViewFrm list;
};

} // namespace

TEST_F(ZoneList, EachColumnHasItsHeadingAndSortsByItsKind)
{
    struct Case
    {
        const char* heading;
        int comparer;
    };
    const Case columns[] = {
        {"ID", CListCtrlEx::ComparerStringNoCase},
        {"Description", CListCtrlEx::ComparerStringNoCase},
        {"#Risks", CListCtrlEx::ComparerNumberString},
        {"# SF", CListCtrlEx::ComparerNumberString},
        {"Manufacturer", CListCtrlEx::ComparerStringNoCase},
        {"Machine Description", CListCtrlEx::ComparerStringNoCase},
        {"Model", CListCtrlEx::ComparerStringNoCase},
        {"Serial Num.", CListCtrlEx::ComparerStringNoCase},
    };
    ASSERT_EQ(rows().GetColumnCount(), 8);
    for (int index = 0; index < 8; ++index) {
        EXPECT_EQ(rows().GetColumnHeading(index), QLatin1String(columns[index].heading)) << index;
        const CListCtrlEx::ColumnInfo* info = rows().GetColumnInfo(index);
        ASSERT_NE(info, nullptr) << index;
        EXPECT_EQ(info->sort, CListCtrlEx::SortToggle) << index;
        EXPECT_EQ(info->comparer, columns[index].comparer) << index;
    }
    // Numbers by value, ascending first; texts ignoring case.
    clickHeader(2);
    EXPECT_EQ(column(2), (QStringList{"2", "9", "10"}));
    clickHeader(2);
    EXPECT_EQ(column(2), (QStringList{"10", "9", "2"}));
    clickHeader(1);
    EXPECT_EQ(column(1), (QStringList{"Infeed", "Outfeed", "press"}));
}

TEST_F(ZoneList, RowsShowTheAccessPointsAndTheirMachinesAndRefillOnEveryUpdate)
{
    EXPECT_EQ(column(1), (QStringList{"Infeed", "press", "Outfeed"}));
    EXPECT_EQ(column(2), (QStringList{"2", "10", "9"}));
    EXPECT_EQ(column(3), (QStringList{"0", "0", "0"}));
    EXPECT_EQ(column(0), (QStringList{point(1)->GetAccessPointTag(), point(2)->GetAccessPointTag(),
                                      point(3)->GetAccessPointTag()}));
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(rows().GetItemData(row), quintptr(document.GetAccessPointsArray().GetAt(row)));

    RisksAssessmentSpace::MachineData machine;
    machine.SetManufacturer(QStringLiteral("Acme"));
    machine.SetDescription(QStringLiteral("Folding press"));
    machine.SetModel(QStringLiteral("FP-2"));
    machine.SetSerialNum(QStringLiteral("0042"));
    point(2)->SetMachineInfo(machine);
    point(2)->GetSFList().push_back(std::make_unique<PerformanceLevelCalculation::FuncData>());
    point(2)->GetSFList().push_back(std::make_unique<PerformanceLevelCalculation::FuncData>());
    add(4, QStringLiteral("Guard"), QRect(QPoint(0, 0), QPoint(1900, 2970)), 0);
    // The update message of any hint refills the list.
    for (qintptr hint : {0, 1, 2}) {
        rows().DeleteAllItems();
        CViewMessage::Send(&list, CViewMessage::UpdateView, nullptr, hint);
        ASSERT_EQ(rows().GetItemCount(), 4) << hint;
    }
    EXPECT_EQ(rows().GetItemText(1, 3), QStringLiteral("2"));
    EXPECT_EQ((QStringList{rows().GetItemText(1, 4), rows().GetItemText(1, 5), rows().GetItemText(1, 6),
                           rows().GetItemText(1, 7)}),
              (QStringList{"Acme", "Folding press", "FP-2", "0042"}));
    EXPECT_EQ(column(4), (QStringList{"", "Acme", "", ""}));
    EXPECT_EQ(column(1).back(), QStringLiteral("Guard"));
}

TEST_F(ZoneList, AnAccessPointIsOnThePageWhenBothCornersOfItsBoxAre)
{
    struct Case
    {
        QRect box; // by its coordinates, not normalised
        bool onPage;
    };
    const Case cases[] = {
        {QRect(QPoint(100, 100), QPoint(600, 400)), true},
        {QRect(QPoint(600, 400), QPoint(100, 100)), true},
        {QRect(QPoint(0, 0), QPoint(1900, 2970)), true},
        {QRect(QPoint(1700, 100), QPoint(2100, 400)), false},
        {QRect(QPoint(-1, 100), QPoint(600, 400)), false},
        {QRect(QPoint(100, 100), QPoint(600, 2971)), false},
        {QRect(QPoint(2000, 3000), QPoint(2100, 3100)), false},
    };
    for (const Case& c : cases) {
        QRect box;
        box.setCoords(c.box.left(), c.box.top(), c.box.right(), c.box.bottom());
        EXPECT_EQ(list.IsRectInsideView(box), c.onPage) << c.box.left() << "," << c.box.top();
        EXPECT_LE(box.left(), box.right());
        EXPECT_LE(box.top(), box.bottom());
    }
    // The list's icons: the second access point lies partly off the page.
    const auto image = [this](int row) {
        return rows().model()->index(row, 0).data(Qt::DecorationRole).value<QIcon>().pixmap(12).toImage();
    };
    EXPECT_EQ(image(0), image(2));
    EXPECT_NE(image(0), image(1));
}

TEST_F(ZoneList, TheToolBarCarriesTheToolsAndTheAccessPointCommandsInItsOrder)
{
    std::vector<int> ids;
    for (QAction* action : list.GetToolBar().actions())
        ids.push_back(action->isSeparator() ? 0 : action->data().toInt());
    EXPECT_EQ(ids, std::vector<int>(std::begin(CZoneToolBar::Buttons), std::end(CZoneToolBar::Buttons)));
    EXPECT_EQ(list.GetToolBar().objectName(), QStringLiteral("445"));
    for (QAction* action : list.GetToolBar().actions()) {
        if (!action->isSeparator()) {
            EXPECT_FALSE(action->icon().isNull()) << action->data().toInt() << " has a picture";
        }
    }
    // The tools are the drawing's: run and ruled by it.
    for (int tool : {32794, 32786, 32790, 32796, 32792, 33015, 33016, 32788, 32811}) {
        EXPECT_TRUE(enabled(tool)) << tool;
        for (QAction* action : list.GetToolBar().actions())
            if (action->data().toInt() == tool)
                action->trigger();
    }
    EXPECT_EQ(drawing.commands, (std::vector<int>{32794, 32786, 32790, 32796, 32792, 33015, 33016, 32788, 32811}));
    EXPECT_TRUE(ask(32794).m_pAction->isChecked());
}

TEST_F(ZoneList, CommandsOfARowFollowTheMarkAndTheSelectTool)
{
    for (int command : {1157, 1572, 1513, 1573, 32923, 32925, 32855})
        EXPECT_FALSE(enabled(command)) << command << " without a marked row";
    list.SelectAccessPoint(point(3));
    drawing.selected = point(3);
    for (int command : {1157, 1572, 1513, 32923, 32925, 32855})
        EXPECT_TRUE(enabled(command)) << command;
    EXPECT_FALSE(enabled(1573)) << "the access point has hazards";
    point(3)->FreeRiskCodes();
    EXPECT_TRUE(enabled(1573));
    drawing.selectMode = false;
    for (int command : {1157, 1572, 1513, 1573, 32923, 32925, 32855})
        EXPECT_FALSE(enabled(command)) << command << " while a tool draws";
}

// The list's report button with rows marked by clicks, the options dialog answered as the user
// does: one row marked is the list's usual selection, so every access point is proposed;
// several rows marked are proposed alone; an access point unticked is left out. A report of
// some says which it holds and is proposed a file name that names them.
TEST_F(ZoneList, TheReportButtonReportsTheAccessPointsTickedInTheOptions)
{
    for (const int id : {1, 2, 3}) {
        CRiskZone* zone = point(id);
        zone->AddMode(1, -1, QStringLiteral("Normal"), nullptr, 0, 0, 0, 0, nullptr);
        for (const auto& mode : zone->GetModesLst())
            for (int i = 0; i < mode->GetCount(); ++i) {
                mode->GetAt(i)->SetDescription(QStringLiteral("Hazard %1 of %2").arg(i + 1).arg(zone->GetDescription()));
                mode->GetAt(i)->SetApplied(1);
            }
    }
    const QStringList every{QStringLiteral("A01 - Infeed"), QStringLiteral("A02 - press"), QStringLiteral("A03 - Outfeed")};
    struct Case
    {
        const char* name;
        std::vector<int> markedRows;
        QStringList unticked;
        QStringList proposed;
        std::vector<int> reported; // access point ids
        QString scope;
        QString fileSuffix;
    };
    const Case cases[] = {
        {"one row marked", {2}, {}, every, {1, 2, 3}, {}, {}},
        {"two rows marked", {0, 2}, {}, {every[0], every[2]}, {1, 3}, QStringLiteral("A01, A03 of 3"),
         QStringLiteral("_A01_A03")},
        {"one row marked, another unticked", {2}, {every[1]}, every, {1, 3}, QStringLiteral("A01, A03 of 3"),
         QStringLiteral("_A01_A03")},
        {"two rows marked, one unticked", {1, 2}, {every[2]}, {every[1], every[2]}, {2},
         QStringLiteral("A02 of 3"), QStringLiteral("_A02")},
    };
    document.SetMainReportOptions({QentarPrint::ProjectInfo, QentarPrint::MainAnalisys});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        ReportSaveDialogs dialogs;
        dialogs.answer = folder.filePath(QStringLiteral("report.rtf"));
        document.SetDialogs(&dialogs);
        rows().clearSelection();
        for (const int row : c.markedRows)
            QTest::mouseClick(rows().viewport(), Qt::LeftButton, Qt::ControlModifier,
                              rows().visualRect(rows().model()->index(row, 1)).center());
        ASSERT_EQ(list.GetSelectedAccessPointIds().size(), c.markedRows.size());
        drawing.selected = list.GetSelectedAccessPoint();
        QStringList proposed;
        {
            NextModalDialog<RiskAssessmentUI::CReportOptionsDlg> options([&](RiskAssessmentUI::CReportOptionsDlg& shown) {
                proposed = TickedReportAccessPoints(shown);
                for (const QString& row : c.unticked)
                    PressReportAccessPoint(shown, row);
                shown.findChild<QPushButton*>(QString::number(RiskAssessmentUI::CReportOptionsDlg::IDC_OK))->click();
            });
            list.GetToolBar().OnUpdateCmdUI(nullptr, true);
            for (QAction* action : list.GetToolBar().actions())
                if (action->data().toInt() == 32855)
                    action->trigger();
        }
        document.SetDialogs(nullptr);
        EXPECT_EQ(proposed, c.proposed);
        ASSERT_EQ(dialogs.proposed.size(), 1);
        EXPECT_EQ(QFileInfo(dialogs.proposed.front()).completeBaseName(), document.ProposedExportFileName() + c.fileSuffix);

        const RtfReader report = RtfReader::fromFile(dialogs.answer);
        ASSERT_TRUE(report.isWellFormed());
        const QString text = report.text();
        for (const int id : {1, 2, 3}) {
            const bool reported = std::count(c.reported.begin(), c.reported.end(), id) == 1;
            EXPECT_EQ(text.contains(QStringLiteral("Hazard 1 of %1").arg(point(id)->GetDescription())), reported) << id;
        }
        EXPECT_EQ(text.contains(QStringLiteral("Access points in this report")), !c.scope.isEmpty());
        if (!c.scope.isEmpty()) {
            EXPECT_TRUE(text.contains(QStringLiteral("Access points in this report: ") + c.scope))
                << qPrintable(text.left(300));
        }
    }
}

// The report options dialog as the user answers it, then the report button: the workbook and
// the norms list ticked in the dialog come with the report.
TEST_F(ZoneList, TheReportButtonWritesTheWorkbookAndTheNormsListTheOptionsAskFor)
{
    CRiskZone* outfeed = point(3);
    outfeed->AddMode(1, -1, QStringLiteral("Normal"), nullptr, 0, 0, 0, 0, nullptr);
    RisksAssessmentSpace::RiskData& hazard = *outfeed->GetModesLst().front()->GetAt(0);
    hazard.SetDescription(QStringLiteral("Trapped at the outfeed"));
    hazard.SetApplied(1);
    hazard.AllocateMCArray(0);
    RiskAssessmentBuilder::AddMeasure(hazard, 0, {2}, 0); // the language database's "ISO 14120"
    QTemporaryDir folder;
    ReportSaveDialogs dialogs;
    dialogs.answer = folder.filePath(QStringLiteral("outfeed.rtf"));
    document.SetMainReportOptions({QentarPrint::ProjectInfo, QentarPrint::MainAnalisys});
    document.SetDialogs(&dialogs);
    {
        NextModalDialog<RiskAssessmentUI::CReportOptionsDlg> options([](RiskAssessmentUI::CReportOptionsDlg& shown) {
            PressReportOption(shown, QentarPrint::StandardsForMC);
            PressReportOption(shown, QentarPrint::RiskDataWorkbook);
            shown.findChild<QPushButton*>(QString::number(RiskAssessmentUI::CReportOptionsDlg::IDC_OK))->click();
        });
        pressReportButton(outfeed);
    }
    document.SetDialogs(nullptr);

    const RtfReader report = RtfReader::fromFile(dialogs.answer);
    ASSERT_TRUE(report.isWellFormed());
    QStringList norms;
    for (const RtfReader::Row& row : report.rows())
        if (row.cellTexts().value(0) == QStringLiteral("List of used normatives"))
            norms << row.cellTexts();
        else if (!norms.isEmpty() && row.edges() == std::vector<int>{3402, 10206})
            norms << row.cellTexts().value(0);
    EXPECT_EQ(norms, (QStringList{QStringLiteral("List of used normatives"), QStringLiteral("ISO 14120")}));
    const QString workbook = folder.filePath(QStringLiteral("outfeed_Risks.xlsx"));
    EXPECT_EQ(readXlsxSheetNames(workbook), std::vector<QString>{QStringLiteral("HAZARD REPORT")});
    QStringList cells;
    for (const auto& [place, cell] : readXlsxSheet(workbook, 1))
        cells << cell.text;
    EXPECT_TRUE(cells.contains(QStringLiteral("Trapped at the outfeed"))) << qPrintable(cells.join(QLatin1Char('|')));
    ASSERT_FALSE(host->boxes.empty());
    EXPECT_EQ(host->boxes.back().prompt,
              QStringLiteral("The report was written to '%1'.").arg(QDir::toNativeSeparators(dialogs.answer)));
}

// Residual hazards only, ticked in the options dialog: a hazard scored high whose final stage,
// never shown, still takes its initial values is a residual hazard; a negligible one is not.
TEST_F(ZoneList, ResidualHazardsOnlyKeepsAHighHazardWhoseFinalStageWasNeverShown)
{
    using RisksAssessmentSpace::userDefHRN;
    userDefHRN& scoring = document.GetHRNFactorsObj();
    scoring.ClearScoring(0);
    for (int factorId = 1; factorId <= 2; ++factorId) {
        RisksAssessmentSpace::mapOfFactors factor;
        factor.SetName(QStringLiteral("F%1").arg(factorId));
        scoring.AddFactorMap(factorId, factor);
        int valueId = 0;
        scoring.AddMapFactor(factorId, QStringLiteral("low"), valueId);
        scoring.AddMapFactor(factorId, QStringLiteral("high"), valueId);
    }
    for (const auto& [name, min, max] : {std::tuple{"Negligible", 0, 1}, {"Medium", 2, 3}, {"High", 4, 10}}) {
        int id = 0;
        ASSERT_NE(scoring.AddHRNRange(QString::fromLatin1(name), id), nullptr);
        scoring.SetHRNMinFactor(id, min);
        scoring.SetHRNMaxFactor(id, max);
    }
    CRiskZone* outfeed = point(3);
    outfeed->AddMode(1, -1, QStringLiteral("Normal"), nullptr, 0, 0, 0, 0, nullptr);
    RisksAssessmentSpace::ModeData& mode = *outfeed->GetModesLst().front();
    for (int i = 0; i < 2; ++i) {
        RisksAssessmentSpace::RiskData& hazard = *mode.GetAt(i);
        hazard.SetDescription(QStringLiteral("Hazard %1 of Outfeed").arg(i + 1));
        hazard.SetApplied(1);
        // As the hazard table's initial stage scores it: 2 x 2 is High, 1 x 1 Negligible.
        for (int factorId = 1; factorId <= 2; ++factorId)
            hazard.SetFactorValue(userDefHRN::HRNInitial, factorId, 2 - i, &scoring, 1);
        hazard.SetHRNi(hazard.ScoredBand(userDefHRN::HRNInitial, scoring));
        ASSERT_TRUE(userDefHRN::IsHRNNone(hazard.GetHRNf()));
    }
    QTemporaryDir folder;
    ReportSaveDialogs dialogs;
    dialogs.answer = folder.filePath(QStringLiteral("outfeed.rtf"));
    document.SetMainReportOptions({QentarPrint::RiskSum, QentarPrint::MainAnalisys});
    document.SetDialogs(&dialogs);
    {
        NextModalDialog<RiskAssessmentUI::CReportOptionsDlg> options([](RiskAssessmentUI::CReportOptionsDlg& shown) {
            PressReportOption(shown, QentarPrint::ResidualHazardsOnly);
            shown.findChild<QPushButton*>(QString::number(RiskAssessmentUI::CReportOptionsDlg::IDC_OK))->click();
        });
        pressReportButton(outfeed);
    }
    document.SetDialogs(nullptr);
    ASSERT_EQ(document.GetPrintResidualHazardsOnly(), 1);

    const RtfReader report = RtfReader::fromFile(dialogs.answer);
    ASSERT_TRUE(report.isWellFormed());
    const QString text = report.text();
    EXPECT_TRUE(text.contains(QStringLiteral("Hazard 1 of Outfeed"))) << qPrintable(text);
    EXPECT_FALSE(text.contains(QStringLiteral("Hazard 2 of Outfeed")));
    // The access point's table of hazards lists it with the figures the hazard table shows.
    QStringList listed;
    for (const RtfReader::Row& row : report.rows())
        if (row.cellTexts().value(0) == QStringLiteral("A03 - Outfeed"))
            listed << row.cellTexts().mid(2).join(QLatin1Char('|'));
    EXPECT_EQ(listed, QStringList{QStringLiteral("Hazard 1 of Outfeed|4.00|4.00")});
}

TEST_F(ZoneList, ARowChosenSelectsItsAccessPointInTheDrawing)
{
    clickRow(1);
    EXPECT_EQ(drawing.calls, (std::vector<QString>{QStringLiteral("select 2"), QStringLiteral("properties")}));
    EXPECT_EQ(list.GetSelectedAccessPoint(), point(2));
    drawing.calls.clear();
    QTest::mouseDClick(rows().viewport(), Qt::LeftButton, {},
                       rows().visualRect(rows().model()->index(0, 1)).center());
    ASSERT_FALSE(drawing.calls.empty());
    EXPECT_EQ(drawing.calls.back(), QStringLiteral("form"));
    EXPECT_EQ(drawing.selected, point(1));
    // The drawing marking its selection in the list is not sent back.
    drawing.calls.clear();
    list.SelectAccessPoint(point(3));
    EXPECT_TRUE(drawing.calls.empty());
    EXPECT_EQ(list.GetSelectedAccessPoint(), point(3));
    list.SelectAccessPoint(nullptr);
    EXPECT_EQ(list.GetSelectedAccessPoint(), nullptr);
}

TEST_F(ZoneList, DeletingAsksFirstAndGoesThroughTheDocument)
{
    list.SelectAccessPoint(point(2));
    drawing.selected = point(2);
    host->boxAnswers = {MsgBox::IDNO};
    list.OnCommand(CZoneViewFrm::cmdDelete);
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].prompt, QStringLiteral("Are you sure you want to delete access point 'press' ?"));
    EXPECT_EQ(document.GetAccessPointCount(), 3);

    host->boxAnswers = {MsgBox::IDYES};
    list.OnCommand(CZoneViewFrm::cmdDelete);
    EXPECT_EQ(document.GetAccessPointCount(), 2);
    EXPECT_EQ(point(2), nullptr);
    EXPECT_EQ(drawing.selected, nullptr);
    EXPECT_EQ(document.GetWorkAccessPoint(), nullptr);
    EXPECT_TRUE(document.IsModified());
}

TEST_F(ZoneList, RepositionBringsAnAccessPointOffThePageToTheMiddleOfTheDrawing)
{
    drawing.resize(400, 300);
    list.SelectAccessPoint(point(1));
    list.OnCommand(CZoneViewFrm::cmdReposition);
    EXPECT_TRUE(drawing.calls.empty()) << "on the page already";
    list.SelectAccessPoint(point(2));
    list.OnCommand(CZoneViewFrm::cmdReposition);
    const QSize area = drawing.viewport()->size();
    EXPECT_EQ(drawing.calls, (std::vector<QString>{QStringLiteral("select 2"),
                                                   QStringLiteral("move %1,%2").arg(area.width() / 2).arg(area.height() / 2)}));
}

// How the project is kept from changes; an open project shows that the input reaches it.
enum class ListLock { Open, ReadOnly, Certified };

class ZoneListLocked : public ZoneList, public ::testing::WithParamInterface<ListLock>
{
};

TEST_P(ZoneListLocked, NoClickKeyOrCommandOfTheListChangesALockedProject)
{
    if (GetParam() == ListLock::Certified) {
        document.GetCertificate().fingerprint[0] = 0x5A;
    } else if (GetParam() == ListLock::ReadOnly) {
        dbUserData reader;
        reader.Perfil = 2;
        host->SetLoggedUser(reader, true);
    }
    point(1)->FreeRiskCodes();
    const QStringList before = projectState();
    // Every question is answered Yes, so that a path left open shows.
    host->boxAnswers.assign(20, MsgBox::IDYES);
    for (int row = rows().GetItemCount() - 1; row >= 0; --row) {
        clickRow(row);
        drawing.selected = list.GetSelectedAccessPoint();
        for (int command : {1573, 1513, 32923, 32925, 32855})
            list.OnCommand(command);
        for (Qt::Key key : {Qt::Key_Delete, Qt::Key_Return, Qt::Key_Space, Qt::Key_F2})
            QTest::keyClick(rows().viewport(), key);
        clickRow(row, Qt::RightButton);
        // The buttons as they are ruled, then the list's own commands whatever the rule.
        list.GetToolBar().OnUpdateCmdUI(nullptr, true);
        for (QAction* action : list.GetToolBar().actions())
            if (const int command = action->data().toInt(); command > 0 && command < 32000)
                action->trigger();
        for (int command : {1572, 1157})
            list.OnCommand(command);
    }
    QStringList kinds;
    for (const QString& call : drawing.calls)
        kinds << call.section(QLatin1Char(' '), 0, 0);
    kinds.removeDuplicates();
    kinds.sort();
    if (GetParam() == ListLock::Open) {
        EXPECT_NE(projectState(), before);
        EXPECT_TRUE(document.IsModified());
        // The Delete key takes each row's access point and its row before the toolbar's
        // export could reach it.
        EXPECT_EQ(kinds.join(' '), QStringLiteral("form import move properties rotate select"));
        return;
    }
    EXPECT_EQ(projectState(), before);
    EXPECT_FALSE(document.IsModified());
    // The form is read-only for them; a template written out changes nothing.
    EXPECT_EQ(kinds.join(' '), QStringLiteral("export form select"));
    EXPECT_TRUE(host->boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Locks, ZoneListLocked, ::testing::Values(ListLock::Open, ListLock::ReadOnly, ListLock::Certified),
                         [](const ::testing::TestParamInfo<ListLock>& lock) {
                             return lock.param == ListLock::Open       ? std::string("Open")
                                    : lock.param == ListLock::ReadOnly ? std::string("ReadOnly")
                                                                       : std::string("Certified");
                         });
