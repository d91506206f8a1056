#include "PLTreePageFixture.h"

#include "app/dbUserData.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CStaticPicture.h"
#include "modules/plcalcmodule/CPLInfo.h"
#include "plcalc/FuncData.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MCData.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"

#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace CPLInfoTest {

using PerformanceLevelCalculation::FuncData;
using RisksAssessmentSpace::CRiskZone;

constexpr char DoorInterlock[] = "Door interlock";
constexpr char LightCurtain[] = "Light curtain";
constexpr char EmergencyStop[] = "Emergency stop";

// The information page over the PL tree of the test project.
class PLInfoPage : public PLTreePageTest
{
protected:
    void SetUp() override
    {
        PLTreePageTest::SetUp();
        insert("PL_UI", {{"STR_SUBSYSTEM", "Subsystem name"}, {"IDC_BTADD", "Add subsystem"}});
    }

    // The function's item under its access point, selected in the tree.
    QTreeWidgetItem* select(const char* name)
    {
        for (int point = 0; point < tree.form->GetTree()->topLevelItemCount(); ++point) {
            QTreeWidgetItem* pointItem = tree.item({point});
            for (int child = 0; child < pointItem->childCount(); ++child) {
                QTreeWidgetItem* item = pointItem->child(child);
                const FuncData* sf = tree.form->NodeObjects(item).sf;
                const PLTreeNodeData* record = tree.form->FindNodeData(item);
                if (sf && record->kind == PLTreeNodeData::NODE_ZONEFUNC && sf->GetName() == QLatin1String(name)) {
                    tree.form->GetTree()->setCurrentItem(item);
                    return item;
                }
            }
        }
        ADD_FAILURE() << "no function " << name;
        return nullptr;
    }

    CPLInfo& open(const char* name)
    {
        select(name);
        page = std::make_unique<CPLInfo>();
        return *page;
    }

    FuncData* selectedSF() const { return tree.form->GetSelectedSF(); }

    template <class Control>
    Control* ctrl(int id) const
    {
        return qobject_cast<Control*>(page->Control(id));
    }
    QLineEdit* nameEdit() const { return ctrl<QLineEdit>(CPLInfo::IDC_FUNCNAME); }
    QComboBox* typeList() const { return ctrl<QComboBox>(CPLInfo::IDC_FUNCTYPE); }
    QTableWidget* table() const { return page->GetSubsystemList(); }
    bool enabled(int id) const { return page->Control(id)->isEnabled(); }

    // The function's record with its subsystems; storing settles what the model computes, so
    // the second store is the one that compares.
    static QByteArray bytes(FuncData& sf)
    {
        const auto store = [&sf](CArchive& ar) {
            sf.Serialize(ar, 0x00010065, 1);
            sf.SerializeSubsistemas(ar);
        };
        storedBytes(store);
        return storedBytes(store);
    }

    std::unique_ptr<CPLInfo> page;
};

TEST_F(PLInfoPage, ShowsTheFunctionAndOneRowPerSubsystemInTheCLocale)
{
    const QLocale user;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    FuncData& door = *tree.form->NodeObjects(select(DoorInterlock)).sf;
    door.SetEvent(QStringLiteral("Door opened"));
    door.SetType(QStringLiteral("Stop function"));
    open(DoorInterlock);
    QLocale::setDefault(user);

    EXPECT_EQ(nameEdit()->text(), QStringLiteral("Door interlock"));
    EXPECT_EQ(ctrl<QPlainTextEdit>(CPLInfo::IDC_FUNCEVENT)->toPlainText(), QStringLiteral("Door opened"));
    EXPECT_EQ(typeList()->currentText(), QStringLiteral("Stop function"));
    EXPECT_EQ(table()->horizontalHeaderItem(0)->text(), QStringLiteral("Subsystem name"));
    EXPECT_EQ(ctrl<QAbstractButton>(CPLInfo::IDC_BTADD)->text(), QStringLiteral("Add subsystem"));
    EXPECT_EQ(ctrl<QAbstractButton>(CPLInfo::IDC_BTDEL)->text(), QStringLiteral("Delete")) << "no key: template text";

    const struct
    {
        const char* name;
        const char* pl;
        const char* pfh;
        const char* ccf;
        const char* category;
    } rows[] = {
        {"Door switches", nullptr, nullptr, "70.00", "3"},
        {"Safety PLC", "e", "5.00e-09", nullptr, nullptr},
        {"Contactors", nullptr, nullptr, "65.00", "2"},
    };
    ASSERT_EQ(table()->rowCount(), 3);
    ASSERT_EQ(table()->columnCount(), CPLInfo::SubsystemColumnCount);
    const auto expectCell = [this](int row, int column, const char* text) {
        if (text) {
            EXPECT_EQ(table()->item(row, column)->text(), QLatin1String(text)) << row << ":" << column;
        }
    };
    for (int row = 0; row < 3; ++row) {
        const auto& expected = rows[row];
        expectCell(row, 0, expected.name);
        expectCell(row, 1, expected.pl);
        expectCell(row, 2, expected.pfh);
        expectCell(row, 3, expected.ccf);
        expectCell(row, 6, expected.category);
        EXPECT_TRUE(table()->item(row, 7)->text().isEmpty()) << row;
        EXPECT_EQ(table()->item(row, 4)->textAlignment(), int(Qt::AlignCenter)) << row;
        // Every value readable whole in its column.
        for (int column = 0; column < table()->columnCount(); ++column)
            EXPECT_LE(table()->fontMetrics().horizontalAdvance(table()->item(row, column)->text()),
                      table()->columnWidth(column))
                << row << ":" << column;
    }
}

// The page in a tab of little height: the table keeps its rows in sight and the page scrolls.
TEST_F(PLInfoPage, EverySubsystemRowIsInSightOnAShortPage)
{
    CPLInfo& info = open(DoorInterlock);
    info.resize(900, 300);
    info.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&info));
    ASSERT_EQ(table()->rowCount(), 3);
    const QRect lastRow = table()->visualRect(table()->model()->index(2, 0));
    EXPECT_TRUE(table()->viewport()->rect().contains(lastRow))
        << "the table's rows stand in " << table()->viewport()->height() << " pixels";
}

TEST_F(PLInfoPage, CategoryBShowsB)
{
    open(LightCurtain);
    ASSERT_EQ(table()->rowCount(), 2);
    EXPECT_EQ(table()->item(0, 6)->text(), QStringLiteral("4"));
    EXPECT_EQ(table()->item(1, 0)->text(), QStringLiteral("Motor"));
    EXPECT_EQ(table()->item(1, 6)->text(), QStringLiteral("B"));
    EXPECT_TRUE(table()->item(1, 7)->text().isEmpty());
}

// A function without subsystems: an empty table; the buttons follow the rights alone.
TEST_F(PLInfoPage, AnEmptyTableKeepsTheButtonsOfTheRights)
{
    QTreeWidgetItem* item = select(LightCurtain);
    selectedSF()->GetSubsistemas()->clear();
    tree.form->RefreshSFSubsystems(item);
    ASSERT_EQ(item->childCount(), 0);
    const struct
    {
        const char* user;
        bool editor;
        bool certified;
        bool enabled;
    } cases[] = {{"editor", true, false, true}, {"viewer", false, false, false}, {"certified", true, true, false}};
    for (const auto& c : cases) {
        if (c.editor)
            logOnEditor();
        else
            logOnViewer();
        tree.document.GetCertificate().fingerprint[0] = c.certified ? 1 : 0;
        open(LightCurtain);
        EXPECT_EQ(table()->rowCount(), 0) << c.user;
        for (int id : {CPLInfo::IDC_BTADD, CPLInfo::IDC_BTDEL, CPLInfo::IDC_BTEDIT, CPLInfo::IDC_FUNCNAME,
                       CPLInfo::IDC_FUNCTYPE, CPLInfo::IDC_DOCUMENTATION, CPLInfo::IDC_BTNLOADSFPIC})
            EXPECT_EQ(enabled(id), c.enabled) << c.user << " " << id;
    }
}

TEST_F(PLInfoPage, RowsEnableDeleteAndEditOnlyForAnEditor)
{
    open(DoorInterlock);
    EXPECT_TRUE(enabled(CPLInfo::IDC_BTDEL));
    EXPECT_TRUE(enabled(CPLInfo::IDC_BTEDIT));
    logOnViewer();
    open(DoorInterlock);
    EXPECT_EQ(table()->rowCount(), 3);
    EXPECT_FALSE(enabled(CPLInfo::IDC_BTDEL));
    EXPECT_FALSE(enabled(CPLInfo::IDC_BTEDIT));
    EXPECT_FALSE(enabled(CPLInfo::IDC_BTADD));
}

// The tree item follows the name at every keystroke and keeps the measures' references.
TEST_F(PLInfoPage, RenamingRenamesTheTreeItemAtEveryKeystroke)
{
    CRiskZone& cell = *tree.document.GetAccesPointById(PLTreeProject::RobotCellId);
    cell.GetModesLst().front()->GetAt(0)->GetMCAt(0)->SetRefElement(QStringLiteral("S1"));
    tree.form->BuildPLTree();
    for (const char* name : {DoorInterlock, LightCurtain}) {
        tree.document.SetModifiedFlag(false);
        QTreeWidgetItem* item = select(name);
        const QString references = item->text(0).mid(int(qstrlen(name)));
        if (name == DoorInterlock) {
            QString named;
            cell.GetMCRefStrings(PLTreeProject::DoorInterlockSF, named);
            EXPECT_EQ(references, QStringLiteral(" - %1 ").arg(named)) << "measures name it";
            EXPECT_TRUE(named.contains(QStringLiteral("S1")));
        }
        open(name);
        nameEdit()->setFocus();
        nameEdit()->end(false);
        QString typed = QLatin1String(name);
        for (const char key : {'X', '2'}) {
            QTest::keyClick(nameEdit(), key);
            typed += QLatin1Char(key);
            EXPECT_EQ(selectedSF()->GetName(), typed);
            EXPECT_EQ(item->text(0), typed + references) << name;
        }
        EXPECT_TRUE(tree.document.IsModified()) << name;
    }
}

TEST_F(PLInfoPage, TextFieldsGoIntoTheFunctionAndMarkTheDocument)
{
    const struct
    {
        int control;
        QString (FuncData::*get)() const;
    } fields[] = {{CPLInfo::IDC_FUNCEVENT, &FuncData::GetEvent},
                  {CPLInfo::IDC_FUNCREACT, &FuncData::GetReaction},
                  {CPLInfo::IDC_SAFESTATE, &FuncData::GetSState},
                  {CPLInfo::IDC_DOCUMENTATION, &FuncData::GetDocumentation}};
    open(EmergencyStop);
    for (const auto& field : fields) {
        tree.document.SetModifiedFlag(false);
        const QString text = QStringLiteral("Text of %1").arg(field.control);
        ctrl<QPlainTextEdit>(field.control)->setPlainText(text);
        EXPECT_EQ((selectedSF()->*field.get)(), text) << field.control;
        EXPECT_TRUE(tree.document.IsModified()) << field.control;
    }
    tree.document.SetModifiedFlag(false);
    ctrl<QPlainTextEdit>(CPLInfo::IDC_FUNCEVENT)->setPlainText(QStringLiteral("Text of %1").arg(CPLInfo::IDC_FUNCEVENT));
    EXPECT_FALSE(tree.document.IsModified()) << "the same text is no change";
}

TEST_F(PLInfoPage, ATypeIsTakenChosenFromTheListOrTyped)
{
    open(EmergencyStop);
    ASSERT_GE(typeList()->count(), 2);
    const int reset = typeList()->findText(QStringLiteral("Reset function"));
    ASSERT_GE(reset, 0);
    page->OnTypeChosen(reset);
    EXPECT_EQ(typeList()->currentText(), QStringLiteral("Reset function"));
    EXPECT_EQ(selectedSF()->GetType(), QStringLiteral("Reset function"));
    EXPECT_TRUE(tree.document.IsModified());

    typeList()->lineEdit()->clear();
    QTest::keyClicks(typeList()->lineEdit(), QStringLiteral("Muting"));
    EXPECT_EQ(selectedSF()->GetType(), QStringLiteral("Muting"));
    EXPECT_EQ(typeList()->findText(QStringLiteral("Muting")), -1) << "a typed type joins no list";
}

// The edit button and a double click on a row both select the row's subsystem in the tree.
TEST_F(PLInfoPage, EditGoesToTheSubsystemInTheTree)
{
    const struct
    {
        int row;
        bool doubleClick;
        const char* subsystem;
    } cases[] = {{1, false, "Safety PLC"}, {2, true, "Contactors"}};
    for (const auto& c : cases) {
        QTreeWidgetItem* sfItem = select(DoorInterlock);
        open(DoorInterlock);
        table()->setCurrentCell(c.row, 0);
        if (c.doubleClick)
            emit table()->cellDoubleClicked(c.row, 0);
        else
            ctrl<QAbstractButton>(CPLInfo::IDC_BTEDIT)->click();
        EXPECT_EQ(tree.form->GetTree()->currentItem(), sfItem->child(c.row)) << c.subsystem;
        ASSERT_NE(tree.form->GetSelectedSubsystem(), nullptr) << c.subsystem;
        EXPECT_EQ(tree.form->GetSelectedSubsystem()->GetName(), QLatin1String(c.subsystem));
    }
}

TEST_F(PLInfoPage, AddAndDeleteChangeTheFunctionTheTreeAndTheTable)
{
    QTreeWidgetItem* sfItem = select(EmergencyStop);
    open(EmergencyStop);
    ASSERT_EQ(table()->rowCount(), 2);
    ctrl<QAbstractButton>(CPLInfo::IDC_BTADD)->click();
    ASSERT_EQ(table()->rowCount(), 3);
    EXPECT_EQ(table()->item(2, 0)->text(), QStringLiteral("SB3"));
    EXPECT_EQ(sfItem->childCount(), 3);
    EXPECT_EQ(selectedSF()->GetSubsistemas()->size(), 3u);
    EXPECT_TRUE(tree.document.IsModified());

    table()->setCurrentCell(-1, -1);
    ctrl<QAbstractButton>(CPLInfo::IDC_BTDEL)->click();
    EXPECT_EQ(table()->rowCount(), 3) << "no row chosen";

    table()->setCurrentCell(0, 0);
    ctrl<QAbstractButton>(CPLInfo::IDC_BTDEL)->click();
    ASSERT_EQ(table()->rowCount(), 2);
    EXPECT_EQ(table()->item(0, 0)->text(), QStringLiteral("Cable"));
    EXPECT_EQ(selectedSF()->GetSubsistemas()->front()->GetName(), QStringLiteral("Cable"));
    ASSERT_EQ(sfItem->childCount(), 2);
    for (int row = 0; row < 2; ++row)
        EXPECT_EQ(tree.form->FindNodeData(sfItem->child(row))->subsystemPosition, row);
}

// The function's figures follow the subsystems the page adds and deletes. By hand: the curtain's
// channels of 150 years give 1.61E-08 (PL e) and the motor's 20 years 5.71E-06 (PL b), 5.7261E-06
// together; without the motor the curtain alone; a new subsystem has no PL yet.
TEST_F(PLInfoPage, AddingAndDeletingASubsystemShowTheFunctionsNewPL)
{
    CPLInfo* shown = tree.showPage<CPLInfo>({0, 3}, CPerformanceLevel::SFInfoPage);
    ASSERT_NE(shown, nullptr);
    const auto sfField = [this](CPSMRSTreeForm::ValueField field) { return tree.form->GetValueField(field)->text(); };
    ASSERT_EQ(sfField(CPSMRSTreeForm::SFPFh), QStringLiteral("5.73e-06"));
    ASSERT_EQ(sfField(CPSMRSTreeForm::SFPL), QStringLiteral("b"));

    QTableWidget* rows = shown->GetSubsystemList();
    rows->setCurrentCell(1, 0);
    qobject_cast<QAbstractButton*>(shown->Control(CPLInfo::IDC_BTDEL))->click();
    ASSERT_EQ(rows->rowCount(), 1);
    EXPECT_EQ(sfField(CPSMRSTreeForm::SFPFh), QStringLiteral("1.61e-08"));
    EXPECT_EQ(sfField(CPSMRSTreeForm::SFPL), QStringLiteral("e"));

    qobject_cast<QAbstractButton*>(shown->Control(CPLInfo::IDC_BTADD))->click();
    ASSERT_EQ(rows->rowCount(), 2);
    EXPECT_EQ(sfField(CPSMRSTreeForm::SFPFh), QStringLiteral("-"));
    EXPECT_EQ(sfField(CPSMRSTreeForm::SFPL), QStringLiteral("-"));
}

// The table is filled again whenever the page is shown or hidden.
TEST_F(PLInfoPage, ShowingThePageRefillsTheTable)
{
    QTreeWidgetItem* sfItem = select(LightCurtain);
    open(LightCurtain);
    ASSERT_EQ(table()->rowCount(), 2);
    ASSERT_TRUE(tree.form->AddSubsystem(sfItem));
    EXPECT_EQ(table()->rowCount(), 2);
    page->show();
    EXPECT_EQ(table()->rowCount(), 3);
    ASSERT_TRUE(tree.form->DeleteSubsystem(sfItem->child(0), 0));
    page->hide();
    EXPECT_EQ(table()->rowCount(), 2);
}

TEST_F(PLInfoPage, APictureIsLoadedThroughTheFileDialogAndRemoved)
{
    open(EmergencyStop);
    dialogs.openFile.clear();
    page->OnLoadSFPicture();
    ASSERT_EQ(dialogs.openFileRequests.size(), 1);
    EXPECT_EQ(selectedSF()->GetPicture(), nullptr) << "cancel";
    EXPECT_FALSE(tree.document.IsModified());

    dialogs.openFile = writePicture(QStringLiteral("blue.png"));
    page->OnLoadSFPicture();
    ASSERT_NE(selectedSF()->GetPicture(), nullptr);
    EXPECT_TRUE(selectedSF()->GetPicture()->IsBitmap());
    EXPECT_NE(ctrl<CustomUICtrls::CStaticPicture>(CPLInfo::IDC_SFPICTURE)->GetPicture()->GetHandle(), nullptr);
    EXPECT_TRUE(enabled(CPLInfo::IDC_BTNREMOVESFPIC));
    EXPECT_TRUE(tree.document.IsModified());
    EXPECT_TRUE(host->boxes.empty());

    // A file that is no picture is told, and the function keeps the one it had.
    dialogs.openFile = writeBrokenPicture();
    const QByteArray before = bytes(*selectedSF());
    page->OnLoadSFPicture();
    ASSERT_EQ(host->prompts().size(), 1u);
    EXPECT_EQ(host->prompts().front(), QStringLiteral("Cannot read the picture"));
    EXPECT_EQ(bytes(*selectedSF()), before);

    tree.document.SetModifiedFlag(false);
    page->OnRemoveSFPicture();
    EXPECT_EQ(selectedSF()->GetPicture(), nullptr);
    EXPECT_EQ(ctrl<CustomUICtrls::CStaticPicture>(CPLInfo::IDC_SFPICTURE)->GetPicture()->GetHandle(), nullptr);
    EXPECT_FALSE(enabled(CPLInfo::IDC_BTNREMOVESFPIC));
    EXPECT_TRUE(tree.document.IsModified());
}

TEST_F(PLInfoPage, APictureNeedsAFunction)
{
    tree.form->GetTree()->setCurrentItem(tree.item({1, 0}));
    page = std::make_unique<CPLInfo>();
    EXPECT_TRUE(nameEdit()->text().isEmpty());
    EXPECT_EQ(table()->rowCount(), 0);
    page->OnLoadSFPicture();
    page->OnRemoveSFPicture();
    ASSERT_EQ(host->prompts().size(), 2u);
    EXPECT_EQ(host->prompts().front(), QStringLiteral("ERROR: Could not get function data."));
    EXPECT_TRUE(dialogs.openFileRequests.isEmpty());
}

// A user without the right and a certified project change nothing through the page.
TEST_F(PLInfoPage, WithoutTheRightNothingChanges)
{
    for (const bool certified : {false, true}) {
        loseTheRight(certified);
        open(DoorInterlock);
        // Opening works the rows' PLs out again, as the tree's value display does.
        FuncData& sf = *selectedSF();
        const QByteArray before = bytes(sf);
        const QString itemText = tree.form->SelectedItem()->text(0);
        for (QWidget* field : {page->Control(CPLInfo::IDC_FUNCNAME), page->Control(CPLInfo::IDC_FUNCEVENT),
                               page->Control(CPLInfo::IDC_FUNCTYPE), page->Control(CPLInfo::IDC_BTNLOADSFPIC)})
            EXPECT_FALSE(field->isEnabled()) << certified;
        nameEdit()->setText(QStringLiteral("Renamed"));
        ctrl<QPlainTextEdit>(CPLInfo::IDC_FUNCREACT)->setPlainText(QStringLiteral("Stops"));
        typeList()->setEditText(QStringLiteral("Muting"));
        page->OnTypeEdited();
        page->OnTypeChosen(0);
        page->OnLoadSFPicture();
        page->OnRemoveSFPicture();
        page->OnAddSubsystem();
        table()->setCurrentCell(0, 0);
        page->OnDeleteSubsystem();
        EXPECT_EQ(table()->rowCount(), 3) << certified;
        EXPECT_EQ(bytes(sf), before) << certified;
        EXPECT_EQ(tree.form->SelectedItem()->text(0), itemText) << certified;
        EXPECT_FALSE(tree.document.IsModified()) << certified;
        EXPECT_TRUE(dialogs.openFileRequests.isEmpty()) << certified;
        ASSERT_EQ(host->prompts().size(), 2u) << certified;
        EXPECT_EQ(host->prompts().front(), QStringLiteral("Not yours to change")) << certified;
    }
}

} // namespace CPLInfoTest
