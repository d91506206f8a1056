#pragma once

#include "ScopedDefaultLocale.h"
#include "TemplateDialogFixture.h"

#include "controls/CListCtrlEx.h"
#include "document/audit/AuditTemplate.h"
#include "document/audit/CAuditDoc.h"
#include "platform/ColorRef.h"

#include <QBrush>
#include <QStringList>

#include <utility>
#include <vector>

// An audit whose machines reach the totals the test gives: each total is a score of that value,
// offered by the template's one question as an answer named after it, and each machine answers
// that question with its total's answer. Scores are shown as an English-speaking user reads them.
class ScoredAudit : public TemplateDialogFixture
{
protected:
    struct ScoredMachine
    {
        QString name;
        float total;
    };

    void fill(const std::vector<ScoredMachine>& machines, const std::vector<Priorities>& ranges = {})
    {
        Audit::CScoreQuestions question(QStringLiteral("Guarded?"), {}, false);
        QStringList offered;
        for (const ScoredMachine& machine : machines) {
            // One answer per total: equal answers would all count.
            if (offered.contains(answerOf(machine.total)))
                continue;
            offered << answerOf(machine.total);
            Audit::CScoreAnswers answer;
            answer.setScore(Score(answerOf(machine.total), machine.total, 0x00FF00u));
            answer.setAnswer(answerOf(machine.total));
            question.addAnswer(answer);
        }
        Audit::CriteriosDeAnalisis checks(QStringLiteral("Checks"), 0x808080u);
        checks.setQuestions({&question});
        Audit::AuditTemplate scored;
        scored.setCriteriosDeAnalisis({&checks});
        std::vector<Priorities> rangeCopies = ranges;
        std::list<Priorities*> rangeList;
        for (Priorities& range : rangeCopies)
            rangeList.push_back(&range);
        scored.setPriorities(rangeList);
        audit.setAuditTemplate(scored);

        for (const ScoredMachine& machine : machines) {
            Audit::Criterio answered;
            answered.setCriterio(QStringLiteral("Checks"));
            answered.setDesc(QStringLiteral("Guarded?"));
            answered.setPrioridad(answerOf(machine.total));
            auto* added = audit.addMachine(new Audit::CAuditMachine(machine.name, QString(), QString()));
            added->AddCriterios({&answered});
        }
    }

    QStringList machineNames() const
    {
        QStringList names;
        for (const auto& machine : audit.getMachines())
            names << machine->GetName();
        return names;
    }

    static QColor cellBackground(const CustomUICtrls::CListCtrlEx& list, int row, int column)
    {
        return list.model()->index(row, column).data(Qt::BackgroundRole).value<QBrush>().color();
    }

    ScopedDefaultLocale english{QLocale(QLocale::English, QLocale::UnitedStates)};

private:
    static QString answerOf(float total) { return QStringLiteral("scores %1").arg(double(total)); }
};
