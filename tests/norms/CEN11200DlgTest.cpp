#include "ExposureCalculatorFixture.h"
#include "controls/CNumEditCtrl.h"
#include "norms/dialogs/CEN11200Dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>

using CustomUICtrls::CNumEditCtrl;
using NormativeDialogs::CEN11200Dlg;

namespace {

class CEN11200DlgTest : public ExposureCalculatorFixture
{
protected:
    template <class Control = QWidget>
    static Control* find(CEN11200Dlg& dialog, int id)
    {
        return dialog.findChild<Control*>(QString::number(id));
    }
    static void type(CEN11200Dlg& dialog, int id, const QString& text) { find<CNumEditCtrl>(dialog, id)->setText(text); }
    static void tick(CEN11200Dlg& dialog, int id) { find<QCheckBox>(dialog, id)->click(); }
    static QString measures(std::initializer_list<int> ids)
    {
        QStringList lines;
        for (int id : ids)
            lines << QStringLiteral("Noise measure %1").arg(id);
        return lines.join("\r\n");
    }
};

TEST_F(CEN11200DlgTest, EachActionValueReachedIsNotExceededAndTheBandAboveListsItsMeasures)
{
    struct Case { const char *laeq, *peak; bool lwaEnabled, applies; QString measures; const char* firstLine; };
    const Case cases[] = {
        {"80", "135", false, false, QString(), "The 80dBA limit is not reached."},
        {"81", "0", true, true, measures({1, 2, 3}), "Laeq=81 dBA, Lwa=0 dBA"},
        {"85", "0", true, true, measures({1, 2, 3}), "Laeq=85 dBA"},
        {"86", "0", true, true, measures({1, 2, 4}), "Laeq=86 dBA"},
        {"90", "0", true, true, measures({1, 2, 4}), "Laeq=90 dBA"},
        {"91", "0", true, true, measures({4, 5, 6, 7}), "Laeq=91 dBA"},
        {"70", "136", false, true, measures({1, 2, 3}), "The 80dBA limit is not reached."},
    };
    CEN11200Dlg dialog(nullptr, nullptr);
    ASSERT_TRUE(dialog.OnInitDialog());
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.laeq << " dBA, peak " << c.peak);
        type(dialog, CEN11200Dlg::IdLaeq, c.laeq);
        type(dialog, CEN11200Dlg::IdPeak, c.peak);
        const QStringList lines = dialog.GetPreResultStr().split("\r\n");
        ASSERT_GE(lines.size(), 3);
        EXPECT_TRUE(lines[0].startsWith(c.firstLine)) << qPrintable(lines[0]);
        EXPECT_EQ(lines[1], QString(QString(c.peak) == "136" ? "Peak > 135 dB" : "The 135dBA peak limit is not reached."));
        EXPECT_TRUE(c.measures.isEmpty() || dialog.GetPreResultStr().contains(c.measures));
        EXPECT_EQ(dialog.GetPreResultStr().contains("Noise measure"), !c.measures.isEmpty());
        EXPECT_EQ(find(dialog, CEN11200Dlg::IdLwa)->isEnabled(), c.lwaEnabled);
        EXPECT_EQ(dialog.IsApplied(), c.applies);
    }
}

TEST_F(CEN11200DlgTest, TheQuestionsRecommendAMethodWithoutLosingTheRating)
{
    CEN11200Dlg dialog(nullptr, nullptr);
    ASSERT_TRUE(dialog.OnInitDialog());
    type(dialog, CEN11200Dlg::IdLaeq, "95");
    type(dialog, CEN11200Dlg::IdLwa, "100");
    auto method = [&] { return find<QPlainTextEdit>(dialog, CEN11200Dlg::IdMethodText)->toPlainText(); };

    tick(dialog, CEN11200Dlg::IdAskMethod);
    EXPECT_TRUE(method().endsWith("Using ISO11203 to Q2.")) << qPrintable(method());
    EXPECT_TRUE(find(dialog, CEN11200Dlg::IdFirstAnswer)->isEnabled());
    EXPECT_FALSE(find(dialog, CEN11200Dlg::IdLaeq)->isEnabled());
    tick(dialog, CEN11200Dlg::IdFirstAnswer);
    EXPECT_TRUE(method().endsWith("Using ISO11203 to Q1."));
    // Work sites that can be defined take semi-anechoic measurements for granted.
    tick(dialog, CEN11200Dlg::IdFirstAnswer + 1);
    EXPECT_TRUE(find<QCheckBox>(dialog, CEN11200Dlg::IdFirstAnswer + 2)->isChecked());
    EXPECT_TRUE(method().endsWith("Using ISO11201."));
    EXPECT_TRUE(dialog.IsApplied());
    EXPECT_TRUE(dialog.GetPreResultStr().contains(measures({4, 5, 6, 7})));

    tick(dialog, CEN11200Dlg::IdFirstAnswer + 2);
    EXPECT_TRUE(find(dialog, CEN11200Dlg::IdFirstAnswer + 3)->isEnabled());
    EXPECT_TRUE(method().contains("No semi-anechoic measures could be taken."));
    tick(dialog, CEN11200Dlg::IdFirstAnswer + 3);
    EXPECT_TRUE(method().endsWith("Using ISO11202."));
    tick(dialog, CEN11200Dlg::IdFirstAnswer + 4);
    EXPECT_TRUE(method().endsWith("Using ISO11204."));

    tick(dialog, CEN11200Dlg::IdAskMethod);
    EXPECT_TRUE(method().isEmpty());
    EXPECT_TRUE(find(dialog, CEN11200Dlg::IdLaeq)->isEnabled());
}

TEST_F(CEN11200DlgTest, OkNeedsAMethodAndTheSoundPowerAboveTheLowerActionValueAndTheInputsComeBack)
{
    CEN11200Dlg dialog(nullptr, nullptr);
    ASSERT_TRUE(dialog.OnInitDialog());
    type(dialog, CEN11200Dlg::IdLaeq, "81");
    dialog.OnOK();
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes.back().prompt, "You must specify a measurement method.");
    find<QComboBox>(dialog, CEN11200Dlg::IdMethod)->setCurrentIndex(1);
    dialog.OnOK();
    ASSERT_EQ(host->boxes.size(), 2u);
    EXPECT_EQ(host->boxes.back().prompt, "You must specify a value for Lwa when Laeq > 80.");
    EXPECT_NE(dialog.result(), QDialog::Accepted);

    type(dialog, CEN11200Dlg::IdLwa, "92");
    tick(dialog, CEN11200Dlg::IdAskMethod);
    dialog.OnOK();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.IsApplied());
    EXPECT_TRUE(dialog.GetPreResultStr().startsWith("Laeq=81 dBA, Lwa=92 dBA"));
    EXPECT_TRUE(dialog.GetPreResultStr().contains("Measurement method: ISO 11202"));
    EXPECT_TRUE(dialog.GetPreResultStr().endsWith("Using ISO11203 to Q2."));

    const auto saved = dialog.GetSavedValues();
    CEN11200Dlg reopened(nullptr, &saved);
    ASSERT_TRUE(reopened.OnInitDialog());
    EXPECT_EQ(find<QComboBox>(reopened, CEN11200Dlg::IdMethod)->currentText(), "ISO 11202");
    EXPECT_TRUE(find<QCheckBox>(reopened, CEN11200Dlg::IdAskMethod)->isChecked());
    EXPECT_EQ(find<CNumEditCtrl>(reopened, CEN11200Dlg::IdLwa)->GetValue(), 92.0f);
    EXPECT_TRUE(find(reopened, CEN11200Dlg::IdFirstAnswer)->isEnabled());
    EXPECT_FALSE(find(reopened, CEN11200Dlg::IdFirstAnswer + 1)->isEnabled());
}

} // namespace
