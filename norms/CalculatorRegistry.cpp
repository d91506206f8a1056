#include "norms/CalculatorRegistry.h"

#include "services/IAppInterface.h"

#include <QDir>

namespace NormativeDialogs {

CalculatorRegistry& CalculatorRegistry::Instance()
{
    static CalculatorRegistry registry;
    return registry;
}

void CalculatorRegistry::Register(const QString& name, Factory factory)
{
    m_factories[name] = std::move(factory);
}

void CalculatorRegistry::Unregister(const QString& name)
{
    m_factories.erase(name);
}

QStringList CalculatorRegistry::Names() const
{
    QStringList names;
    for (const auto& [name, factory] : m_factories)
        names << name;
    return names;
}

std::unique_ptr<ITableOpCalculator> CalculatorRegistry::Create(const QString& name, QWidget* parent, Values* values1,
                                                               Values* values2, const QString& operation2) const
{
    const auto found = m_factories.find(name);
    if (found == m_factories.end() || !found->second)
        return nullptr;
    return found->second(parent, values1, values2, operation2);
}

QString CalculatorRegistry::TemporaryFolder()
{
    const IAppInterface* app = IAppInterface::instance();
    const QString temporary = app ? app->GetTempFolder() : QString();
    if (temporary.isEmpty())
        return {};
    return QDir::cleanPath(QDir(temporary).filePath(QStringLiteral("calculators")));
}

} // namespace NormativeDialogs
