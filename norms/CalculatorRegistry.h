#pragma once

#include "norms/ITableOpCalculator.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>

class QWidget;
namespace RisksAssessmentSpace {
class collectionOfValueItemForDialog;
}

namespace NormativeDialogs {

// The norm calculators by the name the wizard asks for: the norm table of a table option
// ("EN-349", "EN-13855-1"...) or the formula of a formula option ("EN-842", "EN-999"...), else
// the calculator's class name ("CInfoDlg"...), each registered by the module that builds it. A calculator is made over its parent with the
// measure's two collections of saved input values, each null where the calculator takes none,
// and the option's second operation, by which one name may make one of several calculators; a
// factory gives none for a second operation it does not serve.
class CalculatorRegistry
{
public:
    using Values = RisksAssessmentSpace::collectionOfValueItemForDialog;
    using Factory = std::function<std::unique_ptr<ITableOpCalculator>(QWidget* parent, Values* values1,
                                                                      Values* values2, const QString& operation2)>;

    static CalculatorRegistry& Instance();

    // The factory of a calculator made over its parent with the measure's first collection,
    // whatever the second operation.
    template <class Dialog>
    static Factory WithValues()
    {
        return [](QWidget* parent, Values* values, Values*, const QString&) -> std::unique_ptr<ITableOpCalculator> {
            return std::make_unique<Dialog>(parent, values);
        };
    }

    // Replaces a factory registered under the name before.
    void Register(const QString& name, Factory factory);
    void Unregister(const QString& name);
    bool IsRegistered(const QString& name) const { return m_factories.count(name) != 0; }
    // The registered names, in order.
    QStringList Names() const;
    // Null for a name nobody registered.
    std::unique_ptr<ITableOpCalculator> Create(const QString& name, QWidget* parent, Values* values1,
                                               Values* values2, const QString& operation2 = QString()) const;

    // The folder, one below the application's temporary folder, where calculators write the
    // pictures they hand over; empty without an application or a temporary folder.
    static QString TemporaryFolder();

private:
    std::map<QString, Factory> m_factories;
};

} // namespace NormativeDialogs
