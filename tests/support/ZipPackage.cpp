#include "ZipPackage.h"

#include <minizip/unzip.h>
#include <minizip/zip.h>

#include <gtest/gtest.h>

#include <QFile>

ZipMembers readZipMembers(const QString& path)
{
    ZipMembers members;
    unzFile zip = unzOpen64(QFile::encodeName(path).constData());
    if (!zip) {
        ADD_FAILURE() << "no zip package at " << path.toStdString();
        return members;
    }
    for (int at = unzGoToFirstFile(zip); at == UNZ_OK; at = unzGoToNextFile(zip)) {
        char name[1024];
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK
            || unzOpenCurrentFile(zip) != UNZ_OK) {
            ADD_FAILURE() << "a member of " << path.toStdString() << " cannot be read";
            break;
        }
        QByteArray bytes;
        char chunk[65536];
        int read = 0;
        while ((read = unzReadCurrentFile(zip, chunk, sizeof chunk)) > 0)
            bytes.append(chunk, read);
        unzCloseCurrentFile(zip);
        members.emplace_back(QByteArray(name), bytes);
    }
    unzClose(zip);
    return members;
}

bool writeZipMembers(const QString& path, const ZipMembers& members)
{
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    bool written = true;
    for (const auto& [name, bytes] : members) {
        zip_fileinfo info{};
        written = written
                  && zipOpenNewFileInZip64(zip, name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                           Z_BEST_SPEED, bytes.size() > 0xFFFFFFF)
                         == ZIP_OK
                  && zipWriteInFileInZip(zip, bytes.constData(), unsigned(bytes.size())) == ZIP_OK
                  && zipCloseFileInZip(zip) == ZIP_OK;
    }
    return zipClose(zip, nullptr) == ZIP_OK && written;
}

bool writeZipDeclaring(const QString& path, const QByteArray& member, quint64 declaredBytes)
{
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    // The deflate stream of nothing, written raw so that the sizes given on closing stand.
    static const char emptyStream[] = {0x03, 0x00};
    zip_fileinfo info{};
    const bool written = zipOpenNewFileInZip2_64(zip, member.constData(), &info, nullptr, 0, nullptr, 0, nullptr,
                                                 Z_DEFLATED, Z_BEST_SPEED, 1, 1)
                             == ZIP_OK
                         && zipWriteInFileInZip(zip, emptyStream, sizeof emptyStream) == ZIP_OK
                         && zipCloseFileInZipRaw64(zip, declaredBytes, 0) == ZIP_OK;
    return zipClose(zip, nullptr) == ZIP_OK && written;
}

bool writeZipVariant(const QString& source, const QString& target, const QByteArray& member,
                     const std::function<QByteArray(const QByteArray&)>& edit)
{
    ZipMembers members = readZipMembers(source);
    bool found = false;
    for (auto& [name, bytes] : members)
        if (name == member) {
            bytes = edit(bytes);
            found = true;
        }
    if (!found)
        members.emplace_back(member, edit({}));
    return writeZipMembers(target, members);
}
