#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QSize>
#include <functional>
#include <vector>

// A list of same-sized pictures addressed by index, as list boxes, combos and trees show
// them next to their items. A picture added with a mask colour has that colour made
// transparent; pictures of another size are scaled to the cell.
class CImageList
{
public:
    // Empties the list and sets its cell size; the list exists afterwards.
    void Create(const QSize& cellSize);
    void DeleteImageList();
    bool IsCreated() const { return m_created; }
    QSize CellSize() const { return m_cellSize; }

    // The new picture's index, or -1 when the list does not exist or the picture is null.
    int Add(const QImage& picture);
    int Add(const QImage& picture, QRgb maskColour);
    // A picture made the first time it is asked for, then kept: a list of many pictures costs
    // only those shown. The maker may give a null picture, which the list then holds.
    int AddDeferred(std::function<QImage()> make, QRgb maskColour);
    int GetImageCount() const { return int(m_images.size()); }
    // A null picture (icon) for an index outside the list.
    QImage Image(int index) const;
    QIcon Icon(int index) const;
    // The picture tinted by the colour where it is not transparent, as a disabled or selected
    // item shows it; percent 0 leaves it as it is.
    QImage BlendedImage(int index, const QColor& colour, int percent) const;

    // The picture with every pixel of the colour made transparent.
    static QImage ApplyMask(const QImage& picture, QRgb maskColour);

private:
    struct Entry
    {
        QImage cell;
        std::function<QImage()> make; // empty once made
        QRgb maskColour = 0;
    };
    // The picture as a cell of the list: masked, in the list's format and size.
    QImage cellOf(const QImage& picture) const;

    bool m_created = false;
    QSize m_cellSize;
    mutable std::vector<Entry> m_images;
};
