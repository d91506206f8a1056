#include "RecordingApp.h"
#include "controls/CBalloonTip.h"
#include "controls/CEditNumericButton.h"
#include "controls/CNumEditCtrl.h"
#include "controls/CNumEditCtrl2Dec.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QTest>

using namespace CustomUICtrls;

namespace {

class NumEditTest : public ::testing::Test
{
protected:
    RecordingApp app;
};

// Both numeric edits classify alike.
template <typename Edit>
void expectClassification(Edit& edit)
{
    edit.SetRange(0, 10);
    const std::vector<std::pair<QString, int>> cases = {
        {"+", 3},    {"-", 3},   {"5", 0},  {"5.5", 0}, {"+7", 0},  {"1e1", 0},  {"0", 0}, {"10", 0},
        {"11", 1},   {"-1", 1},  {"-0.5", 1}, {"", 2},  {"a", 2},   {"5a", 2},   {"5.5.", 2}, {"+-1", 2},
        {"--", 2},   {".", 2},   {" 5", 0},  {"5 ", 2},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(edit.IsValid(text), expected) << "text '" << text.toStdString() << "'";
        edit.setText(text);
        EXPECT_EQ(edit.IsValid(), expected) << "window text '" << text.toStdString() << "'";
    }
}

void typeKeys(QWidget& edit, const QString& characters)
{
    for (const QChar c : characters)
        QTest::keyClick(&edit, c.toLatin1());
}

} // namespace

TEST_F(NumEditTest, IsValidTable)
{
    CNumEditCtrl numEdit;
    expectClassification(numEdit);
    CEditNumericButton numButton;
    expectClassification(numButton);
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(NumEditTest, ErrorMessagesNameTheirCase)
{
    CNumEditCtrl edit;
    edit.SetRange(0, 4);
    edit.ShowErrors(true);
    edit.setText(QStringLiteral("9"));
    EXPECT_EQ(edit.IsValid(QStringLiteral("9")), 1);
    EXPECT_EQ(edit.IsValid(), 1);
    EXPECT_EQ(edit.IsValid(QStringLiteral("z")), 2);
    EXPECT_EQ(edit.IsValid(QStringLiteral("3")), 0);
    ASSERT_EQ(app.boxes.size(), 3u);
    EXPECT_EQ(app.boxes[0].prompt, QStringLiteral("Number is out of range.\n"));
    EXPECT_EQ(app.boxes[1].prompt, QStringLiteral("Given value is out of range.\n"));
    EXPECT_EQ(app.boxes[2].prompt, QStringLiteral("Characters must be a number.\n"));
    EXPECT_EQ(app.boxes[2].style, unsigned(MsgBox::MB_ICONERROR));
}

TEST_F(NumEditTest, BadKeyRestoresTheValueAndSelectsIt)
{
    CNumEditCtrl edit;
    edit.SetRange(0, 100);
    ASSERT_TRUE(edit.SetValue(2.5f));
    edit.setCursorPosition(3);
    typeKeys(edit, QStringLiteral("a"));
    EXPECT_EQ(edit.text(), QStringLiteral("2.5"));
    EXPECT_EQ(edit.selectedText(), QStringLiteral("2.5"));

    edit.setCursorPosition(3);
    typeKeys(edit, QStringLiteral("9"));   // 2.59 is in range
    EXPECT_EQ(edit.text(), QStringLiteral("2.59"));
    EXPECT_EQ(edit.GetDecimals(), 2);
    edit.setCursorPosition(0);
    typeKeys(edit, QStringLiteral("9"));   // 92.59 still in range
    typeKeys(edit, QStringLiteral("9"));   // 992.59 is not: back to 92.59
    EXPECT_EQ(edit.text(), QStringLiteral("92.59"));
}

TEST_F(NumEditTest, SignAloneAndSpacesAndPoints)
{
    CNumEditCtrl edit;
    typeKeys(edit, QStringLiteral("-"));
    EXPECT_EQ(edit.text(), QStringLiteral("-"));
    edit.clear();
    typeKeys(edit, QStringLiteral("1 .5."));
    EXPECT_EQ(edit.text(), QStringLiteral("1.5")); // the space and the second point are dropped
    edit.clear();
    edit.AllowDecimal(false);
    QString format;
    EXPECT_EQ(edit.ConstructFormat(format, 1.25f), QStringLiteral("%.0f"));
    EXPECT_EQ(format, QStringLiteral("%.0f"));
}

// A whole-number field has no room for a fraction: the point and the digits typed straight
// after it are dropped, and what is typed once the caret has moved on counts again.
TEST_F(NumEditTest, AWholeNumberFieldDropsTheFractionTyped)
{
    const struct
    {
        const char* typed;
        const char* shown;
    } cases[] = {{"600.5", "600"}, {"600.59", "600"}, {"600..5", "600"}, {"1.5\b2", "2"}, {".5", ""}, {"6.5-", "6"}};
    const auto typeInto = [](auto& edit, const char* typed) {
        edit.SetRange(-10000, 10000);
        edit.AllowDecimal(false);
        for (const QChar key : QString::fromLatin1(typed)) {
            if (key == QLatin1Char('\b'))
                QTest::keyClick(&edit, Qt::Key_Backspace);
            else
                QTest::keyClick(&edit, key.toLatin1());
        }
    };
    for (const auto& c : cases) {
        CNumEditCtrl edit;
        typeInto(edit, c.typed);
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.shown)) << c.typed;
        CEditNumericButton button;
        typeInto(button, c.typed);
        EXPECT_EQ(button.text(), QString::fromLatin1(c.shown)) << c.typed;
    }
    CNumEditCtrl edit;
    typeInto(edit, "600.5");
    EXPECT_EQ(edit.GetValue(), 600.0f);
    edit.setCursorPosition(1);
    typeKeys(edit, QStringLiteral("1"));
    EXPECT_EQ(edit.text(), QStringLiteral("6100"));
    edit.SetValue(70.0f);
    typeKeys(edit, QStringLiteral("5"));
    EXPECT_EQ(edit.text(), QStringLiteral("705"));
}

// A German keyboard's keypad types a decimal comma: the value takes it as its point.
TEST_F(NumEditTest, ADecimalCommaIsThePointWhereTheLocaleWritesOne)
{
    const QLocale user;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    struct Case
    {
        bool decimals;
        QString typed;
        QString shown;
    };
    for (const Case& typing : {Case{true, "65,5", "65.5"}, Case{true, "1,2,5", "1.25"}, Case{false, "1,5", "1"}}) {
        CNumEditCtrl edit;
        edit.SetRange(0, 1000);
        edit.AllowDecimal(typing.decimals);
        typeKeys(edit, typing.typed);
        EXPECT_EQ(edit.text(), typing.shown) << typing.typed.toStdString();
        CEditNumericButton button;
        button.SetRange(0, 1000);
        button.AllowDecimal(typing.decimals);
        typeKeys(button, typing.typed);
        EXPECT_EQ(button.text(), typing.shown) << typing.typed.toStdString();
    }
    QLocale::setDefault(user);
}

TEST_F(NumEditTest, DecimalsOnlyGrow)
{
    CNumEditCtrl edit;
    ASSERT_TRUE(edit.SetValue(2.5f));
    EXPECT_EQ(edit.text(), QStringLiteral("2.5"));
    ASSERT_TRUE(edit.SetValue(1.25f));
    EXPECT_EQ(edit.text(), QStringLiteral("1.25"));
    ASSERT_TRUE(edit.SetValue(3.0f));
    EXPECT_EQ(edit.text(), QStringLiteral("3.00"));
    EXPECT_EQ(edit.GetValueFormat(), QStringLiteral("%.2f"));

    CEditNumericButton button;
    button.SetValue(0.125f);
    button.SetValue(7);
    EXPECT_EQ(button.text(), QStringLiteral("7.000"));
}

TEST_F(NumEditTest, TwoDecimalEditShowsAtLeastTwo)
{
    CNumEditCtrl2Dec edit;
    edit.AllowDecimal(false);
    ASSERT_TRUE(edit.SetValue(3));
    EXPECT_EQ(edit.text(), QStringLiteral("3.00"));
}

TEST_F(NumEditTest, OutOfRangeSetValueChangesNothing)
{
    CNumEditCtrl edit;
    edit.SetRange(0, 4);
    ASSERT_TRUE(edit.SetValue(2));
    EXPECT_FALSE(edit.SetValue(5));
    EXPECT_EQ(edit.text(), QStringLiteral("2"));
    edit.SetRange(5, 6); // the text stays
    EXPECT_EQ(edit.text(), QStringLiteral("2"));
}

TEST_F(NumEditTest, EmptyOrBadTextReadsAsTheMinimum)
{
    CNumEditCtrl edit;
    edit.SetRange(-3, 4);
    EXPECT_FLOAT_EQ(edit.GetValue(), -3);
    edit.setText(QStringLiteral("9"));
    EXPECT_FLOAT_EQ(edit.GetValue(), -3);
    CEditNumericButton button;
    button.SetRange(-3, 4);
    EXPECT_FLOAT_EQ(button.GetValue(), -3);
    button.setText(QStringLiteral("9"));
    EXPECT_FLOAT_EQ(button.GetValue(), 9); // out of range is still read
}

TEST_F(NumEditTest, WholeNumbersBeyondFloatPrecisionReadExactlyInDouble)
{
    const std::vector<std::pair<QString, double>> cases = {
        {"2147483647", 2147483647.0}, {"16777217", 16777217.0}, {"+4294967295", 4294967295.0}, {" 12.7", 12.7},
    };
    for (const auto& [text, expected] : cases) {
        double read = 0;
        ASSERT_TRUE(NumericEditRules::ReadNumber(text, read)) << text.toStdString();
        EXPECT_EQ(read, expected) << text.toStdString();
    }
    for (const QString& text : {QStringLiteral("-"), QStringLiteral("12 "), QStringLiteral("1,5"), QString()}) {
        double read = 3;
        EXPECT_FALSE(NumericEditRules::ReadNumber(text, read)) << text.toStdString();
        EXPECT_EQ(read, 3) << "a failed read leaves the value";
    }
}

TEST_F(NumEditTest, SpinByStaysInRange)
{
    CNumEditCtrl edit;
    edit.SetRange(1, 3);
    edit.SetStep(0.5f);
    ASSERT_TRUE(edit.SetValue(1));
    edit.SpinBy(-1);
    EXPECT_EQ(edit.text(), QStringLiteral("1"));
    edit.SpinBy(3);
    EXPECT_EQ(edit.text(), QStringLiteral("2.5"));
    edit.SpinBy(10);
    EXPECT_EQ(edit.text(), QStringLiteral("3.0"));
}

TEST_F(NumEditTest, TabbingToAnotherNumericEditShowsItsBalloon)
{
    QWidget window;
    auto* first = new CNumEditCtrl(&window);
    auto* second = new CNumEditCtrl(&window);
    second->move(0, 40);
    first->SetBallonInfo(QStringLiteral("Length"), QStringLiteral("in mm"), 1);
    second->SetBallonInfo(QStringLiteral("Speed"), QStringLiteral("in m/s"), 1);
    window.show();
    QApplication::setActiveWindow(&window);
    first->setFocus();
    QCoreApplication::processEvents();
    QTest::keyClick(first, Qt::Key_Tab);
    ASSERT_TRUE(second->hasFocus());
    QCoreApplication::processEvents();
    EXPECT_EQ(CBalloonTip::ShownFor(), second);
    EXPECT_TRUE(CBalloonTip::ShownText().contains(QStringLiteral("in m/s")));
    second->clearFocus();
    EXPECT_EQ(CBalloonTip::ShownFor(), nullptr);
}
