#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

// What the first window shows of the modules of a folder (their buttons, tab names and the kinds
// of their views), kept by the start that loaded them last: the next start paints its window
// from it and loads the libraries after. A record holds only for what it was made from: the same
// program, the folder's libraries with their names, sizes and times, and the interface texts'
// file as it was; any other start loads the libraries first, as without a record.
class CModuleManifest
{
public:
    struct Module
    {
        QString file; // the library's file name in the folder
        uint32_t moduleId = 0;
        QString guid;
        QString tabName;
        QString className; // of the module's main view
        bool framework = false; // the main view is a view framework the module makes
        QImage tabBitmap;
    };

    // What a record must have been made for.
    static QByteArray Key(const QString& folder, const QStringList& libraries, const QString& textsFile);
    // The modules recorded under the key, in tab order; none without a record for it, or from a
    // damaged file.
    static std::optional<std::vector<Module>> Read(const QString& path, const QByteArray& key);
    static bool Write(const QString& path, const QByteArray& key, const std::vector<Module>& modules);
};
