#pragma once

#include <QString>

class QWidget;

namespace Audit {

class CAuditDoc;
class Criterio;
class CriteriaGrid;

// Answers the grid's questions in the qualitative entry dialog: one question picked by a
// click, or a run over rows that asks one question after the other and lets the auditor
// skip one, go back one or leave the run. Each confirmed answer is written at once.
class Questionnaire
{
public:
    Questionnaire(CriteriaGrid& grid, const CAuditDoc& audit, QWidget* parent);

    // Asks the question for the criterion. Confirmed: the criterion takes the question, the
    // answer's text and the dialog's comment, exitCode is 0 and the result true. Otherwise
    // the criterion stays and exitCode tells how the dialog was left.
    bool PickAnswer(Criterio* criterion, const QString& question, int& exitCode, int first, int last, int current,
                    bool run) const;
    // The question of one row; whether an answer was confirmed.
    bool PickSingle(int row) const;
    // Asks the rows first to last in turn.
    void Run(int first, int last) const;

private:
    CriteriaGrid& m_grid;
    const CAuditDoc& m_audit;
    QWidget* m_parent;
};

} // namespace Audit
