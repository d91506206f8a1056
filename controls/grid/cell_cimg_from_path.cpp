#include "controls/grid/cell_cimg_from_path.h"

#include "services/IAppInterface.h"
#include "controls/grid/CTableCtrl.h"
#include "controls/grid/TableDrawing.h"
#include "media/CImageDownloadCache.h"
#include "serialization/PathUtils.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>

namespace CustomUICtrls {

namespace {

// The picture of that name in the user's picture folder; empty unless the text is a bare
// file name (no drive or folder) of a file that is there.
QString pictureInUserFolder(const QString& text)
{
    if (text.isEmpty() || text == QLatin1String(".") || text == QLatin1String("..")
        || text.contains(QLatin1Char('/')) || text.contains(QLatin1Char('\\')) || text.contains(QLatin1Char(':')))
        return {};
    const IAppInterface* app = IAppInterface::instance();
    const QString folder = app ? app->GetUserImageFolder() : QString();
    if (folder.isEmpty())
        return {};
    const QFileInfo file(QDir(folder).filePath(text));
    return file.isFile() ? file.absoluteFilePath() : QString();
}

} // namespace

cell_cimg_from_path::cell_cimg_from_path() : cell_image_base(imgBalloon) {}

cell_cimg_from_path::cell_cimg_from_path(const QString& text, const QString& path, int balloon)
    : cell_image_base(balloon ? imgBalloon : 0), m_bmpPath(path)
{
    SetText(text);
}

cell_cimg_from_path::cell_cimg_from_path(const QString& path, int balloon) : cell_cimg_from_path(QString(), path, balloon)
{
}

int cell_cimg_from_path::GetImgWidth() const
{
    return m_fixedHeight > 0 ? m_fixedHeight : 2 * int(m_defaultImgWidth);
}

int cell_cimg_from_path::OnPasteCellFromClipboard()
{
    if (!IsTxtEditable() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return 0;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText())
        return 0;
    const QString text = ClipboardText(*data);
    const QString candidate = text.trimmed();
    if (IsWebURL(candidate)) {
        SetBitmap(candidate);
        return 1;
    }
    if (const QString picture = pictureInUserFolder(candidate); !picture.isEmpty()) {
        SetBitmap(picture);
        return 1;
    }
    SetText(text);
    return 1;
}

QImage cell_cimg_from_path::PictureFor(const CTableCtrl* table) const
{
    CImageDownloadCache* cache = table ? table->GetDownloadImageCache() : nullptr;
    if (!cache || m_bmpPath.isEmpty())
        return {};
    return cache->GetImage(m_bmpPath, false);
}

QRect cell_cimg_from_path::DrawPicture(QPainter& painter, const QRect& imageRect, const QImage& picture)
{
    QRect target;
    FitRectKeepAspect(target, imageRect, GetImgWidth(), GetImgWidth());
    DrawRoundedPicture(painter, target, picture);
    return target;
}

} // namespace CustomUICtrls
