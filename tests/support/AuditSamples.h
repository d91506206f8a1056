#pragma once

#include "PictureSamples.h"

#include "document/audit/CAuditDoc.h"

#include <QDateTime>

#include <memory>

// Audit data with every kind of object filled in, for the audit tests and the readers' seeds.
namespace AuditSamples {

inline QDateTime at(qint64 secondsSince1970)
{
    return QDateTime::fromSecsSinceEpoch(secondsSince1970);
}

// Two scores, one priority range, one criterion with two questions offering both scores.
inline Audit::AuditTemplate Template()
{
    Score high(QStringLiteral("High"), 3.0f, 1.5f, 0x0000FFu, QStringLiteral("Act now"));
    Score low(QStringLiteral("Low"), 1.0f, 0x00FF00u);
    Priorities urgent(QStringLiteral("Urgent"), 2.0f, 10.0f, 0xFF0000u);
    Audit::CriteriosDeAnalisis guards(QStringLiteral("Guards"), 0x808080u);
    Audit::CScoreQuestions fixed(QStringLiteral("Fixed guards in place?"), {&high, &low}, true);
    Audit::CScoreQuestions interlocked(QStringLiteral("Doors interlocked?"), {&low}, false);
    guards.setQuestions({&fixed, &interlocked});

    Audit::AuditTemplate sample;
    sample.setScores({&high, &low});
    sample.setPriorities({&urgent});
    sample.setCriteriosDeAnalisis({&guards});
    return sample;
}

inline Audit::Criterio Answer(const QString& question, const QString& answer)
{
    Audit::Criterio criterio;
    criterio.setCriterio(QStringLiteral("Guards"));
    criterio.setColor(0x808080u);
    criterio.setDesc(question);
    criterio.setPrioridad(answer);
    criterio.setFechaI(at(1700000000));
    criterio.setFechaF(at(1700086400));
    criterio.setResponsable(QStringLiteral("Ana"));
    criterio.setComment(QStringLiteral("Checked on site"));
    criterio.setCoste(125.5);
    criterio.setEstado(1);
    criterio.setPersonnelAccess(1);
    return criterio;
}

// A machine with a first picture and two answers.
inline std::unique_ptr<Audit::CAuditMachine> Machine(const QString& name)
{
    auto machine = std::make_unique<Audit::CAuditMachine>(name, QStringLiteral("P-200"), QStringLiteral("SN 7"));
    machine->SetComment(QStringLiteral("Line 2"));
    machine->getMachinePic1()->CreateFromTrueColorBitmap(testBitmap());
    Audit::Criterio fixed = Answer(QStringLiteral("Fixed guards in place?"), QStringLiteral("High"));
    Audit::Criterio interlocked = Answer(QStringLiteral("Doors interlocked?"), QString());
    machine->AddCriterios({&fixed, &interlocked});
    return machine;
}

// The sample template and two machines, the second one active.
inline void Fill(Audit::CAuditDoc& audit)
{
    audit.setAuditTemplate(Template());
    audit.addMachine(Machine(QStringLiteral("Press")).release());
    audit.SetActiveMachine(audit.addMachine(Machine(QStringLiteral("Saw")).release()));
}

} // namespace AuditSamples
