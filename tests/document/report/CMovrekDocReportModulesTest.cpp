#include "../DocumentTestHost.h"
#include "RtfReader.h"

#include "document/CMovrekDoc.h"
#include "plcalc/FuncDataPLGfx.h"
#include "reports/QentarPrint.h"
#include "reports/CRTFWriter.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace DocumentTestHost;

namespace {

const QString PLTreeGUID = QStringLiteral("a9b3ca8e-44be-481e-9598-88ea28e1953d");
const QString PLDiagramGUID = QStringLiteral("edae8eac-77d4-42cc-8905-6375834dda56");

// The modules and the two module views as the report parts reach them through the
// application: each module that prints writes one paragraph naming itself and the ids it got.
struct ModuleReportApp : DocumentApp
{
    struct Module
    {
        QString guid;
        QString tab;
        bool prints = true;
    };
    std::vector<Module> loaded;
    QStringList printed;
    // What a module does to the project while it writes its part.
    std::function<void()> onPrint;
    bool layoutView = false;
    bool validationView = false;
    int validationAnswer = 1;
    struct LayoutCall
    {
        RTF_DOCUMENT_FORMAT format;
        int legendCount = -1;
        double legendFraction = 0;
        int newSection = -1;
        int heading = -1;
    };
    std::vector<LayoutCall> layoutCalls;
    struct ValidationCall
    {
        QString path;
        std::set<long> ids;
        RTF_DOCUMENT_FORMAT format;
        int kind = 0;
        int param = -1;
        int option306 = 0;
        QString option306Text;
        std::set<int> options;
    };
    std::vector<ValidationCall> validationCalls;

    int GetReportModuleCount() const override { return int(loaded.size()); }
    QString GetReportModuleTabName(int index) const override { return loaded.at(size_t(index)).tab; }
    bool ReportModuleCanPrint(int index) const override { return loaded.at(size_t(index)).prints; }
    int ReportModulePrintSetOfAP(int index, CRTFWriter& file, RisksAssessmentSpace::CAccessPoints& points,
                                 std::set<long>& ids) override
    {
        QStringList named;
        for (long id : ids)
            named << QString::number(id);
        const QString text = QStringLiteral("part of %1 over %2 of %3 points")
                                 .arg(loaded.at(size_t(index)).tab, named.join(QLatin1Char(',')))
                                 .arg(points.GetCount());
        file.StartParagraph(text, true);
        printed << loaded.at(size_t(index)).guid;
        if (onPrint)
            onPrint();
        return 1;
    }
    bool HasLayoutReportView() const override { return layoutView; }
    void WriteLayoutReport(CRTFWriter& file, RTF_DOCUMENT_FORMAT& format, int legendCount, double legendFraction,
                           int newSection, int heading) override
    {
        layoutCalls.push_back({format, legendCount, legendFraction, newSection, heading});
        file.StartParagraph(QStringLiteral("the layout"), true);
    }
    bool HasValidationReportView() const override { return validationView; }
    int SaveValidationReport(const QString& path, const std::set<long>& ids, ZubFormatRpt&,
                             RTF_DOCUMENT_FORMAT& format, CPrintWorkBase& work) override
    {
        auto& word = dynamic_cast<CPrintWorkWord&>(work);
        const auto options = word.GetMapOptions();
        const auto option = options.find(306);
        std::set<int> codes;
        for (const auto& [code, text] : options)
            codes.insert(code);
        validationCalls.push_back({path, ids, format, work.GetKind(), work.GetParam(), work.ExistOption(306),
                                   option == options.end() ? QString() : option->second, codes});
        return validationAnswer;
    }

    void load(std::vector<Module> modules)
    {
        loaded = std::move(modules);
        moduleOrder.clear();
        for (const Module& module : loaded)
            moduleOrder.push_back(module.guid);
    }
};

struct ModuleReportFixture : ::testing::Test
{
    ModuleReportFixture()
    {
        document.SetFrame(&frame);
        for (int id : {3, 7}) {
            auto point = std::make_unique<RisksAssessmentSpace::CRiskZone>();
            point->SetID(id);
            document.GetAccessPointsArray().Add(std::move(point));
        }
    }
    ~ModuleReportFixture() override { document.SetFrame(nullptr); }

    QString base() const { return folder.filePath(QStringLiteral("report")); }
    QStringList filesWritten() const { return QDir(folder.path()).entryList(QDir::Files, QDir::Name); }

    ModuleReportApp app;
    RecordingFrame frame;
    CMovrekDoc document;
    QTemporaryDir folder;
    ZubFormatRpt format;
    const std::set<long> ids{7};
};

} // namespace

TEST_F(ModuleReportFixture, EachPrintingModuleOfTheProjectsModelWritesOnePartInTheManagersOrder)
{
    document.SetPLCalculationModule(CMovrekDoc::StandardPLModel);
    app.load({{QStringLiteral("b-module"), QStringLiteral("Beta")},
              {PLDiagramGUID, QStringLiteral("Diagram")},
              {QStringLiteral("silent"), QStringLiteral("Silent"), false},
              {QString(), QStringLiteral("Nameless")},
              {QStringLiteral("a-module"), QString()}});
    CMovrekDoc::ModuleReportParts parts{{QStringLiteral("stale"), QStringLiteral("stale.rtf")}};

    ASSERT_EQ(document.DoPrintModulesData(base(), ids, format, parts), 1);

    // The project uses the standard PL model: the diagram module has nothing to print.
    const CMovrekDoc::ModuleReportParts expected{{QStringLiteral("b-module"), base() + QStringLiteral("_b-module.rtf")},
                                                 {QStringLiteral("a-module"), base() + QStringLiteral("_a-module.rtf")}};
    EXPECT_EQ(parts, expected);
    EXPECT_EQ(app.printed, QStringList({QStringLiteral("b-module"), QStringLiteral("a-module")}));
    EXPECT_EQ(filesWritten(), QStringList({QStringLiteral("report_a-module.rtf"), QStringLiteral("report_b-module.rtf")}));
    const RtfReader part = RtfReader::fromFile(parts[0].second);
    ASSERT_TRUE(part.isWellFormed());
    EXPECT_TRUE(part.text().contains(QStringLiteral("part of Beta over 7 of 2 points")));
    EXPECT_EQ(part.value("paperw"), 11907);
    EXPECT_EQ(part.value("paperh"), 16839);
    EXPECT_EQ(part.value("margl"), 850);
    EXPECT_EQ(part.value("margr"), 850);
    EXPECT_EQ(part.value("margt"), 567);
    EXPECT_EQ(part.value("margb"), 567);
    EXPECT_EQ(part.fonts(), QStringList({QStringLiteral("Times New Roman"), format.Font}));
    EXPECT_TRUE(frame.steps.contains(QStringLiteral("SetStatusBarText module data Beta")));
    EXPECT_TRUE(frame.steps.contains(QStringLiteral("SetStatusBarText module data <Unknown>")));
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(ModuleReportFixture, WithTheDiagramModelTheTreeModuleIsLeftOut)
{
    document.SetPLCalculationModule(CMovrekDoc::PLDiagramModel);
    app.load({{PLTreeGUID, QStringLiteral("Tree")}, {PLDiagramGUID, QStringLiteral("Diagram")}});
    CMovrekDoc::ModuleReportParts parts;

    ASSERT_EQ(document.DoPrintModulesData(base(), ids, format, parts), 1);

    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].first, PLDiagramGUID);
}

TEST_F(ModuleReportFixture, WithoutAModuleThatPrintsNothingIsWritten)
{
    app.load({{QStringLiteral("silent"), QStringLiteral("Silent"), false}});
    CMovrekDoc::ModuleReportParts parts{{QStringLiteral("stale"), QStringLiteral("stale.rtf")}};

    EXPECT_EQ(document.DoPrintModulesData(base(), ids, format, parts), 0);

    EXPECT_TRUE(parts.empty());
    EXPECT_TRUE(filesWritten().isEmpty());
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(ModuleReportFixture, APartThatCannotBeCreatedStopsTheRunAndRemovesWhatItWrote)
{
    app.load({{QStringLiteral("first"), QStringLiteral("First")},
              {QStringLiteral("blocked"), QStringLiteral("Blocked")},
              {QStringLiteral("third"), QStringLiteral("Third")}});
    // A folder where the second part's file would go: it cannot be created.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("report_blocked.rtf")));
    CMovrekDoc::ModuleReportParts parts;

    EXPECT_EQ(document.DoPrintModulesData(base(), ids, format, parts), 0);

    EXPECT_TRUE(parts.empty());
    EXPECT_FALSE(QFile::exists(base() + QStringLiteral("_first.rtf")));
    EXPECT_FALSE(QFile::exists(base() + QStringLiteral("_third.rtf")));
    EXPECT_EQ(app.printed, QStringList({QStringLiteral("first")}));
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_TRUE(app.boxes[0].prompt.startsWith(QStringLiteral("File is in use by another application")));
    EXPECT_TRUE(app.boxes[0].style & MsgBox::MB_ICONEXCLAMATION);
}

TEST_F(ModuleReportFixture, TheLayoutPartTakesTheLayoutsPaperAndTheViewWritesIt)
{
    app.layoutView = true;
    QString fileName;

    ASSERT_EQ(document.DoPrintLayout(base(), format, fileName), 1);

    EXPECT_EQ(fileName, base() + QStringLiteral("_Layout.rtf"));
    ASSERT_EQ(app.layoutCalls.size(), 1u);
    const ModuleReportApp::LayoutCall& call = app.layoutCalls[0];
    EXPECT_EQ(call.legendCount, 0);
    EXPECT_DOUBLE_EQ(call.legendFraction, 0.1);
    EXPECT_EQ(call.newSection, 1);
    EXPECT_EQ(call.heading, 1);
    // No layout paper option: A4 landscape.
    EXPECT_EQ(call.format.paperWidth, 16839);
    EXPECT_EQ(call.format.paperHeight, 11907);
    const RtfReader part = RtfReader::fromFile(fileName);
    ASSERT_TRUE(part.isWellFormed());
    EXPECT_EQ(part.value("paperw"), 16839);
    EXPECT_EQ(part.value("paperh"), 11907);
    EXPECT_TRUE(part.text().contains(QStringLiteral("the layout")));
}

TEST_F(ModuleReportFixture, WithoutTheLayoutViewNoLayoutPartIsWrittenAndNothingIsSaid)
{
    QString fileName = QStringLiteral("unchanged");

    EXPECT_EQ(document.DoPrintLayout(base(), format, fileName), 0);

    EXPECT_EQ(fileName, QStringLiteral("unchanged"));
    EXPECT_TRUE(filesWritten().isEmpty());
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(ModuleReportFixture, ALayoutPartThatCannotBeCreatedFailsSilently)
{
    app.layoutView = true;
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("report_Layout.rtf")));
    QString fileName;

    EXPECT_EQ(document.DoPrintLayout(base(), format, fileName), 0);

    EXPECT_TRUE(app.layoutCalls.empty());
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(ModuleReportFixture, TheValidationViewGetsAWorkOf305WithOption306OnlyWhenTheMainReportHasIt)
{
    app.validationView = true;
    struct Case
    {
        bool mainHas306;
        int answer;
        int result;
    };
    for (const Case& c : {Case{false, 1, 1}, Case{true, 1, 1}, Case{true, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "306 " << c.mainHas306 << " answer " << c.answer);
        CPrintWorkList works;
        auto main = std::make_unique<CPrintWorkWord>();
        main->SetKind(CPrintWorkList::MainReportKind);
        if (c.mainHas306)
            main->AddOption(306, QStringLiteral("bookmark text"));
        works.Add(std::move(main));
        document.SetPrintWork(works);
        app.validationAnswer = c.answer;
        app.validationCalls.clear();
        QString fileName;

        EXPECT_EQ(document.DoPrintCorrectiveMeasures(base(), ids, format, fileName), c.result);

        EXPECT_EQ(fileName, base() + QStringLiteral("_CM.rtf"));
        ASSERT_EQ(app.validationCalls.size(), 1u);
        const ModuleReportApp::ValidationCall& call = app.validationCalls[0];
        EXPECT_EQ(call.path, fileName);
        EXPECT_EQ(call.ids, ids);
        EXPECT_EQ(call.kind, 305);
        EXPECT_EQ(call.param, 0);
        EXPECT_EQ(call.option306, c.mainHas306 ? 1 : 0);
        EXPECT_TRUE(call.option306Text.isEmpty());
        EXPECT_EQ(call.format.paperWidth, 11907);
        EXPECT_EQ(call.format.paperHeight, 16839);
        EXPECT_EQ(call.format.marginLeft, 850);
        EXPECT_EQ(call.format.marginTop, 567);
    }
}

TEST_F(ModuleReportFixture, TheStepByStepPartHandsTheViewAWorkOf300WithTheMainReportsElementAndFunctionReports)
{
    app.validationView = true;
    std::set<int> chosen{QentarPrint::StepByStep, QentarPrint::StepByStepElements, QentarPrint::StepByStepSFAlt,
                         QentarPrint::CorrectiveMeasuresOpt, QentarPrint::MainAnalisys};
    ASSERT_TRUE(document.SetMainReportOptions(chosen));
    EXPECT_FALSE(document.SetMainReportOptions(chosen));
    app.validationAnswer = 1;
    QString fileName;

    EXPECT_EQ(document.DoPrintStepByStep(base(), ids, format, fileName), 1);

    EXPECT_EQ(fileName, base() + QStringLiteral("_SBS.rtf"));
    ASSERT_EQ(app.validationCalls.size(), 1u);
    EXPECT_EQ(app.validationCalls[0].path, fileName);
    EXPECT_EQ(app.validationCalls[0].ids, ids);
    EXPECT_EQ(app.validationCalls[0].kind, QentarPrint::StepByStep);
    EXPECT_EQ(app.validationCalls[0].options,
              (std::set<int>{QentarPrint::StepByStepElements, QentarPrint::StepByStepSFAlt}));
}

TEST_F(ModuleReportFixture, WithoutTheValidationViewNothingHappens)
{
    QString fileName = QStringLiteral("unchanged");

    EXPECT_EQ(document.DoPrintCorrectiveMeasures(base(), ids, format, fileName), 0);

    EXPECT_EQ(fileName, QStringLiteral("unchanged"));
    EXPECT_TRUE(app.validationCalls.empty());
}

TEST_F(ModuleReportFixture, AReportWrittenAfterAnotherBreaksItsPagesAsTheFirstDid)
{
    document.SetPLCalculationModule(CMovrekDoc::PLDiagramModel);
    PerformanceLevelCalculation::FuncDataPLGfx function;
    function.SetName(QStringLiteral("Guard door interlock"));
    function.SetAccessPointId(7);
    document.AddSafetyFunction(function);
    app.modules.insert(PLDiagramGUID);
    app.load({{PLDiagramGUID, QStringLiteral("Diagram")}});
    // As the PL diagram module leaves it after a safety function: the next block on a new page.
    app.onPrint = [this] { document.SetPrintPageBreakBefore(1); };
    DocumentTestHost::ScriptedDialogs dialogs;
    dialogs.reportOptions = std::set<int>{QentarPrint::ProjectInfo, QentarPrint::APDistribution,
                                          QentarPrint::RiskSum, QentarPrint::SFInfo};
    document.SetDialogs(&dialogs);
    const QRegularExpression pageBreak(QStringLiteral("\\\\page(?![a-z])"));
    std::vector<qsizetype> breaks;
    for (const QString& name : {QStringLiteral("first.rtf"), QStringLiteral("second.rtf")}) {
        dialogs.saveFile = folder.filePath(name);
        document.GenerateWordReport({});
        QFile report(dialogs.saveFile);
        ASSERT_TRUE(report.open(QIODevice::ReadOnly)) << qPrintable(name);
        const QString text = QString::fromLatin1(report.readAll());
        ASSERT_TRUE(text.contains(QStringLiteral("part of Diagram"))) << qPrintable(name);
        breaks.push_back(text.count(pageBreak));
    }
    EXPECT_EQ(breaks[1], breaks[0]);
    document.SetDialogs(nullptr);
}
