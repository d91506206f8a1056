#include "layout/LayoutPageRange.h"

#include "platform/CArchive.h"

#include <QFile>

#include <algorithm>

namespace LayoutMatrixSpace {

bool LayoutPageRange::Contains(std::span<const QPoint> points)
{
    return std::all_of(points.begin(), points.end(), [](const QPoint& point) { return Contains(point); });
}

void LayoutPageRange::Exchange(CArchive& ar, QRect& rect, const char* what)
{
    ar.Exchange(rect);
    if (ar.IsLoading())
        Require(ar, rect, what);
}

void LayoutPageRange::refuse(const CArchive& ar, const char* what)
{
    const auto* file = qobject_cast<const QFile*>(ar.GetFile());
    throw CArchiveException(CArchiveException::genericException, file ? file->fileName() : QString(),
                            QStringLiteral("%1 outside the layout's range of %2 units")
                                .arg(QLatin1String(what))
                                .arg(Limit));
}

} // namespace LayoutMatrixSpace
