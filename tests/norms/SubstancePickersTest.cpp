// The substance and biological-indicator pickers over the shipped limit tables, driven through
// their controls.
#include "SubstanceDialogFixture.h"

#include "norms/dialogs/CSelAgentesDlg.h"
#include "norms/dialogs/CSelSustanciaDlg.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

using NormativeDialogs::CSelAgentesDlg;
using NormativeDialogs::CSelSustanciaDlg;

namespace {

class SubstancePickers : public SubstanceDialogFixture
{
protected:
    void SetUp() override
    {
        SubstanceDialogFixture::SetUp();
        // Rows of edge cases beside the shipped ones: a name with an apostrophe, phrase and note
        // lists, a classification of -1.
        exec(QStringLiteral("INSERT INTO [VLA-ED-EC_EN] (ID, Agente_Quimico, FrasesR, NOTAS, "
                            "EINECS, CAS, CM, VLB, ID_VLB, CancerCod,"
                            " MutagenCod, \"VLA-ED_ppm\", \"VLA-ED_mg_m3\", \"VLA-EC_ppm\", "
                            "\"VLA-EC_mg_m3\") VALUES"
                            " (101, '4,4''-Methylenedianiline', '45,99,46', 'Skin, Sen,XYZ', "
                            "'202-974-4', '101-77-9', 1, 0, -1, 2, 3,"
                            " -1, 0.08, -1, -1),"
                            " (102, 'Test agent', '12,0,15', '0', '', '', -1, 0, -1, 1, 0, 1.5, "
                            "2.25, 3, 4.125);"
                            "INSERT INTO [VLB_EN] (ID, EINECS, CAS, Agente_Quimico, IB, VLB, "
                            "CodMuestreo, NOTAS, FrasesR, ID_VLB)"
                            " VALUES (50, '1', '2', 'Test agent', 'Agent in urine', '7 mg/L', 2, "
                            "'0,Skin,Q', '20,77', 40);"));
        host->boxAnswers.clear();
    }

    static void type(CSelSustanciaDlg& dialog, const QString& word)
    {
        child<QLineEdit>(dialog, CSelSustanciaDlg::IdWord)->setText(word);
    }
    static void pick(QWidget& dialog, int id, const QString& text)
    {
        auto* list = child<QListWidget>(dialog, id);
        const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        list->setCurrentItem(found.front());
    }
    static QColor cancerMutColour(CSelSustanciaDlg& dialog)
    {
        return child<QLabel>(dialog, CSelSustanciaDlg::IdCancerMut)->palette().color(QPalette::Window);
    }
};

TEST_F(SubstancePickers, SearchesByTheStartOrAnywhereInTheName)
{
    CSelSustanciaDlg dialog(nullptr);
    dialog.OnInitDialog();
    EXPECT_TRUE(entries(dialog, CSelSustanciaDlg::IdLocated).isEmpty()) << "nothing is listed before a word is typed";
    type(dialog, QStringLiteral("eth"));
    EXPECT_EQ(entries(dialog, CSelSustanciaDlg::IdLocated),
              (QStringList{QStringLiteral("Ethyl acetate"), QStringLiteral("Ethylbenzene")}));

    child<QAbstractButton>(dialog, CSelSustanciaDlg::IdContaining)->click();
    EXPECT_EQ(entries(dialog, CSelSustanciaDlg::IdLocated),
              (QStringList{"4,4'-Methylenedianiline", "Butanone (methyl ethyl ketone)", "Dichloromethane",
                           "Ethyl acetate", "Ethylbenzene", "Methanol", "Tetrachloroethylene", "Trichloroethylene"}))
        << "the new method searches at once";
    EXPECT_EQ(dialog.focusWidget(), child(dialog, CSelSustanciaDlg::IdWord)) << "the focus goes back to the word";
    child<QAbstractButton>(dialog, CSelSustanciaDlg::IdStartingWith)->click();
    EXPECT_EQ(entries(dialog, CSelSustanciaDlg::IdLocated).size(), 2);

    // The word is a bound pattern: an apostrophe is a letter, "_" and "%" stay wildcards.
    const std::pair<const char*, QStringList> words[] = {
        {"4,4'", {"4,4'-Methylenedianiline"}},
        {"_-hex", {"n-Hexane"}},
        {"%sulph", {"Hydrogen sulphide", "Sulphur dioxide"}},
        {"O'", {}},
    };
    for (const auto& [word, names] : words) {
        type(dialog, QString::fromUtf8(word));
        EXPECT_EQ(entries(dialog, CSelSustanciaDlg::IdLocated), names) << word;
    }
    EXPECT_TRUE(host->boxes.empty());

    type(dialog, QString());
    EXPECT_EQ(entries(dialog, CSelSustanciaDlg::IdLocated).size(), 26) << "an empty word lists the whole table";
}

TEST_F(SubstancePickers, CaptionsAndButtonsComeFromTheLanguage)
{
    exec(QStringLiteral("UPDATE [MOVREK_UI_EN] SET Descripcion='Buscar por:' WHERE CtrlID='IDC_SELSUSTANCIASMETHOD';"
                        "UPDATE [MOVREK_UI_EN] SET Descripcion='Contiene' WHERE CtrlID='IDC_SELSUSTANCIASSEARCH2';"
                        "UPDATE [MOVREK_UI_EN] SET Descripcion='&Aceptar' WHERE CtrlID='OK_BUTTON';"));
    CSelSustanciaDlg substances(nullptr);
    substances.OnInitDialog();
    EXPECT_EQ(shown(substances, CSelSustanciaDlg::IdMethodCaption), "Buscar por:");
    EXPECT_EQ(child<QAbstractButton>(substances, CSelSustanciaDlg::IdContaining)->text(), "Contiene");
    EXPECT_EQ(child<QAbstractButton>(substances, CSelSustanciaDlg::IdOk)->text(), "&Aceptar");
    EXPECT_EQ(shown(substances, CSelSustanciaDlg::IdLocatedCaption), "Located substances:");
    CSelAgentesDlg indicators(nullptr);
    indicators.SetVLBId(11);
    indicators.OnInitDialog();
    EXPECT_EQ(child<QAbstractButton>(indicators, CSelAgentesDlg::IdOk)->text(), "&Aceptar");
}

TEST_F(SubstancePickers, ShowsTheChosenSubstance)
{
    CSelSustanciaDlg dialog(nullptr);
    dialog.OnInitDialog();
    EXPECT_EQ(cancerMutColour(dialog), QColor(0, 255, 0)) << "green before any choice";
    type(dialog, QStringLiteral("B"));
    type(dialog, QString());

    pick(dialog, CSelSustanciaDlg::IdLocated, QStringLiteral("Benzene"));
    EXPECT_EQ(dialog.GetSelectedId(), 3);
    EXPECT_EQ(shown(dialog, CSelSustanciaDlg::IdEINECS), "200-753-7");
    EXPECT_EQ(shown(dialog, CSelSustanciaDlg::IdCAS), "71-43-2");
    EXPECT_EQ(shown(dialog, CSelSustanciaDlg::IdVLAEDppm), "0.2");
    EXPECT_EQ(shown(dialog, CSelSustanciaDlg::IdVLAEDmg), "0.66");
    EXPECT_FALSE(child(dialog, CSelSustanciaDlg::IdVLAEDppm)->isHidden());
    EXPECT_TRUE(child(dialog, CSelSustanciaDlg::IdVLAECppm)->isHidden()) << "a limit of -1 is not shown";
    EXPECT_TRUE(child(dialog, CSelSustanciaDlg::IdVLAECmg)->isHidden());
    EXPECT_EQ(shown(dialog, CSelSustanciaDlg::IdCancerMut), "Carcinogen or mutagen (Directive 2004/37/EC applies)");
    EXPECT_EQ(shown(dialog, CSelSustanciaDlg::IdCategory), "Carc. 1A: known to have carcinogenic potential for humans");
    EXPECT_EQ(cancerMutColour(dialog), QColor(255, 0, 0));

    // Category by the carcinogen code first, then the mutagen code, else not specified.
    const std::pair<const char*, const char*> categories[] = {
        {"Formaldehyde", "Carc. 1B: presumed to have carcinogenic potential for humans"},
        {"Phenol", "Muta. 2: suspected to induce heritable mutations"},
        {"Acetone", "Not specified"},
        {"Test agent", ""},
    };
    for (const auto& [name, category] : categories) {
        pick(dialog, CSelSustanciaDlg::IdLocated, QString::fromLatin1(name));
        EXPECT_EQ(shown(dialog, CSelSustanciaDlg::IdCategory), QString::fromLatin1(category)) << name;
    }
    EXPECT_EQ(cancerMutColour(dialog), QColor(0, 255, 0)) << "CM -1";
    EXPECT_EQ(entries(dialog, CSelSustanciaDlg::IdPhrases), QStringList{"R12: Extremely flammable."})
        << "the 0 ends the phrase list";
    EXPECT_EQ(entries(dialog, CSelSustanciaDlg::IdNotes), QStringList{"0"});
    for (const int id : {CSelSustanciaDlg::IdVLAEDppm, CSelSustanciaDlg::IdVLAEDmg, CSelSustanciaDlg::IdVLAECppm,
                         CSelSustanciaDlg::IdVLAECmg})
        EXPECT_FALSE(child(dialog, id)->isHidden()) << id;
    EXPECT_EQ(shown(dialog, CSelSustanciaDlg::IdVLAECmg), "4.125");
    EXPECT_TRUE(host->boxes.empty());

    pick(dialog, CSelSustanciaDlg::IdLocated, QStringLiteral("4,4'-Methylenedianiline"));
    EXPECT_EQ(entries(dialog, CSelSustanciaDlg::IdPhrases),
              (QStringList{"R45: May cause cancer.", "R46: May cause heritable genetic damage."}));
    EXPECT_EQ(host->prompts(), std::vector<QString>{"Could not locate description for Frase R: 99"});
    EXPECT_EQ(shown(dialog, CSelSustanciaDlg::IdNotesText), "Skin, Sen,XYZ");
    EXPECT_EQ(entries(dialog, CSelSustanciaDlg::IdNotes),
              (QStringList{"Skin - Possibility of significant uptake through the skin.",
                           "Sen - Sensitiser: may cause sensitisation by inhalation or "
                           "by skin contact.",
                           "XYZ"}));
    EXPECT_TRUE(child(dialog, CSelSustanciaDlg::IdVLAEDppm)->isHidden());
    EXPECT_FALSE(child(dialog, CSelSustanciaDlg::IdVLAEDmg)->isHidden());
}

TEST_F(SubstancePickers, OkNeedsASubstanceOfTheLastSearch)
{
    const QString refusal = QStringLiteral("You must select a substance from the list");
    CSelSustanciaDlg dialog(nullptr);
    dialog.OnInitDialog();
    type(dialog, QStringLiteral("Tol"));
    dialog.OnBnClickedOk();
    EXPECT_EQ(host->prompts(), std::vector<QString>{refusal});
    EXPECT_NE(dialog.result(), QDialog::Accepted);

    pick(dialog, CSelSustanciaDlg::IdLocated, QStringLiteral("Toluene"));
    type(dialog, QStringLiteral("To"));
    EXPECT_TRUE(child<QListWidget>(dialog, CSelSustanciaDlg::IdLocated)->selectedItems().isEmpty());
    dialog.OnBnClickedOk();
    EXPECT_EQ(host->prompts().size(), 2u) << "a new search leaves nothing chosen";
    EXPECT_NE(dialog.result(), QDialog::Accepted);

    pick(dialog, CSelSustanciaDlg::IdLocated, QStringLiteral("Toluene"));
    dialog.OnBnClickedOk();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetSelectedId(), 22);
}

TEST_F(SubstancePickers, NothingFoundClearsTheDetails)
{
    CSelSustanciaDlg dialog(nullptr);
    dialog.OnInitDialog();
    type(dialog, QStringLiteral("4,4"));
    pick(dialog, CSelSustanciaDlg::IdLocated, QStringLiteral("4,4'-Methylenedianiline"));
    host->boxes.clear();
    type(dialog, QStringLiteral("no such agent"));
    EXPECT_TRUE(entries(dialog, CSelSustanciaDlg::IdLocated).isEmpty());
    EXPECT_TRUE(entries(dialog, CSelSustanciaDlg::IdPhrases).isEmpty());
    EXPECT_TRUE(entries(dialog, CSelSustanciaDlg::IdNotes).isEmpty());
    for (const int id : {CSelSustanciaDlg::IdEINECS, CSelSustanciaDlg::IdCAS, CSelSustanciaDlg::IdCategory,
                         CSelSustanciaDlg::IdCancerMut, CSelSustanciaDlg::IdNotesText})
        EXPECT_TRUE(shown(dialog, id).isEmpty()) << id;
    for (const int id : {CSelSustanciaDlg::IdVLAEDppm, CSelSustanciaDlg::IdVLAEDmg}) {
        EXPECT_EQ(shown(dialog, id), "0") << id;
        EXPECT_FALSE(child(dialog, id)->isHidden()) << id;
    }
    EXPECT_EQ(cancerMutColour(dialog), QColor(0, 255, 0));
    EXPECT_TRUE(host->boxes.empty());

    // A located row that went away meanwhile is no choice.
    type(dialog, QStringLiteral("Acet"));
    exec(QStringLiteral("DELETE FROM [VLA-ED-EC_EN] WHERE ID=1;"));
    pick(dialog, CSelSustanciaDlg::IdLocated, QStringLiteral("Acetone"));
    EXPECT_EQ(dialog.GetSelectedId(), -1);
}

TEST_F(SubstancePickers, IndicatorPickerListsOneFamily)
{
    CSelAgentesDlg dialog(nullptr);
    dialog.SetVLBId(11);
    EXPECT_TRUE(dialog.OnInitDialog());
    EXPECT_EQ(entries(dialog, CSelAgentesDlg::IdIndicators),
              (QStringList{"Toluene - Toluene in blood", "Toluene - Toluene in urine",
                           "Toluene - o-Cresol in urine, with hydrolysis"}))
        << "in the order of their ids";
    EXPECT_EQ(child<QAbstractButton>(dialog, CSelAgentesDlg::IdOk)->text(), "&Ok");
    EXPECT_EQ(child<QAbstractButton>(dialog, CSelAgentesDlg::IdCancel)->text(), "&Cancel");

    pick(dialog, CSelAgentesDlg::IdIndicators, QStringLiteral("Toluene - Toluene in blood"));
    EXPECT_EQ(dialog.GetVLBId(), 13);
    EXPECT_EQ(shown(dialog, CSelAgentesDlg::IdEINECS), "203-625-9");
    EXPECT_EQ(shown(dialog, CSelAgentesDlg::IdCAS), "108-88-3");
    EXPECT_EQ(shown(dialog, CSelAgentesDlg::IdVLB), "0.02 mg/L");
    EXPECT_EQ(shown(dialog, CSelAgentesDlg::IdIndicator), "Toluene in blood");
    EXPECT_EQ(shown(dialog, CSelAgentesDlg::IdSampling), "Prior to the last shift of the workweek");
    dialog.OnBnClickedOk();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(host->boxes.empty());
}

TEST_F(SubstancePickers, IndicatorNotesSkipAKeyZeroAndMissingPhrasesAreReported)
{
    CSelAgentesDlg dialog(nullptr);
    dialog.SetVLBId(40);
    ASSERT_TRUE(dialog.OnInitDialog());
    pick(dialog, CSelAgentesDlg::IdIndicators, QStringLiteral("Test agent - Agent in urine"));
    EXPECT_EQ(dialog.GetVLBId(), 50);
    EXPECT_EQ(shown(dialog, CSelAgentesDlg::IdSampling), "End of shift at end of workweek");
    EXPECT_EQ(entries(dialog, CSelAgentesDlg::IdNotes),
              (QStringList{"Possibility of significant uptake through the skin.", "Q"}));
    EXPECT_EQ(entries(dialog, CSelAgentesDlg::IdPhrases), QStringList{"R20: Harmful by inhalation."});
    EXPECT_EQ(host->prompts(), std::vector<QString>{"Description for FraseR = 77 was not found."});

    // A chosen indicator whose row went away is no choice.
    exec(QStringLiteral("DELETE FROM [VLB_EN] WHERE ID=50;"));
    child<QListWidget>(dialog, CSelAgentesDlg::IdIndicators)->clearSelection();
    pick(dialog, CSelAgentesDlg::IdIndicators, QStringLiteral("Test agent - Agent in urine"));
    EXPECT_EQ(dialog.GetVLBId(), -1);
}

TEST_F(SubstancePickers, IndicatorFamilyWithoutRowsKeepsAskingUntilCancel)
{
    CSelAgentesDlg dialog(nullptr);
    dialog.SetVLBId(99);
    EXPECT_FALSE(dialog.OnInitDialog());
    EXPECT_TRUE(entries(dialog, CSelAgentesDlg::IdIndicators).isEmpty());
    dialog.OnBnClickedOk();
    dialog.OnBnClickedOk();
    EXPECT_EQ(host->prompts(), (std::vector<QString>(2, "You must select a chemical agent from the list")));
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    child<QAbstractButton>(dialog, CSelAgentesDlg::IdCancel)->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

} // namespace
