// The shipped measure tree reaches the access-opening and danger-signal calculators: the
// wizard walks down to each option and the calculator it opens is the real one, on the shipped
// tables, with the option's clause or kinds.
#include "EN842Fixture.h"
#include "NextModalDialog.h"
#include "ProgramCalculators.h"

#include "norms/dialogs/CEN547_3Dlg.h"
#include "norms/dialogs/GuardCalculators.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/RiskGenData.h"
#include "riskui/measures/CMCDialog.h"

#include <QListWidget>

using NormativeDialogs::CalculatorRegistry;
using NormativeDialogs::CEN547_3Dlg;
using RiskAssessmentUI::CMCDialog;

namespace {

class MeasureTreeCalculators : public DangerSignals
{
protected:
    void SetUp() override
    {
        DangerSignals::SetUp();
        const QDir figures(testDataPath(QStringLiteral("../../resources/imagenes")));
        for (const QString& name : figures.entryList({QStringLiteral("EN-547-*.jpg")}, QDir::Files))
            ASSERT_TRUE(QFile::copy(figures.filePath(name), QDir(dir.path()).filePath(QStringLiteral("imagenes/") + name)));
        entry.SetCode(1);
        wizard = std::make_unique<CMCDialog>(nullptr, 0);
        wizard->SetAccessPoint(&point);
        wizard->SetMCData(&measure, &hazard);
        wizard->SetHazardType(&entry);
        ASSERT_TRUE(wizard->OnInitDialog());
    }
    // Chooses the option in the wizard's list and goes on; false when it is not listed.
    bool next(int option)
    {
        auto* list = wizard->findChild<QListWidget*>(QString::number(CMCDialog::IDC_OPTIONS));
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->data(Qt::UserRole).toInt() == option) {
                list->setCurrentRow(row);
                wizard->OnNext();
                return true;
            }
        return false;
    }

    ProgramCalculators registered;
    RisksAssessmentSpace::CRiskZone point;
    RisksAssessmentSpace::RiskGenData entry;
    std::unique_ptr<CMCDialog> wizard;
};

} // namespace

TEST_F(MeasureTreeCalculators, EachAccessOpeningOptionOpensItsClause)
{
    ASSERT_TRUE(next(2));
    ASSERT_TRUE(next(36));
    ASSERT_TRUE(next(37));
    const QStringList clauses{"1-4.1", "1-4.2", "1-4.3", "1-4.4",  "1-4.5",  "2-4.1",  "2-4.2",  "2-4.3", "2-4.4",
                              "2-4.5", "2-4.6", "2-4.7", "2-4.8", "2-4.9", "2-4.10", "2-4.11", "2-4.12"};
    for (int i = 0; i < clauses.size(); ++i) {
        QString text;
        QString figure;
        {
            NextModalDialog<CEN547_3Dlg> look([&](CEN547_3Dlg& dialog) {
                text = dialog.GetResultText();
                figure = QFileInfo(dialog.GetResult().strPicture1).fileName();
                dialog.reject();
            });
            ASSERT_TRUE(next(370 + i)) << clauses[i].toStdString();
        }
        // Every clause finds its body dimensions in the shipped table.
        EXPECT_TRUE(text.startsWith(QStringLiteral("A="))) << clauses[i].toStdString() << ": " << text.toStdString();
        EXPECT_EQ(figure, QStringLiteral("EN-547-%1.jpg").arg(clauses[i]));
    }
    EXPECT_FALSE(measure.HasOptions());
}

TEST_F(MeasureTreeCalculators, TheSignalsOptionStoresTheSignAndLeavesTheUsersFile)
{
    ASSERT_TRUE(next(6));
    {
        NextModalDialog<CEN842Dlg> fill([&](CEN842Dlg& dialog) {
            // The option asks for all three kinds.
            for (const int id : {int(CEN842Dlg::IdLocation), int(CEN842Dlg::IdTouchText), int(CEN842Dlg::IdAudibleText)})
                EXPECT_TRUE(child(dialog, id)->isEnabled()) << id;
            type(dialog, CEN842Dlg::IdTouchText, QStringLiteral("Ridged handle"));
            type(dialog, CEN842Dlg::IdAudibleText, QStringLiteral("Horn"));
            files.answers = {signFile};
            click(dialog, CEN842Dlg::IdLoadSign);
            dialog.OnOK();
        });
        ASSERT_TRUE(next(91));
    }
    EXPECT_EQ(wizard->result(), QDialog::Accepted);
    EXPECT_TRUE(measure.GetResultStr().startsWith(QStringLiteral("Visual signs:\r\nZone A: Within 15 degrees\r\n")));
    EXPECT_TRUE(measure.GetResultStr().endsWith(QStringLiteral("Touch signs:\r\nRidged handle\r\nAudible signs:\r\nHorn")));
    ASSERT_TRUE(measure.GetPicture1());
    EXPECT_EQ(measure.GetPicture1()->GetBitmap().size(), QSize(40, 30));
    EXPECT_TRUE(measure.GetPicture2());
    EXPECT_TRUE(QFile::exists(signFile));
}

TEST_F(MeasureTreeCalculators, TheOpeningsAndSignalsNamesMakeTheirCalculators)
{
    CalculatorRegistry program;
    NormativeDialogs::RegisterGuardCalculators(program);
    EXPECT_TRUE(dynamic_cast<CEN547_3Dlg*>(program.Create(QStringLiteral("EN-547"), nullptr, nullptr, nullptr).get()));
    EXPECT_TRUE(dynamic_cast<CEN842Dlg*>(program.Create(QStringLiteral("EN-842"), nullptr, nullptr, nullptr).get()));
}
