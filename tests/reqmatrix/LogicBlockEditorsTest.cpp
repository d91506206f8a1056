#include "AppServicesFixture.h"
#include "SmallScreenFit.h"
#include "ArchiveBytes.h"
#include "DocumentLayoutBuilder.h"
#include "MatrixLayoutFixture.h"
#include "MouseInput.h"
#include "QtPrinters.h"

#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutResetElement.h"
#include "layout/CLayoutResetLogicBlock.h"
#include "layoutui/CElementLinkEditDlg.h"
#include "layoutui/CLayoutViewBasic.h"
#include "modules/reqmatrix/ReqMatrixModule.h"
#include "modules/reqmatrix/dialogs/CLogicBlockDlg.h"
#include "modules/reqmatrix/dialogs/CResetLogicBlockDlg.h"
#include "modules/common/ModuleTexts.h"
#include "modules/reqmatrix/dialogs/CSwitchListCtrl.h"
#include "platform/CSettingsStore.h"
#include "platform/MessageBoxStyles.h"

#include <QComboBox>
#include <QDrag>
#include <QDropEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using LayoutMatrixSpace::CLayoutLink;
using LayoutMatrixUI::CLogicBlockDlg;
using LayoutMatrixUI::CResetLogicBlockDlg;
using LayoutMatrixUI::CSwitchListCtrl;

namespace LogicBlockEditorsTest {

int hostLookup(const QString* section, const QString* key, QString* text)
{
    return IAppInterface::instance()->GetUICtrlTxt(*section, *key, *text);
}

QString tokensOf(const LayoutMatrixSpace::CLayoutLogicBlock& block)
{
    QStringList texts;
    for (const LayoutMatrixSpace::LogicParam& token : block.GetLogicExp().GetParameters())
        texts << token.Val;
    return texts.join(QLatin1Char(' '));
}

QStringList textsOf(const QListWidget& list)
{
    QStringList texts;
    for (int row = 0; row < list.count(); ++row)
        texts << list.item(row)->text();
    return texts;
}

// The matrix layout with the editors' texts in the language database and the host's lookup.
class LogicEditors : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        exec(QStringLiteral("CREATE TABLE [RODEDEZAV_UI_EN] (CtrlID TEXT, Descripcion TEXT);"
                            "CREATE TABLE [CHECKMATRIX_UI_EN] (CtrlID TEXT, Descripcion TEXT);"));
        insert("RODEDEZAV_UI", {{"MSG_LOGICERR1", "Misplaced '(' at %s"},
                                {"MSG_LOGICERR2", "Unopened ')' at %s"},
                                {"MSG_LOGICERR3", "Misplaced ')' at %s"},
                                {"MSG_LOGICERR4", "Missing operator before %s"},
                                {"MSG_LOGICERR5", "Unknown token %s"},
                                {"MSG_LOGICERR6", "Parentheses do not match"},
                                {"MSG_LOGICERR7", "An operand has no user code"},
                                {"MSG_LOGICEXPINV", "An operand names no element of the layout"}});
        g_pfnUIGetCtrlText = hostLookup;
        logOnEditor();
    }
    void TearDown() override
    {
        m.document.LayoutSetLabelDisplayOpt(0);
        g_pfnUIGetCtrlText = nullptr;
    }

    void open(CLogicBlockDlg& dialog, LayoutMatrixSpace::CLayoutLogicBlock* block)
    {
        dialog.SetDocument(&m.document);
        dialog.SetBlock(block);
        dialog.show();
        // Laid out as the user sees it: the scrolled part follows on the next turn of the loop.
        QCoreApplication::processEvents();
    }
    // An AND block 15002 of the PLC (-1 for none), linked from the inputs in their order.
    LayoutMatrixSpace::CLayoutLogicBlock& addBlock(long plc,
                                                   std::initializer_list<LayoutMatrixSpace::CLayoutElement*> inputs)
    {
        DocumentLayoutBuilder layout(m.document);
        auto& block = layout.place<LayoutMatrixSpace::CLayoutLogicBlock>(15002, MatrixTypes::AndBlock);
        block.SetPLC(plc, 0);
        for (LayoutMatrixSpace::CLayoutElement* input : inputs)
            layout.link(*input, block);
        return block;
    }
    void open(CResetLogicBlockDlg& dialog)
    {
        dialog.SetDocument(&m.document);
        dialog.SetBlock(m.resetLogic);
        dialog.show();
    }
    template <class Control>
    static Control* control(QWidget& dialog, const char* name)
    {
        auto* found = dialog.findChild<Control*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static void click(QWidget& dialog, const char* button) { control<QPushButton>(dialog, button)->click(); }
    static void verify(QWidget& dialog, const QString& text)
    {
        control<QLineEdit>(dialog, "expression")->setText(text);
        click(dialog, "verify");
    }
    // A double click on the input operand whose text begins so.
    static void addOperand(QWidget& dialog, const QString& startOfText)
    {
        auto* list = control<QListWidget>(dialog, "inputOperands");
        for (int row = 0; row < list->count(); ++row) {
            if (!list->item(row)->text().startsWith(startOfText))
                continue;
            const QPoint at = list->visualItemRect(list->item(row)).center();
            SendMouse(list->viewport(), QEvent::MouseButtonPress, Qt::LeftButton, at);
            SendMouse(list->viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, at);
            SendMouse(list->viewport(), QEvent::MouseButtonDblClick, Qt::LeftButton, at);
            SendMouse(list->viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, at);
            return;
        }
        ADD_FAILURE() << "no operand " << startOfText.toStdString();
    }
    QStringList prompts() const
    {
        QStringList texts;
        for (const QString& prompt : host->prompts())
            texts << prompt;
        return texts;
    }

    MatrixLayout m;
};

// ---- the calculator and Verify

struct ParseCase
{
    const char* name;
    const char* text;
    int labelOption;
    const char* message;
    const char* tokens;    // the block's tokens after Verify
    const char* userCodes; // the field after Verify
};

class VerifyTable : public LogicEditors, public ::testing::WithParamInterface<ParseCase>
{
};

// A text that breaks off leaves the block without tokens, one left incomplete keeps those read;
// either way the block is invalid, also after Escape.
TEST_P(VerifyTable, AFailedTextLeavesTheTokensOfItsParseAndAnInvalidBlock)
{
    m.document.LayoutSetLabelDisplayOpt(GetParam().labelOption);
    CLogicBlockDlg dialog;
    open(dialog, m.logic);
    verify(dialog, QString::fromUtf8(GetParam().text));
    EXPECT_EQ(prompts(), QStringList{QString::fromUtf8(GetParam().message)});
    EXPECT_EQ(host->boxes.back().style & MsgBox::MB_ICONMASK, unsigned(MsgBox::MB_ICONERROR));
    EXPECT_EQ(tokensOf(*m.logic), QString::fromUtf8(GetParam().tokens));
    EXPECT_EQ(control<QLineEdit>(dialog, "expression")->text(), m.logic->GetLogicExp().GetExpression());
    EXPECT_EQ(control<QLineEdit>(dialog, "userCodes")->text(), QString::fromUtf8(GetParam().userCodes));
    EXPECT_EQ(m.logic->IsValid(), 0);
    EXPECT_FALSE(control<QPushButton>(dialog, "1")->isEnabled());
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(tokensOf(*m.logic), QString::fromUtf8(GetParam().tokens));
    EXPECT_EQ(m.logic->IsValid(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VerifyTable,
    ::testing::Values(ParseCase{"TwoOperands", "1001 3001", 0, "Missing operator before 3001", "", ""},
                      ParseCase{"ZeroIsNoOperand", "1001 AND 0", 0, "Unknown token 0", "", ""},
                      ParseCase{"MisplacedOpen", "1001 (3001)", 0, "Misplaced '(' at (", "", ""},
                      ParseCase{"UnopenedClose", "1001) AND 3001", 0, "Unopened ')' at )", "", ""},
                      ParseCase{"CloseAfterOperator", "1001 AND ) 3001", 0, "Misplaced ')' at )", "", ""},
                      ParseCase{"OpenParenthesis", "(1001 OR 3001", 0, "Parentheses do not match",
                                "( 1001 OR 3001", "(S1 OR !NO USERCODE!"},
                      ParseCase{"Empty", "", 0, "Parentheses do not match", "", ""},
                      ParseCase{"ByUserCodeWithoutOne", "1001 AND 3001", 1, "An operand has no user code",
                                "1001 AND 3001", "S1 AND !NO USERCODE!"}),
    [](const auto& info) { return std::string(info.param.name); });

// Both editors, opened on their block, fit a 1366 x 768 screen with OK and their buttons in view;
// what is taller scrolls.
TEST_F(LogicEditors, BothEditorsFitASmallScreen)
{
    CLogicBlockDlg logic;
    open(logic, m.logic);
    EXPECT_EQ(smallScreenMisfit(logic), "");
    // The switch lists keep room for a few entries to drop on.
    for (CSwitchListCtrl* list : {&logic.OutputOperands(), &logic.OnList(), &logic.OffList()})
        EXPECT_GE(list->viewport()->height(), 4 * list->fontMetrics().height()) << qPrintable(list->objectName());
    CResetLogicBlockDlg reset;
    open(reset);
    EXPECT_EQ(smallScreenMisfit(reset), "");
}

// On a 1600 x 1000 screen the logic block editor opens with all of it in view, the all to ON
// and all to OFF buttons below its lists among them: nothing has to be scrolled to.
TEST_F(LogicEditors, OpensWithEveryButtonInViewOnALargeScreen)
{
    const QRect area(0, 0, 1600, 1000);
    CLogicBlockDlg logic;
    logic.SetWorkArea(area);
    // Opened for the first time: a placement kept from another test would decide its size.
    CSettingsStore().DeleteKey(logic.PlacementSection());
    open(logic, m.logic);
    EXPECT_TRUE(area.contains(logic.frameGeometry())) << logic.width() << " x " << logic.height();
    const QList<QAbstractButton*> buttons = logic.findChildren<QAbstractButton*>();
    ASSERT_FALSE(buttons.isEmpty());
    for (const QAbstractButton* button : buttons)
        if (button->isVisibleTo(&logic))
            EXPECT_TRUE(wholeInside(logic, *button)) << qPrintable(button->text());
    EXPECT_TRUE(wholeInside(logic, *control<QPushButton>(logic, "allOn")));
    EXPECT_TRUE(wholeInside(logic, *control<QPushButton>(logic, "allOff")));
}

TEST_F(LogicEditors, OperatorsInLowerCaseVerifyAndReplaceTheExpression)
{
    CLogicBlockDlg dialog;
    open(dialog, m.logic);
    verify(dialog, QStringLiteral("(3001 or 1001) and not 1001"));
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Logic and expression is correct")});
    EXPECT_EQ(tokensOf(*m.logic), QStringLiteral("( 3001 OR 1001 ) AND NOT 1001"));
    EXPECT_EQ(m.logic->IsValid(), 1);
    EXPECT_EQ(control<QLineEdit>(dialog, "expression")->text(), m.logic->GetLogicExp().GetExpression());
    EXPECT_TRUE(control<QPushButton>(dialog, "1")->isEnabled());
    click(dialog, "1");
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
}

struct ValidityCase
{
    const char* name;
    bool detectionFields; // the block of the light curtain's two fields, else the guard and stop block
    const char* text;
    bool valid;
    const char* warning = nullptr; // the display refresh's box before the verdict
};

class ValidityTable : public LogicEditors, public ::testing::WithParamInterface<ValidityCase>
{
};

// Every operand entry must be named by its input's identifier and the expression names nothing
// else; the detection fields are not compared.
TEST_P(ValidityTable, EveryEntrysInputMustBeNamed)
{
    LayoutMatrixSpace::CLayoutLogicBlock* block = m.logic;
    if (GetParam().detectionFields) {
        m.lightCurtain->GetOSSDs().Add("OSSD2");
        block = &addBlock(m.plc->GetId(), {m.lightCurtain});
    }
    CLogicBlockDlg dialog;
    open(dialog, block);
    if (GetParam().detectionFields) {
        ASSERT_EQ(textsOf(*control<QListWidget>(dialog, "inputOperands")),
                  (QStringList{QStringLiteral("DF01.2001 - Cell light curtain"),
                               QStringLiteral("DF02.2001 - Cell light curtain")}));
    }
    const QString text = QString::fromUtf8(GetParam().text);
    verify(dialog, text);
    const QStringList boxes = prompts();
    ASSERT_EQ(boxes.size(), GetParam().warning ? 2 : 1);
    if (GetParam().warning) {
        EXPECT_EQ(boxes.front(), QString::fromUtf8(GetParam().warning));
    }
    if (GetParam().valid)
        EXPECT_EQ(boxes.back(), QStringLiteral("Logic and expression is correct"));
    else
        EXPECT_TRUE(boxes.back().startsWith(QStringLiteral("The entered expression is invalid")));
    EXPECT_EQ(host->boxes.back().style & MsgBox::MB_ICONMASK,
              unsigned(GetParam().valid ? MsgBox::MB_ICONINFORMATION : MsgBox::MB_ICONERROR));
    // The parse replaced the tokens, valid or not.
    EXPECT_EQ(tokensOf(*block), text);
    EXPECT_EQ(block->IsValid(), GetParam().valid ? 1 : 0);
    EXPECT_EQ(control<QPushButton>(dialog, "1")->isEnabled(), GetParam().valid);
    click(dialog, "1");
    EXPECT_EQ(dialog.isVisible(), !GetParam().valid);
    dialog.reject();
}

INSTANTIATE_TEST_SUITE_P(Cases, ValidityTable,
                         ::testing::Values(ValidityCase{"InputLeftOut", false, "1001", false},
                                           ValidityCase{"BothInputs", false, "1001 AND 3001", true},
                                           ValidityCase{"InputWithoutEntry", false, "1001 AND 3001 AND 2001", false},
                                           ValidityCase{"NoSuchElement", false, "1001 AND 3001 AND 77", false,
                                                        "An operand names no element of the layout"},
                                           ValidityCase{"OneFieldNamesBoth", true, "2001.DF01", true},
                                           ValidityCase{"BothFields", true, "2001.DF01 OR 2001.DF02", true},
                                           ValidityCase{"OtherInputOnly", true, "1001", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LogicEditors, TheCalculatorChangesTheBlockAtOnceAndMRBringsBackTheOpeningText)
{
    CLogicBlockDlg dialog;
    open(dialog, m.logic);
    auto* operands = control<QListWidget>(dialog, "inputOperands");
    const QPoint inList = operands->viewport()->rect().center();
    click(dialog, "RESET");
    click(dialog, "CE");
    EXPECT_EQ(m.logic->GetLogicExp().GetParamCount(), 0);
    EXPECT_EQ(control<QLineEdit>(dialog, "expression")->text(), QString());
    // Before any operator a right click adds nothing.
    SendMouse(operands->viewport(), QEvent::MouseButtonRelease, Qt::RightButton, inList);
    EXPECT_EQ(m.logic->GetLogicExp().GetParamCount(), 0);
    addOperand(dialog, QStringLiteral("1001"));
    click(dialog, "OR");
    click(dialog, "AND");
    click(dialog, "CE");
    addOperand(dialog, QStringLiteral("3001"));
    EXPECT_EQ(tokensOf(*m.logic), QStringLiteral("1001 OR 3001"));
    click(dialog, "(");
    SendMouse(operands->viewport(), QEvent::MouseButtonRelease, Qt::RightButton, inList);
    // The operator remembered is the last one pressed, whatever CE took away since.
    EXPECT_EQ(tokensOf(*m.logic), QStringLiteral("1001 OR 3001 ( AND"));
    EXPECT_EQ(control<QLineEdit>(dialog, "expression")->text(), QStringLiteral("1001 OR 3001 (AND"));
    EXPECT_EQ(control<QLineEdit>(dialog, "userCodes")->text(), QStringLiteral("S1 OR !NO USERCODE! (AND"));
    click(dialog, "MR");
    EXPECT_EQ(control<QLineEdit>(dialog, "expression")->text(), QStringLiteral("1001 AND 3001"));
    EXPECT_EQ(tokensOf(*m.logic), QStringLiteral("1001 OR 3001 ( AND"));
    click(dialog, "verify");
    EXPECT_EQ(tokensOf(*m.logic), QStringLiteral("1001 AND 3001"));
    EXPECT_EQ(m.logic->IsValid(), 1);
}

TEST_F(LogicEditors, OperandsAreListedByTheLabelOption)
{
    m.lightCurtain->GetOSSDs().Add("OSSD2");
    m.lightCurtain->SetUserCode(QStringLiteral("B1"));
    auto& block = addBlock(-1, {m.lightCurtain, m.doorSwitch});
    m.document.LayoutSetLabelDisplayOpt(1);
    CLogicBlockDlg dialog;
    open(dialog, &block);
    auto* operands = control<QListWidget>(dialog, "inputOperands");
    EXPECT_EQ(textsOf(*operands), (QStringList{QStringLiteral("1001 - S1 - Front guard switch"),
                                               QStringLiteral("2001.DF01 - B1 Cell light curtain"),
                                               QStringLiteral("2001.DF02 - B1 Cell light curtain")}));
    EXPECT_EQ(operands->currentRow(), 2);
    addOperand(dialog, QStringLiteral("2001.DF02"));
    EXPECT_EQ(tokensOf(block), QStringLiteral("2001.DF02"));
}

// ---- the switch lists

class SwitchLists : public LogicEditors
{
protected:
    void SetUp() override
    {
        LogicEditors::SetUp();
        open(dialog, m.logic);
        outputs = &dialog.OutputOperands();
        on = &dialog.OnList();
        off = &dialog.OffList();
    }
    void TearDown() override
    {
        dialog.reject();
        LogicEditors::TearDown();
    }

    static QListWidgetItem* itemOf(QListWidget& list, const QString& startOfText)
    {
        for (int row = 0; row < list.count(); ++row)
            if (list.item(row)->text().startsWith(startOfText))
                return list.item(row);
        return nullptr;
    }
    // Presses on the entry and moves past the drag distance; the dialog's drag then runs the
    // loop given, which stands in for the desktop's.
    void drag(CSwitchListCtrl& from, const QString& startOfText, const std::function<void(QDrag&)>& loop)
    {
        QListWidgetItem* item = itemOf(from, startOfText);
        ASSERT_NE(item, nullptr) << startOfText.toStdString();
        dialog.SetDragLoop([&](QDrag& drag) {
            ++drags;
            loop(drag);
            return Qt::MoveAction;
        });
        const QPoint start = from.visualItemRect(item).center();
        SendMouse(from.viewport(), QEvent::MouseButtonPress, Qt::LeftButton, start);
        for (const QPoint to : {start + QPoint(1, 0), start + QPoint(QApplication::startDragDistance() + 10, 0)})
            SendMouse(from.viewport(), QEvent::MouseMove, Qt::NoButton, to);
        SendMouse(from.viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, start);
    }
    // The drop as the desktop's drag loop delivers it to the list's viewport.
    static std::function<void(QDrag&)> dropOn(QListWidget& target, QPoint point = QPoint(-1, -1))
    {
        return [&target, point](QDrag& drag) {
            const QPoint at = point.x() < 0 ? QPoint(5, target.viewport()->height() - 2) : point;
            QDragEnterEvent enter(at, Qt::MoveAction, drag.mimeData(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target.viewport(), &enter);
            if (!enter.isAccepted())
                return;
            QDropEvent dropped(QPointF(at), Qt::MoveAction, drag.mimeData(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target.viewport(), &dropped);
        };
    }
    bool enabledInOutputs(const QString& startOfText) const
    {
        const QListWidgetItem* item = itemOf(*outputs, startOfText);
        return item && (item->flags() & Qt::ItemIsEnabled);
    }

    CLogicBlockDlg dialog;
    CSwitchListCtrl* outputs = nullptr;
    CSwitchListCtrl* on = nullptr;
    CSwitchListCtrl* off = nullptr;
    int drags = 0;
};

TEST_F(SwitchLists, TheListsFollowTheLinksSwitchTypes)
{
    EXPECT_EQ(textsOf(*outputs), (QStringList{QStringLiteral("10001 - Press drive"), QStringLiteral("11001 - Clamp valve"),
                                              QStringLiteral("9001 - Main contactor")}));
    EXPECT_EQ(textsOf(*on), QStringList{QStringLiteral("9001 - Main contactor")});
    EXPECT_EQ(textsOf(*off), (QStringList{QStringLiteral("10001 - Press drive"), QStringLiteral("11001 - Clamp valve")}));
    for (const char* output : {"9001", "10001", "11001"})
        EXPECT_FALSE(enabledInOutputs(QLatin1String(output))) << output;
    EXPECT_TRUE(control<QPushButton>(dialog, "1")->isEnabled());
}

TEST_F(SwitchLists, RemovingDraggingOnAndAcrossSetsTheSwitchTypes)
{
    off->setCurrentItem(itemOf(*off, QStringLiteral("10001")));
    click(dialog, "removeOff");
    EXPECT_EQ(m.logicToDrive->GetSWType(), CLayoutLink::SwitchedOnLink);
    EXPECT_TRUE(enabledInOutputs(QStringLiteral("10001")));
    EXPECT_EQ(textsOf(*off), QStringList{QStringLiteral("11001 - Clamp valve")});

    drag(*outputs, QStringLiteral("10001"), dropOn(*on));
    EXPECT_EQ(m.logicToDrive->GetSWType(), CLayoutLink::LogicOnLink);
    EXPECT_FALSE(enabledInOutputs(QStringLiteral("10001")));
    EXPECT_EQ(textsOf(*on), (QStringList{QStringLiteral("9001 - Main contactor"), QStringLiteral("10001 - Press drive")}));
    EXPECT_EQ(on->currentItem()->text(), QStringLiteral("10001 - Press drive"));

    drag(*on, QStringLiteral("10001"), dropOn(*off, QPoint(5, 2)));
    EXPECT_EQ(m.logicToDrive->GetSWType(), CLayoutLink::SwitchedOffLink);
    EXPECT_EQ(textsOf(*on), QStringList{QStringLiteral("9001 - Main contactor")});
    EXPECT_EQ(textsOf(*off), (QStringList{QStringLiteral("10001 - Press drive"), QStringLiteral("11001 - Clamp valve")}));
    EXPECT_EQ(drags, 2);
}

TEST_F(SwitchLists, ADragOntoItsOwnListMovesTheEntryThere)
{
    drag(*off, QStringLiteral("11001"), dropOn(*off, off->visualItemRect(off->item(0)).center()));
    EXPECT_EQ(textsOf(*off), (QStringList{QStringLiteral("11001 - Clamp valve"), QStringLiteral("10001 - Press drive")}));
    EXPECT_EQ(m.logicToValve->GetSWType(), CLayoutLink::SwitchedOffLink);
}

TEST_F(SwitchLists, ADragGivenUpOrADisabledEntryChangesNothing)
{
    off->setCurrentItem(itemOf(*off, QStringLiteral("10001")));
    click(dialog, "removeOff");
    drag(*outputs, QStringLiteral("10001"), [](QDrag&) {});
    EXPECT_EQ(drags, 1);
    EXPECT_EQ(m.logicToDrive->GetSWType(), CLayoutLink::SwitchedOnLink);
    EXPECT_TRUE(enabledInOutputs(QStringLiteral("10001")));
    // The contactor is switched already: its entry starts no drag.
    drag(*outputs, QStringLiteral("9001"), dropOn(*off));
    EXPECT_EQ(drags, 1);
    // Data of any other drag is no drop.
    QMimeData foreign;
    foreign.setData(QStringLiteral("application/x-qentar-switched-output"), "outputOperands");
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &foreign, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(on->viewport(), &enter);
    EXPECT_FALSE(enter.isAccepted());
}

TEST_F(SwitchLists, AllToOffAndOkRefusedWhileAnOutputIsUnassigned)
{
    click(dialog, "allOff");
    EXPECT_TRUE(textsOf(*on).isEmpty());
    EXPECT_EQ(off->count(), 3);
    for (CLayoutLink* link : {m.logicToContactor, m.logicToDrive, m.logicToValve})
        EXPECT_EQ(link->GetSWType(), CLayoutLink::SwitchedOffLink);
    off->setCurrentRow(0);
    click(dialog, "removeOff");
    control<QLineEdit>(dialog, "name")->setText(QStringLiteral("Renamed"));
    click(dialog, "1");
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Non all the outputs are assigned to a conmutation list ON/OFF.")});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(m.logic->GetDescription(), QStringLiteral("Renamed"));
    // Verify names what is missing, and Escape stores the block as invalid.
    click(dialog, "verify");
    EXPECT_EQ(prompts().back(), QStringLiteral("Non all the outputs are used and assigned."));
    EXPECT_FALSE(control<QPushButton>(dialog, "1")->isEnabled());
    dialog.reject();
    EXPECT_EQ(m.logic->IsValid(), 0);
    EXPECT_EQ(tokensOf(*m.logic), QStringLiteral("1001 AND 3001"));
}

TEST_F(SwitchLists, AllToOnThenRemovingFromOnFreesTheOutput)
{
    click(dialog, "allOn");
    EXPECT_TRUE(textsOf(*off).isEmpty());
    EXPECT_FALSE(control<QPushButton>(dialog, "removeOff")->isEnabled());
    for (CLayoutLink* link : {m.logicToContactor, m.logicToDrive, m.logicToValve})
        EXPECT_EQ(link->GetSWType(), CLayoutLink::LogicOnLink);
    on->setCurrentItem(itemOf(*on, QStringLiteral("11001")));
    const int removedRow = on->currentRow();
    click(dialog, "removeOn");
    EXPECT_EQ(m.logicToValve->GetSWType(), CLayoutLink::SwitchedOnLink);
    EXPECT_TRUE(enabledInOutputs(QStringLiteral("11001")));
    EXPECT_EQ(on->count(), 2);
    EXPECT_EQ(on->currentRow(), std::max(removedRow - 1, 0));
}

// ---- the block's own fields

TEST_F(LogicEditors, NameConditionAccessPointAndPLCChangeAtOnce)
{
    CLogicBlockDlg dialog;
    open(dialog, m.logic);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Logic Block Editor"));
    auto* name = control<QLineEdit>(dialog, "name");
    EXPECT_EQ(name->text(), QStringLiteral("Guard and stop"));
    EXPECT_EQ(control<QLineEdit>(dialog, "condition")->text(), QStringLiteral("Guard closed and stop released"));
    QTest::keyClicks(name, QStringLiteral(" 2"));
    EXPECT_EQ(m.logic->GetDescription(), QStringLiteral("Guard and stop 2"));
    QTest::keyClicks(control<QLineEdit>(dialog, "condition"), QStringLiteral("!"));
    EXPECT_EQ(m.logic->GetCondition(), QStringLiteral("Guard closed and stop released!"));
    auto* points = control<QComboBox>(dialog, "accessPoint");
    EXPECT_EQ(points->currentText(), QStringLiteral("01 - Press"));
    EXPECT_EQ(points->itemText(0), QStringLiteral("<Not assigned>"));
    points->setCurrentIndex(2);
    emit points->activated(2);
    EXPECT_EQ(m.logic->GetAccessPointId(), 2);
    auto* plcs = control<QComboBox>(dialog, "plc");
    EXPECT_EQ(plcs->currentText(), QStringLiteral("30001 - Safety PLC"));
    plcs->setCurrentIndex(0);
    emit plcs->activated(0);
    EXPECT_EQ(m.logic->GetPLC(), -1);
    EXPECT_TRUE(host->boxes.empty());
    // Escape keeps every change and stores the access point chosen.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(m.logic->GetAccessPointId(), 2);
    EXPECT_EQ(m.logic->IsValid(), 1);
}

TEST_F(LogicEditors, ABlockOfAMissingPLCIsDetachedAfterAWarning)
{
    insert("RODEDEZAV_UI", {{"DLG_CAPLOGICBLOCK", "Bloque"}, {"COL_ZONE", "Zona"}});
    m.logic->SetPLC(30099, 0);
    CLogicBlockDlg dialog;
    open(dialog, m.logic);
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("This logic block is attached to a non existing PLC.")});
    EXPECT_EQ(m.logic->GetPLC(), -1);
    EXPECT_EQ(control<QComboBox>(dialog, "plc")->currentIndex(), 0);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Bloque ( ID: 15001 )"));
}

TEST_F(LogicEditors, ABlockWithoutOutputsOpensWithOkDisabled)
{
    auto& block = addBlock(-1, {m.doorSwitch});
    CLogicBlockDlg dialog;
    open(dialog, &block);
    EXPECT_FALSE(control<QPushButton>(dialog, "1")->isEnabled());
    EXPECT_FALSE(control<QPushButton>(dialog, "allOn")->isEnabled());
    addOperand(dialog, QStringLiteral("1001"));
    dialog.close();
    EXPECT_EQ(block.IsValid(), 1);
}

// ---- the reset logic block editor

TEST_F(LogicEditors, TheResetEditorTakesAResetElementByIdAndVerifiesWithoutOutputs)
{
    CResetLogicBlockDlg dialog;
    open(dialog);
    EXPECT_EQ(textsOf(dialog.LinkedInputs()), QStringList{QStringLiteral("1001 - Front guard switch")});
    auto* operands = control<QListWidget>(dialog, "inputOperands");
    EXPECT_EQ(textsOf(*operands), QStringList{QStringLiteral("R21001 - Press reset")});
    click(dialog, "AND");
    click(dialog, "RESET");
    // No operator is remembered here: a right click adds nothing.
    SendMouse(operands->viewport(), QEvent::MouseButtonRelease, Qt::RightButton, operands->viewport()->rect().center());
    addOperand(dialog, QStringLiteral("R21001"));
    EXPECT_EQ(tokensOf(*m.resetLogic), QStringLiteral("21001"));
    // The reset button has no user code, and this editor has no text of its own for that.
    EXPECT_EQ(control<QLineEdit>(dialog, "userCodes")->text(), QString());
    click(dialog, "verify");
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Logic and expression is correct")});
    click(dialog, "1");
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
    EXPECT_EQ(m.resetLogic->IsValid(), 1);
}

TEST_F(LogicEditors, TheResetEditorStoresAnUnusedOperandAsInvalidOnEscape)
{
    LayoutMatrixSpace::LogicParam offending;
    m.resetLogic->GetLogicExp().ParseStringToExpr(QStringLiteral("21001"), offending);
    DocumentLayoutBuilder layout(m.document);
    layout.link(*m.relayReset, *m.resetLogic);
    m.resetLogic->SetValidStatus(1);
    CResetLogicBlockDlg dialog;
    open(dialog);
    click(dialog, "1");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(prompts().back().startsWith(QStringLiteral("The entered expression is invalid")));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(m.resetLogic->IsValid(), 0);
    EXPECT_EQ(tokensOf(*m.resetLogic), QStringLiteral("21001"));
}

TEST_F(LogicEditors, DeleteLinksRefillsTheListsWhateverTheLinkDialogAnswers)
{
    CResetLogicBlockDlg dialog;
    open(dialog);
    int linkDialogs = 0;
    host->modal = [&](QDialog& shown) {
        ++linkDialogs;
        EXPECT_NE(dynamic_cast<LayoutMatrixUI::CElementLinkEditDlg*>(&shown), nullptr);
        // Meanwhile the block's links to its input and from its reset are gone.
        m.document.DeleteElementLinks(nullptr, m.resetLogic);
        return int(QDialog::Rejected);
    };
    click(dialog, "deleteLinks");
    EXPECT_EQ(linkDialogs, 1);
    EXPECT_TRUE(textsOf(dialog.LinkedInputs()).isEmpty());
    EXPECT_EQ(control<QListWidget>(dialog, "inputOperands")->count(), 0);
}

// The tab's layout view, whose link tool links the emergency stop into the block it is given.
class LinkingView : public LayoutMatrixUI::CLayoutViewBasic
{
public:
    explicit LinkingView(MatrixLayout& layout) : m(layout) {}
    int OnSelectLink(LayoutMatrixSpace::CLayoutElement* element, QWidget* parent) override
    {
        ++calls;
        EXPECT_NE(parent, nullptr);
        DocumentLayoutBuilder(m.document).link(*m.emergencyStop, *element);
        return 1;
    }
    MatrixLayout& m;
    int calls = 0;
};

TEST_F(LogicEditors, AddLinksRefillsTheOperandsThroughTheTabsLayoutView)
{
    auto& block = addBlock(-1, {m.doorSwitch});
    CLogicBlockDlg dialog;
    open(dialog, &block);
    // Without the tab's view there is nothing to add links with.
    click(dialog, "addLinks");
    EXPECT_EQ(control<QListWidget>(dialog, "inputOperands")->count(), 1);
    LinkingView view(m);
    g_pMatrixObj = &view;
    click(dialog, "addLinks");
    g_pMatrixObj = nullptr;
    EXPECT_EQ(view.calls, 1);
    EXPECT_EQ(textsOf(*control<QListWidget>(dialog, "inputOperands")),
              (QStringList{QStringLiteral("1001 - Front guard switch"), QStringLiteral("3001 - Emergency stop")}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The user codes cannot be shown, and the expression keeps its tokens.
TEST_F(LogicEditors, AnOperandNamingNoElementIsReported)
{
    CLogicBlockDlg dialog;
    open(dialog, m.logic);
    verify(dialog, QStringLiteral("1001 AND 3001 AND 77"));
    ASSERT_FALSE(host->boxes.empty());
    EXPECT_EQ(host->boxes[0].style & MsgBox::MB_ICONMASK, unsigned(MsgBox::MB_ICONEXCLAMATION));
    EXPECT_EQ(control<QLineEdit>(dialog, "userCodes")->text(), QString());
    EXPECT_EQ(tokensOf(*m.logic), QStringLiteral("1001 AND 3001 AND 77"));
}

// ---- rights

TEST_F(LogicEditors, AnEditorWithoutABlockEndsItsModalLoopAtOnce)
{
    CLogicBlockDlg dialog;
    dialog.SetDocument(&m.document);
    bool timedOut = false;
    // Only a loop that missed the close would wait for this.
    QTimer::singleShot(10000, &dialog, [&] {
        timedOut = true;
        dialog.reject();
    });
    EXPECT_EQ(dialog.exec(), int(QDialog::Rejected));
    EXPECT_FALSE(timedOut);
}

TEST_F(LogicEditors, WhoMayNotChangeTheProjectGetsNoBlockToEdit)
{
    const auto stored = [this] {
        return storedBytes([this](CArchive& ar) {
            m.logic->Serialize(ar);
            m.resetLogic->Serialize(ar);
            for (CLayoutLink* link : {m.logicToContactor, m.logicToDrive, m.logicToValve})
                ar << qint32(link->GetSWType());
        });
    };
    const QByteArray before = stored();
    asEachWhoMayNotEdit(m.document, [this] {
        CLogicBlockDlg logic;
        open(logic, m.logic);
        CResetLogicBlockDlg reset;
        open(reset);
        QCoreApplication::processEvents();
        for (QDialog* dialog : std::initializer_list<QDialog*>{&logic, &reset}) {
            EXPECT_FALSE(dialog->isVisible());
            for (const char* button : {"RESET", "AND", "allOff", "removeOn", "verify", "1"})
                if (auto* found = dialog->findChild<QPushButton*>(QLatin1String(button)))
                    found->click();
            QTest::keyClicks(control<QLineEdit>(*dialog, "name"), QStringLiteral("Changed"));
            dialog->reject();
        }
    });
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(m.logic->GetDescription(), QStringLiteral("Guard and stop"));
}

} // namespace LogicBlockEditorsTest
