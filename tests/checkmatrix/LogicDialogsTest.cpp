#include "AppServicesFixture.h"
#include "ArchiveBytes.h"
#include "DialogControl.h"
#include "DocumentLayoutBuilder.h"
#include "ScopedClockAndGuids.h"
#include "ValidationProject.h"

#include "controls/CListBoxST.h"
#include "controls/CListCtrlExMultiLine.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "modules/checkmatrix/CValidationView.h"
#include "modules/checkmatrix/CheckMatrixModule.h"
#include "modules/checkmatrix/dialogs/CLogicValidationDlg.h"
#include "modules/checkmatrix/dialogs/CLogicViewDlg.h"
#include "modules/common/ModuleTexts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace LogicDialogsTest {

using namespace LayoutMatrixSpace;
using DialogControl::control;

int hostLookup(const QString* section, const QString* key, QString* text)
{
    return IAppInterface::instance()->GetUICtrlTxt(*section, *key, *text);
}

QString tagOf(const CLayoutElement& element)
{
    QString tag;
    element.GetTagId(tag);
    return tag;
}

QStringList textsOf(const QListWidget& list)
{
    QStringList texts;
    for (int row = 0; row < list.count(); ++row)
        texts << list.item(row)->text();
    return texts;
}

QString shown(const CLayoutElement& element)
{
    return tagOf(element) + QStringLiteral(" - ") + element.GetDescription();
}

// The validation project shown in the validation view, the dialogs' texts in the language
// database and an editor logged on.
class LogicDialogs : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        exec(QStringLiteral("CREATE TABLE [RODEDEZAV_UI_EN] (CtrlID TEXT, Descripcion TEXT);"
                            "CREATE TABLE [CHECKMATRIX_UI_EN] (CtrlID TEXT, Descripcion TEXT);"));
        insert("RODEDEZAV_UI", {{"LABEL_STATIC_SWONOUTS", "Ausgänge EIN"}, {"COL_MATRIX", "Matrixcode"}});
        g_pfnUIGetCtrlText = hostLookup;
        logOnEditor();
        knowOnlyElementTypes(ValidationProject::ElementTypes());
        project = ValidationProject::Open();
        ASSERT_NE(project, nullptr) << (host->boxes.empty() ? std::string() : host->boxes.front().prompt.toStdString());
        logic = element<CLayoutLogicBlock>(15001);
        doorSwitch = element<CLayoutElement>(1001);
        emergencyStop = element<CLayoutElement>(3001);
        contactor = element<CLayoutElement>(9001);
        drive = element<CLayoutElement>(10001);
        valve = element<CLayoutElement>(11001);
        lamp = element<CLayoutElement>(38001);
        valveIsland = element<CLayoutContainer>(34001);
        logicToDrive = link(15001, 10001);
        view.SetDocument(project.get());
        g_pValidationViewPane = &view;
    }
    void TearDown() override
    {
        g_pValidationViewPane = nullptr;
        g_pfnUIGetCtrlText = nullptr;
    }

    QByteArray projectBytes()
    {
        const ScopedClockAndGuids stamps;
        return storedBytes([this](CArchive& ar) { project->Serialize(ar); });
    }

    CLayoutLogicBlock& addBlock(long id, const char* description, const char* expression)
    {
        auto& block = DocumentLayoutBuilder(*project).place<CLayoutLogicBlock>(id, MatrixTypes::AndBlock);
        block.SetDescription(QString::fromUtf8(description));
        LogicParam offending;
        block.GetLogicExp().ParseStringToExpr(QString::fromUtf8(expression), offending);
        QString built;
        block.GetLogicExp().ComputeExp(built);
        return block;
    }

    template <class Element>
    Element* element(long id) const
    {
        auto* found = dynamic_cast<Element*>(project->LayoutFindElementById(id));
        EXPECT_NE(found, nullptr) << id;
        return found;
    }
    CLayoutLink* link(long from, long to) const
    {
        CLayoutLink* found = ValidationProject::LinkBetween(*project, from, to);
        EXPECT_NE(found, nullptr) << from << "->" << to;
        return found;
    }

    // The project as the program reads it from the test data.
    std::unique_ptr<CMovrekDoc> project;
    CValidationView view;
    CLayoutLogicBlock* logic = nullptr;
    CLayoutElement* doorSwitch = nullptr;
    CLayoutElement* emergencyStop = nullptr;
    CLayoutElement* contactor = nullptr;
    CLayoutElement* drive = nullptr;
    CLayoutElement* valve = nullptr;
    CLayoutElement* lamp = nullptr;
    CLayoutContainer* valveIsland = nullptr;
    CLayoutLink* logicToDrive = nullptr;
};

// ---- the logic viewer

class LogicViewer : public LogicDialogs
{
protected:
    void open(CLogicViewDlg& dialog, const LogicBlockList& blocks)
    {
        dialog.SetLogicBlocks(blocks);
        dialog.show();
    }
    static QStringList entries(CLogicViewDlg& dialog)
    {
        QStringList texts;
        auto* logics = control<QComboBox>(dialog, CLogicViewDlg::IDC_LOGICS);
        for (int i = 0; i < logics->count(); ++i)
            texts << logics->itemText(i);
        return texts;
    }
    static QString expression(CLogicViewDlg& dialog)
    {
        return control<QPlainTextEdit>(dialog, CLogicViewDlg::IDC_EXPRESSION)->toPlainText();
    }
    static QStringList onList(CLogicViewDlg& dialog)
    {
        return textsOf(*control<QListWidget>(dialog, CLogicViewDlg::IDC_ON_LIST));
    }
    static QStringList offList(CLogicViewDlg& dialog)
    {
        return textsOf(*control<QListWidget>(dialog, CLogicViewDlg::IDC_OFF_LIST));
    }
};

// The blocks are offered in text order, an empty entry left out; the first in that order is
// shown, and each entry shows its own block.
TEST_F(LogicViewer, OffersTheBlocksInTextOrderAndShowsTheOneChosen)
{
    CLayoutLogicBlock& two = addBlock(2, "Two", "1001 OR 3001");
    CLayoutLogicBlock& ten = addBlock(10, "Ten", "2001 AND 3002");
    ASSERT_EQ(ten.GetLogicExp().GetExpression().simplified(), QStringLiteral("2001 AND 3002"));
    CLogicViewDlg dialog;
    open(dialog, {&two, nullptr, logic, &ten});

    EXPECT_EQ(entries(dialog), (QStringList{"10 - Ten", "15001 - Guard and stop", "2 - Two"}));
    EXPECT_EQ(expression(dialog).simplified(), QStringLiteral("2001 AND 3002"));
    EXPECT_TRUE(onList(dialog).isEmpty());
    EXPECT_TRUE(offList(dialog).isEmpty());

    auto* logics = control<QComboBox>(dialog, CLogicViewDlg::IDC_LOGICS);
    logics->setCurrentIndex(2);
    EXPECT_EQ(expression(dialog).simplified(), QStringLiteral("1001 OR 3001"));
    logics->setCurrentIndex(1);
    EXPECT_EQ(expression(dialog).simplified(), QStringLiteral("1001 AND 3001"));
}

// A block's links switching on and off fill the two lists; a link of any other switch type
// puts its element in neither.
TEST_F(LogicViewer, ListsWhatTheBlockSwitchesOnAndOff)
{
    DocumentLayoutBuilder(*project).link(*logic, *lamp).SetSWType(CLayoutLink::SwitchedOnLink);
    CLogicViewDlg dialog;
    open(dialog, {logic});

    EXPECT_EQ(onList(dialog), QStringList{shown(*contactor)});
    EXPECT_EQ(offList(dialog), (QStringList{shown(*drive), shown(*valve)}));
    for (const QStringList& list : {onList(dialog), offList(dialog)})
        EXPECT_FALSE(list.join(u'|').contains(lamp->GetDescription()));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Logic viewer:"));
    EXPECT_EQ(control<QLabel>(dialog, CLogicViewDlg::IDC_ON_HEADING)->text(), QStringLiteral("Ausgänge EIN"));
    EXPECT_EQ(control<QLabel>(dialog, CLogicViewDlg::IDC_OFF_HEADING)->text(), QStringLiteral("Outputs OFF"));
    EXPECT_FALSE(control<QPushButton>(dialog, CLogicViewDlg::IDC_CANCEL)->isVisible());
}

TEST_F(LogicViewer, AnEmptyBlockListLeavesEverythingEmpty)
{
    CLogicViewDlg dialog;
    open(dialog, {});
    EXPECT_TRUE(entries(dialog).isEmpty());
    EXPECT_TRUE(expression(dialog).isEmpty());
    EXPECT_TRUE(onList(dialog).isEmpty());
    EXPECT_TRUE(offList(dialog).isEmpty());
}

// The expression's font is the status bar's half as high again and heavy, whatever the
// system's fonts are.
TEST_F(LogicViewer, ShowsTheExpressionInTheLargeFont)
{
    CLogicViewDlg dialog;
    open(dialog, {logic});
    const QFont base = QApplication::font("QStatusBar");
    const QFont& large = dialog.LargeFont();
    if (base.pixelSize() > 0)
        EXPECT_EQ(large.pixelSize(), base.pixelSize() * 3 / 2);
    else
        EXPECT_EQ(large.pointSize(), base.pointSize() * 3 / 2);
    EXPECT_EQ(large.weight(), 750);
    EXPECT_EQ(control<QPlainTextEdit>(dialog, CLogicViewDlg::IDC_EXPRESSION)->font(), large);
}

// ---- the logic validation

class LogicValidation : public LogicDialogs
{
protected:
    void open(CLogicValidationDlg& dialog, CLayoutLogicBlock* block)
    {
        dialog.SetLogicBlock(block);
        dialog.show();
    }
    static QStringList column(CLogicValidationDlg& dialog, int column)
    {
        QStringList texts;
        CustomUICtrls::CListCtrlExMultiLine* list = dialog.GetLinkList();
        for (int row = 0; row < list->GetItemCount(); ++row)
            texts << list->GetItemText(row, column);
        return texts;
    }
    static std::vector<bool> checks(CLogicValidationDlg& dialog)
    {
        std::vector<bool> checked;
        CustomUICtrls::CListCtrlExMultiLine* list = dialog.GetLinkList();
        for (int row = 0; row < list->GetItemCount(); ++row)
            checked.push_back(list->GetCheck(row));
        return checked;
    }
    static int rowOf(CLogicValidationDlg& dialog, const CLayoutLink* link)
    {
        CustomUICtrls::CListCtrlExMultiLine* list = dialog.GetLinkList();
        for (int row = 0; row < list->GetItemCount(); ++row)
            if (list->GetItemData(row) == quintptr(link))
                return row;
        return -1;
    }
    std::vector<CLayoutLink*> blockLinks() const
    {
        return {link(1001, 15001), link(3001, 15001), link(15001, 9001), link(15001, 10001), link(15001, 11001)};
    }
    void setValidations(std::initializer_list<int> values)
    {
        auto value = values.begin();
        for (CLayoutLink* link : blockLinks())
            link->SetValidation(*value++);
    }
    std::vector<int> validations() const
    {
        std::vector<int> values;
        for (CLayoutLink* link : blockLinks())
            values.push_back(link->GetValidation());
        return values;
    }
};

// Every link of the block is a row: the element at its other end, one in a container by the
// container's tag of it, its description and the link's validation in the check.
TEST_F(LogicValidation, ListsEveryLinkOfTheBlockWithItsValidation)
{
    setValidations({0, 1, 0, 1, 0});
    CLogicValidationDlg dialog;
    open(dialog, logic);

    QString valveTag;
    valveIsland->GetSubTagId(valve->GetId(), valveTag);
    EXPECT_NE(valveTag, tagOf(*valve));
    EXPECT_EQ(column(dialog, CLogicValidationDlg::ColumnTag),
              (QStringList{tagOf(*doorSwitch), tagOf(*emergencyStop), tagOf(*contactor), tagOf(*drive), valveTag}));
    EXPECT_EQ(column(dialog, CLogicValidationDlg::ColumnDescription),
              (QStringList{"Front guard switch", "Emergency stop", "Main contactor", "Press drive", "Clamp valve"}));
    EXPECT_EQ(checks(dialog), (std::vector<bool>{false, true, false, true, false}));
    EXPECT_EQ(control<QLineEdit>(dialog, CLogicValidationDlg::IDC_TAG)->text(), tagOf(*logic));
    EXPECT_EQ(control<QLabel>(dialog, CLogicValidationDlg::IDC_EXPRESSION)->text().simplified(),
              QStringLiteral("1001 AND 3001"));
    EXPECT_EQ(control<QLabel>(dialog, CLogicValidationDlg::IDC_TAG_LABEL)->text(), QStringLiteral("Matrixcode:"));
}

// On OK the links take the checks and the block is validated exactly when all its links are.
TEST_F(LogicValidation, OkWritesTheChecksAndValidatesTheBlockOnlyWithAllLinks)
{
    const struct
    {
        std::vector<bool> ticked;
        int blockValidated;
    } cases[] = {
        {{true, true, true, true, true}, 1},
        {{true, true, false, true, true}, 0},
        {{false, false, false, false, false}, 0},
    };
    for (const auto& c : cases) {
        setValidations({0, 1, 0, 1, 0});
        logic->SetFuncValidation(1 - c.blockValidated);
        CLogicValidationDlg dialog;
        open(dialog, logic);
        for (int row = 0; row < int(c.ticked.size()); ++row)
            dialog.GetLinkList()->SetCheck(row, c.ticked[row]);
        control<QPushButton>(dialog, CLogicValidationDlg::IDC_OK)->click();

        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        std::vector<int> expected;
        for (bool ticked : c.ticked)
            expected.push_back(ticked ? 1 : 0);
        EXPECT_EQ(validations(), expected);
        EXPECT_EQ(logic->GetFuncvalidation(), c.blockValidated);
    }
}

// Cancel writes nothing, also after the checks were changed.
TEST_F(LogicValidation, CancelWritesNothing)
{
    const QByteArray before = projectBytes();
    CLogicValidationDlg dialog;
    open(dialog, logic);
    for (int row = 0; row < dialog.GetLinkList()->GetItemCount(); ++row)
        dialog.GetLinkList()->SetCheck(row, true);
    control<QPushButton>(dialog, CLogicValidationDlg::IDC_CANCEL)->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(projectBytes(), before);
}

// A double click on a row toggles its check; a click on a row selects its link on the view.
TEST_F(LogicValidation, DoubleClickTogglesAndClickSelectsTheLink)
{
    CLogicValidationDlg dialog;
    open(dialog, logic);
    CustomUICtrls::CListCtrlExMultiLine* list = dialog.GetLinkList();
    const int row = rowOf(dialog, logicToDrive);
    ASSERT_GE(row, 0);
    const QPoint place = list->GetSubItemRect(row, CLogicValidationDlg::ColumnDescription).center();

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place);
    EXPECT_EQ(view.GetSelectedItem(), logicToDrive);
    EXPECT_EQ(view.GetSelectedCount(), 1);

    const bool before = list->GetCheck(row);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place);
    EXPECT_EQ(list->GetCheck(row), !before);
    dialog.OnLinkDblClick(row);
    EXPECT_EQ(list->GetCheck(row), before);
}

// A block without links shows an empty list, and OK leaves its validation as it was.
TEST_F(LogicValidation, ABlockWithoutLinksKeepsItsValidation)
{
    CLayoutLogicBlock& lonely = addBlock(10, "Ten", "1001 OR 3001");
    for (int validated : {0, 1}) {
        lonely.SetFuncValidation(validated);
        CLogicValidationDlg dialog;
        open(dialog, &lonely);
        EXPECT_EQ(dialog.GetLinkList()->GetItemCount(), 0);
        control<QPushButton>(dialog, CLogicValidationDlg::IDC_OK)->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(lonely.GetFuncvalidation(), validated);
    }
}

// Without a block the dialog does not initialise; the caption is the looked-up text without
// its colon, or the resource's when the language database has none.
TEST_F(LogicValidation, CaptionAndMissingBlock)
{
    {
        CLogicValidationDlg dialog;
        EXPECT_FALSE(dialog.OnInitDialog());
    }
    {
        CLogicValidationDlg dialog;
        open(dialog, logic);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Dialog"));
    }
    insert("CHECKMATRIX_UI", {{"LABEL_LOGIC", "Logik:"}});
    CLogicValidationDlg dialog;
    open(dialog, logic);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Logik"));
}

// Who may not change the project sees the checks but cannot change them, and OK writes
// nothing and ends as a cancel.
TEST_F(LogicValidation, WhoMayNotEditChangesNothing)
{
    asEachWhoMayNotEdit(*project, [&] {
        const QByteArray before = projectBytes();
        CLogicValidationDlg dialog;
        open(dialog, logic);
        CustomUICtrls::CListCtrlExMultiLine* list = dialog.GetLinkList();
        ASSERT_EQ(list->GetItemCount(), 5);
        EXPECT_FALSE(list->isEnabled());
        dialog.OnLinkDblClick(0);
        EXPECT_FALSE(list->GetCheck(0));
        list->SetCheck(0, true);
        control<QPushButton>(dialog, CLogicValidationDlg::IDC_OK)->click();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_EQ(projectBytes(), before);
    });
}

} // namespace LogicDialogsTest
