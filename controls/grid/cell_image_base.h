#pragma once

#include "controls/grid/cell_data.h"

#include <QImage>

namespace CustomUICtrls {

// What the two picture cells share: a picture beside or instead of the text, the balloon look
// (a shadowed box with curved corners and a lighter band behind the text), the greyed look and
// a fixed contents height. The derived cell says where its picture comes from and draws it.
class cell_image_base : public cell_data
{
public:
    enum ImageFlag : quint8
    {
        imgFit = 0x01,
        imgGreyed = 0x02,
        imgOwner = 0x04,
        imgBalloon = 0x08,
        imgNoBackground = 0x20,
    };

    QRect GetImageRect(const QRect& rect) const override;
    QRect GetTxtRect(const QRect& rect) const override;
    long MeasureContentsHeight(const QFont* dcFont, const QRect& rect) override;
    long MeasureCellWidth(const QFont* dcFont, const QRect& rect) override;
    void Draw(QPainter* painter, long row, long col, const QRect& rect, int selected, const CImageList* images,
              const CTableCtrl* table) override;

    // The text's height with the balloon margins, cached like a text cell's.
    virtual long MeasureTxtHeight(const QFont* dcFont, const QRect& rect);
    using cell_data::OnDrawText;
    // The text over a lighter band in balloon style.
    virtual void OnDrawText(QPainter* painter, const QRect& rect);
    virtual void SetImgBkColor(quint32 color) { m_imgBkColor = color; }
    // Mode 1 leaves the background under the picture unpainted.
    virtual void SetImgBkMode(int mode);
    virtual int HasBitmap() const = 0;
    virtual void EnableDisabledBitmapDraw(int greyed);
    // 0 measures the height again.
    virtual void SetFixedHeight(unsigned height);

    // The picture is the cell's own business: a list index means nothing to it.
    void SetImgIndx(int) {}
    // The previous balloon flag.
    int SetBallonStyle(int balloon);
    quint8 GetCellFlags() const { return m_imgFlags; }
    int GetFixedHeight() const { return m_fixedHeight; }

protected:
    explicit cell_image_base(quint8 flags);
    // Copies take the fit, balloon and greyed flags; the fixed height and the unpainted
    // background stay with the cell.
    cell_image_base(const cell_image_base& other);
    cell_image_base& operator=(const cell_image_base& other);

    bool IsBalloon() const { return m_imgFlags & imgBalloon; }
    bool IsFitted() const { return m_imgFlags & imgFit; }
    // The inset of the balloon box.
    static int BalloonInset();
    // The picture's height when it is drawn at its own size.
    virtual int PictureHeight() const = 0;
    // The picture to draw now; null for none.
    virtual QImage PictureFor(const CTableCtrl* table) const = 0;
    // Draws the picture into the image rectangle, its background already painted; answers the
    // rectangle the picture took.
    virtual QRect DrawPicture(QPainter& painter, const QRect& imageRect, const QImage& picture) = 0;
    // The whole picture stretched into target, its corners rounded.
    static void DrawRoundedPicture(QPainter& painter, const QRect& target, const QImage& picture);

    quint8 m_imgFlags;
    int m_fixedHeight = -1;

private:
    static constexpr quint8 CopiedFlags = imgFit | imgBalloon | imgGreyed;

    QRect DrawBalloonFrame(QPainter& painter, const QRect& rect) const;
    void DrawPictureStep(QPainter& painter, const QRect& working, const CTableCtrl* table);
};

} // namespace CustomUICtrls
