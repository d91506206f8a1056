#include "RecordingApp.h"
#include "SmallScreenFit.h"
#include "controls/CInputDlg.h"
#include "controls/CNumInputDlg.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

using CustomUICtrls::CInputDlg;
using CustomUICtrls::CNumInputDlg;

namespace {

template <typename Widget>
Widget* dialogControl(const QDialog& dialog, int id)
{
    auto* found = dialog.findChild<Widget*>(QString::number(id));
    EXPECT_NE(found, nullptr) << "control " << id;
    return found;
}

QPlainTextEdit* inputOf(const CInputDlg& dialog)
{
    return dialogControl<QPlainTextEdit>(dialog, CInputDlg::IDC_INPUT);
}

// Types the text into the open dialog's field and presses OK; whether the dialog closed with OK.
bool enterInput(CInputDlg& dialog, const QString& text)
{
    dialog.open();
    inputOf(dialog)->setPlainText(text);
    QTest::mouseClick(dialogControl<QPushButton>(dialog, 1), Qt::LeftButton);
    const bool accepted = !dialog.isVisible() && dialog.result() == QDialog::Accepted;
    dialog.hide();
    return accepted;
}

class InputDlgTest : public ::testing::Test
{
protected:
    RecordingApp app;
};

} // namespace

TEST_F(InputDlgTest, TextTests)
{
    EXPECT_TRUE(CInputDlg::IsIntegerNumber(QStringLiteral("0123")));
    EXPECT_TRUE(CInputDlg::IsIntegerNumber(QString()));
    EXPECT_FALSE(CInputDlg::IsIntegerNumber(QStringLiteral("12a")));
    EXPECT_FALSE(CInputDlg::IsIntegerNumber(QStringLiteral("-1")));
    EXPECT_TRUE(CInputDlg::IsCSymbol(QStringLiteral("motor_3")));
    EXPECT_TRUE(CInputDlg::IsCSymbol(QString()));
    EXPECT_FALSE(CInputDlg::IsCSymbol(QStringLiteral("motor 3")));
    EXPECT_TRUE(CInputDlg::IsValidURL(QStringLiteral("https://example.org/a?b=1")));
    EXPECT_TRUE(CInputDlg::IsValidURL(QStringLiteral("file:///tmp/x")));
    EXPECT_FALSE(CInputDlg::IsValidURL(QStringLiteral("word")));
    EXPECT_FALSE(CInputDlg::IsValidURL(QString()));
}

TEST_F(InputDlgTest, AcceptsPerInputType)
{
    struct Case
    {
        CInputDlg::InputType type;
        bool emptyAllowed;
        QString text;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {CInputDlg::Integer, false, "42", true},        {CInputDlg::Integer, false, "42a", false},
        {CInputDlg::Integer, false, "", false},         {CInputDlg::Integer, true, "", true},
        {CInputDlg::Integer, false, "99999999999", false},
        {CInputDlg::CSymbol, false, "tag_1", true},     {CInputDlg::CSymbol, false, "tag-1", false},
        {CInputDlg::AnyText, false, "any text", true},  {CInputDlg::AnyText, false, "", false},
        {CInputDlg::Url, false, "http://qentar.example", true}, {CInputDlg::Url, false, "word", false},
        {CInputDlg::Url, true, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " as type " + std::to_string(c.type));
        CInputDlg dialog;
        dialog.SetInputType(c.type);
        dialog.AllowNullInput(c.emptyAllowed);
        dialog.m_intValue = 7;
        EXPECT_EQ(enterInput(dialog, c.text), c.accepted);
        if (c.accepted && c.type == CInputDlg::Integer) {
            EXPECT_EQ(dialog.m_intValue, c.text.isEmpty() ? 0 : c.text.toInt());
        }
        if (c.accepted) {
            EXPECT_EQ(dialog.m_inputText, c.text);
        }
    }
}

TEST_F(InputDlgTest, OpensWithTitlePromptAndTexts)
{
    app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("OK_BUTTON")}] = QStringLiteral("&Accept");
    app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("LABEL_USEEXISTING")}] = QStringLiteral("Existing:");
    CInputDlg dialog;
    dialog.m_title = QStringLiteral("New tag");
    dialog.m_prompt = QStringLiteral("Tag of the element");
    dialog.SetInputType(CInputDlg::Integer);
    dialog.m_intValue = 12;
    dialog.open();
    EXPECT_EQ(dialog.GetTemplateId(), unsigned(CInputDlg::IDD));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("New tag"));
    EXPECT_EQ(dialogControl<QLabel>(dialog, CInputDlg::IDC_PROMPT)->text(), QStringLiteral("Tag of the element"));
    EXPECT_EQ(dialogControl<QPushButton>(dialog, 1)->text(), QStringLiteral("&Accept"));
    EXPECT_EQ(dialogControl<QLabel>(dialog, CInputDlg::IDC_EXISTINGLABEL)->text(), QStringLiteral("Existing:"));
    EXPECT_FALSE(dialogControl<QComboBox>(dialog, CInputDlg::IDC_EXISTING)->isVisible());
    EXPECT_EQ(inputOf(dialog)->toPlainText(), QStringLiteral("12"));
    EXPECT_TRUE(inputOf(dialog)->isEnabled());
}

TEST_F(InputDlgTest, PicksAnExistingEntry)
{
    CInputDlg dialog;
    dialog.SetPrefedefinedLst({QStringLiteral("Guard"), QStringLiteral("Light curtain")});
    dialog.AllowEdit(false);
    dialog.open();
    auto* existing = dialogControl<QComboBox>(dialog, CInputDlg::IDC_EXISTING);
    ASSERT_TRUE(existing->isVisible());
    EXPECT_EQ(existing->count(), 2);
    EXPECT_FALSE(inputOf(dialog)->isEnabled());
    existing->setCurrentIndex(1);
    EXPECT_EQ(inputOf(dialog)->toPlainText(), QStringLiteral("Light curtain"));
    QTest::mouseClick(dialogControl<QPushButton>(dialog, 1), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_inputText, QStringLiteral("Light curtain"));
}

TEST_F(InputDlgTest, EnterAcceptsUnlessNewLinesAreAllowedAndTheLimitHolds)
{
    CInputDlg dialog;
    dialog.SetLimitText(5);
    dialog.open();
    QTest::keyClicks(inputOf(dialog), QStringLiteral("abcdefgh"));
    EXPECT_EQ(inputOf(dialog)->toPlainText(), QStringLiteral("abcde"));
    QTest::keyClick(inputOf(dialog), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());

    CInputDlg multiLine;
    multiLine.AllowNewLine(true);
    multiLine.open();
    inputOf(multiLine)->setPlainText(QStringLiteral("a"));
    inputOf(multiLine)->moveCursor(QTextCursor::End);
    QTest::keyClick(inputOf(multiLine), Qt::Key_Return);
    EXPECT_TRUE(multiLine.isVisible());
    EXPECT_EQ(inputOf(multiLine)->toPlainText(), QStringLiteral("a\n"));
}

TEST_F(InputDlgTest, TheLimitRefusesMoreButNeverCutsTheStoredText)
{
    const QString stored = QStringLiteral("Crushing between the press ram and the die ").repeated(15);
    ASSERT_GT(stored.size(), 512);
    CInputDlg dialog;
    dialog.SetLimitText(512);
    dialog.AllowNewLine(true);
    dialog.m_inputText = stored;
    dialog.open();
    QPlainTextEdit* edit = inputOf(dialog);
    EXPECT_EQ(edit->toPlainText(), stored) << "shown whole";
    edit->moveCursor(QTextCursor::End);
    QTest::keyClicks(edit, QStringLiteral("x"));
    EXPECT_EQ(edit->toPlainText(), stored) << "nothing more is taken";
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->toPlainText(), stored.chopped(1)) << "it may shrink";
    QTest::mouseClick(dialogControl<QPushButton>(dialog, 1), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_inputText, stored.chopped(1));

    // A paste that would pass the limit is refused whole, the caret stays where it was.
    CInputDlg shortText;
    shortText.SetLimitText(10);
    shortText.m_inputText = QStringLiteral("ab");
    shortText.open();
    QPlainTextEdit* field = inputOf(shortText);
    field->moveCursor(QTextCursor::End);
    field->insertPlainText(QStringLiteral("cdefghijklmn"));
    EXPECT_EQ(field->toPlainText(), QStringLiteral("ab"));
    EXPECT_EQ(field->textCursor().position(), 2);
    field->insertPlainText(QStringLiteral("cdefgh"));
    EXPECT_EQ(field->toPlainText(), QStringLiteral("abcdefgh"));
}

TEST_F(InputDlgTest, NumberDialogKeepsTheValueInRange)
{
    app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("OK_BUTTON")}] = QStringLiteral("&Accept");
    CNumInputDlg dialog;
    dialog.m_minimum = 5;
    dialog.m_maximum = 10;
    dialog.open();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Introduzca valor"));
    EXPECT_EQ(dialogControl<QLineEdit>(dialog, CNumInputDlg::IDC_EDIT)->text(), QStringLiteral("5"));
    EXPECT_EQ(dialogControl<QPushButton>(dialog, CNumInputDlg::IDC_OK)->text(), QStringLiteral("&Accept"));
    auto* spin = dialogControl<QSpinBox>(dialog, CNumInputDlg::IDC_SPIN);
    spin->stepBy(7);
    EXPECT_EQ(spin->value(), 10);
    QTest::mouseClick(dialogControl<QPushButton>(dialog, CNumInputDlg::IDC_OK), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_value, 10);
}

TEST_F(InputDlgTest, NumberDialogFitsASmallScreenWithItsButtonsInView)
{
    ExpectEachFitsSmallScreen({&madeDialog<CNumInputDlg>});
}

TEST_F(InputDlgTest, NumberDialogRangeIsTakenInEitherOrder)
{
    const struct
    {
        int first, second, value, minimum, maximum;
        const char* shown;
    } cases[] = {{24, 3, 30, 3, 24, "24"}, {3, 24, 1, 3, 24, "3"}, {7, 7, 9, 7, 7, "7"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        CNumInputDlg dialog;
        dialog.SetRange(c.first, c.second);
        EXPECT_EQ(dialog.m_minimum, c.minimum);
        EXPECT_EQ(dialog.m_maximum, c.maximum);
        dialog.m_value = c.value;
        dialog.open();
        EXPECT_EQ(dialogControl<QLineEdit>(dialog, CNumInputDlg::IDC_EDIT)->text(), QLatin1String(c.shown));
        dialog.reject();
    }
}
