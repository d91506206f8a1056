#pragma once

// Icon cache index files (icon-theme.cache) built byte by byte for the tests.
#include <QByteArray>
#include <QStringList>
#include <QtEndian>

// An index as the desktop's cache tool writes it: one bucket chaining the names, each name with
// one picture in the folder "48x48/actions".
inline QByteArray iconCacheIndexOf(const QStringList& names, quint16 majorVersion = 1)
{
    QByteArray data(12, '\0');
    const auto put16 = [&](quint16 value) { data.append(char(value >> 8)).append(char(value & 0xff)); };
    const auto put32 = [&](quint32 value) { put16(quint16(value >> 16)); put16(quint16(value & 0xffff)); };
    const auto set32 = [&](int at, quint32 value) { qToBigEndian(value, data.data() + at); };
    qToBigEndian(majorVersion, data.data());
    const int folderList = int(data.size());
    set32(8, quint32(folderList));
    put32(1);
    put32(quint32(data.size() + 4));
    data.append("48x48/actions").append('\0');
    const int hash = int(data.size());
    set32(4, quint32(hash));
    put32(1);
    put32(names.isEmpty() ? 0xffffffffu : quint32(data.size() + 4));
    for (int i = 0; i < names.size(); ++i) {
        const int entry = int(data.size());
        const int name = entry + 24;
        put32(i + 1 < names.size() ? quint32(name + names[i].toUtf8().size() + 1) : 0xffffffffu);
        put32(quint32(name));
        put32(quint32(entry + 12));
        put32(1); // one picture: in the first folder, without flags or data of its own
        put16(0);
        put16(0);
        put32(0);
        data.append(names[i].toUtf8()).append('\0');
    }
    return data;
}
