#include "app/CDLLResourceCollection.h"

#include "serialization/CPicture.h"
#include "serialization/imaging/ParallelFor.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QResource>
#include <atomic>

namespace {
const QString BundleSuffix = QStringLiteral(".rcc");

QString nextRoot()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("/qentar-bundle-%1").arg(++counter);
}
} // namespace

CDLLResourceCollection::CDLLResourceCollection()
    : m_root(nextRoot())
{
}

CDLLResourceCollection::~CDLLResourceCollection()
{
    Free();
}

QString CDLLResourceCollection::LocateBundle(const QString& library, const QString& folder)
{
    const QFileInfo given(library);
    if (given.isAbsolute())
        return given.isFile() ? given.absoluteFilePath() : QString();
    QString base = given.fileName();
    const qsizetype dot = base.lastIndexOf(QLatin1Char('.'));
    if (dot > 0)
        base.truncate(dot);
    if (base.isEmpty())
        return {};
    const QString wanted = base + BundleSuffix;
    const QDir dir(folder);
    for (const QString& entry : dir.entryList({QStringLiteral("*") + BundleSuffix}, QDir::Files))
        if (entry.compare(wanted, Qt::CaseInsensitive) == 0)
            return dir.absoluteFilePath(entry);
    return {};
}

int CDLLResourceCollection::Load(const QString& path)
{
    if (IsLoaded())
        return 1;
    if (!path.isEmpty() && QResource::registerResource(path, m_root))
        m_path = path;
    return IsLoaded();
}

int CDLLResourceCollection::Free()
{
    if (IsLoaded() && QResource::unregisterResource(m_path, m_root))
        m_path.clear();
    return !IsLoaded();
}

QString CDLLResourceCollection::resourcePath(const QString& name, const QString& type) const
{
    return QStringLiteral(":%1/%2/%3").arg(m_root, type, name);
}

QByteArray CDLLResourceCollection::OpenResourceStream(const QString& name, const QString& type) const
{
    if (!IsLoaded() || name.isEmpty() || type.isEmpty())
        return {};
    QFile resource(resourcePath(name, type));
    return resource.open(QIODevice::ReadOnly) ? resource.readAll() : QByteArray();
}

int CDLLResourceCollection::LoadImage(const QString& name, const QString& type, QImage& image,
                                      const QSize& size) const
{
    image = QImage();
    QByteArray bytes = OpenResourceStream(name, type);
    if (bytes.isEmpty())
        return 0;
    QBuffer stream(&bytes);
    QImageReader reader(&stream);
    if (size.isValid())
        reader.setScaledSize(size);
    image = reader.read();
    return !image.isNull();
}

std::vector<QImage> CDLLResourceCollection::LoadImages(const QStringList& names, const QString& type,
                                                       const QSize& size) const
{
    std::vector<QImage> images(static_cast<std::size_t>(names.size()));
    ParallelFor(int(names.size()), [&](int i) { LoadImage(names[i], type, images[size_t(i)], size); });
    return images;
}

int CDLLResourceCollection::LoadPicture(const QString& name, const QString& type, CPicture& picture) const
{
    picture.Free();
    const QByteArray bytes = OpenResourceStream(name, type);
    if (bytes.isEmpty())
        return 0;
    return picture.Load(reinterpret_cast<const unsigned char*>(bytes.constData()), unsigned(bytes.size()));
}
