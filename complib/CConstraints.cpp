#include "complib/CConstraints.h"

namespace vdml {

namespace {

void JoinNonEmpty(const std::vector<QString>& texts, QChar separator, QString& out)
{
    out.clear();
    for (const QString& text : texts) {
        if (!text.isEmpty())
            out += text + separator;
    }
    while (out.endsWith(separator))
        out.chop(1);
}

} // namespace

CConstraints::CConstraints(const QString& key1, const QString& key2, const QString& key3, const QString& key4,
                           const QString& key5)
    : m_keys{key1, key2, key3, key4, key5}
{
}

void CConstraints::GetAsString(QChar separator, QString& out) const
{
    JoinNonEmpty(m_values, separator, out);
}

void CConstraints::GetKeysAsString(QChar separator, QString& out) const
{
    JoinNonEmpty(m_keys, separator, out);
}

} // namespace vdml
