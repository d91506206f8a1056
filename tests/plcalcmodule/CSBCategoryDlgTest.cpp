#include "AppServicesFixture.h"
#include "ArchiveBytes.h"
#include "PLTreeFormFixture.h"

#include "app/dbUserData.h"
#include "controls/CMultiLineCheckListBox.h"
#include "controls/CStaticPicture.h"
#include "modules/plcalcmodule/CSBCategoryDlg.h"
#include "plcalc/Subsistema.h"
#include "riskdata/CAccessPoints.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace CSBCategoryDlgTest {

using namespace PerformanceLevelCalculation;

constexpr char OneChannel[] = "Single channel";
constexpr char TwoChannels[] = "Redundant channels";
constexpr char NormalTest[] = "Tested at normal level";
constexpr char LowTest[] = "Tested at low level";
constexpr char Basic[] = "Basic principles";
constexpr char WellTriedP[] = "Well-tried principles";
constexpr char WellTriedC[] = "Well-tried components";
constexpr char SingleFaultLine[] = "Single fault";
constexpr char LowDemand[] = "Low demand rate";
constexpr char NoLoss[] = "Accumulated faults";
// Category 2 has its demands of the standard in the database; category 3 has none.
const QStringList Category2Demands = {"MTTFd low to high", "DCavg low to medium", "CCF 65 points",
                                      "Tested requirements", "Loss between tests", "Well-tried"};

// The category page of a subsystem of the test project in the node view, with the program's
// services over a language database that holds the page's texts and the demands of category 2.
class CategoryPage : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        tree.app.programFolder = dir.path();
        tree.app.userDataFolder = dir.filePath(QStringLiteral("data"));
        AppServicesFixture::SetUp();
        insert("PL_UI", {{"ARQ_CHANNELS1", OneChannel},
                         {"ARQ_CHANNELS2", TwoChannels},
                         {"ARQ_TESTLVLLOW", LowTest},
                         {"ARQ_TESTLVLNORMAL", NormalTest},
                         {"STR_BASICP", Basic},
                         {"STR_WELLTRIEDP", WellTriedP},
                         {"STR_WELLTRIEDC", WellTriedC},
                         {"STR_SINGLEFAULT", SingleFaultLine},
                         {"STR_DEMANDRATELOW", LowDemand},
                         {"STR_ACCFAULTNLOSS", NoLoss},
                         {"IDC_STATICREASO", "Why this category"}});
        for (const char* table : {"EN-1394-10-MTTFd", "EN-1394-10-DCavg", "EN-1394-10-CCF"})
            exec(QStringLiteral("CREATE TABLE [%1_EN] (ID INTEGER, Descripcion TEXT);").arg(QLatin1String(table)));
        insert("EN-1394-10-MTTFd", {{7, Category2Demands[0]}});
        insert("EN-1394-10-DCavg", {{8, Category2Demands[1]}});
        insert("EN-1394-10-CCF", {{9, Category2Demands[2]}});
        insert("EN-1394-10", {{3, "Cat 2", Category2Demands[3], Category2Demands[4], Category2Demands[5], 7, 8, 9}});
        insert("PL_CAT", {{2, "cat2.png"}});
        exec(QStringLiteral("ALTER TABLE [MOVREK_UI_EN] ADD COLUMN NumID INTEGER;"));
        logOnEditor();
        g_pfnUIGetCtrlText = hostLookup;
        QImage schema(24, 12, QImage::Format_RGB32);
        schema.fill(Qt::darkGreen);
        const QDir pictures(IAppInterface::instance()->GetImagePath());
        ASSERT_TRUE(pictures.mkpath(QStringLiteral("general_psmrs")));
        ASSERT_TRUE(schema.save(pictures.filePath(QStringLiteral("general_psmrs/cat2.png"))));
        QObject::connect(tree.form.get(), &CPSMRSTreeForm::ValuesShown,
                         [this](CPSMRSTreeForm::Header level) { shown.push_back(level); });
        tree.nodeView->resize(600, 400);
        tree.nodeView->show();
    }
    void TearDown() override { g_pfnUIGetCtrlText = nullptr; }

    static int hostLookup(const QString* section, const QString* key, QString* text)
    {
        return IAppInterface::instance()->GetUICtrlTxt(*section, *key, *text);
    }

    // The subsystem's category page at the front, the document unmodified.
    CSBCategoryDlg& open(std::initializer_list<int> path, const char* name)
    {
        EXPECT_EQ(tree.item(path)->text(0), QLatin1String(name));
        page = tree.showPage<CSBCategoryDlg>(path, CPerformanceLevel::SBCategoryPage);
        EXPECT_NE(page, nullptr);
        tree.document.SetModifiedFlag(false);
        return *page;
    }
    Subsistema* subsystem() const { return tree.form->GetSelectedSubsystem(); }

    template <class Control>
    Control* ctrl(int id) const
    {
        return qobject_cast<Control*>(page->Control(id));
    }
    QAbstractButton* radio(int category) const
    {
        return ctrl<QAbstractButton>(CSBCategoryDlg::Controls::RadioIds[category]);
    }
    CustomUICtrls::CMultiLineCheckListBox* list() const
    {
        return ctrl<CustomUICtrls::CMultiLineCheckListBox>(CSBCategoryDlg::IDC_REQLIST);
    }
    QStringList lines() const
    {
        QStringList texts;
        for (int i = 0; i < list()->count(); ++i)
            texts << list()->item(i)->text();
        return texts;
    }
    // The requirement index + 1 of every tickable line.
    std::vector<int> tickable() const
    {
        std::vector<int> data;
        for (int i = 0; i < list()->count(); ++i)
            if (const int requirement = list()->item(i)->data(Qt::UserRole).toInt(); requirement > 0)
                data.push_back(requirement);
        return data;
    }
    QString requirementText() const { return ctrl<QPlainTextEdit>(CSBCategoryDlg::IDC_REQTXT)->toPlainText(); }
    QByteArray modelBytes()
    {
        return storedBytes([this](CArchive& ar) { tree.document.GetAccessPointsArray().Serialize(ar); });
    }
    bool tabEnabled(int tab) const { return tree.nodeView->GetTabCtrl()->IsItemEnabled(tab); }
    void logOnViewer() const
    {
        dbUserData user;
        user.Perfil = 2;
        host->SetLoggedUser(user, true);
    }

    PLTreeFormSetup tree;
    CSBCategoryDlg* page = nullptr;
    // The levels of the value panel shown, in order.
    std::vector<CPSMRSTreeForm::Header> shown;
};

constexpr std::initializer_list<int> DoorSwitches = {0, 2, 0};
constexpr std::initializer_list<int> SafetyPLC = {0, 2, 1};
constexpr std::initializer_list<int> Contactors = {0, 2, 2};
constexpr std::initializer_list<int> Motor = {0, 3, 1};

TEST_F(CategoryPage, Category3To2TakesOneChannelWithATestChannelAndRecalculates)
{
    open(DoorSwitches, "Door switches");
    EXPECT_TRUE(radio(3)->isChecked());
    EXPECT_EQ(requirementText(), QStringLiteral("%1\n%2").arg(QLatin1String(TwoChannels), QLatin1String(LowTest)));
    EXPECT_EQ(lines(), (QStringList{Basic, WellTriedP, SingleFaultLine})) << "category 3 has no demands stored";
    auto* schema = ctrl<CustomUICtrls::CStaticPicture>(CSBCategoryDlg::IDC_SCHEMA);
    EXPECT_TRUE(schema->IsEmpty()) << "the picture of category 3 is missing";
    shown.clear();

    QTest::mouseClick(radio(2), Qt::LeftButton);

    EXPECT_EQ(subsystem()->GetCategory(), Category2);
    EXPECT_TRUE(tree.document.IsModified());
    EXPECT_EQ(requirementText(), QStringLiteral("%1\n%2").arg(QLatin1String(OneChannel), QLatin1String(NormalTest)));
    EXPECT_EQ(lines(), (QStringList{Basic, WellTriedP, LowDemand} + Category2Demands));
    for (int i = 3; i < list()->count(); ++i) {
        EXPECT_EQ(list()->GetCheck(i), 1) << i;
        EXPECT_FALSE(list()->IsEnabled(i)) << i;
    }
    EXPECT_FALSE(schema->IsEmpty());
    QTreeWidgetItem* item = tree.item(DoorSwitches);
    ASSERT_EQ(item->childCount(), 2);
    EXPECT_EQ(tree.form->FindNodeData(item->child(0))->kind, PLTreeNodeData::NODE_CHANNEL);
    EXPECT_EQ(tree.form->FindNodeData(item->child(1))->kind, PLTreeNodeData::NODE_TESTCHANNEL);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), CPSMRSTreeForm::SFHeader)
        << "the function above is shown again";
    EXPECT_GT(tree.log->GetEntryCount(), 0) << "the subsystem is checked into the log";
}

TEST_F(CategoryPage, ShowingThePageStoresNothing)
{
    const QByteArray before = modelBytes();
    tree.document.SetModifiedFlag(false);
    ASSERT_NE(tree.showPage<CSBCategoryDlg>(DoorSwitches, CPerformanceLevel::SBCategoryPage), nullptr);
    EXPECT_EQ(modelBytes(), before);
    EXPECT_FALSE(tree.document.IsModified());
}

TEST_F(CategoryPage, TheSameCategoryAgainChangesNothingButRefreshes)
{
    open(Contactors, "Contactors");
    const QByteArray before = modelBytes();
    QTreeWidgetItem* item = tree.item(Contactors);
    item->setExpanded(false);
    shown.clear();
    radio(2)->click();
    EXPECT_EQ(modelBytes(), before);
    EXPECT_FALSE(tree.document.IsModified());
    EXPECT_FALSE(shown.empty());
    EXPECT_EQ(item->childCount(), 2);
    EXPECT_TRUE(item->isExpanded()) << "the channel items are made again";
}

TEST_F(CategoryPage, EachCategoryListsItsOwnRequirements)
{
    open(Contactors, "Contactors");
    const struct
    {
        int category;
        std::vector<int> requirements;
    } cases[] = {{0, {1}}, {1, {1, 2, 3}}, {2, {1, 2, 5}}, {3, {1, 2, 4}}, {4, {1, 2, 4, 6}}};
    for (const auto& c : cases) {
        radio(c.category)->click();
        EXPECT_EQ(subsystem()->GetCategory(), c.category);
        EXPECT_EQ(tickable(), c.requirements) << c.category;
        EXPECT_EQ(tree.item(Contactors)->childCount(), c.category >= 2 ? 2 : 1) << c.category;
    }
}

TEST_F(CategoryPage, TicksStoreTheRequirementsAndRecalculate)
{
    open(Contactors, "Contactors");
    subsystem()->SetRequeriment(BasicPrinciplesUsed, 1);
    radio(2)->click();
    ASSERT_EQ(list()->GetCheck(0), 1);
    shown.clear();
    list()->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(subsystem()->GetRequeriment(BasicPrinciplesUsed), 0);
    EXPECT_TRUE(tree.document.IsModified());
    EXPECT_FALSE(shown.empty());
    list()->item(2)->setCheckState(Qt::PartiallyChecked);
    EXPECT_EQ(subsystem()->GetRequeriment(DemandRateLow), 0) << "only a full tick counts";
    list()->item(2)->setCheckState(Qt::Checked);
    EXPECT_EQ(subsystem()->GetRequeriment(DemandRateLow), 1);
}

TEST_F(CategoryPage, ReasoningIsStoredOnlyWhenItDiffers)
{
    open(Contactors, "Contactors");
    auto* reasoning = ctrl<QPlainTextEdit>(CSBCategoryDlg::IDC_REASOTXT);
    EXPECT_EQ(ctrl<QLabel>(CSBCategoryDlg::IDC_STATICREASO)->text(), QStringLiteral("Why this category"));
    reasoning->setPlainText(subsystem()->GetCatReasoning());
    EXPECT_FALSE(tree.document.IsModified());
    reasoning->setFocus();
    QTest::keyClicks(reasoning, QStringLiteral("Test"));
    EXPECT_TRUE(subsystem()->GetCatReasoning().endsWith(QStringLiteral("Test")));
    EXPECT_TRUE(tree.document.IsModified());
}

TEST_F(CategoryPage, TablesDecideTheDCavgAndCCFTabsByCategory)
{
    open(Motor, "Motor");
    EXPECT_FALSE(tabEnabled(CSBCategoryDlg::DCAvgTab)) << "showing the page of category B";
    EXPECT_FALSE(tabEnabled(CSBCategoryDlg::CCFTab));
    for (const auto& [category, enabled] : {std::pair{2, true}, {1, false}, {4, true}, {0, false}}) {
        radio(category)->click();
        EXPECT_EQ(tabEnabled(CSBCategoryDlg::DCAvgTab), enabled) << category;
        EXPECT_EQ(tabEnabled(CSBCategoryDlg::CCFTab), enabled) << category;
        EXPECT_TRUE(tabEnabled(PLPageFields::SBMTTFdTab));
    }
}

TEST_F(CategoryPage, APLStatedDirectlyLeavesTheTabsAndHidesTheRequirements)
{
    open(SafetyPLC, "Safety PLC");
    auto* stated = ctrl<QCheckBox>(CSBCategoryDlg::IDC_CHKCATMANU);
    EXPECT_TRUE(stated->isVisibleTo(page));
    EXPECT_TRUE(stated->isChecked());
    EXPECT_FALSE(stated->isEnabled());
    EXPECT_FALSE(list()->isVisibleTo(page));
    EXPECT_FALSE(ctrl<QLabel>(CSBCategoryDlg::IDC_STATICREQCAT)->isVisibleTo(page));
    CXPTabCtrl& tabs = *tree.nodeView->GetTabCtrl();
    tabs.EnableItem(CSBCategoryDlg::DCAvgTab, false);
    tabs.EnableItem(CSBCategoryDlg::CCFTab, true);
    radio(3)->click();
    EXPECT_FALSE(tabEnabled(CSBCategoryDlg::DCAvgTab));
    EXPECT_TRUE(tabEnabled(CSBCategoryDlg::CCFTab));
    EXPECT_EQ(subsystem()->GetCategory(), Category3);

    // The PL page hands the source back to the tables.
    subsystem()->SetPLFrom(PLFromCategory);
    page->SetCategoryManu(false);
    EXPECT_FALSE(stated->isVisibleTo(page));
    EXPECT_TRUE(list()->isVisibleTo(page));
    EXPECT_TRUE(tabEnabled(CSBCategoryDlg::DCAvgTab));
}

TEST_F(CategoryPage, NoKeyOrClickChangesTheModelWithoutTheRightToEdit)
{
    for (const bool certified : {false, true}) {
        if (certified)
            tree.document.GetCertificate().fingerprint[0] = 1;
        else
            logOnViewer();
        open(DoorSwitches, "Door switches");
        const QByteArray before = modelBytes();
        QTest::mouseClick(radio(1), Qt::LeftButton);
        radio(4)->click();
        auto* reasoning = ctrl<QPlainTextEdit>(CSBCategoryDlg::IDC_REASOTXT);
        reasoning->setFocus();
        QTest::keyClicks(reasoning, QStringLiteral("x"));
        for (int i = 0; i < list()->count(); ++i) {
            EXPECT_FALSE(list()->IsEnabled(i)) << i;
            list()->item(i)->setCheckState(Qt::Unchecked);
        }
        list()->OnMenuCommand(CustomUICtrls::CMultiLineCheckListBox::SelectAllCommand);
        EXPECT_EQ(subsystem()->GetCategory(), Category3) << certified;
        EXPECT_EQ(modelBytes(), before) << certified;
        EXPECT_FALSE(tree.document.IsModified()) << certified;
        logOnEditor();
        tree.document.GetCertificate().fingerprint[0] = 0;
    }
}

} // namespace CSBCategoryDlgTest
