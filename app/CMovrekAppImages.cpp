// Element pictures from the resource bundles, image lists, fitting and shrinking pictures
// and saving them.

#include "app/CMovrekAppServices.h"

#include "app/CProgramResources.h"
#include "app/LanguageSections.h"
#include "app/WindowUtils.h"
#include "layout/drawing/CElementImage.h"
#include "riskdata/HRNGapData.h"
#include "serialization/CPicture.h"
#include "serialization/ImageUtils.h"
#include "serialization/SafeFormat.h"
#include "serialization/WinUtils.h"

#include <QAbstractButton>
#include <QDebug>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <new>

namespace {
const QString ElementPictureType = QStringLiteral("LAYOUTELE_IMG");
const QString MeasurePictureType = QStringLiteral("CMEASURES_IMG");
// Pictures of a resource library addressed by their resource number.
const QString BitmapType = QStringLiteral("BITMAP");
const QSize ElementCell(32, 32);
constexpr QRgb White = 0xFFFFFFFF;
constexpr float ResizeTolerance = 0.05f;

// The picture in grey, its transparency kept.
QImage greyed(const QImage& picture)
{
    QImage grey = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const int level = qGray(line[x]);
            line[x] = qRgba(level, level, level, qAlpha(line[x]));
        }
    }
    return grey;
}

} // namespace

// ---------------------------------------------------------------- bundles and element pictures

int CMovrekAppServices::LoadMeasureRes()
{
    return m_measureRes.Load(CDLLResourceCollection::LocateBundle(QStringLiteral("MeasureRes"), m_programFolder));
}

int CMovrekAppServices::LoadElementPictures()
{
    // Not FreeElementPictures: while the put-off pictures are drawn, other threads must go on
    // waiting for them.
    m_elementPictures.clear();
    m_elementGreyPictures.clear();
    QStringList names;
    for (const auto& entry : *m_elementTypes)
        names.append(QString::number(entry.first));
    const std::vector<QImage> pictures = m_measureRes.LoadImages(names, ElementPictureType);
    auto picture = pictures.begin();
    for (const auto& entry : *m_elementTypes) {
        const QImage& loaded = *picture++;
        if (loaded.isNull())
            continue;
        m_elementPictures.try_emplace(entry.first, loaded);
        m_elementGreyPictures.try_emplace(entry.first, greyed(loaded));
    }
    return 1;
}

void CMovrekAppServices::FreeElementPictures()
{
    m_elementPicturesDeferred = false;
    m_elementPictures.clear();
    m_elementGreyPictures.clear();
}

int CMovrekAppServices::loadElementImages(const QString& libraryFile, CImageList& list, bool keepIndexMap,
                                          const QString& context)
{
    const std::vector<QImage> pictures = elementBundlePictures(libraryFile);
    if (pictures.empty()) {
        DoMessageBox(QStringLiteral("CMovrekApp::%1: Could not load elements table.").arg(context),
                     MsgBox::MB_OK | MsgBox::MB_ICONERROR);
        return list.GetImageCount() > 0;
    }
    if (keepIndexMap)
        m_layoutTypeToImage.clear();
    auto picture = pictures.begin();
    int next = 0;
    for (const auto& [type, item] : *m_elementTypes) {
        const QImage& loaded = *picture++;
        if (item.IDBMPResource < 1 || loaded.isNull())
            continue;
        list.Add(loaded, White);
        if (keepIndexMap)
            m_layoutTypeToImage[type] = next;
        ++next;
    }
    return list.GetImageCount() > 0;
}

int CMovrekAppServices::LoadLayoutElImages(const QString& libraryFile, CImageList& list, int keep)
{
    // Start-up's list comes first, as it always did: a caller's list then maps the types its way.
    drawDeferredElementPictures();
    if (!keep)
        list.Create(ElementCell);
    return loadElementImages(libraryFile, list, true, QStringLiteral("LoadLayoutElImages"));
}

int CMovrekAppServices::LoadLayoutElImagesFromDll(const QString& libraryFile, CImageList& list)
{
    list.Create(ElementCell);
    return loadElementImages(libraryFile, list, false, QStringLiteral("LoadLayoutElImagesFromDll"));
}

int CMovrekAppServices::LoadLayoutElImagesFromDll(const QString& libraryFile, ElementBitmaps& bitmaps)
{
    const std::vector<QImage> pictures = elementBundlePictures(libraryFile);
    if (pictures.empty()) {
        DoMessageBox(QStringLiteral("CMovrekApp::LoadLayoutElImagesFromDll: Could not load elements table."),
                     MsgBox::MB_OK | MsgBox::MB_ICONERROR);
        return 0;
    }
    auto picture = pictures.begin();
    for (const auto& [type, item] : *m_elementTypes) {
        const QImage& loaded = *picture++;
        if (item.IDBMPResource != 0 && !loaded.isNull())
            bitmaps.insert(type, CProgramResources::CornerTransparent(loaded));
    }
    return !bitmaps.isEmpty();
}

std::vector<QImage> CMovrekAppServices::elementBundlePictures(const QString& libraryFile)
{
    const QString path = CDLLResourceCollection::LocateBundle(libraryFile, m_programFolder);
    std::pair<QString, QStringList> key(path, bitmapNames());
    if (const auto kept = m_elementBundlePictures.find(key); kept != m_elementBundlePictures.end())
        return kept->second;
    CDLLResourceCollection library;
    if (!library.Load(path) || m_elementTypes->empty())
        return {};
    std::vector<QImage> pictures = library.LoadImages(key.second, BitmapType, ElementCell);
    m_elementBundlePictures.emplace(std::move(key), pictures);
    return pictures;
}

QStringList CMovrekAppServices::bitmapNames() const
{
    // A type without a bitmap asks for none: its name stays empty, which reads nothing.
    QStringList names;
    for (const auto& entry : *m_elementTypes)
        names.append(entry.second.IDBMPResource != 0 ? QString::number(entry.second.IDBMPResource) : QString());
    return names;
}

int CMovrekAppServices::LoadSharedResBitmaps()
{
    return !m_sharedResBitmaps.isEmpty() || LoadLayoutElImagesFromDll(QStringLiteral("SharedRes"), m_sharedResBitmaps);
}

bool CMovrekAppServices::DeferElementPictures()
{
    if (CDLLResourceCollection::LocateBundle(QStringLiteral("SharedRes"), m_programFolder).isEmpty())
        return false;
    m_elementPicturesDeferred = true;
    return true;
}

void CMovrekAppServices::drawDeferredElementPictures() const
{
    if (!m_elementPicturesDeferred.load(std::memory_order_acquire))
        return;
    const QMutexLocker lock(&m_deferredPicturesMutex);
    // The drawing below asks for its own pictures again on this thread.
    if (!m_elementPicturesDeferred.load(std::memory_order_relaxed) || m_drawingDeferredPictures)
        return;
    auto& self = const_cast<CMovrekAppServices&>(*this);
    self.m_drawingDeferredPictures = true;
    self.LoadSharedResBitmaps();
    self.LoadElementPictures();
    if (!self.LoadLayoutElImages(QStringLiteral("SharedRes"), self.m_layoutElementImages, 0))
        qDebug().noquote() << QStringLiteral("\nERROR: Could not load layout element pictures from database");
    self.m_drawingDeferredPictures = false;
    self.m_elementPicturesDeferred.store(false, std::memory_order_release);
}

QImage CMovrekAppServices::LayoutElementTypeToBitmap(uint16_t type) const
{
    drawDeferredElementPictures();
    return m_sharedResBitmaps.value(type);
}

CImageList& CMovrekAppServices::GetLayoutElementsImageList()
{
    drawDeferredElementPictures();
    return m_layoutElementImages;
}

int CMovrekAppServices::LayoutElementIdToImgIndex(int type) const
{
    drawDeferredElementPictures();
    const auto it = m_layoutTypeToImage.find(uint16_t(type));
    return it == m_layoutTypeToImage.end() ? -1 : it->second;
}

QImage CMovrekAppServices::LookupFirstIdMap(uint16_t type)
{
    drawDeferredElementPictures();
    const auto it = m_elementPictures.find(type);
    return it == m_elementPictures.end() ? QImage() : it->second;
}

QImage CMovrekAppServices::LookupSecondIdMap(uint16_t type)
{
    drawDeferredElementPictures();
    const auto it = m_elementGreyPictures.find(type);
    return it == m_elementGreyPictures.end() ? QImage() : it->second;
}

int CMovrekAppServices::GetGridDefaultIconSize() const
{
    switch (m_preferences.GetIconType()) {
    case 1: return 24;
    case 2: return 32;
    default: return 16;
    }
}

int CMovrekAppServices::GetCorrectiveMeasureImage(int number, QImage& image) const
{
    return m_measureRes.LoadImage(QString::number(number), MeasurePictureType, image);
}

int CMovrekAppServices::GetCorrectiveMeasureImage(int number, CPicture& picture) const
{
    return m_measureRes.LoadPicture(QString::number(number), MeasurePictureType, picture);
}

// ---------------------------------------------------------------- building, fitting and shrinking

int CMovrekAppServices::BuildImageListForFiles(int cellSize, bool keepAspect, CImageList& list, QRgb maskColour,
                                               const QStringList& files) const
{
    list.Create(QSize(cellSize, cellSize));
    const QImage placeholder = PlaceholderCell(cellSize, Qt::black);
    const QRect cellRect(0, 0, cellSize, cellSize);
    for (const QString& file : files) {
        QImageReader reader(file);
        const QImage picture = reader.read();
        if (picture.isNull()) {
            list.Add(placeholder);
            continue;
        }
        QImage cell(cellSize, cellSize, QImage::Format_ARGB32);
        cell.fill(maskColour);
        QRect target = cellRect;
        if (keepAspect)
            GetAspectFitRect(target, cellRect, picture.width(), picture.height());
        QPainter(&cell).drawImage(target, picture);
        list.Add(cell, maskColour);
    }
    return list.GetImageCount();
}

int CMovrekAppServices::BuildImageListForGapStatus(const RisksAssessmentSpace::HRNGapData& gapData, int cellSize,
                                                   bool keepAspect, CImageList& list, QRgb maskColour) const
{
    if (cellSize < 1)
        return list.GetImageCount();
    list.Create(QSize(cellSize, cellSize));
    const QImage placeholder = PlaceholderCell(cellSize, QGuiApplication::palette().color(QPalette::WindowText));
    for (auto pos = gapData.GetHeadPosition(); pos != RisksAssessmentSpace::HRNGapData::NullPosition;) {
        const CPicture* picture = gapData.GetNext(pos)->GetStatusPic();
        // Left transparent, so the cell outside a fitted picture holds no stray pixels.
        const QImage cell = picture ? PictureCell(*picture, cellSize, keepAspect, Qt::transparent) : QImage();
        if (!cell.isNull())
            list.Add(cell, maskColour);
        else
            list.Add(placeholder);
    }
    return list.GetImageCount();
}

void CMovrekAppServices::GetAspectFitRect(QRect& result, const QRect& frame, int pictureWidth, int pictureHeight)
{
    result = AspectFitRect(frame, pictureWidth, pictureHeight);
}

QString CMovrekAppServices::resizeQuestion(const QSize& size, int maxWidth, int maxHeight)
{
    const QString format = Text(MovrekUi, QStringLiteral("MSG_RESIZE_PIC"),
                                QStringLiteral("The resolution for selected picture is too high (%dx%d), do you want "
                                               "to optimize it to %dx%d for the report (recommended)?"));
    return SafeFormat(format,
                                                                   {size.width(), size.height(), maxWidth, maxHeight});
}

bool CMovrekAppServices::userSaysYes(const QString& question, unsigned buttons)
{
    return DoMessageBox(question, buttons | MsgBox::MB_ICONQUESTION) == MsgBox::IDYES;
}

QImage CMovrekAppServices::ResizeImage(const QImage& image, int maxWidth, int maxHeight, bool ask)
{
    if (image.isNull())
        return {};
    const qint64 w = image.width();
    const qint64 h = image.height();
    const qint64 limit = qint64(maxWidth) * maxHeight;
    if (w * h <= limit || limit < 1)
        return image;
    if (ask && !userSaysYes(resizeQuestion(image.size(), maxWidth, maxHeight), MsgBox::MB_YESNO))
        return image;
    const float scale = w > h ? float(maxWidth) / float(w) : float(maxHeight) / float(h);
    const QSize scaled(int(float(w) * scale), int(float(h) * scale));
    if (scaled.isEmpty())
        return image;
    return image.scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

CPicture* CMovrekAppServices::ResizePicture(CPicture* picture, int maxWidth, int maxHeight, bool ask)
{
    if (!picture)
        return nullptr;
    const QSize size = picture->GetImageSize();
    const qint64 w = size.width();
    const qint64 h = size.height();
    const qint64 limit = qint64(maxWidth) * maxHeight;
    const bool clearlyLarger = w * h > limit && limit > 0 && w > maxWidth * 1.05 && h > maxHeight * 1.05;
    if (!clearlyLarger)
        return picture;
    if (ask && !userSaysYes(resizeQuestion(size, maxWidth, maxHeight), MsgBox::MB_YESNO))
        return picture;
    // Shrinking replaces its holder; the caller owns this one, so a copy is shrunk and
    // copied back.
    auto* shrunk = new CPicture;
    shrunk->Copy(picture);
    const bool resized =
        CPicture::ResizePicture(&shrunk, maxWidth, maxHeight, ResizeTolerance) && shrunk && picture->Copy(shrunk);
    delete shrunk;
    if (!resized) {
        ShowErrorMsgBox(QStringLiteral("MSG_ERR_COLORDEPTH"), MovrekUi, MsgBox::MB_ICONEXCLAMATION,
                        QStringLiteral("Could not optimize image, verify it hast at least 24bit color depth"));
        return nullptr;
    }
    return picture;
}

namespace {

// The element picture button's states: a picture of its own, or the type's.
constexpr int OwnPictureBitmap = 410;
constexpr int NoOwnPictureBitmap = 411;
constexpr int ElementPictureSide = 196;

} // namespace

void CMovrekAppServices::ShowElementPictureState(QAbstractButton* button, bool ownPicture)
{
    if (!button)
        return;
    const int bitmap = ownPicture ? OwnPictureBitmap : NoOwnPictureBitmap;
    button->setIcon(QIcon(QPixmap::fromImage(CProgramResources::LoadBitmap(bitmap, button->iconSize()))));
    button->repaint();
}

int CMovrekAppServices::ReplaceElementImage(quint16 type, LayoutMatrixSpace::CElementImage& element,
                                            QAbstractButton* button)
{
    if (element.GetImage() && !element.IsBitmapGeneric()) {
        if (!userSaysYes(Text(MovrekUi, QStringLiteral("MSG_ASKDELPIC"), QStringLiteral("Delete element picture?")),
                         MsgBox::MB_YESNO))
            return 0;
        element.SetGenericBitmap(LookupFirstIdMap(type), LookupSecondIdMap(type));
        ShowElementPictureState(button, false);
        return 1;
    }
    QString filter;
    GetFileFilter(filter, QStringLiteral("FILE_FILTER_PIC"));
    const QString path = askOpenFileName(GetUserImageFolder(), filter, QString());
    if (path.isEmpty())
        return 0;
    if (!element.LoadPicture(path)) {
        ShowElementPictureState(button, false);
        ShowErrorMsgBox(QStringLiteral("MSG_IMG_LOAD_ERR"), MovrekUi, MsgBox::MB_ICONEXCLAMATION,
                        QStringLiteral("ERROR: Could not load image file."));
        return 0;
    }
    element.ResizePicture(QSize(ElementPictureSide, ElementPictureSide));
    ShowElementPictureState(button, true);
    SetLastUsedImageFolder(path);
    return 1;
}

void CMovrekAppServices::CreateDownloadImageCache()
{
    // At most 64 pictures, thumbnails of 128 x 128, windows told by message 1034.
    m_imageCache.reset(new (std::nothrow) CImageDownloadCache(64, 1034, 1, 128, 128));
}

QString CMovrekAppServices::askSaveFileName(const QString& startFolder, const QString& filter, const QString& suffix)
{
    return AskSaveFileName(mainWindow(), startFolder, QtFileFilter(filter), suffix);
}

int CMovrekAppServices::SaveBitmapToPNG(const QImage& bitmap)
{
    if (bitmap.isNull())
        return 0;
    const QString startFolder = m_user.PathImageFolder.isEmpty() ? GetImagePath() : m_user.PathImageFolder;
    const QString path = askSaveFileName(startFolder, QStringLiteral("PNG Image (*.png)|*.png||"), QStringLiteral("png"));
    if (path.isEmpty())
        return 0;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    const bool saved = bitmap.save(path, "PNG");
    QGuiApplication::restoreOverrideCursor();
    if (!saved)
        return 0;
    DoMessageBox(Text(MovrekUi, QStringLiteral("MSG_RPTEXPORTOK"), QString()), MsgBox::MB_OK | MsgBox::MB_ICONINFORMATION);
    return 1;
}

void CMovrekAppServices::GetDPIScaleFactor(double& x, double& y)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    x = screen ? screen->logicalDotsPerInchX() / 96.0 : 1.0;
    y = screen ? screen->logicalDotsPerInchY() / 96.0 : 1.0;
}

int CMovrekAppServices::GetMonitorSize(QSize& size)
{
    return GetDesktopMonitorSize(size);
}
