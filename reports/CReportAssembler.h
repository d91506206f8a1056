#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// Joins report parts written by CRTFWriter into one RTF document: the first part's header
// (document format, code page, fonts, colours, lists) and body, then the body of each later
// part in a section of its own, which keeps that part's paper and orientation. Parts must
// agree: the same code page, and font and colour tables of which one continues the other (a
// part with Symbol added to the same fonts joins one without); list tables equal where both
// have one. A part that does not agree is refused and nothing is added.
class CReportAssembler
{
public:
    // Adds the part file; false, with ErrorString saying why, for a file that cannot be read,
    // is no RTF or does not agree with the parts before it.
    bool AddPart(const QString& path);
    // Writes the joined document; false with ErrorString, and no file changed, without parts,
    // after a part was refused or when it cannot be written whole.
    bool Save(const QString& path);
    int PartCount() const { return int(m_parts.size()); }
    QString ErrorString() const { return m_error; }

private:
    struct Part
    {
        QString path;
        QByteArray header;
        QByteArray body;
        int codePage = 0;
        QByteArray fonts;
        QByteArray colours;
        QByteArray lists;
        QByteArray listOverrides;
    };
    bool fail(const QString& error);
    // A part that cannot be joined: the report is not written.
    bool refuse(const QString& error);
    static bool continues(const QByteArray& longer, const QByteArray& shorter);
    QByteArray joinedHeader() const;

    std::vector<Part> m_parts;
    QString m_error;
    QString m_refusal;
};
