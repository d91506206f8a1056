#pragma once

#include "controls/grid/cell_image_base.h"

namespace CustomUICtrls {

// A cell that names its picture by a file path or URL and asks the table's download image
// cache for it at every paint, so that a picture appears as soon as the cache has it.
class cell_cimg_from_path : public cell_image_base
{
public:
    cell_cimg_from_path();
    cell_cimg_from_path(const QString& text, const QString& path, int balloon);
    cell_cimg_from_path(const QString& path, int balloon);
    cell_cimg_from_path(const cell_cimg_from_path& other) = default;
    cell_cimg_from_path& operator=(const cell_cimg_from_path& other) = default;

    // The fixed height when set, else twice the default image width.
    int GetImgWidth() const override;
    base_cell_table* clone() const override { return new cell_cimg_from_path(*this); }
    int HasBitmap() const override { return m_bmpPath.isEmpty() ? 0 : 1; }
    // Only an editable cell takes the clipboard's text. A web address, or a bare file name
    // found in the user's picture folder, becomes the picture's path; any other text, which
    // could name any file of the machine, becomes the cell's text.
    int OnPasteCellFromClipboard() override;

    virtual void SetBitmap(const QString& path) { m_bmpPath = path; }
    QString GetBitmapPath() const { return m_bmpPath; }
    void RemoveBitmap() { m_bmpPath.clear(); }

protected:
    int PictureHeight() const override { return GetImgWidth(); }
    QImage PictureFor(const CTableCtrl* table) const override;
    // The picture's own proportions are not used: it fills a square of the image width.
    QRect DrawPicture(QPainter& painter, const QRect& imageRect, const QImage& picture) override;

private:
    QString m_bmpPath;
};

} // namespace CustomUICtrls
