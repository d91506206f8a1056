#pragma once

#include "controls/grid/CTableCtrl.h"
#include "controls/grid/tableDisplayConfig.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>

// The shared display configuration for the length of one test, given back afterwards.
class ScopedTableColors
{
public:
    explicit ScopedTableColors(const CustomUICtrls::tableDisplayConfig& colors)
        : m_saved(CustomUICtrls::CTableCtrl::m_colors)
    {
        CustomUICtrls::CTableCtrl::m_colors = colors;
    }
    ~ScopedTableColors() { CustomUICtrls::CTableCtrl::m_colors = m_saved; }
    ScopedTableColors(const ScopedTableColors&) = delete;
    ScopedTableColors& operator=(const ScopedTableColors&) = delete;

private:
    CustomUICtrls::tableDisplayConfig m_saved;
};

// An icon of one size, filled with one colour.
inline QIcon SolidIcon(int size, QColor colour)
{
    QPixmap pixmap(size, size);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

inline QImage BlankImage(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}
