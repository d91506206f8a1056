#pragma once

#include "AuditFormFixture.h"

#include "controls/grid/CTableCtrl.h"
#include "document/audit/CScoreAnswers.h"
#include "modules/audit/CAuditForm.h"
#include "modules/audit/CriteriaGrid.h"
#include "modules/audit/MachineTabs.h"

#include <algorithm>
#include <memory>

// A template of two criteria whose questions offer texted answers, a machine answering
// them, and its page opened inside an audit form of the fixture's project.
class MachineViewFixture : public AuditFormFixture
{
protected:
    static constexpr quint32 PaleYellow = 0x0099FFFFu; // RGB(255, 255, 153)
    static constexpr quint32 DarkRed = 0x00000080u;    // RGB(128, 0, 0)
    static constexpr quint32 PureBlue = 0x00FF0000u;
    static constexpr quint32 White = 0x00FFFFFFu;

    static Audit::CScoreAnswers answer(const QString& text, const Score& score, const QString& comments = {})
    {
        Audit::CScoreAnswers made;
        made.setAnswer(text);
        made.setComents(comments);
        made.setScore(score);
        return made;
    }

    // Guards: "Fixed guards?" and "Doors interlocked?"; Electrics: "Stop works?". Each offers
    // "Yes" (Low, 1), "No" (Severe, 12.5), or the severe answer given; the totals from 10 to
    // 20 are "High", in blue.
    static Audit::AuditTemplate MachineTemplate(const QString& severeAnswer = QStringLiteral("No"))
    {
        Score low(QStringLiteral("Low"), 1.0f, 0.0f, 0x0000FF00u, QStringLiteral("Fine"));
        Score severe(QStringLiteral("Severe"), 12.5f, 0.0f, 0x000000FFu, QStringLiteral("Act now"));
        Audit::AuditTemplate made;
        made.setScores({&low, &severe});
        Priorities high(QStringLiteral("High"), 10.0f, 20.0f, PureBlue);
        Priorities none(QStringLiteral("None"), 0.0f, 2.0f, White);
        made.setPriorities({&high, &none});
        const auto criterion = [&](const QString& name, quint32 colour, const QStringList& texts) {
            std::list<Audit::CScoreQuestions> questions;
            std::list<Audit::CScoreQuestions*> pointers;
            for (const QString& text : texts) {
                Audit::CScoreQuestions& question = questions.emplace_back(text, std::list<Score*>{}, false);
                question.addAnswer(answer(QStringLiteral("Yes"), low, QStringLiteral("Nothing to do")));
                question.addAnswer(answer(severeAnswer, severe, QStringLiteral("Stop the machine")));
                pointers.push_back(&question);
            }
            Audit::CriteriosDeAnalisis made(name, colour);
            made.setQuestions(pointers);
            return made;
        };
        Audit::CriteriosDeAnalisis guards =
            criterion(QStringLiteral("Guards"), PaleYellow, {QStringLiteral("Fixed guards?"), QStringLiteral("Doors interlocked?")});
        Audit::CriteriosDeAnalisis electrics = criterion(QStringLiteral("Electrics"), DarkRed, {QStringLiteral("Stop works?")});
        made.setCriteriosDeAnalisis({&guards, &electrics});
        return made;
    }

    // A machine without criteria, active, under the template.
    Audit::CAuditMachine& addMachine(const QString& name)
    {
        if (audit().getAuditTemplate()->getCountCriterios() == 0)
            audit().setAuditTemplate(MachineTemplate());
        auto machine = std::make_unique<Audit::CAuditMachine>(name, QStringLiteral("P-200"), QStringLiteral("SN 7"));
        machine->SetComment(QStringLiteral("Line 2"));
        Audit::CAuditMachine* added = audit().addMachine(machine.release());
        audit().SetActiveMachine(added);
        return *added;
    }

    // The machine's page, filled from its criteria.
    Audit::MachineTabs& openView(Audit::CAuditMachine& machine)
    {
        view = std::make_unique<Audit::MachineTabs>(audit(), machine, &form);
        view->FillFromMachine();
        return *view;
    }

    // A machine with one criterion per question of the template, and its page.
    Audit::MachineTabs& openTemplateMachine(const QString& name = QStringLiteral("Press"))
    {
        Audit::CAuditMachine& machine = addMachine(name);
        view = std::make_unique<Audit::MachineTabs>(audit(), machine, &form);
        view->AddRowsFromTemplate();
        return *view;
    }

    Audit::CriteriaGrid& grid() { return view->Grid(); }
    CustomUICtrls::CTableCtrl& table() { return grid().Table(); }
    std::vector<Audit::Criterio*> criteria() const
    {
        const auto list = view->Machine().GetListOfCriterios().pointers();
        return {list.begin(), list.end()};
    }
    QString text(int row, int col) { return grid().CellText(row, col); }
    // How often that message was shown; the picture buttons may report texts the test's
    // language database lacks, which are no concern here.
    long shown(const QString& prompt) const
    {
        const std::vector<QString> prompts = host->prompts();
        return long(std::count(prompts.begin(), prompts.end(), prompt));
    }

    void TearDown() override
    {
        view.reset();
        AuditFormFixture::TearDown();
    }

    Audit::CAuditForm form{&document};
    std::unique_ptr<Audit::MachineTabs> view;
};
