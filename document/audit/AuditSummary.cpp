#include "document/audit/AuditSummary.h"

#include "document/audit/Criterio.h"

namespace Audit {

std::vector<SummaryColumn> summaryColumns(const AuditTemplate& audit)
{
    std::vector<SummaryColumn> columns;
    for (const CriteriosDeAnalisis* criterion : audit.getCriteriosDeAnalisis()) {
        for (const CScoreQuestions* question : criterion->getQuestions())
            columns.push_back({criterion, question});
    }
    return columns;
}

const Score* chosenScore(const AuditTemplate& audit, const Criterio* answer)
{
    if (!answer)
        return nullptr;
    for (const CScoreAnswers* offered : audit.getAnswersForCriteriaQuestion(answer->getCriterio(), answer->getDesc())) {
        if (offered->getAnswer() == answer->getPrioridad())
            return offered->getscore();
    }
    return nullptr;
}

} // namespace Audit
