#include "modules/audit/Questionnaire.h"

#include "document/audit/CAuditDoc.h"
#include "modules/audit/AuditModule.h"
#include "modules/audit/CAnswerPickDlg.h"
#include "modules/audit/CriteriaGrid.h"
#include "platform/MessageBoxStyles.h"

namespace Audit {

Questionnaire::Questionnaire(CriteriaGrid& grid, const CAuditDoc& audit, QWidget* parent)
    : m_grid(grid), m_audit(audit), m_parent(parent)
{
}

bool Questionnaire::PickAnswer(Criterio* criterion, const QString& question, int& exitCode, int first, int last,
                               int current, bool run) const
{
    if (!criterion)
        return false;
    Criterio asked(*criterion);
    asked.setDesc(question);
    const auto answers = m_audit.getAuditTemplate()->getAnswersForCriteriaQuestion(criterion->getCriterio(), question);
    CAnswerPickDlg dialog(run, asked, answers, m_parent, first, last, current);
    const int result = AuditModule::RunModal(dialog);
    if (result == MsgBox::IDOK && dialog.GetSelectedAnswer()) {
        criterion->setDesc(question);
        criterion->setPrioridad(dialog.GetSelectedAnswer()->getAnswer());
        criterion->setComment(dialog.GetComment());
        exitCode = CAnswerPickDlg::Skip;
        return true;
    }
    exitCode = dialog.GetExitCode();
    return false;
}

bool Questionnaire::PickSingle(int row) const
{
    Criterio* criterion = m_grid.CriterionOfRow(row);
    int exitCode = 0;
    if (!PickAnswer(criterion, m_grid.CellText(row, CriteriaGrid::ColDescription), exitCode, 0, 0, 0, false))
        return false;
    m_grid.ShowPickedAnswer(criterion, row);
    return true;
}

void Questionnaire::Run(int first, int last) const
{
    for (int row = first; row <= last;) {
        Criterio* criterion = m_grid.CriterionOfRow(row);
        if (!criterion) {
            ++row;
            continue;
        }
        m_grid.SelectRows(row, last);
        int exitCode = 0;
        if (PickAnswer(criterion, m_grid.CellText(row, CriteriaGrid::ColDescription), exitCode, first, last, row, true)) {
            m_grid.ShowPickedAnswer(criterion, row);
            ++row;
        } else if (exitCode == CAnswerPickDlg::ExitRun) {
            return;
        } else if (exitCode == CAnswerPickDlg::Previous) {
            row = row - 1 >= first ? row - 1 : row + 1;
        } else {
            ++row;
        }
    }
}

} // namespace Audit
