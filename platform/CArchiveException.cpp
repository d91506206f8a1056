#include "platform/CArchiveException.h"

namespace {

QString causeText(CArchiveException::Cause cause)
{
    switch (cause) {
    case CArchiveException::none: return QStringLiteral("No error");
    case CArchiveException::genericException: return QStringLiteral("Unexpected file format");
    case CArchiveException::readOnly: return QStringLiteral("Tried to write to an archive opened for reading");
    case CArchiveException::endOfFile: return QStringLiteral("Unexpected end of file");
    case CArchiveException::writeOnly: return QStringLiteral("Tried to read from an archive opened for writing");
    case CArchiveException::badIndex: return QStringLiteral("Invalid object or class reference");
    case CArchiveException::badClass: return QStringLiteral("Unexpected class");
    case CArchiveException::badSchema: return QStringLiteral("Unexpected class version");
    }
    return QStringLiteral("Unexpected file format");
}

} // namespace

CArchiveException::CArchiveException(Cause cause, const QString& fileName, const QString& detail)
    : m_cause(cause), m_fileName(fileName), m_detail(detail), m_message(causeText(cause))
{
    if (!fileName.isEmpty())
        m_message += QStringLiteral(" in \"%1\"").arg(fileName);
    if (!detail.isEmpty())
        m_message += QStringLiteral(": ") + detail;
    m_what = m_message.toStdString();
}
