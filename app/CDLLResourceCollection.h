#pragma once

#include <vector>

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

class CPicture;

// One resource bundle (a Qt binary resource file beside the program) standing for a
// resource-only library. While loaded its pictures are reachable by resource type and
// name; each holder mounts its bundle under a root of its own, so two bundles with the
// same names never shadow each other.
class CDLLResourceCollection
{
public:
    CDLLResourceCollection();
    ~CDLLResourceCollection();
    CDLLResourceCollection(const CDLLResourceCollection&) = delete;
    CDLLResourceCollection& operator=(const CDLLResourceCollection&) = delete;

    // A library named as the callers name it ("SharedRes.dll", "sharedres.dll", "MeasureRes")
    // is the bundle "<name>.rcc" in the folder, the name's case not counting. A path to an
    // existing file is taken as it is. Empty when there is no such bundle.
    static QString LocateBundle(const QString& library, const QString& folder);

    // 1 when a bundle is held afterwards (one already held stays).
    int Load(const QString& path);
    // Gives whether no bundle is held afterwards.
    int Free();
    bool IsLoaded() const { return !m_path.isEmpty(); }
    QString GetPath() const { return m_path; }

    // A copy of the resource's bytes; empty when there is no bundle or no such resource.
    QByteArray OpenResourceStream(const QString& name, const QString& type) const;
    // Decodes the resource into the image (emptied first), at `size` when one is given;
    // 1 on success.
    int LoadImage(const QString& name, const QString& type, QImage& image, const QSize& size = {}) const;
    // The resources decoded as LoadImage does, in the names' order, at once over the threads of
    // the global pool: a start-up reads hundreds of pictures. A null image where LoadImage fails.
    std::vector<QImage> LoadImages(const QStringList& names, const QString& type, const QSize& size = {}) const;

    // Reads the resource into the picture (emptied first); CPicture::Load's result, 0 when
    // there is no such resource.
    int LoadPicture(const QString& name, const QString& type, CPicture& picture) const;

private:
    QString resourcePath(const QString& name, const QString& type) const;

    QString m_path;
    QString m_root;
};
