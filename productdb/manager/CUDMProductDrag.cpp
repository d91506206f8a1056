#include "productdb/manager/CUDMProductDrag.h"

#include "app/CMovrekAppServices.h"
#include "media/CImageDownloadCache.h"
#include "productdb/CProductDataReg.h"

#include <QApplication>
#include <QClipboard>

#include <algorithm>

namespace UniversalDbUI {

std::unique_ptr<COleDataSourceEx> CUDMProductDrag::Prepare(const UniversalDb::CProductDataReg& product,
                                                           const QString& picturePath, CImageDownloadCache* cache,
                                                           QWidget* source)
{
    std::unique_ptr<COleDataSourceEx> data(CMovrekAppServices::DragUDMProducts(product, source));
    if (!data)
        return nullptr;
    // A placeholder of a picture still loading would only stand in the way of the drop.
    const QImage picture = cache && !picturePath.isEmpty() ? cache->GetImage(picturePath, true) : QImage();
    if (!picture.isNull())
        data->InitDragImage(picture, -std::min(picture.height(), MaxImageHeight));
    // The clipboard owns what it is given, while the drag's source stays with the drag.
    const QString format = QString::fromLatin1(CMovrekAppServices::UDMProductMimeType);
    auto* copy = new QMimeData;
    copy->setData(format, data->data(format));
    QApplication::clipboard()->setMimeData(copy);
    return data;
}

bool CUDMProductDrag::Run(COleDataSourceEx& data, QWidget* source, const COleDataSourceEx::DragLoop& loop)
{
    if (loop)
        data.SetDragLoop(loop);
    data.DoDragDropEx(source, COleDataSourceEx::EffectCopy | COleDataSourceEx::EffectMove);
    return data.GetDragResult() & COleDataSourceEx::DragDropped;
}

} // namespace UniversalDbUI
