#include "platform/CWordApplication.h"

#include <QStandardPaths>

namespace WordAutomation {

QString CWordApplication::FindOfficeProgram()
{
    for (const char* name : {"soffice", "libreoffice"}) {
        const QString program = QStandardPaths::findExecutable(QLatin1String(name));
        if (!program.isEmpty())
            return program;
    }
    return {};
}

} // namespace WordAutomation
