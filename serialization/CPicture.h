#pragma once

#include "platform/CObject.h"
#include "platform/CRuntimeClass.h"
#include "platform/MfcCollections.h"

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

class QIODevice;
class QPainter;

// The one picture type of the program: a bitmap, or a metafile or icon kept in the file
// form it came in. Data classes hold it, so it uses no widgets. Owners keep holders by
// pointer and delete them; ResizePicture may replace the holder pointed to.
class CPicture : public CObject
{
    QENTAR_DECLARE_SERIAL(CPicture)
public:
    // The kinds of OLE pictures, whose numbers other files and callers use.
    enum Kind : short { None = -1, Bitmap = 1, Metafile = 2, Icon = 3, EnhMetafile = 4 };

    CPicture() = default;
    explicit CPicture(const QImage& bitmap);
    CPicture(const unsigned char* data, unsigned int size);
    explicit CPicture(const std::vector<unsigned char>& data);

    // Photographs and drawings hold a few tens of megabytes at most: a file past this size is
    // refused unread rather than held whole in memory.
    static constexpr qint64 MaxFileBytes = qint64(256) << 20;

    // PNG, TIFF and ".tmp" files go to the raster reader, which leaves the picture as it was
    // on failure; any other file to the picture-file loader, which leaves it empty. A file
    // larger than MaxFileBytes leaves it as it was.
    int Load(const QString& path);
    // A picture file held in memory; the picture is empty when it cannot be read.
    int Load(const unsigned char* data, unsigned int size);
    int Load(const std::vector<unsigned char>& data);
    // size bytes of the device as a picture file (0: the rest of it).
    int Load(QIODevice& device, qint64 size = 0);
    // The rest of the archive as a picture file.
    int Load(CArchive& ar);
    // The bitmap resource id of the program, or of the plug-in module whose resources lie
    // under the root named module (its GUID); 0 when there is no such resource.
    int Load(unsigned int id, const QString& module = QString());

    // The stream form: a 16-bit tag 3, a 32-bit length and the picture in its own file form.
    int Load(const CByteArray& streamForm);
    int SaveToCByteArray(CByteArray& streamForm) const;
    // Writes the picture in its own file form; *size (when given) gets the byte count.
    int Save(CArchive& ar, qint32* size) const;
    qint32 SaveToFile(CArchive& ar) const;
    // A PNG file of a bitmap, or of a metafile drawn at its size on the screen; 0 for an
    // icon, an empty picture, a damaged metafile or when the file cannot be written.
    int SaveToFile(const QString& path) const;
    // The PNG file that SaveToFile writes, held in memory; empty where that gives 0.
    QByteArray ToPng() const;

    int CreateFromTrueColorBitmap(const QImage& bitmap);
    // Takes the bytes of an enhanced metafile; 0 when they are none.
    int CreateFromEnhMetafile(const QByteArray& bits);
    int Copy(const CPicture* source);
    void Free();

    // An identity of the held picture; null when empty.
    const void* GetHandle() const;
    const void* GetBitmapHandle() const { return GetHandle(); }
    short GetType() const { return m_kind; }
    bool IsBitmap() const { return m_kind == Bitmap; }
    bool IsMetafile() const { return m_kind == Metafile; }
    bool IsEnhMetafile() const { return m_kind == EnhMetafile; }
    // The picture of a bitmap or an icon; null for the other kinds.
    const QImage& GetBitmap() const { return m_bitmap; }
    // The bytes of a metafile or an icon as they were loaded.
    const QByteArray& GetFileForm() const { return m_fileForm; }

    // In 0.01 mm; bitmaps and icons at the screen's resolution. Both 0 when unknown.
    void GetHIMETRICSize(qint32& cx, qint32& cy) const;
    // In pixels of the painter's device, or of the screen without one; (0, 0) when empty.
    QSize GetImageSize(QPainter* painter = nullptr) const;
    // Draws the picture stretched into rect, or at its own size at the origin when rect is
    // empty there; 0 without a picture or for a damaged metafile (drawn as far as it goes).
    int Render(QPainter* painter, QRect rect) const;

    // Replaces a bitmap larger than the limits, by more than the tolerance fraction on both
    // sides, by a copy scaled to fit on a white background.
    static int ResizePicture(CPicture** picture, int maxCx, int maxCy, float tolerance);
    // The tolerance with which the pictures of risk records are fitted to the sampling size.
    static constexpr float RecordResizeTolerance = 0.05f;

    // A 32-bit byte count, then the bytes: PNG for a bitmap, the own file form otherwise.
    void Serialize(CArchive& ar) override;

protected:
    // The stream form into the stream, left after the picture; size gets the picture's byte
    // count. 0 on success, else an error code.
    int WriteToStream(QIODevice& stream, qint32& size) const;
    // The archive form of a bitmap, encoded in the format.
    void SerializeAsBitmapFormat(CArchive& ar, const char* format) const;

private:
    // Reads what the platform's picture loader reads: raster files, icons and metafiles.
    int loadPictureFile(const QByteArray& bytes);
    void storeArchiveForm(CArchive& ar) const;
    void loadArchiveForm(CArchive& ar);
    void takeOver(CPicture& read);
    QByteArray ownFileForm() const;
    // The metafile drawn on white at GetImageSize; null when it cannot be drawn whole.
    QImage metafileImage() const;
    // What a PNG of the picture shows: the bitmap or the drawn metafile; null otherwise.
    QImage pngImage() const;

    Kind m_kind = None;
    QImage m_bitmap;
    QByteArray m_fileForm;
};
