#pragma once

#include <QString>

#include <optional>

// Names of the picture files of framework XML documents, under the folders of
// ISerializableXMLConfig. A name read from a document is opened only when it is a
// relative name that stays inside the default picture folder: a document cannot make
// the program read a file elsewhere.
class XMLPicturePaths
{
public:
    struct NewFile
    {
        QString path;        // where the file is written
        QString elementText; // what the element holds: the name under the replacement folder, else the bare name
    };
    // A fresh file name with that extension in the default folder; none without a default folder.
    static std::optional<NewFile> newFile(const char* extension);

    enum class Lookup { Found, Missing, Refused };
    // Found gives the file's path. Absolute names, ".." and names that lead out of the
    // folder through a link are refused with a trace line.
    static Lookup resolve(const QString& elementText, QString& path);
};
