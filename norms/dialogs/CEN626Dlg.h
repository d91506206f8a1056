#pragma once

#include "norms/dialogs/CTableOpDlg.h"

#include <QList>
#include <QStringList>

class QLabel;
class QListWidget;
class QTableWidget;

namespace CustomUICtrls {
class CMultiLineListBox;
}

namespace RisksAssessmentSpace {
class SustanciaData;
}

namespace NormativeDialogs {

// The chemical mixture the hazard's pre-calculation stored, shown for a measure against
// hazardous substances: each substance with its limits, the R phrases and notes of the mixture,
// its combined effect, and the exposure of the substance chosen against its limit, on green or
// red. The engineer documents the measure in the additional information.
class CEN626Dlg : public CTableOpDlg
{
    Q_OBJECT

public:
    enum : int {
        TemplateId = 188,
        IdED = 1186,
        IdEC = 1189,
        IdEDi = 1193,
        IdECi = 1194,
        IdPhrases = 1196,
        IdNotes = 1197,
        IdSubstances = 1227,
        IdNotesLabel = 1359,
        IdEDCaption = 1388,
        IdECCaption = 1389,
        IdEDiCaption = 1393,
        IdECiCaption = 1394,
        IdPhrasesLabel = 1563,
        IdResultCaption = 1409,
    };
    // The columns of the substances' table.
    enum Column : int { ColName, ColEDppm, ColEDmg, ColECppm, ColECmg, ColVLB, ColCancerMut, ColumnCount };

    CEN626Dlg(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* values);

    void SetOperation(const QString&) override {}
    bool OnInitDialog() override;
    // The result the engineer wrote goes with the measure.
    void OnOK() override;
    // The exposure of the substance of the table's current row against its limit.
    void OnLvnItemchangedSubstances();

private:
    enum class Shade { None, Green, Red };

    void build();
    void SetTexts();
    void FillSubstances();
    void AddMixPhrases(const QString& codes);
    void AddMixNotes(const QString& keys);
    void RefreshMixNotes();
    void showCombinedEffect();
    Shade GetLimitShade(double value, const RisksAssessmentSpace::SustanciaData& substance) const;
    void paint(QLabel* label, Shade shade);

    QList<int> m_aPhraseCodes;
    QListWidget* m_lbMixPhrases = nullptr;
    int m_nTimeUnits = 0;
    int m_nCiUnits = 0;
    QStringList m_noteKeys;
    QLabel* m_stED = nullptr;
    QLabel* m_stEC = nullptr;
    QLabel* m_stEDi = nullptr;
    QLabel* m_stECi = nullptr;
    CustomUICtrls::CMultiLineListBox* m_lbMixNotes = nullptr;
    QTableWidget* m_lcSubstances = nullptr;
    QString m_strYes;
    QString m_strNo;
    QString m_strNotApplicable;
    QLabel* m_stPhrasesLabel = nullptr;
    QLabel* m_stNotesLabel = nullptr;
};

} // namespace NormativeDialogs
