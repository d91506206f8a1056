#include "PLCConnectionScene.h"

#include "controls/CListCtrlEx.h"
#include "controls/CMFCButtonEx.h"
#include "layoutui/CDlgElementSelect.h"
#include "layoutui/CEditElPLCParamDlg.h"
#include "platform/MessageBoxStyles.h"
#include "tests/support/NextModalDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

using namespace PLCConnectionTesting;
using CustomUICtrls::CListCtrlEx;
using LayoutMatrixUI::CDlgElementSelect;
using LayoutMatrixUI::CEditElPLCParamDlg;

namespace {

QStringList columnOf(const CListCtrlEx& list, int column)
{
    QStringList texts;
    for (int row = 0; row < list.GetItemCount(); ++row)
        texts << list.GetItemText(row, column);
    return texts;
}

QStringList comboItems(const QComboBox& combo)
{
    QStringList items;
    for (int item = 0; item < combo.count(); ++item)
        items << combo.itemText(item);
    return items;
}

// Checks the rows of the element picker whose texts start with the tags and takes them with OK;
// the texts it offered are kept.
struct PickerAnswer
{
    QStringList tags;
    QStringList offered;
    void operator()(CDlgElementSelect& picker)
    {
        auto* list = picker.findChild<CustomUICtrls::CMultiLineCheckListBox*>(
            QString::number(CDlgElementSelect::IDC_ELEMENT_LIST));
        ASSERT_NE(list, nullptr);
        offered = rowsOf(*list);
        for (const QString& tag : tags) {
            const int row = rowOf(*list, tag);
            ASSERT_GE(row, 0) << tag.toStdString();
            list->item(row)->setCheckState(Qt::Checked);
        }
        picker.findChild<QPushButton*>(QString::number(CDlgElementSelect::IDC_OK))->click();
    }
};

class PLCParameters : public PLCConnectionScene
{
protected:
    // The editor of the element on its PLC, or the project's first one.
    std::unique_ptr<CEditElPLCParamDlg> open(CLayoutTypedElement& element)
    {
        auto dialog = std::make_unique<CEditElPLCParamDlg>(&element, element.GetPLCParams());
        dialog->SetDocument(&document);
        dialog->SetPLC(element.GetPLC());
        dialog->OnInitDialog();
        return dialog;
    }
};

// What the editor makes of the values an element brings when it opens on PLC 800.
TEST_F(PLCParameters, OpeningFitsTheValuesToThePLCsListOfTheElementsKind)
{
    using Map = PLCCfgParams::Map;
    const QString v = QStringLiteral("v");
    const struct
    {
        const char* name;
        CLayoutTypedElement* element;
        Map values;
        std::optional<Map> feedback;
        Map valuesAfter;
        std::optional<Map> feedbackAfter;
        QStringList rows;
    } cases[] = {
        {"an input without values", &door, {}, std::nullopt, {{1, ""}, {2, ""}}, std::nullopt,
         {QStringLiteral("In A"), QStringLiteral("In B")}},
        {"an input with surplus values", &door, {{1, v}, {2, v}, {3, v}}, std::nullopt, {{1, v}, {2, v}, {3, v}},
         std::nullopt, {QStringLiteral("In A"), QStringLiteral("In B")}},
        {"an input with values missing", &door, {{2, v}}, std::nullopt, {{1, ""}, {2, v}}, std::nullopt,
         {QStringLiteral("In A"), QStringLiteral("In B")}},
        {"an output with surplus feedback", &motor, {}, Map{{1, v}, {2, v}, {3, v}}, {{1, ""}}, Map{{1, ""}, {2, ""}},
         {QStringLiteral("Out A")}},
        {"an output with feedback missing", &motor, {{1, v}}, Map{{1, v}}, {{1, v}}, Map{{1, v}, {2, ""}},
         {QStringLiteral("Out A")}},
        {"a logic block", &logic, {}, std::nullopt, {{1, ""}}, std::nullopt, {QStringLiteral("Out A")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.element->GetPLCParams()->GetMap() = c.values;
        if (c.feedback)
            motor.GetPLCFeedbackParams()->GetMap() = *c.feedback;
        auto dialog = open(*c.element);
        EXPECT_EQ(dialog->GetPLC(), 800) << "the project's first PLC";
        EXPECT_EQ(c.element->GetPLCParams()->GetMap(), c.valuesAfter);
        EXPECT_EQ(columnOf(*dialog->GetParamList(), CEditElPLCParamDlg::ColumnParameter), c.rows);
        EXPECT_EQ(dialog->GetFeedbackList()->isEnabled(), c.feedbackAfter.has_value());
        if (c.feedbackAfter) {
            EXPECT_EQ(motor.GetPLCFeedbackParams()->GetMap(), *c.feedbackAfter);
            EXPECT_EQ(columnOf(*dialog->GetFeedbackList(), CEditElPLCParamDlg::ColumnParameter),
                      (QStringList{QStringLiteral("In A"), QStringLiteral("In B")}));
        } else {
            EXPECT_EQ(dialog->GetFeedbackList()->GetItemCount(), 0);
        }
    }
    EXPECT_EQ(comboItems(*open(door)->GetPLCCombo()), (QStringList{QStringLiteral("800 - Main"),
                                                                 QStringLiteral("801 - Spare")}));
}

TEST_F(PLCParameters, AnotherPLCIsTakenOnlyOnYesAndEmptiesTheValues)
{
    motor.SetPLC(800, 0);
    motor.GetPLCParams()->GetMap() = {{1, QStringLiteral("Q0.1")}};
    motor.GetPLCFeedbackParams()->GetMap() = {{1, QStringLiteral("I0.1")}, {2, QStringLiteral("I0.2")}};
    auto dialog = open(motor);
    app.boxAnswers = {MsgBox::IDNO};
    dialog->GetPLCCombo()->setCurrentIndex(1);
    EXPECT_EQ(dialog->GetPLCCombo()->currentIndex(), 0) << "the old PLC back";
    EXPECT_EQ(dialog->GetPLC(), 800);
    EXPECT_EQ(motor.GetPLCParams()->GetMap(), (PLCCfgParams::Map{{1, QStringLiteral("Q0.1")}}));
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].style, unsigned(MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONEXCLAMATION));

    app.boxAnswers = {MsgBox::IDYES};
    dialog->GetPLCCombo()->setCurrentIndex(1);
    EXPECT_EQ(dialog->GetPLC(), 801);
    EXPECT_EQ(motor.GetPLCParams()->GetMap(), (PLCCfgParams::Map{{1, QString()}, {2, QString()}}));
    EXPECT_EQ(motor.GetPLCFeedbackParams()->GetMap(),
              (PLCCfgParams::Map{{1, QStringLiteral("I0.1")}, {2, QStringLiteral("I0.2")}}))
        << "feedback values stay";
    EXPECT_EQ(columnOf(*dialog->GetParamList(), CEditElPLCParamDlg::ColumnParameter),
              (QStringList{QStringLiteral("Y"), QStringLiteral("Z")}));
    EXPECT_EQ(motor.GetPLC(), 800) << "the caller applies the dialog's PLC";
}

TEST_F(PLCParameters, ACellEditIsWrittenAtOnceAndEnterOrEscapeNeverCloseTheDialog)
{
    motor.SetPLC(800, 0);
    auto dialog = open(motor);
    dialog->show();
    CListCtrlEx& feedback = *dialog->GetFeedbackList();
    auto* editor = dialog->findChild<QLineEdit*>(QString::number(CEditElPLCParamDlg::IDC_CELL_EDITOR));
    ASSERT_NE(editor, nullptr);
    const auto press = [&](Qt::Key key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(dialog.get(), &event);
    };

    ASSERT_TRUE(feedback.DisplayEditor(1, CEditElPLCParamDlg::ColumnValue));
    editor->setText(QStringLiteral("I2.0"));
    press(Qt::Key_Return);
    EXPECT_EQ(*motor.GetPLCFeedbackParams()->Get(2), QStringLiteral("I2.0"));
    EXPECT_EQ(feedback.GetItemText(1, CEditElPLCParamDlg::ColumnValue), QStringLiteral("I2.0"));
    EXPECT_TRUE(document.IsModified());

    ASSERT_TRUE(dialog->GetParamList()->DisplayEditor(0, CEditElPLCParamDlg::ColumnValue));
    editor->setText(QStringLiteral("dropped"));
    press(Qt::Key_Escape);
    EXPECT_EQ(*motor.GetPLCParams()->Get(1), QString());
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(PLCParameters, CopyToConnectsTheTargetsToTheDialogsPLCWithTheValues)
{
    motor.SetPLC(800, 0);
    auto dialog = open(motor);
    app.boxAnswers = {MsgBox::IDYES};
    dialog->GetPLCCombo()->setCurrentIndex(1);
    motor.GetPLCParams()->Set(2, QStringLiteral("Q1.2"));
    motor.GetPLCFeedbackParams()->GetMap() = {{1, QStringLiteral("I1.1")}};
    PickerAnswer picker{{QStringLiteral("201")}, {}};
    {
        NextModalDialog<CDlgElementSelect> answer(std::ref(picker));
        dialog->GetCopyToButton()->click();
    }
    EXPECT_EQ(picker.offered.filter(QStringLiteral("200")), QStringList()) << "never the element itself";
    EXPECT_EQ(pump.GetPLC(), 801) << "the PLC shown, not the element's stored one";
    EXPECT_EQ(pump.GetPLCParams()->GetMap(), motor.GetPLCParams()->GetMap());
    EXPECT_EQ(pump.GetPLCFeedbackParams()->GetMap(), motor.GetPLCFeedbackParams()->GetMap());
    EXPECT_EQ(dialog->GetPLC(), 801);
}

TEST_F(PLCParameters, CopyFromTakesTheSourcesPLCAndValuesOrWarnsWhenItHasNone)
{
    elsewhere.GetPLCParams()->GetMap() = {{1, QStringLiteral("E")}};
    auto dialog = open(door);
    const PLCCfgParams::Map before = door.GetPLCParams()->GetMap();
    {
        NextModalDialog<CDlgElementSelect> answer(PickerAnswer{{QStringLiteral("0300.104")}, {}});
        dialog->GetCopyFromButton()->click();
    }
    EXPECT_EQ(app.prompts(), std::vector<QString>{QStringLiteral("The element Inner (0104) is not linked to a PLC.")});
    EXPECT_EQ(door.GetPLCParams()->GetMap(), before);
    EXPECT_EQ(door.GetPLC(), -1);

    {
        NextModalDialog<CDlgElementSelect> answer(PickerAnswer{{QStringLiteral("102")}, {}});
        dialog->GetCopyFromButton()->click();
    }
    EXPECT_EQ(door.GetPLC(), 801);
    EXPECT_EQ(dialog->GetPLC(), 801);
    EXPECT_EQ(dialog->GetPLCCombo()->currentText(), QStringLiteral("801 - Spare"));
    EXPECT_EQ(door.GetPLCParams()->GetMap(), (PLCCfgParams::Map{{1, QStringLiteral("E")}}));
    EXPECT_EQ(columnOf(*dialog->GetParamList(), CEditElPLCParamDlg::ColumnValue), QStringList{QStringLiteral("E")});
}

TEST_F(PLCParameters, AReadOnlyProjectIsShownAndNotChanged)
{
    app.canEdit = false;
    motor.GetPLCFeedbackParams()->GetMap() = {{1, QStringLiteral("I0.1")}, {5, QStringLiteral("old")}};
    auto dialog = open(motor);
    EXPECT_EQ(dialog->GetPLC(), -1) << "no PLC chosen for an element that has none";
    EXPECT_TRUE(motor.GetPLCParams()->GetMap().empty());
    EXPECT_FALSE(dialog->GetPLCCombo()->isEnabled());
    EXPECT_FALSE(dialog->GetCopyToButton()->isEnabled());
    EXPECT_FALSE(dialog->GetCopyFromButton()->isEnabled());

    stop.GetPLCParams()->GetMap() = {{1, QStringLiteral("I0.1")}};
    auto onPLC = open(stop);
    EXPECT_EQ(onPLC->GetPLC(), 800);
    EXPECT_EQ(stop.GetPLCParams()->GetMap().size(), 1u) << "not completed";
    EXPECT_FALSE(onPLC->GetParamList()->DisplayEditor(0, CEditElPLCParamDlg::ColumnValue));
    onPLC->OnBnClickedBtcopy();
    onPLC->OnBnClickedBtcopyfrom();
    EXPECT_EQ(stop.GetPLCParams()->GetMap(), (PLCCfgParams::Map{{1, QStringLiteral("I0.1")}}));
    EXPECT_FALSE(document.IsModified());
}

TEST_F(PLCParameters, TextsComeFromTheLanguageDatabaseAndCopyFromHasItsOwnDefault)
{
    auto dialog = open(door);
    EXPECT_EQ(dialog->GetCopyFromButton()->text(), QStringLiteral("Copy from:"));
    EXPECT_EQ(dialog->GetCopyToButton()->text(), QStringLiteral("Copy to..."));
    app.texts[{QStringLiteral("RODEDEZAV_UI"), QStringLiteral("IDC_BTCOPYTO")}] = QStringLiteral("Kopieren nach...");
    app.texts[{QStringLiteral("RODEDEZAV_UI"), QStringLiteral("COL_PARAM2")}] = QStringLiteral("Parameter!");
    auto translated = open(door);
    EXPECT_EQ(translated->GetCopyToButton()->text(), QStringLiteral("Kopieren nach..."));
    EXPECT_EQ(translated->GetParamList()->GetColumnHeading(CEditElPLCParamDlg::ColumnParameter),
              QStringLiteral("Parameter!"));
}

} // namespace
