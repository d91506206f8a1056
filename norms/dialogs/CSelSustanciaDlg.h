#pragma once

#include "services/IAppInterface.h"

#include <QDialog>

#include <map>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QListWidget;

namespace CustomUICtrls {
class CMFCButtonEx;
class CMultiLineListBox;
} // namespace CustomUICtrls

namespace NormativeDialogs {

// Finds a chemical agent in the table of occupational exposure limits by a word of its name (at its
// start or anywhere in it) and shows its identifiers, limits, carcinogen or mutagen classification,
// R phrases and notes; after OK, GetSelectedId names the chosen row.
class CSelSustanciaDlg : public QDialog
{
    Q_OBJECT

public:
    enum : int {
        TemplateId = 171,
        IdOk = 1,
        IdCancel = 2,
        IdWord = 1087,
        IdVLAEDppm = 1171,
        IdCategory = 1172,
        IdCancerMut = 1173,
        IdNotesText = 1174,
        IdVLAECppm = 1175,
        IdLocated = 1177,
        IdEINECS = 1178,
        IdCAS = 1179,
        IdVLAEDmg = 1180,
        IdVLAECmg = 1181,
        IdPhrases = 1183,
        IdNotes = 1184,
        IdStartingWith = 1226,
        IdContaining = 1227,
        IdCategoryCaption = 1312,
        IdNotesCaption = 1359,
        IdMethodCaption = 1403,
        IdWordCaption = 1404,
        IdLocatedCaption = 1405,
        IdCancerMutCaption = 1406,
        IdPhrasesCaption = 1407,
    };
    enum SearchMethod : int { StartingWith = 0, Containing = 1 };

    explicit CSelSustanciaDlg(QWidget* parent);

    // Translates and prepares the controls; the located list stays empty until the word changes.
    void OnInitDialog();
    // Opens the dialog once, then runs it: MsgBox::IDOK only with a located substance chosen.
    int DoModal();
    // The "ID" of the substance chosen last; -1 when its row was not found.
    int GetSelectedId() const { return m_nSelectedId; }

    // The located list refilled with the names that match the word by the search method.
    void Search();
    void OnSearchMethod();
    void OnSelchangeLocated();
    // Ends the dialog only with a located substance chosen.
    void OnBnClickedOk();

private:
    void build();
    void TranslateControls();
    void FillNotes(const QString& keys);
    void clearDetails();
    void showLimits(const VLAEDECRow& row);
    void paintCancerMut(bool red);

    // The bound LIKE pattern of the word (%1): at the start of the name, or anywhere in it.
    QString m_strPatternFormat;
    QLineEdit* m_editSearch = nullptr;
    QListWidget* m_lbLocated = nullptr;
    QListWidget* m_lbPhrases = nullptr;
    int m_nSelectedId = -1;
    QButtonGroup* m_methods = nullptr;
    std::map<long, VLAEDECRow> m_mapSubstances;
    CustomUICtrls::CMultiLineListBox* m_lbNotes = nullptr;
    CustomUICtrls::CMFCButtonEx* m_btnOK = nullptr;
    CustomUICtrls::CMFCButtonEx* m_btnCancel = nullptr;
};

} // namespace NormativeDialogs
