#include "serialization/NodeWriter.h"

#include "serialization/CMetaFile.h"
#include "serialization/CPicture.h"
#include "serialization/ISerializableXMLConfig.h"
#include "serialization/XMLPicturePaths.h"

#include <QFile>
#include <QImage>

namespace {

// Writes the picture file with save and an element naming it; null when either fails. Without
// a picture folder pictures are not part of the document; with one, a picture left out is
// counted so that the document is not taken for whole.
XMLNode* addPictureFile(NodeWriter& writer, int attach, const char* name, const char* extension,
                        const std::function<bool(const QString& path)>& save)
{
    if (!name || ISerializableXMLConfig::GetDefPathForImages().isEmpty())
        return nullptr;
    const std::optional<XMLPicturePaths::NewFile> file = XMLPicturePaths::newFile(extension);
    if (!file || !save(file->path)) {
        if (file)
            QFile::remove(file->path);
        ISerializableXMLConfig::CountUnwrittenPicture();
        return nullptr;
    }
    ISerializableXMLConfig::AddPathToArray(file->path);
    return writer.AddNode(attach, name, file->elementText);
}

// A member is refused (kept, and the read succeeds), or emptied with clear and loaded when
// its file is there; an element without text fails the read.
template <class Clear, class Load>
int loadPictureElement(NodeWriter& writer, XMLNode* node, Clear clear, Load load)
{
    QString text;
    QString path;
    if (!writer.LoadNode(node, text))
        return 0;
    const XMLPicturePaths::Lookup found = XMLPicturePaths::resolve(text, path);
    if (found == XMLPicturePaths::Lookup::Refused)
        return 1;
    clear();
    return found == XMLPicturePaths::Lookup::Missing || load(path);
}

} // namespace

XMLNode* NodeWriter::AddNode(int attach, const char* name, const CPicture* picture)
{
    if (!picture || !picture->GetHandle())
        return nullptr;
    return addPictureFile(*this, attach, name, ".png",
                          [picture](const QString& path) { return picture->SaveToFile(path) != 0; });
}

XMLNode* NodeWriter::AddNode(int attach, const char* name, const std::unique_ptr<CPicture>& picture)
{
    return AddNode(attach, name, picture.get());
}

XMLNode* NodeWriter::AddNode(int attach, const char* name, const CPicture& picture)
{
    return AddNode(attach, name, &picture);
}

XMLNode* NodeWriter::AddNode(int attach, const char* name, const QImage& image)
{
    if (image.isNull())
        return nullptr;
    return addPictureFile(*this, attach, name, ".png",
                          [&image](const QString& path) { return image.save(path, "PNG"); });
}

XMLNode* NodeWriter::AddNode(int attach, const char* name, const CMetaFile& metafile)
{
    if (metafile.IsEmpty())
        return nullptr;
    return addPictureFile(*this, attach, name, ".wmf",
                          [&metafile](const QString& path) { return metafile.Save(path) != 0; });
}

int NodeWriter::LoadNode(XMLNode* node, CPicture*& picture)
{
    std::unique_ptr<CPicture> held(picture);
    const int result = LoadNode(node, held);
    picture = held.release();
    return result;
}

int NodeWriter::LoadNode(XMLNode* node, std::unique_ptr<CPicture>& picture)
{
    return loadPictureElement(
        *this, node, [&picture] { picture.reset(); },
        [&picture](const QString& path) {
            auto loaded = std::make_unique<CPicture>();
            if (!loaded->Load(path))
                return false;
            picture = std::move(loaded);
            return true;
        });
}

int NodeWriter::LoadNode(XMLNode* node, CPicture& picture)
{
    return loadPictureElement(
        *this, node, [&picture] { picture.Free(); },
        [&picture](const QString& path) { return picture.Load(path) != 0; });
}

int NodeWriter::LoadNode(XMLNode* node, QImage& image)
{
    return loadPictureElement(
        *this, node, [&image] { image = QImage(); },
        [&image](const QString& path) { return image.load(path); });
}

int NodeWriter::LoadNode(XMLNode* node, CMetaFile& metafile)
{
    return loadPictureElement(
        *this, node, [&metafile] { metafile.Clear(); },
        [&metafile](const QString& path) { return metafile.Load(path) != 0; });
}
