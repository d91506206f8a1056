#pragma once

#include "controls/dragdrop/COleDataSourceEx.h"

#include <QString>

#include <memory>

class CImageDownloadCache;
class QWidget;
namespace UniversalDb {
class CProductDataReg;
}

namespace UniversalDbUI {

// One product dragged out of a list of products onto a layout: its record under the product
// format, which also goes on the clipboard, with the product's picture as the drag image when
// the cache has it ready.
class CUDMProductDrag
{
public:
    static constexpr int MaxImageHeight = 64;

    // Null when the record could not be written.
    static std::unique_ptr<COleDataSourceEx> Prepare(const UniversalDb::CProductDataReg& product,
                                                     const QString& picturePath, CImageDownloadCache* cache,
                                                     QWidget* source);
    // Copy and move allowed; true when a drop took the product. A set loop stands in for the
    // platform's.
    static bool Run(COleDataSourceEx& data, QWidget* source, const COleDataSourceEx::DragLoop& loop);
};

} // namespace UniversalDbUI
