#include "app/ModuleVersionInfo.h"

#include "app/ExModuleExports.h"

#include <QFile>
#include <QHash>
#include <QLibrary>
#include <QSysInfo>
#include <cstring>
#include <elf.h>

namespace {
// The bytes of the named section of an ELF64 file in this machine's byte order; empty when the
// file is no such file or has no such section. Every offset is checked: the file is untrusted.
QByteArray elfSection(const QString& path, const char* sectionName)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const quint64 size = quint64(file.size());
    const uchar* base = file.map(0, qint64(size));
    if (!base)
        return {};
    const auto fits = [size](quint64 offset, quint64 length) { return offset <= size && length <= size - offset; };
    Elf64_Ehdr header;
    if (!fits(0, sizeof header))
        return {};
    std::memcpy(&header, base, sizeof header);
    const unsigned char nativeData = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? ELFDATA2LSB : ELFDATA2MSB;
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64
        || header.e_ident[EI_DATA] != nativeData || header.e_shentsize < sizeof(Elf64_Shdr)
        || header.e_shstrndx >= header.e_shnum || !fits(header.e_shoff, quint64(header.e_shnum) * header.e_shentsize))
        return {};
    const auto sectionAt = [&](unsigned index) {
        Elf64_Shdr section;
        std::memcpy(&section, base + header.e_shoff + quint64(index) * header.e_shentsize, sizeof section);
        return section;
    };
    const auto hasBytes = [&](const Elf64_Shdr& section) {
        return section.sh_type != SHT_NOBITS && fits(section.sh_offset, section.sh_size);
    };
    const Elf64_Shdr names = sectionAt(header.e_shstrndx);
    if (!hasBytes(names))
        return {};
    const size_t nameLength = std::strlen(sectionName);
    for (unsigned i = 0; i < header.e_shnum; ++i) {
        const Elf64_Shdr section = sectionAt(i);
        if (section.sh_name >= names.sh_size || names.sh_size - section.sh_name <= nameLength
            || std::memcmp(base + names.sh_offset + section.sh_name, sectionName, nameLength + 1) != 0)
            continue;
        return hasBytes(section) ? QByteArray(reinterpret_cast<const char*>(base + section.sh_offset),
                                              qsizetype(section.sh_size))
                                 : QByteArray();
    }
    return {};
}

// Key and value texts, each ended by a zero; an empty key ends the record.
QHash<QString, QString> versionPairs(const QByteArray& record)
{
    QHash<QString, QString> pairs;
    const QList<QByteArray> texts = record.split('\0');
    for (qsizetype i = 0; i + 1 < texts.size() && !texts.at(i).isEmpty(); i += 2)
        pairs.insert(QString::fromUtf8(texts.at(i)), QString::fromUtf8(texts.at(i + 1)));
    return pairs;
}

// Four numbers as the fixed version information holds them; missing numbers are 0.
QString fixedVersion(const QString& text)
{
    if (text.isEmpty())
        return {};
    const QStringList parts = text.split(QLatin1Char('.'));
    unsigned numbers[4] = {};
    for (qsizetype i = 0; i < 4 && i < parts.size(); ++i)
        numbers[i] = parts.at(i).toUShort();
    return QString::asprintf("%u.%u.%u.%u", numbers[0], numbers[1], numbers[2], numbers[3]);
}
} // namespace

bool GetModuleVersionInfo(const QString& path, ModuleVersionInfo& info, const QString& keyName)
{
    info = {};
    const QByteArray record = elfSection(path, QENTAR_MODULE_VERSION_SECTION);
    if (record.isEmpty())
        return false;
    const QHash<QString, QString> pairs = versionPairs(record);
    if (!keyName.isEmpty())
        info.value = pairs.value(keyName);
    info.fileVersion = fixedVersion(pairs.value(QStringLiteral("FileVersion")));
    info.productVersion = fixedVersion(pairs.value(QStringLiteral("ProductVersion")));
    return true;
}

bool GetModuleVersionInfo(const QLibrary& module, ModuleVersionInfo& info, const QString& keyName)
{
    return GetModuleVersionInfo(module.fileName(), info, keyName);
}
