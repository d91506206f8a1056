#pragma once

#include "serialization/CPicture.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include <cstddef>

namespace CustomUICtrls {

// Shows one picture fitted into the control, or a gradient with a centred text while it has
// none. The widget's backing store is the off-screen surface, so painting never flickers.
class CStaticPicture : public QWidget
{
    Q_OBJECT
public:
    // How the picture is placed; any value not named here stretches.
    enum ALIGNMENT : int {
        NaturalTopLeft = -1,
        Stretch = 0,
        TopLeft = 1,
        TopCentre = 2,
        TopRight = 3,
        MiddleLeft = 4,
        Centre = 5,
        MiddleRight = 6,
        BottomLeft = 7,
        BottomCentre = 8,
        BottomRight = 9,
        StretchAll = 10,
        FitKeepingAspect = 11,
    };

    // The static styles the control carries for what it shows.
    static constexpr unsigned SS_BITMAP = 0x0E;
    static constexpr unsigned SS_ENHMETAFILE = 0x0F;
    static constexpr unsigned SS_CENTERIMAGE = 0x200;
    static constexpr unsigned PictureStyleMask = 0x20F;

    explicit CStaticPicture(QWidget* parent = nullptr);
    ~CStaticPicture() override;

    // Shows a copy of the picture. Null or an empty picture removes everything and gives 0;
    // a kind other than bitmap and metafile gives 0 and keeps what was shown.
    int SetPicture(const CPicture* picture);
    const CPicture* GetPicture() const { return &m_picture; }
    // Shows the image, which the caller keeps alive; null or a null image removes
    // everything and gives 0.
    int SetImage(const QImage* image);
    const QImage* GetImage() const { return m_image; }
    void RemovePicture();
    int IsEmpty() const;

    void SetAlignment(int alignment);
    int GetAlignment() const { return m_alignment; }
    // A system colour index (see SystemColors.h).
    void SetPictureBkColor(int colorIndex);
    int GetPictureBkColor() const { return m_bkColor; }
    void SetEmptyImageStr(const QString& text);
    const QString& GetEmptyImageStr() const { return m_emptyText; }
    unsigned GetPictureStyle() const { return m_style; }

    // Decodes an image file held in memory; false for no bytes or what cannot be decoded.
    static bool VectorToImage(const unsigned char* bytes, std::size_t size, QImage& image);

protected:
    // Places a picture of size s in the rectangle r (the client area) by the alignment.
    static void FitKeepingAspectRatio(QRect& r, QSize s, int alignment);
    void DrawFilledBackground(const QRect& r, QPainter& painter) const;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setPictureStyle(unsigned style);
    void repaintWhenVisible();
    // The background, then the picture of that size placed by the alignment.
    template <typename Draw>
    void paintPlaced(QPainter& painter, QSize size, Draw draw) const;

    int m_bkColor;
    int m_alignment = FitKeepingAspect;
    CPicture m_picture;
    const QImage* m_image = nullptr;
    QString m_emptyText;
    unsigned m_style = 0;
};

} // namespace CustomUICtrls
