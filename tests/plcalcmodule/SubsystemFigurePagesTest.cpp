#include "AppServicesFixture.h"
#include "ArchiveBytes.h"
#include "PLTreeFormFixture.h"

#include "app/dbUserData.h"
#include "controls/CMultiLineCheckListBox.h"
#include "controls/CNumEditCtrl.h"
#include "modules/plcalcmodule/CSBCCFDlg.h"
#include "modules/plcalcmodule/CSBDCAvgDlg.h"
#include "modules/plcalcmodule/CSBMMTFdDlg.h"
#include "plcalc/Bloque.h"
#include "plcalc/Subsistema.h"
#include "plcalc/pages/CMeasuresCCF.h"
#include "platform/MessageBoxStyles.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace SubsystemFigurePagesTest {

namespace PL = PerformanceLevelCalculation;
using PL::Subsistema;

constexpr char DoorSwitches[] = "Door switches";
constexpr char Curtain[] = "Curtain";
constexpr char Contactors[] = "Contactors";
constexpr char SafetyPLC[] = "Safety PLC";

// The MTTFd, DCavg and CCF pages of a subsystem of the test project, opened by selecting it
// in the tree, with the program's services over a small language database.
class SubsystemFigurePages : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        tree.app.programFolder = dir.path();
        tree.app.userDataFolder = dir.filePath(QStringLiteral("data"));
        AppServicesFixture::SetUp();
        insert("EN-1394-F1", {{10, 2, "Physical separation", 15},
                              {11, 2, "Overvoltage protection", 15},
                              {20, 1, "Diverse technologies", 20}});
        host->LoadReferenceCaches();
        insert("PL_UI", {{"IDC_NOMEASURES_SELECTED", "Tick a measure"}});
        exec(QStringLiteral("ALTER TABLE [MOVREK_UI_EN] ADD COLUMN NumID INTEGER;"));
        logOnEditor();
        tree.document.SetModifiedFlag(false);
    }

    QTreeWidgetItem* subsystemItem(const char* name) const
    {
        QTreeWidgetItem* found = nullptr;
        std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
            const PLTreeNodeData* record = tree.form->FindNodeData(item);
            if (!found && record && record->kind == PLTreeNodeData::NODE_SUBSYSTEM &&
                tree.form->NodeObjects(item).subsystem->GetName() == QLatin1String(name))
                found = item;
            for (int i = 0; i < item->childCount(); ++i)
                walk(item->child(i));
        };
        for (int i = 0; i < tree.form->GetTree()->topLevelItemCount(); ++i)
            walk(tree.form->GetTree()->topLevelItem(i));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    Subsistema* subsystemNamed(const char* name) const
    {
        return tree.form->NodeObjects(subsystemItem(name)).subsystem;
    }

    // Selects the subsystem as a click in the tree does and gives its page of the slot.
    template <class Page>
    Page& open(const char* name, CPerformanceLevel::PageSlot slot)
    {
        tree.form->GetTree()->setCurrentItem(subsystemItem(name));
        auto* page = qobject_cast<Page*>(tree.nodeView->GetPage(slot));
        EXPECT_NE(page, nullptr);
        return *page;
    }

    template <class Control>
    static Control* ctrl(QWidget& page, int id)
    {
        auto* control = page.findChild<Control*>(QString::number(id));
        EXPECT_NE(control, nullptr) << id;
        return control;
    }

    // Types the text over the entry's text, as the user does.
    static void typeInto(QLineEdit* entry, const QString& text)
    {
        entry->setFocus();
        entry->selectAll();
        QTest::keyClick(entry, Qt::Key_Delete);
        QTest::keyClicks(entry, text);
    }

    void logOnViewer() const
    {
        dbUserData user;
        user.Perfil = 2;
        host->SetLoggedUser(user, true);
    }

    bool modified() const { return tree.document.IsModified(); }

    // The subsystem's record; storing settles what the model computes, so the second store is
    // the one that compares.
    static QByteArray bytes(Subsistema& sb)
    {
        const auto store = [&sb](CArchive& ar) { sb.Serialize(ar); };
        storedBytes(store);
        return storedBytes(store);
    }

    PLTreeFormSetup tree;
};

TEST_F(SubsystemFigurePages, DirectMTTFdIsKeptWithinTheComputationsBounds)
{
    struct Case
    {
        const char* subsystem;
        const char* typed;
        double stored;
    } const cases[] = {
        {DoorSwitches, "2.5", 3.0},  {DoorSwitches, "150", 100.0}, {DoorSwitches, "40", 40.0},
        {Curtain, "150", 150.0},     {Curtain, "3000", 2500.0},    {Curtain, "2.5", 3.0},
    };
    for (const Case& c : cases) {
        auto& page = open<CSBMMTFdDlg>(c.subsystem, CPerformanceLevel::SBMTTFdPage);
        Subsistema* sb = tree.form->GetSelectedSubsystem();
        ctrl<QRadioButton>(page, CSBMMTFdDlg::IDC_MTTFDOPT2)->click();
        EXPECT_EQ(sb->GetMTTFdFrom(), PL::MTTFdDirect) << c.subsystem;
        auto* direct = ctrl<CustomUICtrls::CNumEditCtrl>(page, CSBMMTFdDlg::IDC_EDITMMTFDD);
        ASSERT_TRUE(direct->isEnabled());
        typeInto(direct, QString::fromLatin1(c.typed));
        QTest::keyClick(direct, Qt::Key_Return);
        EXPECT_DOUBLE_EQ(sb->GetDirectMTTFd(), c.stored) << c.subsystem << " " << c.typed;
        EXPECT_DOUBLE_EQ(double(direct->GetValue()), c.stored) << c.subsystem << " " << c.typed;
        EXPECT_TRUE(modified());
        tree.document.SetModifiedFlag(false);
    }
}

TEST_F(SubsystemFigurePages, MTTFdSourceSwitchClearsFaultExclusionAndPeriodStores)
{
    auto& page = open<CSBMMTFdDlg>(DoorSwitches, CPerformanceLevel::SBMTTFdPage);
    Subsistema* sb = tree.form->GetSelectedSubsystem();
    EXPECT_TRUE(ctrl<QRadioButton>(page, CSBMMTFdDlg::IDC_MTTFDOPT)->isChecked());
    EXPECT_FALSE(ctrl<QCheckBox>(page, CSBMMTFdDlg::IDC_CHECKFAULT)->isEnabled());
    EXPECT_EQ(ctrl<QLineEdit>(page, CSBMMTFdDlg::IDC_PERIOD)->text(), QStringLiteral("20"));

    ctrl<QRadioButton>(page, CSBMMTFdDlg::IDC_MTTFDOPT2)->click();
    // A direct MTTFd takes the DCavg off the channels too.
    EXPECT_EQ(sb->GetDCFrom(), PL::DCDirect);
    auto* fault = ctrl<QCheckBox>(page, CSBMMTFdDlg::IDC_CHECKFAULT);
    fault->click();
    EXPECT_NE(sb->IsFaultExclusion(*sb->GetSubsystemData(), 0), 0);
    EXPECT_FALSE(ctrl<QLineEdit>(page, CSBMMTFdDlg::IDC_EDITMMTFDD)->isEnabled());
    // The channel items of an excluded subsystem go.
    EXPECT_EQ(tree.form->SelectedItem()->childCount(), 0);

    ctrl<QRadioButton>(page, CSBMMTFdDlg::IDC_MTTFDOPT)->click();
    EXPECT_EQ(sb->GetMTTFdFrom(), PL::MTTFdFromChannels);
    EXPECT_EQ(sb->IsFaultExclusion(*sb->GetSubsystemData(), 0), 0);
    EXPECT_FALSE(fault->isChecked());
    EXPECT_GT(tree.form->SelectedItem()->childCount(), 0);

    tree.document.SetModifiedFlag(false);
    typeInto(ctrl<QLineEdit>(page, CSBMMTFdDlg::IDC_PERIOD), QStringLiteral("12"));
    EXPECT_DOUBLE_EQ(sb->GetSubsystemData()->GetMT(), 12.0);
    EXPECT_TRUE(modified());
    typeInto(ctrl<QLineEdit>(page, CSBMMTFdDlg::IDC_SHORTESTPERIOD), QStringLiteral("7"));
    EXPECT_DOUBLE_EQ(sb->GetSubsystemData()->GetShortestMT(), 7.0);
}

TEST_F(SubsystemFigurePages, ChannelDCavgShowsWholePercentsWithTheLevelOfTheExactValue)
{
    // Two channels of equal MTTFd: the DCavg is the mean of their blocks' DC.
    Subsistema* curtain = subsystemNamed(Curtain);
    for (auto [channel, dc] : {std::pair{&curtain->GetFirstCanal(), 89.0}, std::pair{&curtain->GetSecondCanal(), 90.0}})
        channel->GetBlockByPos(channel->GetBlockHeadPos())->SetDirectDC(dc);

    const QByteArray before = bytes(*curtain);
    auto& page = open<CSBDCAvgDlg>(Curtain, CPerformanceLevel::SBDCAvgPage);
    // Showing what the channels give stores nothing.
    EXPECT_EQ(bytes(*curtain), before);
    EXPECT_FALSE(modified());
    EXPECT_EQ(ctrl<QLineEdit>(page, CSBDCAvgDlg::IDC_EDITDCAVGCH)->text(), QStringLiteral("90"));
    EXPECT_EQ(ctrl<QLabel>(page, CSBDCAvgDlg::IDC_DCAVGCHLEVEL)->text(), QStringLiteral("Low"));

    ctrl<QRadioButton>(page, CSBDCAvgDlg::IDC_PLDETERMINEDCAVG2)->click();
    EXPECT_EQ(curtain->GetDCFrom(), PL::DCDirect);
    EXPECT_TRUE(modified());
    auto* direct = ctrl<QLineEdit>(page, CSBDCAvgDlg::IDC_EDITDCAVG);
    for (auto [typed, level] : {std::pair{"99", "High"}, std::pair{"98.99", "Medium"}, std::pair{"59.9", "None"}}) {
        typeInto(direct, QString::fromLatin1(typed));
        // The entry holds single precision.
        EXPECT_FLOAT_EQ(float(curtain->GetDirectDCAvg()), QString::fromLatin1(typed).toFloat()) << typed;
        EXPECT_EQ(ctrl<QLabel>(page, CSBDCAvgDlg::IDC_DCAVGLEVEL)->text(), QLatin1String(level)) << typed;
    }
    auto* reasoning = ctrl<QPlainTextEdit>(page, CSBDCAvgDlg::IDC_REASOTXT);
    reasoning->setFocus();
    QTest::keyClicks(reasoning, QStringLiteral("Tested"));
    EXPECT_EQ(curtain->GetDCAvgReason(), QStringLiteral("Tested"));
}

TEST_F(SubsystemFigurePages, DirectMTTFdLeavesOnlyTheDirectDCavgAndOpeningStoresNothing)
{
    Subsistema* sb = subsystemNamed(Contactors);
    sb->SetMTTFdFrom(PL::MTTFdDirect);
    sb->SetDCFrom(PL::DCFromChannels);
    const QByteArray before = bytes(*sb);

    auto& page = open<CSBDCAvgDlg>(Contactors, CPerformanceLevel::SBDCAvgPage);
    EXPECT_TRUE(ctrl<QRadioButton>(page, CSBDCAvgDlg::IDC_PLDETERMINEDCAVG2)->isChecked());
    EXPECT_FALSE(ctrl<QRadioButton>(page, CSBDCAvgDlg::IDC_PLDETERMINEDCAVG)->isEnabled());
    open<CSBMMTFdDlg>(Contactors, CPerformanceLevel::SBMTTFdPage);
    open<CSBCCFDlg>(Contactors, CPerformanceLevel::SBCCFPage);
    EXPECT_EQ(bytes(*sb), before);
    EXPECT_FALSE(modified());

    // The first edit stores the source the page shows with the value.
    auto& shown = open<CSBDCAvgDlg>(Contactors, CPerformanceLevel::SBDCAvgPage);
    typeInto(ctrl<QLineEdit>(shown, CSBDCAvgDlg::IDC_EDITDCAVG), QStringLiteral("95"));
    EXPECT_EQ(sb->GetDCFrom(), PL::DCDirect);
    EXPECT_DOUBLE_EQ(sb->GetDCAvg(), 95.0);
    EXPECT_TRUE(modified());
}

TEST_F(SubsystemFigurePages, DirectCCFBelowSixtyFiveIsRed)
{
    auto& page = open<CSBCCFDlg>(DoorSwitches, CPerformanceLevel::SBCCFPage);
    Subsistema* sb = tree.form->GetSelectedSubsystem();
    auto* points = ctrl<QLineEdit>(page, CSBCCFDlg::IDC_CCFPOINTS);
    ASSERT_TRUE(points->isEnabled());
    const auto textColour = [points] { return points->palette().color(QPalette::Active, QPalette::Text); };
    EXPECT_EQ(textColour(), QColor(0, 0, 0));
    for (auto [typed, red] : {std::pair{"64.9", true}, std::pair{"65", false}, std::pair{"12", true}}) {
        typeInto(points, QString::fromLatin1(typed));
        EXPECT_FLOAT_EQ(float(sb->GetDirectCCF()), QString::fromLatin1(typed).toFloat()) << typed;
        EXPECT_EQ(textColour(), red ? QColor(255, 0, 0) : QColor(0, 0, 0)) << typed;
    }
    EXPECT_TRUE(modified());
}

// Ticks the measures of the descriptions, whatever type lists them, and confirms.
int choose(QDialog& dialog, const QStringList& descriptions)
{
    auto& chooser = dynamic_cast<PL::CMeasuresCCF&>(dialog);
    auto* types = chooser.findChild<QListWidget*>(QStringLiteral("1319"));
    auto* measures = chooser.findChild<QListWidget*>(QStringLiteral("1121"));
    for (int type = 0; type < types->count(); ++type) {
        types->setCurrentRow(type);
        for (int row = 0; row < measures->count(); ++row) {
            if (descriptions.contains(measures->item(row)->text()))
                measures->item(row)->setCheckState(Qt::Checked);
        }
    }
    chooser.findChild<QPushButton*>(QString::number(MsgBox::IDOK))->click();
    return chooser.result() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

TEST_F(SubsystemFigurePages, MeasuresAddUpAndAnAppliedMeasureIsNotAddedTwice)
{
    auto& page = open<CSBCCFDlg>(DoorSwitches, CPerformanceLevel::SBCCFPage);
    Subsistema* sb = tree.form->GetSelectedSubsystem();
    ctrl<QRadioButton>(page, CSBCCFDlg::IDC_PLCCFOPT2)->click();
    EXPECT_EQ(sb->GetCCFFrom(), PL::CCFFromMeasures);
    auto* list = ctrl<QTreeWidget>(page, CSBCCFDlg::IDC_LIST1);
    auto* add = ctrl<QPushButton>(page, CSBCCFDlg::IDC_ADDMEASURE);
    auto* remove = ctrl<QPushButton>(page, CSBCCFDlg::IDC_REMOVEMEASURE);
    EXPECT_FALSE(remove->isEnabled());

    host->modal = [](QDialog& dialog) {
        return choose(dialog, {QStringLiteral("Physical separation"), QStringLiteral("Diverse technologies")});
    };
    add->click();
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(ctrl<QLineEdit>(page, CSBCCFDlg::IDC_CCFTOTAL)->text(), QStringLiteral("35.00"));
    EXPECT_DOUBLE_EQ(sb->GetMeasuresCCF(), 35.0);

    tree.document.SetModifiedFlag(false);
    host->modal = [](QDialog& dialog) { return choose(dialog, {QStringLiteral("Physical separation")}); };
    add->click();
    EXPECT_EQ(sb->GetMeasuresCount(), 2);
    EXPECT_EQ(list->topLevelItemCount(), 2);
    EXPECT_TRUE(modified());

    // The chooser cannot be confirmed without a ticked measure.
    host->modal = [](QDialog& dialog) { return choose(dialog, {}); };
    add->click();
    EXPECT_EQ(host->prompts(), std::vector<QString>{QStringLiteral("Tick a measure")});
    EXPECT_EQ(sb->GetMeasuresCount(), 2);

    list->setCurrentItem(list->topLevelItem(0));
    EXPECT_TRUE(remove->isEnabled());
    remove->click();
    EXPECT_EQ(sb->GetMeasuresCount(), 1);
    EXPECT_EQ(list->topLevelItemCount(), 1);
    EXPECT_DOUBLE_EQ(sb->GetMeasuresCCF(), 20.0);
    EXPECT_FALSE(remove->isEnabled());
}

// A user without the right and a certified project change nothing through the pages.
TEST_F(SubsystemFigurePages, ReadOnlyPagesChangeNothing)
{
    tree.nodeView->show();
    for (const bool certified : {false, true}) {
        if (certified) {
            logOnEditor();
            tree.document.GetCertificate().fingerprint[0] = 1;
        } else {
            logOnViewer();
        }
        for (const char* name : {DoorSwitches, Curtain, SafetyPLC}) {
            Subsistema* sb = subsystemNamed(name);
            const QByteArray before = bytes(*sb);
            for (const auto slot :
                 {CPerformanceLevel::SBMTTFdPage, CPerformanceLevel::SBDCAvgPage, CPerformanceLevel::SBCCFPage}) {
                QWidget& page = open<QWidget>(name, slot);
                // Shown in front, as the user sees it: showing re-reads the sources. A PL entered
                // directly leaves the tab disabled, which the user could enable by switching.
                CXPTabCtrl& tabs = *tree.nodeView->GetTabCtrl();
                tabs.EnableItem(tabs.indexOf(&page), true);
                tabs.SelectTab(tabs.indexOf(&page));
                ASSERT_TRUE(page.isVisible());
                for (QAbstractButton* button : page.findChildren<QAbstractButton*>())
                    EXPECT_FALSE(button->isEnabled()) << name << " " << button->objectName().toStdString();
                for (QLineEdit* entry : page.findChildren<QLineEdit*>())
                    EXPECT_TRUE(entry->isReadOnly()) << name << " " << entry->objectName().toStdString();
                for (QRadioButton* radio : page.findChildren<QRadioButton*>())
                    radio->click();
                for (QAbstractButton* button : page.findChildren<QAbstractButton*>())
                    button->click();
                for (QLineEdit* entry : page.findChildren<QLineEdit*>()) {
                    typeInto(entry, QStringLiteral("7"));
                    QTest::keyClick(entry, Qt::Key_Return);
                }
                for (QPlainTextEdit* text : page.findChildren<QPlainTextEdit*>())
                    QTest::keyClicks(text, QStringLiteral("x"));
            }
            EXPECT_EQ(bytes(*sb), before) << name << " " << certified;
            EXPECT_FALSE(modified()) << name << " " << certified;
        }
    }
}

} // namespace SubsystemFigurePagesTest
