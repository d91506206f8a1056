#pragma once

#include "controls/grid/cell_image_base.h"

namespace CustomUICtrls {

// A cell that holds its picture itself (hazard and element pictures, safety-function symbols),
// owned or borrowed: an owned picture is deleted when it is replaced and with the cell, a
// borrowed one must outlive the cell's use of it.
class cell_cimg : public cell_image_base
{
public:
    cell_cimg();
    // The picture is taken as SetBitmap takes it; the cell stays text-editable.
    cell_cimg(const QString& text, QImage* bitmap, int fit, int owner, int balloon);
    // A picture alone: not text-editable.
    cell_cimg(QImage* bitmap, int fit, int owner, int balloon);
    // A picture of the program's resources (":/<module>/<id>", module BITMAP when empty). The
    // cell owns the picture it loaded whatever owner says: nobody else could delete it.
    cell_cimg(const QString& text, const QString& module, unsigned resourceId, int fit, int owner, int balloon);
    // Without text and balloon; not text-editable.
    cell_cimg(const QString& module, unsigned resourceId, int fit, int owner);
    // An owned picture is duplicated and the copy owns its duplicate; a borrowed one is shared.
    cell_cimg(const cell_cimg& other);
    // A failed duplicate leaves this cell's picture as it was.
    cell_cimg& operator=(const cell_cimg& other);
    ~cell_cimg() override;

    int GetImgWidth() const override { return m_bmpWidth; }
    base_cell_table* clone() const override { return new cell_cimg(*this); }
    int HasBitmap() const override { return m_bitmap ? 1 : 0; }
    // The picture as a device-independent bitmap; 0 without one.
    int OnCopyCellToClipBoard() override;
    // A picture cell takes no text from the clipboard.
    int OnPasteCellFromClipboard() override { return 0; }

    // Null clears the picture (an owned one is deleted). A picture whose size cannot be read
    // (a null image) is refused, stays the caller's and leaves the cell without a picture.
    int SetBitmap(QImage* bitmap, int owner);
    // Hands the picture to the caller, who then owns it.
    QImage* RemoveBitmap();
    QImage* GetImgHandle() const { return m_bitmap; }
    int GetBitmapHeight() const { return m_bmpHeight; }
    // The previous fit flag.
    int SetFitBitmapToCell(int fit);
    int HasBitmapOwnerShip() const { return m_imgFlags & imgOwner ? 1 : 0; }

protected:
    int PictureHeight() const override { return m_bmpHeight; }
    QImage PictureFor(const CTableCtrl*) const override { return m_bitmap ? *m_bitmap : QImage(); }
    QRect DrawPicture(QPainter& painter, const QRect& imageRect, const QImage& picture) override;

    // Deletes an owned previous picture, then reads the new one's size; 1 when it could be read.
    int InitBitmap(QImage* bitmap);
    // Forgets the size.
    int DestroyImageDC();

private:
    void ClearPicture();
    void TakeCopiedPicture(const cell_cimg& other);

    int m_bmpWidth = 0;
    int m_bmpHeight = 0;
    QImage* m_bitmap = nullptr;
};

} // namespace CustomUICtrls
