#pragma once

#include <QByteArray>
#include <QString>

class CLayoutElementToPLTemplate;

// Mapping files (".map"): the magic "MAP\0", the template's class record and the template.
// They are shared between users, so every read is bounded by the bytes the file holds and
// only the template's and the mapping's classes are accepted.
class CMappingFile
{
public:
    static constexpr quint32 Magic = 0x0050414D;
    // Larger files are refused unread: a template of every element type is far smaller.
    static constexpr qint64 MaxFileSize = 64 * 1024 * 1024;

    // The template read from the bytes replaces the target's name, comment and mappings, and
    // names in RefusedOnLoad the mappings it could not take; false with the target as it was
    // for bytes that are no complete mapping file.
    static bool FromBytes(const QByteArray& bytes, CLayoutElementToPLTemplate& target);
    static QByteArray ToBytes(const CLayoutElementToPLTemplate& source);

    // As FromBytes, from the file; false also when it cannot be read.
    static bool Load(const QString& path, CLayoutElementToPLTemplate& target);
    // The file is replaced only once all of it is written; false keeps the former file.
    static bool Save(const QString& path, const CLayoutElementToPLTemplate& source);
};
