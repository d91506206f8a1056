#include "PLTreeFormFixture.h"

#include "AppServicesFixture.h"
#include "ArchiveBytes.h"
#include "app/dbUserData.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CNumEditCtrl.h"
#include "modules/plcalcmodule/CBlockDCDlg.h"
#include "modules/plcalcmodule/CBlockDlg.h"
#include "modules/plcalcmodule/CBlockMTTFd.h"
#include "modules/plcalcmodule/CChannelDlg.h"
#include "modules/plcalcmodule/CPLChildList.h"
#include "modules/common/ModuleTexts.h"
#include "modules/plcalcmodule/PLPageFields.h"
#include "platform/MessageBoxStyles.h"
#include "plcalc/Bloque.h"
#include "plcalc/SCanal.h"
#include "plcalc/Subsistema.h"
#include "plcalc/pages/CDCCoverageDlg.h"
#include "riskdata/CAccessPoints.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

namespace BlockPagesTest {

using namespace PerformanceLevelCalculation;

// Paths of the test project's items.
const std::initializer_list<int> DoorSwitchesChannel2 = {0, 2, 0, 1};
const std::initializer_list<int> ContactorsChannel1 = {0, 2, 2, 0};
const std::initializer_list<int> ContactorsTestChannel = {0, 2, 2, 1};
const std::initializer_list<int> K1 = {0, 2, 2, 0, 0};
const std::initializer_list<int> CurtainChannel1 = {0, 3, 0, 0};

constexpr char DirectMTTFdMessage[] = "Enter the MTTFd of the elements, not of the block.";
constexpr int CrossMonitoring = 10;

// The tree form over the test project with the program's services: an editor logged on, the
// message boxes and the measure chooser scripted.
class BlockPages : public PLTreeFormSetup, public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        exec(QStringLiteral("ALTER TABLE [MOVREK_UI_EN] ADD COLUMN NumID INTEGER;"));
        insert(QStringLiteral("EN-1394-E1"), {{CrossMonitoring, 1, 60, 90, "Cross monitoring", "frequency", "PL e"}});
        insert(QStringLiteral("PL_UI"), {{"IDC_BL_MTTFEL", DirectMTTFdMessage}});
        host->LoadReferenceCaches();
        logOnEditor();
        g_pfnUIGetCtrlText = hostLookup;
        document.SetModifiedFlag(false);
    }
    void TearDown() override { g_pfnUIGetCtrlText = nullptr; }

    static int hostLookup(const QString* section, const QString* key, QString* text)
    {
        return IAppInterface::instance()->GetUICtrlTxt(*section, *key, *text);
    }

    QByteArray modelBytes()
    {
        return storedBytes([this](CArchive& ar) { document.GetAccessPointsArray().Serialize(ar); });
    }
    PLTreeNodeObjects objectsAt(std::initializer_list<int> path) const { return form->NodeObjects(item(path)); }
    template <class Control>
    static Control* control(QWidget* page, int id)
    {
        auto* found = page->findChild<Control*>(QString::number(id));
        EXPECT_NE(found, nullptr) << id;
        return found;
    }
    static QString cell(const CPLChildList* list, int row, int column)
    {
        const QTableWidgetItem* item = list->List()->item(row, column);
        return item ? item->text() : QString();
    }
    // Replaces the field's text by typing, as the user does.
    static void typeInto(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }
    CBlockMTTFd* mttfdPage(std::initializer_list<int> path)
    {
        return showPage<CBlockMTTFd>(path, CPerformanceLevel::BlockMTTFdPage);
    }
    CBlockDCDlg* dcPage(std::initializer_list<int> path)
    {
        return showPage<CBlockDCDlg>(path, CPerformanceLevel::BlockDCPage);
    }
    CBlockDlg* infoPage(std::initializer_list<int> path)
    {
        return showPage<CBlockDlg>(path, CPerformanceLevel::BlockInfoPage);
    }
    CChannelDlg* channelPage(std::initializer_list<int> path)
    {
        return showPage<CChannelDlg>(path, CPerformanceLevel::ChannelPage);
    }
};

// ---- channel page

struct ChannelCase
{
    int category;
    double blockMTTFd;
    const char* shown;
    const char* level;
};

TEST_F(BlockPages, ChannelMTTFdIsCappedByTheSubsystemsCategory)
{
    const ChannelCase cases[] = {
        {Category3, 150.0, "100.00", "High"},
        {Category4, 150.0, "150.00", "High"},
        {Category4, 3000.0, "2500.00", "High"},
        {Category3, 20.0, "20.00", "Medium"},
    };
    for (const ChannelCase& test : cases) {
        SCOPED_TRACE(test.shown);
        PLTreeNodeObjects objects = objectsAt(CurtainChannel1);
        objects.subsystem->SetCategory(test.category);
        Bloque& block = objects.channel->GetBlockLst().front();
        block.SetMTTFdFrom(BlockMTTFdDirect);
        block.SetMTTFdDirect(test.blockMTTFd);
        form->GetTree()->setCurrentItem(item({0}));
        CChannelDlg* page = channelPage(CurtainChannel1);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->MTTFdField()->text(), QLatin1String(test.shown));
        EXPECT_EQ(page->LevelField()->text(), QLatin1String(test.level));
    }
}

TEST_F(BlockPages, ChannelListsItsBlocksAndTheTestChannelsWithoutDC)
{
    CChannelDlg* page = channelPage(ContactorsChannel1);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Blocks()->RowCount(), 1);
    EXPECT_EQ(cell(page->Blocks(), 0, 0), QStringLiteral("K1"));
    EXPECT_EQ(cell(page->Blocks(), 0, 1), QStringLiteral("90.000000"));
    EXPECT_EQ(cell(page->Blocks(), 0, 2), QStringLiteral("100.000000"));

    page = channelPage(ContactorsTestChannel);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Blocks()->RowCount(), 1);
    EXPECT_EQ(cell(page->Blocks(), 0, 0), QStringLiteral("K3"));
    EXPECT_EQ(cell(page->Blocks(), 0, 1), QStringLiteral("Not relevant"));
    EXPECT_EQ(cell(page->Blocks(), 0, 2), QStringLiteral("50.000000"));
}

TEST_F(BlockPages, FaultExcludedBlockShowsNotRelevantAndFE)
{
    objectsAt(K1).block->SetFaultExclusion(1);
    CChannelDlg* page = channelPage(ContactorsChannel1);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(cell(page->Blocks(), 0, 1), QStringLiteral("Not relevant"));
    EXPECT_EQ(cell(page->Blocks(), 0, 2), QStringLiteral("FE"));
}

TEST_F(BlockPages, ChannelAddsAndDeletesBlocksAndOpensOne)
{
    CChannelDlg* page = channelPage(ContactorsChannel1);
    ASSERT_NE(page, nullptr);
    SCanal* channel = objectsAt(ContactorsChannel1).channel;
    page->Blocks()->AddButton()->click();
    EXPECT_EQ(channel->GetBlockLst().size(), 2u);
    EXPECT_EQ(page->Blocks()->RowCount(), 2);
    EXPECT_TRUE(document.IsModified());

    page->Blocks()->List()->setCurrentCell(1, 0);
    host->boxAnswers.push_back(MsgBox::IDYES);
    page->Blocks()->DeleteButton()->click();
    EXPECT_EQ(channel->GetBlockLst().size(), 1u);
    EXPECT_EQ(page->Blocks()->RowCount(), 1);
    EXPECT_TRUE(page->Blocks()->DeleteButton()->isEnabled());

    page->Blocks()->List()->setCurrentCell(0, 0);
    page->Blocks()->EditButton()->click();
    EXPECT_EQ(form->SelectedItem(), item(K1));
    EXPECT_NE(qobject_cast<CBlockDlg*>(nodeView->GetPage(CPerformanceLevel::BlockInfoPage)), nullptr);
}

TEST_F(BlockPages, FailedDeletionTellsTheRowsNameAndKeepsTheList)
{
    insert(QStringLiteral("PL_UI"), {{"ERROR_NOBLOCK_ERASED", "%s stays"}});
    CChannelDlg* page = channelPage(ContactorsChannel1);
    ASSERT_NE(page, nullptr);
    CPLChildList* blocks = page->Blocks();
    EXPECT_FALSE(blocks->DeleteSelected([](QTreeWidgetItem*) { return true; }, QStringLiteral("ERROR_NOBLOCK_ERASED")));
    blocks->List()->setCurrentCell(0, 0);
    QTreeWidgetItem* asked = nullptr;
    EXPECT_FALSE(blocks->DeleteSelected(
        [&asked](QTreeWidgetItem* item) {
            asked = item;
            return false;
        },
        QStringLiteral("ERROR_NOBLOCK_ERASED")));
    EXPECT_EQ(asked, item(K1));
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes.front().prompt, QStringLiteral("K1 stays"));
    EXPECT_EQ(host->boxes.front().style & MsgBox::MB_ICONMASK, unsigned(MsgBox::MB_ICONEXCLAMATION));
    EXPECT_EQ(blocks->RowCount(), 1);
}

// ---- block information page

TEST_F(BlockPages, RenamingTheBlockRenamesItsTreeItemAtEachKey)
{
    CBlockDlg* page = infoPage(K1);
    ASSERT_NE(page, nullptr);
    auto* name = control<QLineEdit>(page, PLPageFields::BlockName);
    ASSERT_EQ(name->text(), QStringLiteral("K1"));
    typeInto(name, QStringLiteral("K7"));
    EXPECT_EQ(objectsAt(K1).block->GetName(), QStringLiteral("K7"));
    EXPECT_EQ(item(K1)->text(0), QStringLiteral("K7"));
    EXPECT_TRUE(document.IsModified());

    typeInto(control<QLineEdit>(page, CBlockDlg::ManufacturerId), QStringLiteral("ACME"));
    EXPECT_EQ(objectsAt(K1).block->GetManufacturer(), QStringLiteral("ACME"));
}

TEST_F(BlockPages, BlockWithDirectMTTFdRefusesAddAndDeleteOfElements)
{
    Bloque* block = objectsAt(K1).block;
    block->SetMTTFdFrom(BlockMTTFdDirect);
    CBlockDlg* page = infoPage(K1);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Elements()->RowCount(), 1);
    EXPECT_EQ(cell(page->Elements(), 0, 0), QStringLiteral("K1 coil"));
    EXPECT_EQ(cell(page->Elements(), 0, 2), QStringLiteral("-"));

    page->Elements()->AddButton()->click();
    page->Elements()->List()->setCurrentCell(0, 0);
    page->Elements()->DeleteButton()->click();
    EXPECT_EQ(block->GetElementList().size(), 1u);
    EXPECT_EQ(host->prompts(), (std::vector<QString>{DirectMTTFdMessage, DirectMTTFdMessage}));
    EXPECT_FALSE(document.IsModified());
}

TEST_F(BlockPages, BlockFromElementsAddsAnElement)
{
    CBlockDlg* page = infoPage(K1);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(cell(page->Elements(), 0, 2), QStringLiteral("100.00"));
    page->Elements()->AddButton()->click();
    EXPECT_EQ(objectsAt(K1).block->GetElementList().size(), 2u);
    EXPECT_TRUE(host->prompts().empty());
}

// The page shown again after the add gives the block's MTTFd with the new element counted:
// 1 / (1/100 + 1/3) years.
TEST_F(BlockPages, AnAddedElementCountsInTheBlocksMTTFdOnItsPage)
{
    nodeView->show();
    CBlockDlg* page = infoPage(K1);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(control<QLineEdit>(page, CBlockDlg::MTTFdId)->text(), QStringLiteral("100.00"));
    QTest::mouseClick(page->Elements()->AddButton(), Qt::LeftButton);
    ASSERT_EQ(objectsAt(K1).block->GetElementList().size(), 2u);
    auto* shown = qobject_cast<CBlockDlg*>(nodeView->GetPage(CPerformanceLevel::BlockInfoPage));
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(shown->isVisible());
    EXPECT_EQ(control<QLineEdit>(shown, CBlockDlg::MTTFdId)->text(), QStringLiteral("2.91"));
}

// ---- block MTTFd page

TEST_F(BlockPages, SwitchingToDirectEntrySwitchesDCAndClearsFaultExclusion)
{
    Bloque* block = objectsAt(K1).block;
    block->SetFaultExclusion(1);
    CBlockMTTFd* page = mttfdPage(K1);
    ASSERT_NE(page, nullptr);
    control<QRadioButton>(page, CBlockMTTFd::DirectId)->click();
    EXPECT_EQ(block->GetMTTFdFrom(), BlockMTTFdDirect);
    EXPECT_EQ(block->GetDCFrom(), 1);
    EXPECT_EQ(block->PLMTTFdData::IsFaultExclusion(), 0);
    EXPECT_FALSE(control<QCheckBox>(page, CBlockMTTFd::FaultExclusionId)->isChecked());
    EXPECT_TRUE(control<CustomUICtrls::CNumEditCtrl>(page, PLPageFields::BlockDirectMTTFd)->isEnabled());
    EXPECT_TRUE(document.IsModified());

    control<QRadioButton>(page, CBlockMTTFd::FromElementsId)->click();
    EXPECT_EQ(block->GetMTTFdFrom(), BlockMTTFdFromElements);
    EXPECT_EQ(block->GetDCFrom(), 0);
    EXPECT_FALSE(control<CustomUICtrls::CNumEditCtrl>(page, PLPageFields::BlockDirectMTTFd)->isEnabled());
}

TEST_F(BlockPages, DirectMTTFdGivesItsFailureRateAndIsKeptAtLeastThree)
{
    Bloque* block = objectsAt(K1).block;
    block->SetMTTFdFrom(BlockMTTFdDirect);
    CBlockMTTFd* page = mttfdPage(K1);
    ASSERT_NE(page, nullptr);
    auto* mttfd = control<CustomUICtrls::CNumEditCtrl>(page, PLPageFields::BlockDirectMTTFd);
    typeInto(mttfd, QStringLiteral("20"));
    EXPECT_DOUBLE_EQ(block->GetMTTFdDirect(), 20.0);
    EXPECT_DOUBLE_EQ(block->GetDFT(), 5707.7625);
    EXPECT_EQ(control<QLabel>(page, CBlockMTTFd::DirectLevelId)->text(), QStringLiteral("Medium"));
    EXPECT_TRUE(document.IsModified());
    EXPECT_TRUE(host->prompts().empty());

    typeInto(mttfd, QStringLiteral("2.5"));
    EXPECT_DOUBLE_EQ(block->GetMTTFdDirect(), 3.0);
    EXPECT_DOUBLE_EQ(block->GetDFT(), 38051.75);
    emit mttfd->editingFinished();
    EXPECT_EQ(mttfd->text(), QStringLiteral("3.00"));
    ASSERT_EQ(host->prompts().size(), 1u);
    EXPECT_TRUE(host->prompts().front().startsWith(QStringLiteral("MTTFd should be")));

    typeInto(control<CustomUICtrls::CNumEditCtrl>(page, CBlockMTTFd::FITId), QStringLiteral("1141.55"));
    EXPECT_NEAR(block->GetMTTFdDirect(), 100.0, 0.01);
    EXPECT_EQ(control<QLabel>(page, CBlockMTTFd::DirectLevelId)->text(), QStringLiteral("High"));
}

TEST_F(BlockPages, MTTFdFromElementsIsFEWithoutElementsAndADashWhenAllAreExcluded)
{
    Bloque* block = objectsAt(K1).block;
    block->GetElementList().front().SetFaultExclusion(1);
    block->ComputeElementsMTTFd(0);
    CBlockMTTFd* page = mttfdPage(K1);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(control<QLineEdit>(page, CBlockMTTFd::ElementsMTTFdId)->text(), QStringLiteral("-"));

    block->DeleteElements();
    form->GetTree()->setCurrentItem(item(ContactorsChannel1));
    page = mttfdPage(K1);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(control<QLineEdit>(page, CBlockMTTFd::ElementsMTTFdId)->text(), QStringLiteral("FE"));
}

TEST_F(BlockPages, PeriodOfOperationBecomesTheBlocksMissionTime)
{
    Bloque* block = objectsAt(K1).block;
    CBlockMTTFd* page = mttfdPage(K1);
    ASSERT_NE(page, nullptr);
    typeInto(control<CustomUICtrls::CNumEditCtrl>(page, PLPageFields::BlockPeriod), QStringLiteral("15"));
    EXPECT_DOUBLE_EQ(block->GetMT(), 15.0);
    EXPECT_TRUE(document.IsModified());
}

TEST_F(BlockPages, ShowingTheBlockPagesStoresNothing)
{
    const QByteArray before = modelBytes();
    for (auto path : {K1, ContactorsChannel1})
        for (auto slot : {CPerformanceLevel::BlockInfoPage, CPerformanceLevel::BlockMTTFdPage,
                          CPerformanceLevel::BlockDCPage, CPerformanceLevel::ChannelPage})
            showPage<QWidget>(path, slot);
    EXPECT_EQ(modelBytes(), before);
    EXPECT_FALSE(document.IsModified());
}

// ---- block DC page

struct DCCase
{
    const char* typed;
    const char* level;
};

TEST_F(BlockPages, DirectDCShowsItsLevel)
{
    Bloque* block = objectsAt(K1).block;
    block->SetDCFrom(1);
    CBlockDCDlg* page = dcPage(K1);
    ASSERT_NE(page, nullptr);
    auto* dc = control<CustomUICtrls::CNumEditCtrl>(page, CBlockDCDlg::DCId);
    ASSERT_TRUE(dc->isEnabled());
    const DCCase cases[] = {{"59.9", "None"}, {"60", "Low"}, {"90", "Medium"}, {"99", "High"}};
    for (const DCCase& test : cases) {
        SCOPED_TRACE(test.typed);
        typeInto(dc, QLatin1String(test.typed));
        EXPECT_NEAR(block->GetDirectDC(), QString::fromLatin1(test.typed).toDouble(), 1e-4);
        EXPECT_EQ(control<QLabel>(page, CBlockDCDlg::DCLevelId)->text(), QLatin1String(test.level));
    }
    EXPECT_TRUE(document.IsModified());
}

TEST_F(BlockPages, ChosenMeasureSetsItsMinimumAndLimitsTheField)
{
    Bloque* block = objectsAt(K1).block;
    CBlockDCDlg* page = dcPage(K1);
    ASSERT_NE(page, nullptr);
    auto* measureDC = control<CustomUICtrls::CNumEditCtrl>(page, CBlockDCDlg::MeasureDCId);
    EXPECT_FALSE(measureDC->isEnabled());
    control<QRadioButton>(page, CBlockDCDlg::FromMeasureId)->click();
    EXPECT_EQ(block->GetDCFrom(), 2);
    ASSERT_TRUE(measureDC->isEnabled());

    host->modal = [](QDialog& dialog) {
        static_cast<CDCCoverageDlg&>(dialog).m_selectedMeasure = CrossMonitoring;
        return int(MsgBox::IDOK);
    };
    control<QPushButton>(page, CBlockDCDlg::SelectMeasureId)->click();
    EXPECT_DOUBLE_EQ(block->GetMeasurestDC(), 60.0);
    EXPECT_DOUBLE_EQ(block->GetDCMin(), 60.0);
    EXPECT_DOUBLE_EQ(block->GetDCMax(), 90.0);
    EXPECT_EQ(block->GetMeasureType(), QStringLiteral("Logic"));
    EXPECT_EQ(block->GetNotEnoughPL(), QStringLiteral("PL e"));
    float minimum = 0, maximum = 0;
    measureDC->GetRange(minimum, maximum);
    EXPECT_FLOAT_EQ(minimum, 60.0f);
    EXPECT_FLOAT_EQ(maximum, 90.0f);
    EXPECT_EQ(control<QLabel>(page, CBlockDCDlg::MeasureLevelId)->text(), QStringLiteral("Low"));

    typeInto(measureDC, QStringLiteral("95"));
    EXPECT_DOUBLE_EQ(block->GetMeasurestDC(), 60.0);
    // Digit by digit a value below the range is refused, so the user overtypes the tens.
    measureDC->setSelection(0, 1);
    QTest::keyClicks(measureDC, QStringLiteral("7"));
    EXPECT_DOUBLE_EQ(block->GetMeasurestDC(), 70.0);
    EXPECT_TRUE(document.IsModified());
}

// ---- rights

// Without the right to edit, neither keys nor clicks change the project: a user who may only
// read, and a certified project.
class ReadOnlyBlockPages : public BlockPages, public ::testing::WithParamInterface<bool>
{
};

TEST_P(ReadOnlyBlockPages, KeysAndClicksChangeNothing)
{
    if (GetParam()) {
        dbUserData reader;
        reader.Perfil = 2;
        host->SetLoggedUser(reader, true);
    } else {
        document.GetCertificate().fingerprint[0] = 1;
    }
    const QByteArray before = modelBytes();

    CBlockMTTFd* mttfd = mttfdPage(K1);
    ASSERT_NE(mttfd, nullptr);
    control<QRadioButton>(mttfd, CBlockMTTFd::DirectId)->click();
    typeInto(control<CustomUICtrls::CNumEditCtrl>(mttfd, PLPageFields::BlockPeriod), QStringLiteral("15"));
    typeInto(control<CustomUICtrls::CNumEditCtrl>(mttfd, PLPageFields::BlockDirectMTTFd), QStringLiteral("20"));

    CBlockDCDlg* dc = dcPage(K1);
    ASSERT_NE(dc, nullptr);
    control<QRadioButton>(dc, CBlockDCDlg::DirectId)->click();
    typeInto(control<CustomUICtrls::CNumEditCtrl>(dc, CBlockDCDlg::DCId), QStringLiteral("60"));

    CBlockDlg* info = infoPage(K1);
    ASSERT_NE(info, nullptr);
    typeInto(control<QLineEdit>(info, PLPageFields::BlockName), QStringLiteral("K7"));
    info->Elements()->AddButton()->click();

    CChannelDlg* channel = channelPage(DoorSwitchesChannel2);
    ASSERT_NE(channel, nullptr);
    EXPECT_FALSE(channel->Blocks()->AddButton()->isEnabled());
    channel->Blocks()->AddButton()->click();
    // Opening a block stays possible.
    EXPECT_TRUE(channel->Blocks()->EditButton()->isEnabled());

    EXPECT_EQ(modelBytes(), before);
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(item(K1)->text(0), QStringLiteral("K1"));
}

INSTANTIATE_TEST_SUITE_P(ReaderOrCertified, ReadOnlyBlockPages, ::testing::Bool());

} // namespace BlockPagesTest
