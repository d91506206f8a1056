#include "norms/dialogs/CalculatorPictures.h"

#include "controls/SplitRectIntoGrid.h"
#include "norms/dialogs/CalculatorDialogSupport.h"
#include "serialization/ImageUtils.h"

#include <QPainter>

namespace NormativeDialogs::CalculatorPictures {

QImage ComposeFigure(const std::vector<QImage>& pictures, int cells, QSize size)
{
    if (cells < 1 || size.isEmpty())
        return {};
    QImage composed(size, QImage::Format_RGB32);
    composed.fill(Qt::white);
    QPainter painter(&composed);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const std::vector<QRect> rows = SplitRectIntoGrid(composed.rect(), unsigned(cells));
    for (std::size_t i = 0; i < pictures.size() && i < rows.size(); ++i) {
        const QImage& picture = pictures[i];
        if (picture.isNull())
            continue;
        const QRect fitted = AspectFitRect(rows[i], picture.width(), picture.height());
        painter.drawImage(fitted.translated(rows[i].topLeft()), picture);
    }
    return composed;
}

QString WriteTemporaryBitmap(const QImage& picture)
{
    if (picture.isNull())
        return {};
    return CalculatorDialogSupport::WriteTemporaryPicture(
        [&picture](const QString& path) { return picture.save(path, "BMP"); });
}

} // namespace NormativeDialogs::CalculatorPictures
