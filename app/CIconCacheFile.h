#pragma once

#include <QByteArray>
#include <QString>

// The index an icon theme's folder keeps of the pictures it holds (icon-theme.cache, written by
// the desktop's icon cache tool). Qt's icon loader trusts it only while it is newer than the
// folder and each folder it lists; this reader trusts it under the same terms, so that what it
// says a folder lacks the loader would not find there either.
class CIconCacheFile
{
public:
    explicit CIconCacheFile(const QString& themeFolder);
    // False for a missing, unreadable, older or unknown index: the folder's files must be looked at.
    bool IsValid() const { return m_valid; }
    // Whether a picture of the name is in any folder of the theme; only for a valid index.
    bool Lists(const QString& iconName) const;

private:
    quint32 read16(quint32 offset) const;
    quint32 read32(quint32 offset) const;
    bool readable(quint32 offset, quint32 length) const;

    QByteArray m_data;
    bool m_valid = false;
};
