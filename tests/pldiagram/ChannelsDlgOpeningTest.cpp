#include "ChannelsDlgFixture.h"
#include "QtPrinters.h"

#include "controls/CStaticPicture.h"

#include <QLabel>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace PerformanceLevelCalculation;

namespace {

using ChannelsDlgOpening = ChannelsDlgFixture;

// What a new subsystem of each category opens with, for a sensor entered by hand.
struct NewStructureCase
{
    int category;
    QStringList secondBlocks;
    QStringList secondRows;
    bool secondListEnabled;
};

class NewStructure : public ChannelsDlgFixture, public testing::WithParamInterface<NewStructureCase>
{
};

TEST_P(NewStructure, BuildsTheBlocksOfTheCategory)
{
    const NewStructureCase& expected = GetParam();
    open(expected.category, 0);

    EXPECT_EQ(blockNames(subsystem.GetFirstCanal()), QStringList{QStringLiteral("BL01")});
    EXPECT_EQ(rows(1), QStringList{QStringLiteral("3-Door switch")});
    const BElement& sensorElement = subsystem.GetFirstCanal().GetBlockLst().front().GetElementList().front();
    EXPECT_EQ(sensorElement.GetLayoutElementId(), SensorId);
    EXPECT_EQ(sensorElement.GetManufacturer(), QStringLiteral("Acme"));
    EXPECT_EQ(sensorElement.GetReference(), QStringLiteral("DS-1"));

    EXPECT_EQ(blockNames(subsystem.GetSecondCanal()), expected.secondBlocks);
    EXPECT_EQ(rows(2), expected.secondRows);
    EXPECT_EQ(list(2)->isEnabled(), expected.secondListEnabled);
    // The channel the category does not use stays empty.
    const SCanal& unused = expected.category == Category2 ? subsystem.GetRealSecondCanal() : subsystem.GetTestCanal();
    EXPECT_TRUE(unused.IsEmpty());
    const QImage* diagram = ctrl<CustomUICtrls::CStaticPicture>(CChannelsDlg::IDC_CATEGORY_PICTURE)->GetImage();
    ASSERT_NE(diagram, nullptr) << "every category has its diagram";
    EXPECT_FALSE(diagram->isNull());
}

INSTANTIATE_TEST_SUITE_P(
    Categories, NewStructure,
    testing::Values(NewStructureCase{CategoryB, {}, {}, false}, NewStructureCase{Category1, {}, {}, false},
                    NewStructureCase{Category2, {QStringLiteral("T01")}, {QStringLiteral("<...>")}, true},
                    NewStructureCase{Category3, {QStringLiteral("BL02")}, {QStringLiteral("<...>")}, true},
                    NewStructureCase{Category4, {QStringLiteral("BL02")}, {QStringLiteral("<...>")}, true}));

TEST_F(ChannelsDlgOpening, CaptionsTheSecondListByCategory)
{
    open(Category2, 0);
    EXPECT_EQ(ctrl<QLabel>(CChannelsDlg::IDC_FRAME_CH2)->text(), QStringLiteral("TestChannel"));
    EXPECT_FALSE(ctrl<QRadioButton>(CChannelsDlg::IDC_TWO_CHANNELS)->isEnabled());
    EXPECT_EQ(g_nChannelsOption, 0) << "category 2 has one channel";

    g_nChannelsOption = 1;
    open(Category3, 0);
    EXPECT_EQ(ctrl<QLabel>(CChannelsDlg::IDC_FRAME_CH2)->text(), QStringLiteral("Channel 2"));
    EXPECT_TRUE(ctrl<QRadioButton>(CChannelsDlg::IDC_TWO_CHANNELS)->isChecked());
}

TEST_F(ChannelsDlgOpening, WithoutASubsystemEveryControlIsInert)
{
    dialog = std::make_unique<CChannelsDlg>();
    dialog->SetDocument(&document);
    dialog->SetElement(sensor);
    dialog->OnInitDialog();
    answerChooser(QStringLiteral("Door switch"));
    for (int id : {CChannelsDlg::IDC_ONE_CHANNEL, CChannelsDlg::IDC_TWO_CHANNELS})
        ctrl<QRadioButton>(id)->click();
    for (int id : {CChannelsDlg::IDC_ADD_CH1, CChannelsDlg::IDC_ADD_CH2, CChannelsDlg::IDC_COPY_CH1_TO_CH2,
                   CChannelsDlg::IDC_DRAW_CH1, CChannelsDlg::IDC_CCF, CChannelsDlg::IDC_DELETE_CH1})
        ctrl<QPushButton>(id)->click();
    EXPECT_EQ(dialog->FillChannelLists(), 0);
    EXPECT_TRUE(host->boxes.empty());
    EXPECT_EQ(choosersShown, 0);
    EXPECT_TRUE(rows(1).isEmpty());
}

TEST_F(ChannelsDlgOpening, DirectMTTFdBuildsNothing)
{
    subsystem.GetSubsystemData()->SetMTTFdFrom(MTTFdDirect);
    open(Category3, 0);
    EXPECT_TRUE(subsystem.GetFirstCanal().IsEmpty());
    EXPECT_TRUE(subsystem.GetRealSecondCanal().IsEmpty());
}

TEST_F(ChannelsDlgOpening, LibrarySubsystemIsCollapsedIntoOneBlockCarryingTheMainElement)
{
    SCanal& first = subsystem.GetFirstCanal();
    const char* const names[3][2] = {{"Relay A", nullptr}, {"Relay B", "Relay C"}, {"Valve D", nullptr}};
    for (int i = 0; i < 3; ++i) {
        Bloque block;
        block.SetName(QStringLiteral("Library %1").arg(i));
        for (const char* name : names[i]) {
            if (!name)
                continue;
            BElement element;
            element.SetName(QString::fromLatin1(name));
            element.SetMTTFdDirect(50.0 + i);
            block.AddElement(element);
        }
        first.AddBlock(block);
    }
    first.AddBlock(Bloque()); // an empty block gives nothing

    open(Category3, 1);

    EXPECT_EQ(blockNames(first), QStringList{QStringLiteral("BL01")});
    EXPECT_EQ(elementNames(first), (QStringList{QStringLiteral("Door switch"), QStringLiteral("Relay B"),
                                                QStringLiteral("Relay C"), QStringLiteral("Valve D")}));
    const std::vector<BElement*> elements = first.GetElements(0);
    ASSERT_EQ(elements.size(), 4u);
    EXPECT_EQ(elements[0]->GetLayoutElementId(), SensorId);
    EXPECT_EQ(elements[0]->GetManufacturer(), QStringLiteral("Acme"));
    EXPECT_EQ(elements[0]->GetReference(), QStringLiteral("DS-1"));
    EXPECT_EQ(elements[0]->GetMTTFdDirect(), 50.0) << "the data stay the library's";
    EXPECT_EQ(elements[3]->GetMTTFdDirect(), 52.0);
    // The empty second channel gets the main element in a block of the same name.
    EXPECT_EQ(blockNames(subsystem.GetRealSecondCanal()), QStringList{QStringLiteral("BL01")});
    EXPECT_EQ(rows(2), QStringList{QStringLiteral("3-Door switch")});
}

TEST_F(ChannelsDlgOpening, UnknownSourceKindIsReportedAndChangesNothing)
{
    open(Category3, 7);
    ASSERT_EQ(host->prompts().size(), 1u);
    EXPECT_EQ(host->prompts().front(), QStringLiteral("ERROR: Could not initialize channel structure"));
    EXPECT_EQ(host->boxes.front().style & MsgBox::MB_ICONMASK, unsigned(MsgBox::MB_ICONERROR));
    EXPECT_TRUE(subsystem.GetFirstCanal().IsEmpty());
    EXPECT_TRUE(rows(1).isEmpty());
}

TEST_F(ChannelsDlgOpening, RowOfAVanishedLayoutElementSaysSo)
{
    Bloque block;
    block.SetName(QStringLiteral("BL01"));
    BElement gone;
    gone.SetName(QStringLiteral("Old relay"));
    gone.SetLayoutElementId(999);
    block.AddElement(gone);
    BElement unlinked;
    unlinked.SetName(QStringLiteral("Spare"));
    block.AddElement(unlinked);
    subsystem.GetFirstCanal().AddBlock(block);

    open(Category1, 0);
    EXPECT_EQ(rows(1), (QStringList{QStringLiteral("ERROR NO ID - Old relay"), QStringLiteral("Spare")}));
}

// The log's rows: text of each row's description column.
QStringList logTexts(const QTreeWidget* log)
{
    QStringList texts;
    for (int row = 0; row < log->topLevelItemCount(); ++row)
        texts << log->topLevelItem(row)->text(1);
    return texts;
}

TEST_F(ChannelsDlgOpening, LogTellsOfSignalsAndUnlinkedElements)
{
    const QString signalsText =
        QStringLiteral("The indicated number of signals does not match the signals required for the specified category");
    const QString unlinkedText = QStringLiteral("Not all the elements of the component are linked to layout elements");

    open(Category3, 0, 1);
    QTreeWidget* log = ctrl<QTreeWidget>(CChannelsDlg::IDC_LOG);
    EXPECT_TRUE(logTexts(log).contains(signalsText));
    EXPECT_TRUE(logTexts(log).contains(unlinkedText)) << "channel 2 holds an unlinked element";
    // The dialog's own rows come last: the warning, then the stop.
    const int count = log->topLevelItemCount();
    ASSERT_GE(count, 2);
    const QTreeWidgetItem* warning = log->topLevelItem(count - 2);
    const QTreeWidgetItem* stop = log->topLevelItem(count - 1);
    EXPECT_EQ(warning->text(1), signalsText);
    EXPECT_EQ(warning->data(0, Qt::UserRole).toInt(), 1);
    EXPECT_FALSE(warning->icon(0).isNull());
    EXPECT_EQ(stop->text(1), unlinkedText);
    EXPECT_EQ(stop->data(0, Qt::UserRole).toInt(), 0);

    subsystem = Subsistema();
    open(Category1, 0, 1);
    log = ctrl<QTreeWidget>(CChannelsDlg::IDC_LOG);
    EXPECT_FALSE(logTexts(log).contains(signalsText));
    EXPECT_FALSE(logTexts(log).contains(unlinkedText));

    subsystem = Subsistema();
    open(Category1, 0, 2);
    EXPECT_TRUE(logTexts(ctrl<QTreeWidget>(CChannelsDlg::IDC_LOG)).contains(signalsText));
}

TEST_F(ChannelsDlgOpening, FiguresShowTheSubsystemAsComputed)
{
    open(Category1, 0);
    // Every digit of the MTTFds: rounded to a tenth, 29.96 years would read 30.0, a high one.
    subsystem.GetFirstCanal().GetBlockLst().front().GetElementList().front().SetMTTFdDirect(29.96);
    list(1)->setCurrentRow(0);
    EXPECT_EQ(ctrl<QLabel>(CChannelsDlg::IDC_EL_MTTFD_CH1)->text(), QStringLiteral("MTTFd: 29.96"));
    EXPECT_EQ(ctrl<QLabel>(CChannelsDlg::IDC_CHANNEL_MTTFD_CH1)->text(), QStringLiteral("MTTFd (29.96)"));
    EXPECT_TRUE(ctrl<QLabel>(CChannelsDlg::IDC_SB_PL)->text().startsWith(QStringLiteral("PL: ")));

    // Whole percents are cut, never rounded up into the band above.
    subsystem.GetFirstCanal().GetBlockLst().front().GetElementList().front().SetDCOption(ElementDCDirect);
    subsystem.GetFirstCanal().GetBlockLst().front().GetElementList().front().SetDirectDC(98.6);
    list(1)->setCurrentRow(-1);
    list(1)->setCurrentRow(0);
    EXPECT_EQ(ctrl<QLabel>(CChannelsDlg::IDC_EL_DC_CH1)->text(), QStringLiteral("DCAvg: 98"));
    EXPECT_EQ(ctrl<QLabel>(CChannelsDlg::IDC_CHANNEL_DC_CH1)->text(), QStringLiteral("DCAvg (98)"));
}

// Seven parts of 210 years in series are 30 years, the high MTTFd category 4 needs: each
// channel 1 / (7 / 210) = 30, DC 99; K.1 4 high @ 30 = 9.54E-08, PL e.
TEST_F(ChannelsDlgOpening, FiguresShowTheLimitPartsInSeriesReach)
{
    PLCommonSubsystemData& data = *subsystem.GetSubsystemData();
    data.FillCategoryRequeriments(Category4);
    BElement part;
    part.SetMTTFdDirect(210.0);
    part.SetDCFrom(ElementDCDirect);
    part.SetDirectDC(99.0);
    for (SCanal* channel : {&subsystem.GetFirstCanal(), &subsystem.GetSecondCanal()}) {
        const auto block = SCanal::AddNamedBlockToChannel(*channel, QStringLiteral("BL01"));
        for (int added = 0; added < 7; ++added)
            block->AddElement(part);
    }
    open(Category4, 0);
    EXPECT_EQ(ctrl<QLabel>(CChannelsDlg::IDC_CHANNEL_MTTFD_CH1)->text(), QStringLiteral("MTTFd (30)"));
    EXPECT_EQ(ctrl<QLabel>(CChannelsDlg::IDC_SB_PFH)->text(), QStringLiteral("PFh: 9.54e-08"));
    EXPECT_EQ(ctrl<QLabel>(CChannelsDlg::IDC_SB_PL)->text(), QStringLiteral("PL: e"));
}

// The subsystem and category pages come first: what they changed shows in the figures the
// editor opens with, not the PFH and PL worked out before them.
TEST_F(ChannelsDlgOpening, FiguresShowWhatTheSubsystemPagesChanged)
{
    struct Case
    {
        const char* edit;
        int category;
        int demandRateLow;
        const char* pfh;
        const char* pl;
    };
    // Contactor 25 years, DC 60 (low), its test device 50 years.
    // K.1 2 low, 2.65E-06 @ 24, 2.32E-06 @ 27: 2.54E-06; without a low demand rate x 1.1: 2.794E-06.
    const Case cases[] = {
        {"demand rate declared low", Category2, 1, "PFh: 2.54e-06", "PL: c"},
        // category 1 needs 30 years: no table, no PL
        {"category 2 made 1", Category1, 0, "PFh: 0.00e+00", "PL: -"},
    };
    for (const Case& edit : cases) {
        subsystem = Subsistema();
        PLCommonSubsystemData& data = *subsystem.GetSubsystemData();
        data.SetCategory(Category2);
        data.FillCategoryRequeriments(Category2);
        data.SetRequeriment(DemandRateLow, 0);
        BElement contactor;
        contactor.SetName(QStringLiteral("K1"));
        contactor.SetMTTFdDirect(25.0);
        contactor.SetDCFrom(ElementDCDirect);
        contactor.SetDirectDC(60.0);
        BElement test = contactor;
        test.SetName(QStringLiteral("K2"));
        test.SetMTTFdDirect(50.0);
        SCanal::AddNamedBlockToChannel(subsystem.GetFirstCanal(), QStringLiteral("BL01"))->AddElement(contactor);
        SCanal::AddNamedBlockToChannel(subsystem.GetTestCanal(), QStringLiteral("T01"))->AddElement(test);
        subsystem.ReCalculate(data, 1, 0);
        ASSERT_NEAR(data.GetPFh(), 2.794e-6, 1e-15);

        data.SetRequeriment(DemandRateLow, quint8(edit.demandRateLow));
        open(edit.category, 0);
        EXPECT_EQ(ctrl<QLabel>(CChannelsDlg::IDC_SB_PFH)->text(), QString::fromLatin1(edit.pfh)) << edit.edit;
        EXPECT_EQ(ctrl<QLabel>(CChannelsDlg::IDC_SB_PL)->text(), QString::fromLatin1(edit.pl)) << edit.edit;
    }
}

TEST_F(ChannelsDlgOpening, ModalResultsAndTheChannelChoice)
{
    open(Category3, 0);
    host->modal = [this](QDialog&) {
        ctrl<QRadioButton>(CChannelsDlg::IDC_ONE_CHANNEL)->setChecked(true);
        ctrl<QPushButton>(CChannelsDlg::IDC_OK)->click();
        return int(MsgBox::IDOK);
    };
    EXPECT_EQ(dialog->DoModal(), CChannelsDlg::ResultOK);
    EXPECT_EQ(g_nChannelsOption, 0) << "OK reads the radio buttons back";

    host->modal = [this](QDialog&) {
        ctrl<QPushButton>(CChannelsDlg::IDC_BACK)->click();
        return int(MsgBox::IDCANCEL);
    };
    EXPECT_EQ(dialog->DoModal(), CChannelsDlg::ResultBack);
    host->modal = [](QDialog&) { return int(MsgBox::IDCANCEL); };
    EXPECT_EQ(dialog->DoModal(), CChannelsDlg::ResultCancel);
}

} // namespace
