#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class CArchive;
class CPicture;

namespace LayoutMatrixSpace {

// The picture part of an element: a colour picture, its grey version for greyed drawing
// and a small icon. The picture is the generic one of the element's type, shared with the
// application, or one of the element's own. White is the transparent colour of both.
class CElementImage
{
public:
    CElementImage() = default;
    CElementImage(const CElementImage& source) { DeepCopy(source); }
    CElementImage& operator=(const CElementImage& source)
    {
        DeepCopy(source);
        return *this;
    }
    virtual ~CElementImage() = default;

    // Back to no picture.
    void Destroy();
    // The generic pictures of the element type; a null grey picture leaves the grey version
    // empty. 0 for a null colour picture.
    int SetGenericBitmap(const QImage& color, const QImage& gray);
    // An own copy of the bitmap on white; 0 for a null bitmap or when it cannot be copied.
    int SetImage(const QImage& bitmap);
    // 0 unless the picture holds a bitmap.
    int SetImage(const CPicture* picture);
    // A copy of the other element's picture; 0 for null.
    int SetImage(const CElementImage* source);
    // A picture file of any format the image readers know, or a picture named by a URL;
    // 0 and no picture on failure.
    int LoadPicture(const QString& path);
    // Scales an own picture larger than the limits down into them, keeping its proportions;
    // 0 for a generic picture, no picture or one that already fits.
    int ResizePicture(const QSize& maximum);

    // The archive record: a version word first when version is not 0 (the element's level
    // chooses it), then whether an own picture follows and its PNG bytes. Generic pictures
    // are the application's and are not stored.
    void Serialize(CArchive& ar, unsigned version);

    // Equal pictures: same size, format and pixels (two empty pictures are equal).
    bool operator==(const CElementImage& other) const;

    int IsBitmapGeneric() const { return m_ownPicture ? 0 : 1; }
    // Null when there is no picture.
    const QImage* GetImage() const { return m_image.isNull() ? nullptr : &m_image; }
    const QImage* GetGrayScaleImage() const { return m_grayImage.isNull() ? nullptr : &m_grayImage; }
    const QImage* GetIcon() const { return m_icon.isNull() ? nullptr : &m_icon; }
    // The pictures with their white see-through, as they are drawn; made once per picture.
    const QImage* GetTransparentImage() const { return m_transparentImage.isNull() ? nullptr : &m_transparentImage; }
    const QImage* GetTransparentGrayImage() const
    {
        return m_transparentGrayImage.isNull() ? nullptr : &m_transparentGrayImage;
    }

    static const QSize m_elIconSize;
    static constexpr quint32 TransparentColor = 0x00FFFFFF;

    // A copy of the bitmap whose pixels of the transparent colour are see-through; null for a
    // null bitmap.
    static QImage CreateTransparentCopy(const QImage& bitmap, quint32 transparentColor);
    // An icon of the given size from the bitmap, the transparent colour masked out; a null
    // image for a null bitmap or a size below 16.
    static QImage CreateIconFromBitmap(const QImage& bitmap, int width, int height, quint32 transparentColor);
    // 0 for equal pictures, else -1 or 1 by the first difference in size, format or pixels.
    static int CompareBitmaps(const QImage& a, const QImage& b);
    // Downloads the URL (at most UrlPictureLimit bytes) and decodes it as a picture into the
    // image, which is emptied first; 0 when either fails.
    static int LoadImageFromURL(const QString& url, QImage* image);

    static constexpr qsizetype UrlPictureLimit = 20 * 1024 * 1024;

protected:
    void DeepCopy(const CElementImage& source);
    // 1 without a colour picture; the grey version is rebuilt from the colour picture.
    int CreateGrayScaleImgVersion();

private:
    // An own picture: the icon and the grey version made from it.
    int takeOwnPicture(const QImage& bitmap);
    void makeTransparentCopies();
    void storePicture(CArchive& ar, unsigned version) const;
    void loadPicture(CArchive& ar, unsigned version);

    int m_ownPicture = 0;
    QImage m_image;
    QImage m_grayImage;
    QImage m_icon;
    QImage m_transparentImage;
    QImage m_transparentGrayImage;
};

} // namespace LayoutMatrixSpace
