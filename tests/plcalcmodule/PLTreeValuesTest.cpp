#include "PLTreeFormFixture.h"
#include "QtPrinters.h"

#include "controls/CColorStaticST.h"
#include "controls/CMFCButtonEx.h"
#include "platform/ColorRef.h"
#include "plcalc/BElement.h"
#include "plcalc/Bloque.h"
#include "plcalc/FuncData.h"
#include "plcalc/SCanal.h"
#include "plcalc/Subsistema.h"
#include "riskdata/CRiskZone.h"

#include <QLocale>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace PLTreeValuesTest {

using namespace PerformanceLevelCalculation;
using Field = CPSMRSTreeForm::ValueField;

// Light yellow for a value of the selected branch, red for one not determinable or too
// low, white for a field the selection does not concern.
const QColor Shown(255, 250, 172);
const QColor Error(255, 0, 0);
const QColor Neutral(255, 255, 255);

struct Expected
{
    Field field;
    QString text;
    QColor background;
};

// The German default locale writes decimal commas: the panel must not.
struct GermanLocale
{
    GermanLocale() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    ~GermanLocale() { QLocale::setDefault(previous); }
    QLocale previous;
};

struct PLTreeValues : PLTreeFormTest
{
    // The child whose text starts with the given one; null when none does.
    static QTreeWidgetItem* child(QTreeWidgetItem* parent, const QString& start)
    {
        for (int index = 0; parent && index < parent->childCount(); ++index)
            if (parent->child(index)->text(0).startsWith(start))
                return parent->child(index);
        return nullptr;
    }
    // The item of a safety function of an access point (0 robot cell, 1 conveyor) and the
    // items named below it.
    QTreeWidgetItem* sfItem(int accessPoint, const QString& sf) const { return child(item({accessPoint}), sf); }
    QTreeWidgetItem* subsystemItem(int accessPoint, const QString& sf, const QString& subsystem) const
    {
        return child(sfItem(accessPoint, sf), subsystem);
    }
    QTreeWidgetItem* blockItem(int accessPoint, const QString& sf, const QString& subsystem, int channel) const
    {
        QTreeWidgetItem* channelItem = subsystemItem(accessPoint, sf, subsystem)->child(channel);
        return channelItem ? channelItem->child(0) : nullptr;
    }

    // The project as the fixture filled it, for the next case of a table.
    void restart()
    {
        PLTreeProject::Fill(document);
        form->BuildPLTree();
    }

    void select(QTreeWidgetItem* selected) const
    {
        ASSERT_NE(selected, nullptr);
        form->GetTree()->setCurrentItem(selected);
    }
    QString text(Field field) const { return form->GetValueField(field)->text(); }
    // The field's background as drawn, as "#rrggbb": the colour the user sees, that of most of
    // its pixels, whatever the text over it.
    QString background(Field field) const
    {
        const QImage drawn = form->GetValueField(field)->grab().toImage();
        std::map<QRgb, int> counts;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                ++counts[drawn.pixel(x, y)];
        const auto most = std::max_element(counts.begin(), counts.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
        return most == counts.end() ? QString() : QColor(most->first).name();
    }
    QString header(CPSMRSTreeForm::Header header) const { return form->GetHeader(header)->text(); }

    void expectFields(const std::vector<Expected>& fields) const
    {
        for (const Expected& expected : fields) {
            EXPECT_EQ(text(expected.field), expected.text) << "field " << expected.field;
            EXPECT_EQ(background(expected.field), expected.background.name()) << "field " << expected.field;
        }
    }

    // The levels shown, by their headers, while run runs.
    std::vector<CPSMRSTreeForm::Header> levelsShownBy(const std::function<void()>& run) const
    {
        std::vector<CPSMRSTreeForm::Header> levels;
        const QMetaObject::Connection spy = QObject::connect(
            form.get(), &CPSMRSTreeForm::ValuesShown, [&levels](CPSMRSTreeForm::Header level) { levels.push_back(level); });
        run();
        QObject::disconnect(spy);
        return levels;
    }
};

// ---- subsystems

struct SubsystemCase
{
    const char* name;
    int accessPoint;
    QString sf;
    QString subsystem;
    std::function<void(Subsistema&)> change;
    std::vector<Expected> fields;
};

void directFigures(Subsistema& s, sbCategories category, double mttfd, double dcAvg)
{
    s.SetCategory(category);
    s.SetMTTFdFrom(MTTFdDirect);
    s.SetDirectMTTFd(mttfd);
    s.SetDirectDCAvg(dcAvg);
}

TEST_F(PLTreeValues, ShowsEachKindOfSubsystem)
{
    const GermanLocale german;
    const QString door = QStringLiteral("Door interlock");
    const QString switches = QStringLiteral("Door switches");
    const QString notRelevant = QStringLiteral("Not relevant");
    const SubsystemCase cases[] = {
        {"category 3 from the tables, CCF below 65", 0, door, switches,
         [](Subsistema& s) {
             directFigures(s, Category3, 30, 89.7);
             s.SetDirectCCF(64.9);
         },
         {{Field::SBCategory, "3", Shown},
          {Field::SBMTTFd, "30.0000 [High]", Shown},
          {Field::SBDCAvg, "89 [Low]", Shown},
          {Field::SBCCF, "64 [Not fullfilled]", Error},
          {Field::SBPL, "d", Shown},
          {Field::SBPFh, "6.94e-07", Shown}}},
        {"category 4 at DCavg 99, CCF 65 from measures", 0, door, switches,
         [](Subsistema& s) {
             directFigures(s, Category4, 100, 99);
             s.SetCCFFrom(CCFFromMeasures);
             s.SetMeasuresCCF(65);
         },
         {{Field::SBCategory, "4", Shown},
          {Field::SBMTTFd, "100.0000 [High]", Shown},
          {Field::SBDCAvg, "99 [High]", Shown},
          {Field::SBCCF, "65 [Fulfilled]", Shown},
          {Field::SBPL, "e", Shown},
          {Field::SBPFh, "2.47e-08", Shown}}},
        {"DCavg 0 has no table row", 0, door, switches, [](Subsistema& s) { directFigures(s, Category3, 30, 0); },
         {{Field::SBDCAvg, "0 [None]", Shown},
          {Field::SBCCF, "70 [Fulfilled]", Shown},
          {Field::SBPL, "-", Error},
          {Field::SBPFh, "-", Error}}},
        {"category B", 0, door, switches, [](Subsistema& s) { directFigures(s, CategoryB, 20, 0); },
         {{Field::SBCategory, "B", Shown},
          {Field::SBMTTFd, "20.0000 [Medium]", Shown},
          {Field::SBCCF, notRelevant, Shown},
          {Field::SBDCAvg, notRelevant, Shown},
          {Field::SBPL, "b", Shown},
          {Field::SBPFh, "5.71e-06", Shown}}},
        {"MTTFd below 3 years", 0, door, switches,
         [](Subsistema& s) {
             directFigures(s, Category3, 2.5, 70);
             s.SetPL('d');
             s.SetChannelsPFh(1e-6);
         },
         {{Field::SBMTTFd, "2.5000 [Invalid]", Shown},
          {Field::SBPL, "-", Error},
          {Field::SBPFh, "-", Error}}},
        // Channel 1 of 378.79 years at DC 0, channel 2 of 100 years at DC 99.
        {"MTTFd and DCavg of the channels", 0, door, switches, [](Subsistema&) {},
         {{Field::SBCategory, "3", Shown},
          {Field::SBMTTFd, "100.0000 [High]", Shown},
          {Field::SBDCAvg, "78 [Low]", Shown},
          {Field::SBPL, "d", Shown},
          {Field::SBPFh, "1.01e-07", Shown}}},
        {"a channel without blocks", 0, door, switches, [](Subsistema& s) { s.GetRealSecondCanal().DeleteBlocks(); },
         {{Field::SBMTTFd, "ERROR", Error},
          {Field::SBDCAvg, "DCAvg ERROR", Error},
          {Field::SBCCF, "70 [Fulfilled]", Shown},
          {Field::SBPL, "-", Error},
          {Field::SBPFh, "-", Error}}},
        {"test channel below half the MTTFd", 0, door, QStringLiteral("Contactors"),
         [](Subsistema& s) { s.GetTestCanal().GetBlockLst().front().GetElementList().front().SetMTTFdDirect(40); },
         {{Field::SBCategory, "2", Shown}, {Field::SBMTTFd, "ERROR", Error}, {Field::SBCCF, "65 [Fulfilled]", Shown}}},
        {"PL entered", 0, door, QStringLiteral("Safety PLC"), [](Subsistema&) {},
         {{Field::SBCategory, "4", Shown},
          {Field::SBMTTFd, "-", Shown},
          {Field::SBCCF, "-", Shown},
          {Field::SBDCAvg, "-", Shown},
          {Field::SBPL, "e", Shown},
          {Field::SBPFh, "5.00e-09", Shown}}},
        {"excluded from faults as a whole", 1, QStringLiteral("Emergency stop"), QStringLiteral("Cable"),
         [](Subsistema& s) { s.SetChannelsPFh(3e-7); },
         {{Field::SBCategory, "1", Shown},
          {Field::SBMTTFd, "[FE]", Shown},
          {Field::SBCCF, notRelevant, Shown},
          {Field::SBDCAvg, notRelevant, Shown},
          {Field::SBPL, "c", Shown},
          {Field::SBPFh, "0", Shown}}},
    };
    for (const SubsystemCase& test : cases) {
        SCOPED_TRACE(test.name);
        restart();
        QTreeWidgetItem* selected = subsystemItem(test.accessPoint, test.sf, test.subsystem);
        ASSERT_NE(selected, nullptr);
        select(selected);
        test.change(*form->NodeObjects(selected).subsystem);
        form->ResetValuePanel();
        form->ShowSubsystemValues(nullptr, false);
        expectFields(test.fields);
        EXPECT_EQ(header(CPSMRSTreeForm::SBHeader), test.subsystem);
        // Not concerned by a subsystem.
        expectFields({{Field::BLMTTFd, "-", Neutral}, {Field::BLDC, "-", Neutral}});
    }
}

TEST_F(PLTreeValues, SubsystemWithoutTableRowStoresNoPL)
{
    QTreeWidgetItem* selected = subsystemItem(0, QStringLiteral("Door interlock"), QStringLiteral("Door switches"));
    select(selected);
    Subsistema& subsystem = *form->NodeObjects(selected).subsystem;
    directFigures(subsystem, Category3, 2.5, 70);
    subsystem.SetPL('d');
    subsystem.SetChannelsPFh(1e-6);
    form->ShowSubsystemValues(&subsystem, false);
    EXPECT_EQ(subsystem.GetPL(), NoPL);
    EXPECT_EQ(subsystem.GetChannelsPFh(), 0.0);
}

TEST_F(PLTreeValues, FaultExclusionIsShownWithoutStoring)
{
    QTreeWidgetItem* selected = subsystemItem(1, QStringLiteral("Emergency stop"), QStringLiteral("Cable"));
    select(selected);
    Subsistema& subsystem = *form->NodeObjects(selected).subsystem;
    subsystem.SetPL('a');
    subsystem.SetChannelsPFh(3e-7);
    form->ShowSubsystemValues(nullptr, false);
    EXPECT_EQ(text(Field::SBPL), QStringLiteral("c"));
    EXPECT_EQ(subsystem.GetChannelsPFh(), 3e-7);
    subsystem.SetFaultExclusion(0);
    EXPECT_EQ(std::as_const(subsystem).GetPL(), 'a');
}

// ---- blocks and elements

struct BlockCase
{
    const char* name;
    QString sf;
    QString subsystem;
    int channel;
    std::function<void(Bloque&)> change;
    QString mttfd;
    QString dc;
};

TEST_F(PLTreeValues, ShowsEachKindOfBlock)
{
    const QString curtain = QStringLiteral("Light curtain");
    const QString door = QStringLiteral("Door interlock");
    const BlockCase cases[] = {
        {"MTTFd and DC of its element", curtain, QStringLiteral("Motor"), 0, [](Bloque&) {}, "20.0000 [Medium]",
         "0 [None]"},
        {"MTTFd and DC of two elements", door, QStringLiteral("Contactors"), 0,
         [](Bloque& b) {
             BElement second = b.GetElementList().front();
             second.SetMTTFdDirect(25);
             second.SetDirectDC(60);
             b.AddElement(second);
         },
         // 1 / (1/100 + 1/25) = 20; (90/100 + 60/25) / (1/100 + 1/25) = 66.
         "20.0000 [Medium]", "66 [Low]"},
        {"no elements", curtain, QStringLiteral("Motor"), 0, [](Bloque& b) { b.DeleteElements(); }, "[FE]",
         "Not relevant"},
        {"every element excluded", curtain, QStringLiteral("Motor"), 0,
         [](Bloque& b) { b.GetElementList().front().SetFaultExclusion(1); }, "[FE]", "DCAvg ERROR"},
        {"entered", curtain, QStringLiteral("Curtain"), 1, [](Bloque&) {}, "150.0000 [High]", "99 [High]"},
        {"entered and excluded", curtain, QStringLiteral("Curtain"), 0, [](Bloque& b) { b.SetFaultExclusion(1); },
         "[FE]", "99 [High]"},
    };
    for (const BlockCase& test : cases) {
        SCOPED_TRACE(test.name);
        restart();
        QTreeWidgetItem* selected = blockItem(0, test.sf, test.subsystem, test.channel);
        ASSERT_NE(selected, nullptr);
        select(selected);
        Bloque& block = *form->NodeObjects(selected).block;
        test.change(block);
        form->ResetValuePanel();
        form->ShowBlockValues(nullptr, false);
        expectFields({{Field::BLMTTFd, test.mttfd, Shown}, {Field::BLDC, test.dc, Shown}});
        EXPECT_EQ(header(CPSMRSTreeForm::BLHeader), block.GetName());
        // Without refreshing upwards the subsystem stays as it was.
        EXPECT_EQ(background(Field::SBMTTFd), Neutral.name());
    }
}

TEST_F(PLTreeValues, ShowsEachKindOfElement)
{
    const QString door = QStringLiteral("Door interlock");
    const QString switches = QStringLiteral("Door switches");
    struct
    {
        const char* name;
        int channel;
        std::function<void(BElement&)> change;
        QString mttfd;
        QString dc;
    } const cases[] = {
        // 10 x 2E6 / 52800 operations a year.
        {"MTTFd from B10d", 0, [](BElement&) {}, "378.7879 [High]", "0.00 [None]"},
        {"entered", 1, [](BElement&) {}, "100.0000 [High]", "99.00 [High]"},
        {"DC of a measure", 1,
         [](BElement& e) {
             e.SetDCFrom(ElementDCFromMeasure);
             e.SetDCFromMeasures(92.5);
         },
         "100.0000 [High]", "92.50 [Medium]"},
        {"excluded", 1, [](BElement& e) { e.SetFaultExclusion(1); }, "[FE]", "Not relevant"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        restart();
        QTreeWidgetItem* selected = blockItem(0, door, switches, test.channel)->child(0);
        ASSERT_NE(selected, nullptr);
        select(selected);
        BElement& element = *form->NodeObjects(selected).element;
        test.change(element);
        form->ResetValuePanel();
        form->ShowElementValues(false);
        expectFields({{Field::ELMTTFd, test.mttfd, Shown}, {Field::ELDC, test.dc, Shown}});
        EXPECT_EQ(header(CPSMRSTreeForm::ELHeader), element.GetName());
        EXPECT_EQ(background(Field::BLMTTFd), Neutral.name());
    }
}

// ---- safety functions

TEST_F(PLTreeValues, ShowsEachSafetyFunction)
{
    const auto markCorrect = [](FuncData& sf) {
        for (auto& subsystem : *sf.GetSubsistemas())
            subsystem->SetCorrect(1);
    };
    struct
    {
        const char* name;
        int accessPoint;
        QString sf;
        std::function<void(FuncData&)> change;
        std::vector<Expected> fields;
    } const cases[] = {
        {"PL below its PLr", 0, QStringLiteral("Light curtain"), markCorrect,
         {{Field::SFPLr, "e", Shown}, {Field::SFPL, "b", Error}}},
        {"PL reaching its PLr", 0, QStringLiteral("Light curtain"),
         [&](FuncData& sf) {
             sf.SetDirectPLr('b');
             markCorrect(sf);
         },
         {{Field::SFPLr, "b", Shown}, {Field::SFPL, "b", Shown}}},
        {"no PLr", 0, QStringLiteral("Light curtain"),
         [&](FuncData& sf) {
             sf.SetDirectPLr(NoPL);
             markCorrect(sf);
         },
         {{Field::SFPLr, "-", Error}, {Field::SFPL, "b", Shown}}},
        // The motor's drive of 20 years is too weak for category 1, whatever its mark said.
        {"a subsystem not correct", 0, QStringLiteral("Light curtain"),
         [&](FuncData& sf) {
             markCorrect(sf);
             sf.GetSubsistemas()->back()->SetCategory(Category1);
         },
         {{Field::SFPLr, "e", Shown}, {Field::SFPL, "-", Error}, {Field::SFPFh, "-", Error}}},
        {"no subsystem", 0, QStringLiteral("Light curtain"), [](FuncData& sf) { sf.GetSubsistemas()->clear(); },
         {{Field::SFPLr, "e", Shown}, {Field::SFPL, "-", Error}, {Field::SFPFh, "-", Error}}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        restart();
        QTreeWidgetItem* selected = sfItem(test.accessPoint, test.sf);
        ASSERT_NE(selected, nullptr);
        select(selected);
        FuncData& sf = *form->NodeObjects(selected).sf;
        test.change(sf);
        form->ResetValuePanel();
        form->ShowSFValues();
        expectFields(test.fields);
        EXPECT_EQ(header(CPSMRSTreeForm::SFHeader), sf.GetName());
    }
}

// The function's PFH is the sum of its subsystems' as recalculated: a PFH stored before an edit
// of their blocks does not count, not even once.
TEST_F(PLTreeValues, SafetyFunctionSumsRecalculatedSubsystems)
{
    QTreeWidgetItem* selected = sfItem(0, QStringLiteral("Door interlock"));
    select(selected);
    FuncData& sf = *form->NodeObjects(selected).sf;
    for (auto& subsystem : *sf.GetSubsistemas())
        subsystem->SetChannelsPFh(1e-6);
    form->ShowSFValues();

    double recalculated = 0.0;
    for (const auto& subsystem : *sf.GetSubsistemas())
        recalculated += std::as_const(*subsystem).GetPFh();
    ASSERT_LT(recalculated, 2e-6);
    EXPECT_DOUBLE_EQ(sf.GetPFh(), recalculated);
    expectFields({{Field::SFPFh, QString::asprintf("%.2e", recalculated), Shown}, {Field::SFPLr, "d", Shown}});
    EXPECT_EQ(text(Field::SFPL), QString(QLatin1Char(sf.ComputePLfromPFh(recalculated))));
}

// ---- refreshing upwards

TEST_F(PLTreeValues, ElementEditRefreshesBlockSubsystemAndFunctionInOrder)
{
    const QString door = QStringLiteral("Door interlock");
    QTreeWidgetItem* selected = blockItem(0, door, QStringLiteral("Door switches"), 1)->child(0);
    select(selected);
    FuncData& sf = *form->NodeObjects(sfItem(0, door)).sf;
    for (auto& subsystem : *sf.GetSubsistemas())
        subsystem->SetCorrect(1);
    form->ResetValuePanel();

    form->NodeObjects(selected).element->SetMTTFdDirect(10);
    const auto levels = levelsShownBy([&] { form->ShowElementValues(true); });
    // The subsystem shows the element's block again after clearing the block fields.
    EXPECT_EQ(levels, (std::vector<CPSMRSTreeForm::Header>{CPSMRSTreeForm::ELHeader, CPSMRSTreeForm::BLHeader,
                                                           CPSMRSTreeForm::BLHeader, CPSMRSTreeForm::SBHeader,
                                                           CPSMRSTreeForm::SFHeader}));
    // Channel 2 now 10 years against 100: symmetrised 2/3 (110 - 1 / (1/100 + 1/10)).
    expectFields({{Field::ELMTTFd, "10.0000 [Medium]", Shown},
                  {Field::BLMTTFd, "10.0000 [Medium]", Shown},
                  {Field::SBMTTFd, "67.2727 [High]", Shown},
                  {Field::SFPLr, "d", Shown}});
    EXPECT_EQ(header(CPSMRSTreeForm::ELHeader), QStringLiteral("S2 contact"));
    EXPECT_EQ(header(CPSMRSTreeForm::BLHeader), QStringLiteral("S2"));
    EXPECT_EQ(header(CPSMRSTreeForm::SBHeader), QStringLiteral("Door switches"));
    EXPECT_EQ(header(CPSMRSTreeForm::SFHeader), door);
    EXPECT_EQ(background(Field::SFPFh), Shown.name());
}

TEST_F(PLTreeValues, BlockAndChannelRefreshTheirSubsystem)
{
    const QString curtain = QStringLiteral("Light curtain");
    QTreeWidgetItem* block = blockItem(0, curtain, QStringLiteral("Motor"), 0);
    select(block);
    EXPECT_EQ(levelsShownBy([&] { form->ShowBlockValues(nullptr, true); }),
              (std::vector<CPSMRSTreeForm::Header>{CPSMRSTreeForm::BLHeader, CPSMRSTreeForm::SBHeader,
                                                   CPSMRSTreeForm::SFHeader}));
    // A block's selection keeps its block fields.
    expectFields({{Field::BLMTTFd, "20.0000 [Medium]", Shown}, {Field::SBCategory, "B", Shown}});

    QTreeWidgetItem* channel = block->parent();
    form->NodeObjects(channel).channel->DeleteBlocks();
    select(channel);
    EXPECT_EQ(levelsShownBy([&] { form->ShowChannelValues(nullptr, true); }),
              (std::vector<CPSMRSTreeForm::Header>{CPSMRSTreeForm::SBHeader, CPSMRSTreeForm::SFHeader}));
    expectFields({{Field::BLMTTFd, "-", Neutral}, {Field::BLDC, "-", Neutral}, {Field::SBCategory, "B", Shown}});
    EXPECT_EQ(header(CPSMRSTreeForm::SBHeader), QStringLiteral("Motor"));
}

// Without an object of their kind, the operations show nothing and go no further up.
TEST_F(PLTreeValues, OtherSelectionsShowNothing)
{
    select(item({0}));
    form->ResetValuePanel();
    const auto levels = levelsShownBy([&] {
        form->ShowElementValues(true);
        form->ShowBlockValues(nullptr, true);
        form->ShowChannelValues(nullptr, true);
        form->ShowSubsystemValues(nullptr, true);
        form->ShowSFValues();
    });
    EXPECT_TRUE(levels.empty());
    expectFields({{Field::ELMTTFd, "-", Shown},
                  {Field::BLMTTFd, "-", Shown},
                  {Field::SBPL, "-", Shown},
                  {Field::SFPL, "-", Shown},
                  {Field::SFPLr, "-", Shown}});
}

// ---- hazard pictures

struct PLTreeHazardPanes : PLTreeValues
{
    PLTreeHazardPanes() { document.SetFrame(&frame); }
    ~PLTreeHazardPanes() override { document.SetFrame(nullptr); }
    DocumentTestHost::RecordingFrame frame;
};

TEST_F(PLTreeHazardPanes, HandsTheNodesHazardToThePanes)
{
    frame.steps.clear();
    QTreeWidgetItem* task = child(item({0}), QStringLiteral("Automatic operation"));
    ASSERT_NE(task, nullptr);
    const auto& hazards = form->NodeObjects(task).accessPoint->GetGenericRiskData();
    ASSERT_EQ(hazards.size(), 2u);
    QTreeWidgetItem* hazard = task->child(1);
    const PLTreeNodeData* record = form->FindNodeData(hazard);
    ASSERT_NE(record, nullptr);
    form->ShowHazardInDetailPanes(record);
    EXPECT_EQ(frame.detailPanesHazard, hazards[1].get());

    ASSERT_GT(hazard->childCount(), 0);
    form->ShowHazardInDetailPanes(form->FindNodeData(hazard->child(0)));
    EXPECT_EQ(frame.detailPanesHazard, hazards[1].get());

    PLTreeNodeData stale = *record;
    for (int index : {2, -1}) {
        stale.index = index;
        form->ShowHazardInDetailPanes(&stale);
        EXPECT_EQ(frame.steps.last(), QStringLiteral("ShowHazardDetailPanes 0"));
    }
    form->ShowHazardInDetailPanes(record);
    form->ShowHazardInDetailPanes(nullptr);
    EXPECT_EQ(frame.detailPanesHazard, nullptr);
    EXPECT_EQ(frame.steps.size(), 6);
}

} // namespace PLTreeValuesTest
