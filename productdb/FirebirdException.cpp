#include "productdb/FirebirdException.h"

#include "platform/LazyFirebird.h"
#include "platform/Windows1252.h"

#include <QByteArrayList>

FirebirdException::FirebirdException(const QByteArray& message, Cause cause)
    : m_message(message)
    , m_cause(cause)
{
}

QString FirebirdException::text() const
{
    return fromUtf8OrWindows1252(m_message);
}

void FirebirdException::throwOnError(const intptr_t* status)
{
    if (status[0] != 1 || status[1] == 0)
        return;
    QByteArrayList lines;
    char buffer[1024];
    const ISC_STATUS* cursor = status;
    while (LazyFirebird::fb_interpret(buffer, sizeof buffer, &cursor) > 0)
        lines.append(QByteArray(buffer));
    throw FirebirdException(lines.join('\n'));
}
