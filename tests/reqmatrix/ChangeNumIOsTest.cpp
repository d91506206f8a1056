// How many inputs and outputs an IO module offers: which counts a module type lets the user
// change, and the refusal of a count below what the module's links use.
#include "DialogControl.h"
#include "MatrixLayoutFixture.h"
#include "controls/CNumEditCtrl.h"
#include "layout/CLayoutIOModule.h"
#include "modules/reqmatrix/dialogs/CChangeNumIOs.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using LayoutMatrixSpace::CLayoutIOModule;

namespace ChangeNumIOsTest {

using DialogControl::control;
using DialogControl::retype;

using Dlg = CChangeNumIOs;

const QString ReduceInputs = QStringLiteral("Can not reduce the number of inputs");
const QString ReduceOutputs = QStringLiteral("Can not reduce the number of outputs");

TEST(ChangeNumIOs, TheModuleTypeDecidesWhichCountsMayChange)
{
    struct Case
    {
        qint16 type;
        bool inputsEnabled, outputsEnabled;
        int inputs, outputs;
    };
    const Case cases[] = {
        {32, true, true, 6, 4}, {54, true, true, 6, 4}, {49, true, false, 6, 0},
        {52, true, false, 6, 0}, {50, false, true, 0, 4}, {53, false, true, 0, 4}, {10, true, true, 6, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        CLayoutIOModule module;
        module.SetType(c.type, nullptr);
        module.SetMaxInputs(6);
        module.SetMaxOutputs(4);
        Dlg dialog;
        dialog.SetIOModule(&module);
        dialog.show();
        EXPECT_EQ(control<QLineEdit>(dialog, Dlg::IDC_NUMINPUTS)->isEnabled(), c.inputsEnabled);
        EXPECT_EQ(control<QLineEdit>(dialog, Dlg::IDC_NUMOUTPUTS)->isEnabled(), c.outputsEnabled);
        EXPECT_EQ(control<QLineEdit>(dialog, Dlg::IDC_NUMINPUTS)->text(), QString::number(c.inputs));
        EXPECT_EQ(control<QLineEdit>(dialog, Dlg::IDC_NUMOUTPUTS)->text(), QString::number(c.outputs));
        EXPECT_EQ(control<QLabel>(dialog, Dlg::IDC_USEDINPUTS)->text(), QStringLiteral("0/6"));
        EXPECT_FALSE(control<QLabel>(dialog, Dlg::IDC_MESSAGE)->isVisible());
        control<QPushButton>(dialog, Dlg::IDC_OK)->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.NumInputs(), c.inputs);
        EXPECT_EQ(dialog.NumOutputs(), c.outputs);
    }
}

class ChangeNumIOsLinked : public ::testing::Test
{
protected:
    void SetUp() override
    {
        matrix.ioModule->SetMaxInputs(8);
        matrix.ioModule->SetMaxOutputs(4);
        dialog.SetDocument(&matrix.document);
        dialog.SetIOModule(matrix.ioModule);
        dialog.show();
    }
    bool okEnabled() { return control<QPushButton>(dialog, Dlg::IDC_OK)->isEnabled(); }
    QString message()
    {
        QLabel* line = control<QLabel>(dialog, Dlg::IDC_MESSAGE);
        return line->isVisible() ? line->text() : QString();
    }

    MatrixLayout matrix;
    Dlg dialog;
};

TEST_F(ChangeNumIOsLinked, TheUsedCountsStandBesideTheMaxima)
{
    EXPECT_EQ(control<QLabel>(dialog, Dlg::IDC_USEDINPUTS)->text(), QStringLiteral("3/8"));
    EXPECT_EQ(control<QLabel>(dialog, Dlg::IDC_USEDOUTPUTS)->text(), QStringLiteral("1/4"));
    EXPECT_TRUE(okEnabled());
}

TEST_F(ChangeNumIOsLinked, ACountBelowTheLinkedSignalsIsRefusedUntilRaised)
{
    retype(dialog, Dlg::IDC_NUMINPUTS, QStringLiteral("2"));
    EXPECT_TRUE(message().startsWith(ReduceInputs)) << message().toStdString();
    EXPECT_FALSE(okEnabled());
    dialog.OnOK();
    EXPECT_NE(dialog.result(), QDialog::Accepted) << "OK is refused while disabled";
    retype(dialog, Dlg::IDC_NUMINPUTS, QStringLiteral("3"));
    EXPECT_EQ(message(), QString());
    EXPECT_TRUE(okEnabled());
    control<QPushButton>(dialog, Dlg::IDC_OK)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.NumInputs(), 3);
    EXPECT_EQ(dialog.NumOutputs(), 4);
}

TEST_F(ChangeNumIOsLinked, OKStaysDisabledWhileEitherCountIsTooLow)
{
    struct Step
    {
        int id;
        const char* text;
        const QString& shown;
        bool ok;
    };
    const QString none;
    const Step steps[] = {
        {Dlg::IDC_NUMOUTPUTS, "0", ReduceOutputs, false},
        {Dlg::IDC_NUMINPUTS, "5", ReduceOutputs, false},
        {Dlg::IDC_NUMINPUTS, "2", ReduceInputs, false},
        {Dlg::IDC_NUMOUTPUTS, "2", ReduceInputs, false},
        {Dlg::IDC_NUMINPUTS, "3", none, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::to_string(step.id) + " <- " + step.text);
        retype(dialog, step.id, QLatin1String(step.text));
        EXPECT_EQ(okEnabled(), step.ok);
        if (step.shown.isEmpty())
            EXPECT_EQ(message(), QString());
        else
            EXPECT_TRUE(message().startsWith(step.shown)) << message().toStdString();
    }
}

TEST_F(ChangeNumIOsLinked, CountsAboveAByteAreNotTyped)
{
    retype(dialog, Dlg::IDC_NUMINPUTS, QStringLiteral("300"));
    EXPECT_EQ(control<QLineEdit>(dialog, Dlg::IDC_NUMINPUTS)->text(), QStringLiteral("30"));
    control<QPushButton>(dialog, Dlg::IDC_CANCEL)->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(matrix.ioModule->GetMaxInputs(), 8) << "the dialog writes nothing itself";
}

} // namespace ChangeNumIOsTest
