#pragma once

#include "modules/audit/MachineScoreList.h"

#include <QDialog>

#include <list>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QRadioButton;
class QGroupBox;
namespace CustomUICtrls {
class CMFCButtonEx;
}

namespace Audit {

class CAuditDoc;
class CAuditMachine;

// Finds one of the audited machines by a part of its name or by its total score and picks it.
// It changes no data: the audit form shows the chosen machine after IDOK.
class CSearchMachine : public QDialog
{
    Q_OBJECT
public:
    enum ControlId {
        IDC_OK = 1,
        IDC_CANCEL = 2,
        IDC_SEARCHTEXT = 1081,
        IDC_MACHINES = 1082,
        IDC_SEARCHTEXT_LABEL = 1083,
        IDC_FOUND_LABEL = 1084,
        IDC_BY_NAME = 1092,
        IDC_BY_SCORE = 1093,
        IDC_SEARCHBY = 1094,
    };
    enum SearchKind { ByName = 0, ByScore = 1 };

    // The audit data stays the caller's and is only read; the totals are taken once, here.
    explicit CSearchMachine(const CAuditDoc& audit, QWidget* parent = nullptr);
    ~CSearchMachine() override;

    void SetSearchKind(SearchKind kind);
    SearchKind GetSearchKind() const;
    // The machine of the row last selected, also once a later search hid the row; null until
    // one is selected.
    CAuditMachine* GetMachine() const { return m_chosen; }

    // Whether a total fits a score query: "20" (that total), "<25" (below), ">50" (above),
    // decimals with a point or the user's decimal sign; an empty query fits every total and any
    // other text none.
    static bool ScoreFits(const QString& query, float score);

    // IDOK with a chosen machine, IDCANCEL without.
    void OnOK();
    void reject() override;

private:
    void BuildLayout();
    void TranslateControls();
    void Search();

    // Taken once: the totals do not change while the dialog is open.
    std::vector<MachineScoreList::Total> m_totals;
    CAuditMachine* m_chosen = nullptr;

    QLabel* m_textLabel;
    QLineEdit* m_text;
    QGroupBox* m_searchBy;
    QRadioButton* m_byName;
    QRadioButton* m_byScore;
    QLabel* m_foundLabel;
    MachineScoreList* m_machines;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
};

} // namespace Audit
