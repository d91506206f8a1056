// The project's own pictures: the backgrounds of the access-point drawing and of the layout,
// the logo, the thumbnails of the access points, the picture lists the views show and the
// layout page size.
#include "document/CMovrekDoc.h"

#include "services/IAppInterface.h"
#include "document/IDocumentDialogs.h"
#include "document/IDocumentFrame.h"
#include "layout/CLayoutObject.h"
#include "layout/drawing/CElementImage.h"
#include "platform/CImageList.h"
#include "platform/CWaitCursor.h"
#include "platform/MessageBoxStyles.h"
#include "plcalc/FuncDataPLGfx.h"
#include "riskdata/CRiskZone.h"
#include "serialization/CEnBitmap.h"
#include "serialization/ImageUtils.h"

#include <QGuiApplication>
#include <QPalette>

#include <array>

int CMovrekDoc::s_lastThumbnailSize = 0;

namespace {

const QString MovrekUiSection = QStringLiteral("MOVREK_UI");
constexpr quint32 WhiteBackground = 0x00FFFFFF;

// A layout print size of the main report and the page it gives, in twips.
struct LayoutPage
{
    int option;
    int height;
    int width;
};

// In the order they are tested: the first option set wins.
constexpr std::array<LayoutPage, 10> LayoutPages{{
    {QentarPrint::LayoutSizeB5, 10319, 14571},
    {QentarPrint::LayoutSizeANSIAH, 12190, 15876},
    {QentarPrint::LayoutSizeANSIAV, 15876, 12190},
    {QentarPrint::LayoutSizeANSIBH, 15876, 24381},
    {QentarPrint::LayoutSizeANSIBV, 24381, 15876},
    {QentarPrint::LayoutSizeA4H, 11907, 16839},
    {QentarPrint::LayoutSizeA4V, 16839, 11907},
    {QentarPrint::LayoutSizeA3H, 16839, 23814},
    {QentarPrint::LayoutSizeA3V, 23814, 16839},
    {QentarPrint::LayoutSizeMax, 22113, 31678},
}};
constexpr LayoutPage DefaultLayoutPage{0, 11907, 16839};

LayoutPage layoutPage(const CPrintWorkList& works)
{
    for (const LayoutPage& page : LayoutPages)
        if (works.ExistOption(CPrintWorkList::MainReportKind, page.option))
            return page;
    return DefaultLayoutPage;
}

// The size of a background of the type: a picture's on the screen, a metafile's own.
int backgroundSize(int type, const CPicture* picture, const CMetaFile& metafile, QSize& size)
{
    if (type == 1 && picture) {
        size = picture->GetImageSize();
        return 1;
    }
    if (type == 2) {
        size = QSize(metafile.GetWidth(), metafile.GetHeight());
        return 1;
    }
    return 0;
}

// The application's reduction; without an application nothing is reduced.
CPicture* reducedPicture(CPicture* picture, int maxWidth, int maxHeight, bool ask)
{
    IAppInterface* app = IAppInterface::instance();
    return app ? app->ResizePicture(picture, maxWidth, maxHeight, ask) : picture;
}

// A picture of a file, or null when it holds none.
std::unique_ptr<CPicture> loadedPicture(const QString& path)
{
    auto picture = std::make_unique<CPicture>();
    if (!picture->Load(path) || !picture->GetHandle())
        return nullptr;
    return picture;
}

void showPictureMessage(const char* key, const QString& englishDefault, unsigned style)
{
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(app->Text(MovrekUiSection, QLatin1String(key), englishDefault), style);
}

void showPictureError(const char* key, const QString& englishDefault)
{
    if (IAppInterface* app = IAppInterface::instance())
        app->ShowErrorMsgBox(QLatin1String(key), MovrekUiSection, MsgBox::MB_ICONEXCLAMATION, englishDefault);
}

// The cells of picture lists: an empty one, and a picture drawn into one (null when it has
// no picture or cannot be drawn).
QImage emptyPictureCell(int size)
{
    return PlaceholderCell(size, QGuiApplication::palette().color(QPalette::WindowText));
}

QImage drawnPictureCell(const CPicture* picture, int size, int keepAspect, QRgb maskColour)
{
    if (!picture || !picture->GetHandle())
        return {};
    return PictureCell(*picture, size, keepAspect != 0, QColor::fromRgba(maskColour));
}

} // namespace

// ---------------------------------------------------------------- layout background

int CMovrekDoc::ChangeLayoutImage(QWidget* parentView)
{
    int source = 0;
    if (!m_dialogs || !IsEditAllowed() || !m_dialogs->ChooseLayoutBackgroundSource(parentView, source))
        return 0;
    if (source == 0) {
        if (m_layoutUsesExImg)
            SetLayoutUsesExImg(0);
        RestoreLayoutAPGeometryFromDesign();
        SetModifiedFlag(true);
        return 1;
    }
    if (source == 1) {
        if (!OnFileLoadLayoutImage())
            return 0;
        SetModifiedFlag(true);
    }
    if (m_frame) {
        m_frame->UpdateModuleViews(parentView, 0, true);
        m_frame->UpdateVisualizationPaneChecks();
    }
    return 1;
}

int CMovrekDoc::OnFileLoadLayoutImage()
{
    IAppInterface* app = IAppInterface::instance();
    if (!app || !m_dialogs || !IsEditAllowed())
        return 0;
    if (m_layoutBkgImageType != 0) {
        const QString question = app->Text(MovrekUiSection, QStringLiteral("MSG_ASK_BKGXCHG"),
                                           QStringLiteral("Are you sure you want to change the background file?"));
        if (app->DoMessageBox(question, MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION) != MsgBox::IDYES)
            return 0;
    }
    const QString path = m_dialogs->AskOpenPictureFile();
    if (path.isEmpty())
        return 0;
    const QString extension = path.right(4).toLower();
    if (extension == QLatin1String(".wmf") || extension == QLatin1String(".emf")) {
        CMetaFile metafile;
        if (!metafile.Load(path) || !takeLayoutMetafile(metafile.GetBits())) {
            showPictureMessage("MSG_ERR_NOLOADWMF", QStringLiteral("Could not load file"),
                               MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
            return 0;
        }
        if (m_layoutBkgWMF.GetWidth() == 0 && m_layoutBkgWMF.GetHeight() == 0)
            showPictureMessage("MSG_PIC_NOUINFO",
                               QStringLiteral("The metafile does not contain location information, it will be "
                                              "resized to the dimensions of the current document."),
                               MsgBox::MB_OK | MsgBox::MB_ICONINFORMATION);
        return 1;
    }
    if (!LoadLayoutPicture(path)) {
        showPictureError("MSG_IMG_LOAD_ERR", QStringLiteral("ERROR: Could not load image file."));
        return 0;
    }
    m_layoutUsesExImg = 1;
    return 1;
}

int CMovrekDoc::LoadLayoutPicture(const QString& path)
{
    std::unique_ptr<CPicture> picture = loadedPicture(path);
    if (!picture)
        return 0;
    // A metafile shows through the layout metafile; an icon has nowhere to go.
    if (!picture->IsBitmap())
        return (picture->IsMetafile() || picture->IsEnhMetafile()) && takeLayoutMetafile(picture->GetFileForm());
    if (!reducedPicture(picture.get(), 0, 0, false)) {
        showPictureError("ERR_RESIZE_PIC", QStringLiteral("Could not resize picture, try again."));
        return 0;
    }
    m_layoutImage = std::move(picture);
    m_layoutBkgWMF.Clear();
    m_layoutBkgImageType = 1;
    return MakeGrayScaleVerOfLayoutPicture();
}

int CMovrekDoc::takeLayoutMetafile(const QByteArray& bits)
{
    CMetaFile metafile;
    if (!metafile.SetBits(bits))
        return 0;
    m_layoutBkgWMF.SetBits(bits);
    SetLayoutBkgImageType(2);
    return 1;
}

int CMovrekDoc::MakeGrayScaleVerOfLayoutPicture()
{
    CWaitCursor wait;
    m_layoutImageGrey.reset();
    if (!m_layoutImage || !m_layoutImage->IsBitmap() || !m_layoutImage->GetHandle())
        return 0;
    CEnBitmap buffer(WhiteBackground);
    if (!buffer.CopyImage(m_layoutImage->GetBitmap()) || !buffer.EdgeDetectionSobel())
        return 0;
    auto edges = std::make_unique<CPicture>();
    if (!edges->CreateFromTrueColorBitmap(buffer.Detach()))
        return 0;
    m_layoutImageGrey = std::move(edges);
    return 1;
}

void CMovrekDoc::RemoveLayoutPicture()
{
    m_layoutImage.reset();
    m_layoutImageGrey.reset();
}

void CMovrekDoc::SetLayoutBkgImageType(int type)
{
    switch (type) {
    case 0:
        RemoveLayoutPicture();
        m_layoutBkgWMF.Clear();
        m_layoutUsesExImg = 0;
        break;
    case 1:
        m_layoutBkgWMF.Clear();
        m_layoutUsesExImg = 1;
        break;
    case 2:
        if (m_layoutBkgImageType == 1)
            RemoveLayoutPicture();
        m_layoutUsesExImg = 1;
        break;
    default: return;
    }
    m_layoutBkgImageType = quint8(type);
}

void CMovrekDoc::SetLayoutUsesExImg(int uses)
{
    m_layoutUsesExImg = uses;
    if (uses)
        return;
    RemoveLayoutPicture();
    m_layoutBkgWMF.Clear();
}

// ---------------------------------------------------------------- drawing background and logo

int CMovrekDoc::LoadMainAccessPointPicture(const QString& path)
{
    return takeDrawingPicture(loadedPicture(path));
}

int CMovrekDoc::LoadMainAccessPointPicture(const QImage& bitmap)
{
    auto picture = std::make_unique<CPicture>();
    return takeDrawingPicture(picture->CreateFromTrueColorBitmap(bitmap) ? std::move(picture) : nullptr);
}

int CMovrekDoc::takeDrawingPicture(std::unique_ptr<CPicture> picture)
{
    if (!picture)
        return 0;
    m_bkgImage = std::move(picture);
    SetBkgImageType(1);
    AccessPoints.SetAllAccessPointsRequireBackgroundUpdate(1);
    SetModifiedFlag(true);
    UpdateAllViews(nullptr, 1);
    return 1;
}

void CMovrekDoc::RemoveMainAPPicture()
{
    m_bkgImage.reset();
}

int CMovrekDoc::SetBkImage(const CPicture* picture)
{
    if (!picture)
        return 0;
    // Copied before the old one goes: it may be the picture given.
    auto copy = std::make_unique<CPicture>();
    if (!copy->Copy(picture))
        return 0;
    m_bkgImage = std::move(copy);
    m_bkgImageType = 1;
    return 1;
}

void CMovrekDoc::SetBkgImageType(int type)
{
    switch (type) {
    case 0:
        RemoveMainAPPicture();
        m_bkgWMF.Clear();
        break;
    case 1: m_bkgWMF.Clear(); break;
    case 2:
        if (m_bkgImageType == 1)
            RemoveMainAPPicture();
        break;
    default: return;
    }
    m_bkgImageType = quint8(type);
}

int CMovrekDoc::SetLogoPicture(const QString& path)
{
    if (!IsEditAllowed())
        return 0;
    std::unique_ptr<CPicture> logo;
    if (!path.isEmpty() && !(logo = loadedPicture(path)))
        return 0;
    m_hasLogo = logo ? 1 : 0;
    m_logo = std::move(logo);
    SetModifiedFlag(true);
    return 1;
}

int CMovrekDoc::GetImageSize(QSize& size) const
{
    if (m_layoutUsesExImg)
        return backgroundSize(m_layoutBkgImageType, m_layoutImage.get(), m_layoutBkgWMF, size);
    return backgroundSize(m_bkgImageType, m_bkgImage.get(), m_bkgWMF, size);
}

int CMovrekDoc::GetLayoutHeight() const
{
    return layoutPage(m_printWork).height;
}

int CMovrekDoc::GetLayoutWidth() const
{
    return layoutPage(m_printWork).width;
}

// ---------------------------------------------------------------- reduction

int CMovrekDoc::AskForResizePicture(std::unique_ptr<CPicture>& picture, int maxWidth, int maxHeight, int ask)
{
    if (!picture)
        return 0;
    if (reducedPicture(picture.get(), maxWidth, maxHeight, ask != 0))
        return 1;
    picture.reset();
    return 0;
}

int CMovrekDoc::AskForResizePicture(CPicture** picture, int maxWidth, int maxHeight, int ask)
{
    if (!picture)
        return 0;
    // A picture the reduction gave up on is discarded, as the holder no longer names it.
    if (*picture && !reducedPicture(*picture, maxWidth, maxHeight, ask != 0)) {
        delete *picture;
        *picture = nullptr;
    }
    return 1;
}

// ---------------------------------------------------------------- picture lists

int CMovrekDoc::BuildImageListForAccesspoints(int size, int keepAspect, CImageList& list, QRgb maskColour)
{
    CWaitCursor wait;
    list.DeleteImageList();
    if (!m_frame || !m_frame->GetZoneDrawView() || size < 1)
        return 0;
    list.Create(QSize(size, size));
    const QImage placeholder = emptyPictureCell(size);
    if (size != s_lastThumbnailSize)
        ClearAPThumbnails();
    for (int index = 0; index < AccessPoints.GetCount(); ++index) {
        RisksAssessmentSpace::CRiskZone& point = *AccessPoints.GetAt(index);
        const int id = point.GetID();
        if (point.IsBackgroundUpdateRequired()) {
            // A picture cut from the drawing is cut again; an own picture only needs a new
            // thumbnail. A cut that fails keeps the old picture for the next time.
            bool current = point.UsesImg();
            if (!current) {
                const QImage picture = m_frame->CreateImageFromZoneRect(point);
                current = !picture.isNull() && point.SetPictureAsBmp(picture, 1);
            }
            if (current) {
                point.SetRequiresBackgroundUpdate(0);
                m_apThumbnails.erase(id);
            }
        }
        // Drawn when a list first shows it: a large project's lists are filled long before the
        // user scrolls to most of its access points.
        list.AddDeferred(
            [this, id, size, keepAspect, maskColour, placeholder] {
                const RisksAssessmentSpace::CRiskZone* shown = AccessPoints.GetById(id);
                const CPicture* picture = shown ? shown->GetPicture() : nullptr;
                if (!picture || !picture->GetHandle())
                    return placeholder;
                // A list of another size may have kept its own thumbnail meanwhile.
                if (const auto cached = m_apThumbnails.find(id);
                    cached != m_apThumbnails.end() && cached->second.size() == QSize(size, size))
                    return cached->second;
                const QImage cell = drawnPictureCell(picture, size, keepAspect, maskColour);
                if (cell.isNull())
                    return placeholder;
                m_apThumbnails[id] = cell;
                return cell;
            },
            maskColour);
    }
    s_lastThumbnailSize = size;
    return list.GetImageCount();
}

int CMovrekDoc::BuildImageListForSafetyFunctionSet(int size, int keepAspect, CImageList& list, QRgb maskColour,
                                                   const std::set<long>& safetyFunctionIds)
{
    CWaitCursor wait;
    list.DeleteImageList();
    if (size < 1)
        return 0;
    list.Create(QSize(size, size));
    const QImage placeholder = emptyPictureCell(size);
    for (const long id : safetyFunctionIds) {
        const PerformanceLevelCalculation::FuncDataPLGfx* function = PLDiagram.GetSafetyFunctionById(id);
        if (!function)
            continue;
        const QImage cell = drawnPictureCell(function->GetPicture(), size, keepAspect, maskColour);
        list.Add(cell.isNull() ? placeholder : cell, maskColour);
    }
    return list.GetImageCount();
}

// ---------------------------------------------------------------- queries

int CMovrekDoc::AllElementsUseGenericPicture() const
{
    for (const LayoutMatrixSpace::CLayoutObject* object : LayoutObjects) {
        const auto* image = dynamic_cast<const LayoutMatrixSpace::CElementImage*>(object);
        if (image && image->GetImage() && !image->IsBitmapGeneric())
            return 0;
    }
    return 1;
}

std::vector<CPicture*> CMovrekDoc::GetAllDocumentPictures() const
{
    std::vector<CPicture*> pictures;
    for (int index = 0; index < AccessPoints.GetCount(); ++index)
        AccessPoints.GetAt(index)->GetAllPictures(pictures);
    PLDiagram.GetAllPictures(pictures);
    return pictures;
}

void CMovrekDoc::UpdatePreviewPicture()
{
    if (m_frame && m_frame->GetZoneDrawView())
        m_frame->ShowAccessPointPreview(m_workAccessPoint);
}
