#include "platform/CLazyLibrary.h"

#include <QDebug>

QFunctionPointer CLazyLibrary::Resolve(const char* name)
{
    if (!load())
        return nullptr;
    const QFunctionPointer function = m_library.resolve(name);
    if (!function)
        report(QStringLiteral("The function %1 is missing.").arg(QLatin1String(name)));
    return function;
}

bool CLazyLibrary::load()
{
    std::call_once(m_loadOnce, [this] {
        m_loaded = m_library.load();
        if (!m_loaded)
            report(m_library.errorString());
    });
    return m_loaded;
}

void CLazyLibrary::report(const QString& what) const
{
    // In the form the program traces a module that does not load.
    qWarning().noquote() << QStringLiteral("\nError loading library: ") + m_library.fileName() + QLatin1Char('\n') + what;
}

void CLazyLibrary::Abort(const QString& message)
{
    qFatal("%s", qUtf8Printable(message));
}
