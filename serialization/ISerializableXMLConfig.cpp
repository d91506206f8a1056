#include "serialization/ISerializableXMLConfig.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

QString ISerializableXMLConfig::m_defPathForXMLImages;
QString ISerializableXMLConfig::m_newPath;
CStringArray ISerializableXMLConfig::m_vImagePaths;
int ISerializableXMLConfig::m_unwrittenPictures = 0;
bool ISerializableXMLConfig::m_parentPathsInside = false;

bool ISerializableXMLConfig::SetDefaultPathForImages(const QString& folder)
{
    m_defPathForXMLImages = folder;
    m_newPath = QString();
    m_vImagePaths.clear();
    m_unwrittenPictures = 0;
    m_parentPathsInside = false;
    return !folder.isEmpty() && QFileInfo(folder).isDir();
}

void ISerializableXMLConfig::SetReplaceImagePathsWith(const QString& folder)
{
    m_newPath = m_defPathForXMLImages.isNull() ? QString() : folder;
}

void ISerializableXMLConfig::SetReadParentPathsInside(bool inside)
{
    m_parentPathsInside = inside;
}

bool ISerializableXMLConfig::GetReadParentPathsInside()
{
    return m_parentPathsInside;
}

QString ISerializableXMLConfig::GetDefPathForImages()
{
    return m_defPathForXMLImages;
}

QString ISerializableXMLConfig::GetReplacePathForImages()
{
    return m_newPath;
}

int ISerializableXMLConfig::AddPathToArray(const QString& path)
{
    if (m_defPathForXMLImages.isNull())
        return -1;
    m_vImagePaths.push_back(path);
    return int(m_vImagePaths.size()) - 1;
}

int ISerializableXMLConfig::DeleteFilesOnArray()
{
    const auto deleted = std::count_if(m_vImagePaths.begin(), m_vImagePaths.end(),
                                       [](const QString& path) { return QFile::remove(path); });
    m_vImagePaths.clear();
    return int(deleted);
}

const CStringArray& ISerializableXMLConfig::GetArrayOfFiles()
{
    return m_vImagePaths;
}

void ISerializableXMLConfig::CountUnwrittenPicture()
{
    ++m_unwrittenPictures;
}

int ISerializableXMLConfig::GetUnwrittenPictureCount()
{
    return m_unwrittenPictures;
}
