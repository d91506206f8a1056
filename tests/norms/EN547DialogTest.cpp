// Access openings for persons and parts of the body: EN 547-1 and EN 547-2 (1996+A1:2008), the
// body dimensions of EN 547-3 (1996+A1:2008). The formulas are the clauses': a dimension of the
// table at the 95th percentile (99th for an emergency exit) plus the ticked supplements, reaches
// at the 5th percentile, 0.74 times the knee height for the crawling and foot openings. The
// body dimensions are the fixture's own, so each case shows which row the clause takes.
#include "BuiltLanguageDb.h"
#include "TestData.h"

#include "controls/CMultiLineCheckListBox.h"
#include "norms/AccessOpening.h"
#include "norms/dialogs/CEN547_3Dlg.h"
#include "riskdata/MCData.h"
#include "riskdata/RiskData.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using NormativeDialogs::CEN547_3Dlg;
using CustomUICtrls::CMultiLineCheckListBox;
using Values = RisksAssessmentSpace::collectionOfValueItemForDialog;

namespace {

class AccessOpenings : public BuiltLanguageDb
{
protected:
    void SetUp() override
    {
        BuiltLanguageDb::SetUp();
        // Decoys at the percentiles a clause must not take.
        exec(QStringLiteral("DELETE FROM [EN-547_EN];"));
        int id = 1;
        for (const auto& [name, percentile, value] : std::initializer_list<std::tuple<const char*, const char*, int>>{
                 {"h1", "P95", 1800}, {"h1", "P99", 1900}, {"h1", "P5", 1500}, {"a1", "P95", 500}, {"a1", "P99", 550},
                 {"b1", "P95", 340},  {"b1", "P99", 360},  {"c1", "P95", 700}, {"c1", "P99", 750}, {"c2", "P95", 652},
                 {"c2", "P99", 690},  {"c2", "P5", 500},   {"c3", "PF", 250},  {"c3", "P95", 999}, {"d2", "P95", 140},
                 {"d2", "P5", 90},    {"t2", "P5", 660},   {"t2", "P95", 800}, {"a6", "P95", 113}, {"h8", "PF", 120}})
            insert(QStringLiteral("EN-547"), {{id++, name, percentile, value}});
        exec(QStringLiteral("DELETE FROM [EN-547-SUPLEMENTOS_EN];"));
        insert(QStringLiteral("EN-547-SUPLEMENTOS"), {{1, "Light clothing", 20},
                                                      {2, "Heavy clothing", 100},
                                                      {3, "Thick sleeves", 40},
                                                      {4, "Gloves", 25},
                                                      {5, "Movement", 50},
                                                      {6, "Helmet", 75},
                                                      {7, "Tools", 150},
                                                      {15, "One arm", 60},
                                                      {21, "Arm clothing", 30}});
        // The fixture's rows stand checked; the provisional notice has tests of its own.
        markReferenceTables(true);
        const QDir figures(testDataPath(QStringLiteral("../../resources/imagenes")));
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("imagenes")));
        for (const QString& name : figures.entryList({QStringLiteral("EN-547-*.jpg")}, QDir::Files))
            ASSERT_TRUE(QFile::copy(figures.filePath(name), QDir(dir.path()).filePath(QStringLiteral("imagenes/") + name)));
    }

    void open(CEN547_3Dlg& dialog, const QString& clause, bool* opened = nullptr)
    {
        dialog.SetOperation2(clause);
        dialog.SetMCData(&measure, &hazard);
        dialog.SetOperation(QStringLiteral("EN-547"));
        const bool done = dialog.OnInitDialog();
        if (opened)
            *opened = done;
    }
    static CMultiLineCheckListBox* list(QWidget& dialog, int id)
    {
        auto* found = dialog.findChild<CMultiLineCheckListBox*>(QString::number(id));
        EXPECT_TRUE(found) << id;
        return found;
    }
    static QStringList entries(QWidget& dialog, int id)
    {
        QStringList texts;
        CMultiLineCheckListBox* box = list(dialog, id);
        for (int i = 0; i < box->count(); ++i)
            texts << box->item(i)->text();
        return texts;
    }
    // Ticks the entry of the text as the engineer clicks it.
    static void tick(QWidget& dialog, int id, const QString& text)
    {
        CMultiLineCheckListBox* box = list(dialog, id);
        for (int i = 0; i < box->count(); ++i)
            if (box->item(i)->text() == text) {
                box->item(i)->setCheckState(Qt::Checked);
                return;
            }
        ADD_FAILURE() << text.toStdString();
    }
    static QCheckBox* exitBox(QWidget& dialog)
    {
        return dialog.findChild<QCheckBox*>(QString::number(CEN547_3Dlg::IdEmergencyExit));
    }
    static QLabel* notice(QWidget& dialog)
    {
        auto* found = dialog.findChild<QLabel*>(QLatin1String(CEN547_3Dlg::ProvisionalNoticeName));
        EXPECT_TRUE(found);
        return found;
    }
    static QString shown(QWidget& dialog)
    {
        return dialog.findChild<QPlainTextEdit*>(QString::number(CEN547_3Dlg::IdResult))->toPlainText();
    }

    RisksAssessmentSpace::MCData measure;
    RisksAssessmentSpace::RiskData hazard;
};

} // namespace

TEST_F(AccessOpenings, EachClauseTakesItsDimensionsAtItsPercentiles)
{
    struct Case
    {
        const char* clause;
        QString text;
    };
    const Case cases[] = {
        // A = h1 + height supplements, B = a1 + width supplements.
        {"1-4.1", "A=1800 mm B=500 mm"},
        {"1-4.2", "A=1800 mm B=340 mm"},
        // B = 0.74 x c2 (P95) = 482.48; C = A + 483.
        {"1-4.3", "A=700 mm B=482.48 mm C=1183 D=500 mm"},
        {"1-4.4", "A=500 mm B<=500 mm"},
        // The head opening at its fixed dimension, not at the 95th percentile.
        {"2-4.2", "A=250 mm"},
        // One dimension for width and height; the reach at the 5th percentile.
        {"2-4.4", "A=140 mm B=140 mm C= 660 mm"},
        // C = 0.74 x c2 (P5) = 370.
        {"2-4.12", "A=113 mm B=120 mm C=370.00 mm"},
    };
    for (const Case& c : cases) {
        CEN547_3Dlg dialog(nullptr, nullptr);
        open(dialog, QString::fromLatin1(c.clause));
        EXPECT_EQ(dialog.GetResultText(), c.text) << c.clause;
        EXPECT_EQ(shown(dialog), c.text) << c.clause;
    }
}

TEST_F(AccessOpenings, TickedSupplementsAreAddedAndNamed)
{
    CEN547_3Dlg dialog(nullptr, nullptr);
    open(dialog, QStringLiteral("1-4.1"));
    // The clause's own lists: clothing and carrying for the width, up to the helmet for the height.
    EXPECT_EQ(entries(dialog, CEN547_3Dlg::IdWidthList), (QStringList{"Light clothing", "Heavy clothing", "Tools"}));
    EXPECT_EQ(entries(dialog, CEN547_3Dlg::IdHeightList),
              (QStringList{"Light clothing", "Heavy clothing", "Thick sleeves", "Gloves", "Movement", "Helmet"}));
    tick(dialog, CEN547_3Dlg::IdWidthList, QStringLiteral("Heavy clothing"));
    tick(dialog, CEN547_3Dlg::IdWidthList, QStringLiteral("Tools"));
    tick(dialog, CEN547_3Dlg::IdHeightList, QStringLiteral("Helmet"));
    EXPECT_EQ(dialog.GetResultText(), "A=1875 mm B=750 mm\r\n- Width supplement:\r\nHeavy clothing\r\nTools"
                                      "\r\n- Height supplement:\r\nHelmet");
}

TEST_F(AccessOpenings, AnEmergencyExitTakesTheNinetyNinthPercentileAndSaysSo)
{
    CEN547_3Dlg dialog(nullptr, nullptr);
    open(dialog, QStringLiteral("1-4.1"));
    ASSERT_FALSE(exitBox(dialog)->isHidden());
    exitBox(dialog)->setChecked(true);
    EXPECT_EQ(dialog.GetResultText(), "Emergency exit, A=1900 mm B=550 mm");
    // Crawling takes the exit's percentile for A and D, B stays at the 95th.
    CEN547_3Dlg crawling(nullptr, nullptr);
    open(crawling, QStringLiteral("1-4.3"));
    exitBox(crawling)->setChecked(true);
    EXPECT_EQ(crawling.GetResultText(), "Emergency exit, A=750 mm B=482.48 mm C=1233 D=550 mm");
    // A sideways passage offers no exit box.
    CEN547_3Dlg sideways(nullptr, nullptr);
    open(sideways, QStringLiteral("1-4.2"));
    EXPECT_TRUE(exitBox(sideways)->isHidden());
    EXPECT_FALSE(exitBox(sideways)->isEnabled());
}

TEST_F(AccessOpenings, MissingRowsUnknownClausesAndMissingTables)
{
    exec(QStringLiteral("DELETE FROM [EN-547_EN] WHERE Constante='h1' AND Percentil='P99';"));
    CEN547_3Dlg exit(nullptr, nullptr);
    open(exit, QStringLiteral("1-4.1"));
    exitBox(exit)->setChecked(true);
    EXPECT_EQ(exit.GetResultText(), "Can not obtain value h1 for P99");

    CEN547_3Dlg unknown(nullptr, nullptr);
    open(unknown, QStringLiteral("3-9.9"));
    EXPECT_EQ(unknown.GetResultText(), "Can not calculate hole size for point 3-9.9");
    EXPECT_FALSE(list(unknown, CEN547_3Dlg::IdWidthList)->isEnabled());
    EXPECT_FALSE(list(unknown, CEN547_3Dlg::IdHeightList)->isEnabled());
    EXPECT_EQ(list(unknown, CEN547_3Dlg::IdWidthList)->count(), 0);

    // Without its constants table the calculator opens empty and OK cannot store a result.
    exec(QStringLiteral("DROP TABLE [EN-547-CONSTANTES_EN];"));
    CEN547_3Dlg empty(nullptr, nullptr);
    bool opened = true;
    open(empty, QStringLiteral("1-4.1"), &opened);
    EXPECT_FALSE(opened);
    EXPECT_EQ(list(empty, CEN547_3Dlg::IdWidthList)->count(), 0);
    EXPECT_TRUE(empty.GetResultText().isEmpty());
    measure.SetSFId(7);
    empty.OnOK();
    EXPECT_NE(empty.result(), QDialog::Accepted);
    EXPECT_EQ(host->prompts(), std::vector<QString>{"ERROR: Failed to save user input values."});
}

TEST_F(AccessOpenings, ReopeningRestoresTheTicksAndTheFirstResultHasBothSums)
{
    Values saved;
    {
        CEN547_3Dlg dialog(nullptr, nullptr);
        open(dialog, QStringLiteral("1-4.3"));
        tick(dialog, CEN547_3Dlg::IdWidthList, QStringLiteral("Movement"));
        tick(dialog, CEN547_3Dlg::IdHeightList, QStringLiteral("Arm clothing"));
        exitBox(dialog)->setChecked(true);
        dialog.OnOK();
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.GetResult().strResult, "Emergency exit, A=800 mm B=482.48 mm C=1283 D=580 mm"
                                                "\r\n- Width supplement:\r\nMovement\r\n- Height supplement:\r\nArm clothing");
        // The clause's figure goes with the measure.
        EXPECT_EQ(dialog.GetResult().strPicture1, QDir(dir.path()).filePath(QStringLiteral("imagenes/EN-547-1-4.3.jpg")));
        saved = dialog.GetResult().savedValues;
    }
    CEN547_3Dlg again(nullptr, &saved);
    open(again, QStringLiteral("1-4.3"));
    EXPECT_TRUE(exitBox(again)->isChecked());
    EXPECT_EQ(again.GetResultText(), "Emergency exit, A=800 mm B=482.48 mm C=1283 D=580 mm"
                                     "\r\n- Width supplement:\r\nMovement\r\n- Height supplement:\r\nArm clothing");
}

TEST_F(AccessOpenings, CTakesTheFactoredKneeHeightRoundedUp)
{
    using NormativeDialogs::ComputeAccessOpening;
    using NormativeDialogs::FindAccessOpeningClause;
    const auto knee = [](int value) {
        return [value](const QString& name, const QString&) -> std::optional<int> {
            return name == QLatin1String("c2") ? value : 100;
        };
    };
    const auto* crawling = FindAccessOpeningClause(QStringLiteral("1-4.3"));
    // 0.74 x 601 = 444.74: C adds 445; 0.74 x 650 = 481 exactly: C adds 481, not 482.
    EXPECT_EQ(ComputeAccessOpening(crawling, 0, 0, false, knee(601)).text, "A=100 mm B=444.74 mm C=545 D=100 mm");
    EXPECT_EQ(ComputeAccessOpening(crawling, 0, 0, false, knee(650)).text, "A=100 mm B=481.00 mm C=581 D=100 mm");
    EXPECT_EQ(ComputeAccessOpening(nullptr, 0, 0, false, knee(600)).status,
              NormativeDialogs::AccessOpeningOutcome::UnknownClause);
}

// The body dimensions and supplements were typed without the licensed standard: until the
// database marks both tables checked, the dialog and the result that goes to the report say so.
TEST_F(AccessOpenings, ProvisionalReferenceValuesAreSaidUntilBothTablesAreMarkedChecked)
{
    const QString computed = QStringLiteral("A=1800 mm B=500 mm");
    const struct
    {
        const char* marks;
        bool provisional;
    } cases[] = {
        {"UPDATE [REFERENCE_CHECKS_EN] SET Verificada=0;", true},
        {"UPDATE [REFERENCE_CHECKS_EN] SET Verificada=1 WHERE Tabla='EN-547';", true},
        {"UPDATE [REFERENCE_CHECKS_EN] SET Verificada=1 WHERE Tabla='EN-547-SUPLEMENTOS';", false},
        // A database without the marks cannot say the rows were checked.
        {"DROP TABLE [REFERENCE_CHECKS_EN];", true},
    };
    for (const auto& c : cases) {
        exec(QString::fromLatin1(c.marks));
        CEN547_3Dlg dialog(nullptr, nullptr);
        open(dialog, QStringLiteral("1-4.1"));
        EXPECT_EQ(!notice(dialog)->isHidden(), c.provisional) << c.marks;
        const QString expected = c.provisional ? computed + QStringLiteral("\r\n") + notice(dialog)->text() : computed;
        if (c.provisional) {
            EXPECT_TRUE(notice(dialog)->text().startsWith(QStringLiteral("PROVISIONAL REFERENCE VALUES: the EN 547 values")))
                << notice(dialog)->text().toStdString();
        }
        EXPECT_EQ(dialog.GetResultText(), expected) << c.marks;
        EXPECT_EQ(shown(dialog).contains(QStringLiteral("PROVISIONAL")), c.provisional) << c.marks;
        measure.SetSFId(7);
        dialog.findChild<QPushButton*>(QString::number(CEN547_3Dlg::IdOk))->click();
        ASSERT_EQ(dialog.result(), QDialog::Accepted) << c.marks;
        EXPECT_EQ(dialog.GetResult().strResult, expected) << c.marks;
    }
}

// The notice's words are the language database's.
TEST_F(AccessOpenings, TheProvisionalNoticeIsTheLanguagesText)
{
    markReferenceTables(false);
    exec(QStringLiteral("UPDATE [MOVREK_UI_EN] SET Descripcion='Vorl\u00e4ufige Werte (%s)' WHERE CtrlID='MSG_PROVISIONALREFVALUES';"));
    CEN547_3Dlg dialog(nullptr, nullptr);
    open(dialog, QStringLiteral("1-4.2"));
    EXPECT_EQ(notice(dialog)->text(), QStringLiteral("Vorl\u00e4ufige Werte (EN 547)"));
    EXPECT_EQ(dialog.GetResultText(), QStringLiteral("A=1800 mm B=340 mm\r\nVorl\u00e4ufige Werte (EN 547)"));
}
