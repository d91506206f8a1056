#include "reports/CReportAssembler.h"

#include "reports/CReportContents.h"
#include "reports/RtfGroups.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

// The header's group opened by the destination ("{\\fonttbl", "{\\*\\listtable" ...).
QByteArray assemblerHeaderGroup(const QByteArray& header, const char* opening)
{
    const qsizetype at = header.indexOf(opening);
    return at < 0 ? QByteArray() : RtfGroups::GroupAt(header, at);
}

} // namespace

bool CReportAssembler::fail(const QString& error)
{
    m_error = error;
    return false;
}

bool CReportAssembler::refuse(const QString& error)
{
    if (m_refusal.isEmpty())
        m_refusal = error;
    return fail(error);
}

bool CReportAssembler::continues(const QByteArray& longer, const QByteArray& shorter)
{
    // The shorter table without its closing brace begins the longer one: every index it has
    // names the same entry in both.
    return shorter.isEmpty() ? longer.isEmpty() : longer.startsWith(shorter.chopped(1));
}

bool CReportAssembler::AddPart(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(QStringLiteral("%1: %2").arg(path, file.errorString()));
    const QByteArray rtf = file.readAll();
    if (!rtf.startsWith("{\\rtf1") || RtfGroups::GroupAt(rtf, 0).isEmpty())
        return refuse(QStringLiteral("%1 is no complete RTF document.").arg(path));
    const QByteArray whole = RtfGroups::GroupAt(rtf, 0);

    Part part;
    part.path = path;
    const qsizetype bodyAt = whole.indexOf("\n\\sectd");
    part.header = bodyAt < 0 ? whole.chopped(1) : whole.left(bodyAt + 1);
    part.body = bodyAt < 0 ? QByteArray() : whole.mid(bodyAt + 1).chopped(1);
    static const QRegularExpression codePage(QStringLiteral("\\\\ansicpg(\\d+)"));
    const QRegularExpressionMatch match = codePage.match(QString::fromLatin1(part.header));
    part.codePage = match.hasMatch() ? match.captured(1).toInt() : 1252;
    part.fonts = assemblerHeaderGroup(part.header, "{\\fonttbl");
    part.colours = assemblerHeaderGroup(part.header, "{\\colortbl");
    part.lists = assemblerHeaderGroup(part.header, "{\\*\\listtable");
    part.listOverrides = assemblerHeaderGroup(part.header, "{\\*\\listoverridetable");

    if (!m_parts.empty()) {
        const Part& first = m_parts.front();
        if (part.codePage != first.codePage)
            return refuse(QStringLiteral("%1 is written in code page %2, the report in %3.")
                            .arg(path)
                            .arg(part.codePage)
                            .arg(first.codePage));
        for (const Part& other : m_parts) {
            const auto agree = [](const QByteArray& a, const QByteArray& b) {
                return a.size() >= b.size() ? continues(a, b) : continues(b, a);
            };
            if (!agree(part.fonts, other.fonts))
                return refuse(QStringLiteral("The fonts of %1 differ from those of %2.").arg(path, other.path));
            if (!agree(part.colours, other.colours))
                return refuse(QStringLiteral("The colours of %1 differ from those of %2.").arg(path, other.path));
            if ((!part.lists.isEmpty() && !other.lists.isEmpty() && part.lists != other.lists)
                || (!part.listOverrides.isEmpty() && !other.listOverrides.isEmpty()
                    && part.listOverrides != other.listOverrides))
                return refuse(QStringLiteral("The lists of %1 differ from those of %2.").arg(path, other.path));
        }
    }
    m_parts.push_back(part);
    m_error.clear();
    return true;
}

QByteArray CReportAssembler::joinedHeader() const
{
    // The first part's header with the longest font and colour tables, and the lists of any.
    QByteArray header = m_parts.front().header;
    QByteArray fonts, colours, lists, overrides;
    for (const Part& part : m_parts) {
        if (part.fonts.size() > fonts.size())
            fonts = part.fonts;
        if (part.colours.size() > colours.size())
            colours = part.colours;
        if (lists.isEmpty())
            lists = part.lists;
        if (overrides.isEmpty())
            overrides = part.listOverrides;
    }
    const Part& first = m_parts.front();
    if (!first.fonts.isEmpty())
        header.replace(header.indexOf(first.fonts), first.fonts.size(), fonts);
    if (!first.colours.isEmpty())
        header.replace(header.indexOf(first.colours), first.colours.size(), colours);
    const qsizetype afterColours = header.indexOf(colours) + colours.size();
    if (first.lists.isEmpty() && !lists.isEmpty())
        header.insert(afterColours, "\n" + lists + (first.listOverrides.isEmpty() ? "\n" + overrides : QByteArray()));
    return header;
}

bool CReportAssembler::Save(const QString& path)
{
    if (!m_refusal.isEmpty())
        return fail(m_refusal);
    if (m_parts.empty())
        return fail(QStringLiteral("No report part to join into %1.").arg(path));
    QByteArray joined = joinedHeader();
    for (size_t i = 0; i < m_parts.size(); ++i) {
        if (i > 0 && !m_parts[i].body.isEmpty())
            joined += "\\sect\n";
        joined += m_parts[i].body;
    }
    joined = CReportContents::Fill(joined + "}\n");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(joined) != joined.size() || !file.commit())
        return fail(QStringLiteral("%1: %2").arg(path, file.errorString()));
    m_error.clear();
    return true;
}
