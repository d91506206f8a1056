#pragma once

#include "../riskdata/ZoneTestSupport.h"
#include "AppServicesFixture.h"
#include "QtPrinters.h"
#include "HazardEditorDialogs.h"
#include "document/CMovrekDoc.h"
#include "plcalc/FuncData.h"
#include "plcalc/FuncDataPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/userDefHRN.h"
#include "riskui/measures/MCTree.h"

#include <QStringList>
#include <QTreeWidgetItem>

#include <functional>
#include <memory>

// The measure tree over a small project, for the tests of its nodes and of its pane.
namespace MCTreeTest {

using RiskAssessmentUI::MCTree;
using namespace RisksAssessmentSpace;

// The safety function editors, scripted: each opening is counted and answers Cancel.
struct TreeDialogs : HazardEditorDialogs
{
    int standardEditors = 0;
    int graphicEditors = 0;
    bool EditStandardSafetyFunction(QWidget*, const PerformanceLevelCalculation::FuncData&,
                                    PerformanceLevelCalculation::FuncData&) override
    {
        ++standardEditors;
        return false;
    }
    bool EditGraphicSafetyFunction(QWidget*, const PerformanceLevelCalculation::FuncDataPLGfx&,
                                   PerformanceLevelCalculation::FuncDataPLGfx&) override
    {
        ++graphicEditors;
        return false;
    }
};

// Each node as a line: two blanks per level, the image, the text.
inline QStringList dump(const MCTree& tree)
{
    QStringList lines;
    const std::function<void(const QTreeWidgetItem*, int)> add = [&](const QTreeWidgetItem* item, int depth) {
        lines << QString(depth * 2, QLatin1Char(' ')) + QString::number(MCTree::ImageOf(item)) + QLatin1Char(' ')
                     + item->text(0);
        for (int i = 0; i < item->childCount(); ++i)
            add(item->child(i), depth + 1);
    };
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        add(tree.topLevelItem(i), 0);
    return lines;
}

// Access point 7 "Infeed" (tag A07) of the zone fixture, with hazards of codes 20 (Crushing),
// 21 (Shearing) and 23 (a code the program does not know) in the modes "Normal", "Setting"
// and "Step 1" (a step of the task "Cleaning"); and access point 8 "Outfeed" alike. In
// "Normal" of the infeed, hazard 1 is not applied, hazard 0's measure has three options,
// a reference element, a result of three lines, additional information, PLr e and the
// standard safety function of code 4; the infeed also has a safety function of its own.
// HRN bands: 1 "Negligible" (green) and 2 "High" (red); every hazard goes from 1 to 2.
class MCTreeFixture : public AppServicesFixture
{
protected:
    static constexpr quint32 Green = 0x00FF00;
    static constexpr quint32 Red = 0x0000FF;

    void SetUp() override
    {
        AppServicesFixture::SetUp();
        insert("LISTADO_RIESGOS", {{20, 1, "Crushing"}, {21, 1, "Shearing"}});
        const QVariant none;
        insert("MC_RIESGOS", {{100, 0, 1, 1, 0, 0, none, none, "Fixed guard"},
                              {101, 100, 2, 1, 0, 0, none, none, "Welded\r\nBolted"},
                              {102, 100, 2, 1, 0, 0, none, none, "Interlocked"}});
        host->LoadReferenceCaches();
        logOnEditor();

        document = std::make_unique<CMovrekDoc>();
        document->SetDialogs(&dialogs);
        document->SetPLCalculationModule(CMovrekDoc::StandardPLModel);
        userDefHRN& scoring = document->GetHRNFactorsObj();
        scoring.ClearScoring(0);
        addBand(QStringLiteral("Negligible"), Green);
        addBand(QStringLiteral("High"), Red);

        infeed = addPoint(7, QStringLiteral("Infeed"));
        outfeed = addPoint(8, QStringLiteral("Outfeed"));
        RiskData& guarded = *normal().GetAt(0);
        MCData& measure = *guarded.GetMCData()->front();
        measure.ReplaceOptions({100, 101, 102});
        measure.SetRefElement(QStringLiteral("Door 2"));
        measure.SetResultStr(QStringLiteral("First\r\n\r\nSecond\n\nThird"));
        measure.SetInfoStr(QStringLiteral("Check weekly"));
        measure.SetPlrOrSIL(5, 0);
        measure.SetSFId(4);
        normal().GetAt(1)->SetApplied(0);
        normal().GetAt(2)->GetMCData()->front()->ReplaceOptions({999});
        addStandardFunction(*infeed, 4, QStringLiteral("Guard monitoring"));
        addStandardFunction(*infeed, 0, QStringLiteral("Free SF"));

        tree.SetDocument(document.get());
        tree.resize(600, 800);
        // The fixture's database lacks the tables of the scoring a new document starts with.
        host->boxes.clear();
    }

    void addBand(const QString& name, quint32 color)
    {
        int id = 0;
        ASSERT_NE(document->GetHRNFactorsObj().AddHRNRange(name, id), nullptr);
        document->GetHRNFactorsObj().SetHRNColor(id, color);
    }

    CRiskZone* addPoint(int id, const QString& name)
    {
        auto made = ZoneTest::makeZone({{20, 1}, {21, 1}, {23, 1}});
        made->SetID(id);
        made->SetDescription(name);
        for (const auto& mode : made->GetModesLst())
            for (int i = 0; i < mode->GetCount(); ++i) {
                mode->GetAt(i)->SetHRNi(1);
                mode->GetAt(i)->SetHRNf(2);
            }
        CRiskZone* point = made.get();
        document->GetAccessPointsArray().Add(std::move(made));
        return point;
    }

    static PerformanceLevelCalculation::FuncData* addStandardFunction(CRiskZone& point, quint32 code,
                                                                      const QString& name)
    {
        PerformanceLevelCalculation::FuncData function;
        function.SetName(name);
        function.SetCode(code);
        return point.GetSFByPos(point.AddSF(code, function));
    }

    // The PL diagram model with function 3 "Light curtain" on the infeed, which the measure of
    // hazard 0 of "Normal" now names.
    PerformanceLevelCalculation::FuncDataPLGfx* useGraphicModel()
    {
        document->SetPLCalculationModule(CMovrekDoc::PLDiagramModel);
        PerformanceLevelCalculation::FuncDataPLGfx function;
        function.SetName(QStringLiteral("Light curtain"));
        function.SetAccessPointId(infeed->GetID());
        document->GetPLGfxData().AddSafetyFunction(3, function);
        normal().GetAt(0)->GetMCData()->front()->SetSFId(3);
        return document->GetPLGfxData().GetSafetyFunctionById(3);
    }

    // The infeed's node with the one mode, as the pane adds them.
    QTreeWidgetItem* showInfeed(const ModeData& mode)
    {
        QTreeWidgetItem* item = tree.AddAccessPoint(infeed);
        tree.AddMode(item, &mode);
        tree.AddSafetyFunctions(infeed, item);
        return item;
    }

    ModeData& normal() const { return *ZoneTest::modeNamed(*infeed, QStringLiteral("Normal")); }
    ModeData& step() const { return *ZoneTest::modeNamed(*infeed, QStringLiteral("Step 1")); }

    TreeDialogs dialogs;
    std::unique_ptr<CMovrekDoc> document;
    CRiskZone* infeed = nullptr;
    CRiskZone* outfeed = nullptr;
    MCTree tree;
};

} // namespace MCTreeTest
