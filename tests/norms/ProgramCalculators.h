#pragma once

#include "norms/CalculatorRegistry.h"
#include "norms/dialogs/NormCalculators.h"

#include <QObject>
#include <QString>

#include <vector>

// While it lives, the wizard's registry makes every calculator as the program registers it, and
// each one made is noted with the name and second operation it was asked for.
class ProgramCalculators
{
public:
    struct Made
    {
        QString name;
        QString operation2;
        QString className;
    };

    ProgramCalculators()
    {
        using NormativeDialogs::CalculatorRegistry;
        NormativeDialogs::RegisterNormCalculators(m_program);
        for (const QString& name : m_program.Names())
            CalculatorRegistry::Instance().Register(
                name, [this, name](QWidget* parent, CalculatorRegistry::Values* values1, CalculatorRegistry::Values* values2,
                                   const QString& operation2) {
                    auto calculator = m_program.Create(name, parent, values1, values2, operation2);
                    if (const auto* object = dynamic_cast<const QObject*>(calculator.get()))
                        made.push_back({name, operation2, QString::fromLatin1(object->metaObject()->className())});
                    return calculator;
                });
    }
    ~ProgramCalculators()
    {
        for (const QString& name : m_program.Names())
            NormativeDialogs::CalculatorRegistry::Instance().Unregister(name);
    }
    ProgramCalculators(const ProgramCalculators&) = delete;
    ProgramCalculators& operator=(const ProgramCalculators&) = delete;

    // The names the program registers.
    QStringList Names() const { return m_program.Names(); }

    std::vector<Made> made;

private:
    NormativeDialogs::CalculatorRegistry m_program;
};
