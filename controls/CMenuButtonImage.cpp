#include "controls/CMenuButtonImage.h"

#include "app/CMovrekAppServices.h"
#include "app/CProgramResources.h"
#include "app/LanguageSections.h"
#include "controls/CStaticPicture.h"
#include "controls/IPictureSources.h"
#include "platform/MessageBoxStyles.h"
#include "serialization/CEnBitmap.h"
#include "serialization/CPicture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryFile>

namespace CustomUICtrls {

namespace {

// Registered when the program starts, before any button exists.
const QEvent::Type MenuButtonImageEventType = QEvent::Type(QEvent::registerEventType());

struct MenuItem
{
    int command;
    const char* section;
    const char* key;
    const char* english;
    // The application's interface bitmap of the item; -1 for none.
    int bitmap;
};

constexpr MenuItem MenuItems[] = {
    {CMenuButtonImage::cmdLoadFromFile, "MOVREK_UI", "IDC_LOADDETAILIMG", "Load image from file", 11},
    {CMenuButtonImage::cmdFromVideo, "MOVREK_UI", "IDC_DLGAVICAP", "Acquire photogram from video file", 44},
    {CMenuButtonImage::cmdWebSearch, "MOVREK_UI", "IDC_LOADIMGGOOGLE", "Load image from Google Image Search", 12},
    {CMenuButtonImage::cmdFromClipboard, "MOVREK_UI", "IDC_LOADFROMCLIPBOARD", "Load from Clipboard", 14},
    {CMenuButtonImage::cmdDelete, "MOVREK_UI", "IDC_DELETE", "Delete", 9},
    {CMenuButtonImage::cmdSaveAs, "MOVREK_UI", "MNU_SAVEASIMG", "Save as image", 13},
    {CMenuButtonImage::cmdGrayScale, "RODEDEZAV_UI", "IDC_CHECKGRAYSCALE", "Grayscale", -1},
    {CMenuButtonImage::cmdFlipH, "MOVREK_UI", "MNU_FLIPH", "Flip Horizontally", -1},
    {CMenuButtonImage::cmdFlipV, "MOVREK_UI", "MNU_FLIPV", "Flip Vertically", -1},
    {CMenuButtonImage::cmdRotateCW, "MOVREK_UI", "MNU_ROTATECWISE", "Rotate right...", -1},
    {CMenuButtonImage::cmdRotateCCW, "MOVREK_UI", "MNU_ROTATECCWISE", "Rotate left...", -1},
};

QString menuItemText(const MenuItem& item)
{
    return IAppInterface::TextOf(QString::fromLatin1(item.section), QString::fromLatin1(item.key),
                                 QString::fromLatin1(item.english));
}

QAction* actionOf(const QMenu* menu, int command)
{
    for (QAction* action : menu->actions())
        if (!action->isSeparator() && action->data().toInt() == command)
            return action;
    return nullptr;
}

} // namespace

CMenuButtonImageEvent::CMenuButtonImageEvent(int command, QWidget* button)
    : QEvent(EventType()), m_command(command), m_button(button)
{
}

QEvent::Type CMenuButtonImageEvent::EventType()
{
    return MenuButtonImageEventType;
}

CMenuButtonImage::CMenuButtonImage(QWidget* parent) : QToolButton(parent)
{
    const IAppInterface* app = IAppInterface::instance();
    m_maxWidth = app ? int(app->GetMaxSamplingXRes()) : 0;
    m_maxHeight = app ? int(app->GetMaxSamplingYRes()) : 0;
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setPopupMode(QToolButton::MenuButtonPopup);
    // The face repeats the last command; the arrow opens the menu.
    connect(this, &QToolButton::clicked, this, [this] { OnBnClicked(0); });
    PrepareMenu();
}

CMenuButtonImage::~CMenuButtonImage()
{
    // The menu goes before the button lets go of it.
    setMenu(nullptr);
}

void CMenuButtonImage::PrepareMenu()
{
    m_menu = std::make_unique<QMenu>();
    const CMovrekAppServices* services = dynamic_cast<CMovrekAppServices*>(IAppInterface::instance());
    for (const MenuItem& item : MenuItems) {
        QAction* action = m_menu->addAction(menuItemText(item));
        action->setData(item.command);
        if (item.bitmap >= 0 && services) {
            const QImage bitmap = services->GetHBITMAPFromResourceId(uint32_t(item.bitmap));
            if (!bitmap.isNull())
                action->setIcon(QIcon(QPixmap::fromImage(bitmap)));
        }
        connect(action, &QAction::triggered, this, [this, command = item.command] { OnBnClicked(command); });
        if (item.command == cmdFromClipboard || item.command == cmdSaveAs)
            m_menu->addSeparator();
    }
    setText(menuItemText(MenuItems[0]));
    connect(m_menu.get(), &QMenu::aboutToShow, this, &CMenuButtonImage::UpdateMenuStates);
    setMenu(m_menu.get());
    m_lastCommand = cmdLoadFromFile;
    setButtonBitmap(PictureButtonBitmap);
}

IPictureSources& CMenuButtonImage::sources() const
{
    return m_sources ? *m_sources : IPictureSources::Program();
}

void CMenuButtonImage::SetStaticCtrlForPicDisplay(CStaticPicture* display)
{
    m_display = display;
}

void CMenuButtonImage::SetPictureResize(int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    m_maxWidth = width;
    m_maxHeight = height;
}

int CMenuButtonImage::SetSelectedPicture(const QImage& bitmap, int makeTemporaryCopy)
{
    if (bitmap.isNull())
        return SetSelectedPicture(static_cast<const CPicture*>(nullptr), makeTemporaryCopy);
    const CPicture picture(bitmap);
    return SetSelectedPicture(&picture, makeTemporaryCopy);
}

int CMenuButtonImage::SetSelectedPicture(const CPicture* picture, int makeTemporaryCopy)
{
    // The caller may hand back the button's own picture.
    std::unique_ptr<CPicture> copy;
    if (picture && picture->GetHandle()) {
        copy = std::make_unique<CPicture>();
        if (!copy->Copy(picture) || !copy->GetHandle())
            copy.reset();
    }
    FreeSelectedPicture();
    m_picture = std::move(copy);
    if (!m_picture && m_display)
        m_display->RemovePicture();
    if (m_picture) {
        if (m_display)
            m_display->SetPicture(m_picture.get());
        if (makeTemporaryCopy)
            CreateTemporalImage();
    }
    UpdateMenuStates();
    return 1;
}

QImage CMenuButtonImage::GetSelectedBitmap() const
{
    return m_picture && m_picture->IsBitmap() ? m_picture->GetBitmap() : QImage();
}

int CMenuButtonImage::IsPictureSelected() const
{
    return m_picture && m_picture->GetHandle();
}

void CMenuButtonImage::RemovePicture()
{
    FreeSelectedPicture();
    if (m_display)
        m_display->RemovePicture();
    m_imageFile.clear();
}

void CMenuButtonImage::UpdateMenuStates()
{
    const bool selected = IsPictureSelected();
    const bool clipboardBitmap = !sources().ClipboardBitmap().isNull();
    for (QAction* action : m_menu->actions()) {
        if (action->isSeparator())
            continue;
        const int command = action->data().toInt();
        if (command >= cmdDelete)
            action->setEnabled(selected);
        else if (command == cmdFromClipboard)
            action->setEnabled(clipboardBitmap);
        else
            action->setEnabled(true);
    }
}

// ---- the commands

void CMenuButtonImage::OnBnClicked(int result)
{
    switch (result) {
    case 0:
        if (m_lastCommand >= 1) {
            OnBnClicked(m_lastCommand);
            return;
        }
        break;
    case cmdLoadFromFile:
    case cmdWebSearch:
    case cmdFromClipboard: {
        const int loaded = result == cmdLoadFromFile ? OnLoadImageFromFile()
                           : result == cmdWebSearch  ? OnLoadImageFromGoogleSearch()
                                                     : OnLoadImageFromClipboard();
        if (loaded) {
            setButtonBitmap(PictureButtonBitmap);
            reportToParent(result);
        }
        break;
    }
    case cmdFromVideo:
        if (OnAcquireImageFromVideoFile()) {
            setButtonBitmap(VideoButtonBitmap);
            reportToParent(cmdFromVideo);
        }
        break;
    case cmdDelete:
        FreeSelectedPicture();
        DeleteLastTempImage();
        result = cmdLoadFromFile;
        setButtonBitmap(PictureButtonBitmap);
        reportToParent(cmdDelete);
        break;
    case cmdSaveAs:
        if (OnSaveImageToFile())
            reportToParent(cmdSaveAs);
        return;
    case cmdGrayScale:
        if (OnGrayScaleImage()) {
            result = cmdLoadFromFile;
            setButtonBitmap(PictureButtonBitmap);
            reportToParent(cmdLoadFromFile);
        }
        break;
    case cmdFlipH:
    case cmdFlipV:
    case cmdRotateCW:
    case cmdRotateCCW: {
        const int edited = result <= cmdFlipV ? OnFlipImage(result == cmdFlipH) : OnRotate(result == cmdRotateCW);
        if (edited) {
            setButtonBitmap(PictureButtonBitmap);
            reportToParent(result);
            result = cmdLoadFromFile;
        }
        break;
    }
    default: return;
    }
    if (result >= 1 && result != m_lastCommand) {
        if (const QAction* action = actionOf(m_menu.get(), result))
            setText(action->text());
        m_lastCommand = result;
    }
    UpdateMenuStates();
    UpdateStaticPicCtrl();
}

void CMenuButtonImage::FreeSelectedPicture()
{
    m_picture.reset();
}

int CMenuButtonImage::OnLoadImageFromFile()
{
    IAppInterface* app = IAppInterface::instance();
    QString filter;
    if (app)
        app->GetFileFilter(filter, QStringLiteral("FILE_FILTER_PIC"));
    const QString path = sources().AskPictureToOpen(this, filter, sources().GetLastUsedImageFolder());
    if (path.isEmpty())
        return 0;
    DeleteLastTempImage();
    FreeSelectedPicture();
    auto picture = std::make_unique<CPicture>();
    if (!picture->Load(path) || !picture->GetHandle()) {
        m_imageFile.clear();
        showLoadError();
        return 0;
    }
    m_picture = std::move(picture);
    if (!reduceSelected())
        return 0;
    m_imageFile = path;
    sources().SetLastUsedImageFolder(path);
    return 1;
}

int CMenuButtonImage::OnLoadImageFromClipboard()
{
    const QImage bitmap = sources().ClipboardBitmap();
    if (bitmap.isNull())
        return 0;
    DeleteLastTempImage();
    FreeSelectedPicture();
    return takeBitmap(bitmap) ? temporaryCopyOrSuccess() : 0;
}

int CMenuButtonImage::OnLoadImageFromGoogleSearch()
{
    QImage chosen;
    if (!sources().SearchWebImage(parentWidget(), chosen))
        return 0;
    DeleteLastTempImage();
    FreeSelectedPicture();
    if (!takeBitmap(chosen))
        return 0;
    if (m_tempFiles)
        return CreateTemporalImage();
    const IAppInterface* app = IAppInterface::instance();
    m_imageFile = app ? app->GetImagePath() : QString();
    sources().SetLastUsedImageFolder(m_imageFile);
    return 1;
}

int CMenuButtonImage::OnAcquireImageFromVideoFile()
{
    QString videoFile;
    CPicture frame;
    if (!sources().AcquireVideoFrame(this, m_videoFile, videoFile, frame))
        return 0;
    m_videoFile = videoFile;
    FreeSelectedPicture();
    if (!frame.GetHandle()) {
        showLoadError();
        return 0;
    }
    m_picture = std::make_unique<CPicture>();
    m_picture->Copy(&frame);
    if (!reduceSelected())
        return 0;
    return temporaryCopyOrSuccess();
}

int CMenuButtonImage::OnSaveImageToFile()
{
    if (!IsPictureSelected())
        return 0;
    IAppInterface* app = IAppInterface::instance();
    const QString path = sources().AskPictureToSave(this, app ? app->GetUserImageFolder() : QString());
    if (path.isEmpty())
        return 0;
    if (m_picture->SaveToFile(path))
        return 1;
    // The parent must not take the picture as saved.
    if (app)
        app->DoMessageBox(app->Text(MovrekUi, QStringLiteral("MSG_ERR_FILESAVE"),
                                    QStringLiteral("ERROR: Could not open file for writing. Verify you've "
                                                   "permissions to open the file.")),
                          MsgBox::MB_ICONEXCLAMATION);
    return 0;
}

int CMenuButtonImage::OnGrayScaleImage()
{
    return editBitmap([](CEnBitmap& bitmap) { return bitmap.GrayImage(); });
}

int CMenuButtonImage::OnFlipImage(bool horizontal)
{
    return editBitmap([horizontal](CEnBitmap& bitmap) { return bitmap.FlipImage(horizontal, !horizontal); });
}

int CMenuButtonImage::OnRotate(bool clockwise)
{
    return editBitmap([clockwise](CEnBitmap& bitmap) { return clockwise ? bitmap.RotateCW90() : bitmap.RotateCCW90(); });
}

template <typename Edit>
int CMenuButtonImage::editBitmap(Edit edit)
{
    if (!IsPictureSelected())
        return 0;
    CEnBitmap bitmap(0x00FFFFFF);
    if (!bitmap.CopyImage(m_picture->GetBitmap()) || !edit(bitmap))
        return 0;
    FreeSelectedPicture();
    auto edited = std::make_unique<CPicture>(bitmap.Detach());
    if (!edited->GetHandle())
        return 0;
    m_picture = std::move(edited);
    return temporaryCopyOrSuccess();
}

void CMenuButtonImage::UpdateStaticPicCtrl()
{
    if (!m_display)
        return;
    // A picture the control cannot show (an icon) must not leave the previous one there.
    if (!IsPictureSelected() || !m_display->SetPicture(m_picture.get()))
        m_display->RemovePicture();
}

// ---- temporary copies

int CMenuButtonImage::CreateTemporalImage()
{
    if (!m_tempFiles || !IsPictureSelected())
        return 0;
    DeleteLastTempImage();
    const IAppInterface* app = IAppInterface::instance();
    const QString folder = app ? app->GetTempFolder() : QString();
    if (folder.isEmpty())
        return 0;
    QTemporaryFile file(QDir(folder).filePath(QStringLiteral("vavXXXXXX.tmp")));
    file.setAutoRemove(false);
    if (!file.open())
        return 0;
    const QString path = file.fileName();
    file.close();
    if (!m_picture->SaveToFile(path)) {
        QFile::remove(path);
        return 0;
    }
    m_ownTempFile = path;
    m_imageFile = path;
    return 1;
}

int CMenuButtonImage::DeleteLastTempImage()
{
    int deleted = 0;
    if (!m_ownTempFile.isEmpty() && m_imageFile == m_ownTempFile) {
        deleted = QFile::remove(m_ownTempFile);
        m_ownTempFile.clear();
    }
    m_imageFile.clear();
    return deleted;
}

// ---- helpers

int CMenuButtonImage::temporaryCopyOrSuccess()
{
    return m_tempFiles ? CreateTemporalImage() : 1;
}

int CMenuButtonImage::takeBitmap(const QImage& bitmap)
{
    auto picture = std::make_unique<CPicture>(bitmap);
    if (!picture->GetHandle()) {
        m_imageFile.clear();
        showLoadError();
        return 0;
    }
    m_picture = std::move(picture);
    return reduceSelected();
}

bool CMenuButtonImage::reduceSelected()
{
    IAppInterface* app = IAppInterface::instance();
    if (!m_picture || !m_picture->IsBitmap() || !app || m_maxWidth <= 0 || m_maxHeight <= 0)
        return true;
    if (app->ResizePicture(m_picture.get(), m_maxWidth, m_maxHeight, true))
        return true;
    FreeSelectedPicture();
    ShowResizeError();
    return false;
}

void CMenuButtonImage::ShowResizeError()
{
    if (IAppInterface* app = IAppInterface::instance())
        app->ShowErrorMsgBox(QStringLiteral("ERR_RESIZE_PIC"), MovrekUi, MsgBox::MB_ICONEXCLAMATION,
                             QStringLiteral("Could not resize picture, try again."));
}

void CMenuButtonImage::showLoadError()
{
    if (IAppInterface* app = IAppInterface::instance())
        app->ShowErrorMsgBox(QStringLiteral("MSG_IMG_LOAD_ERR"), MovrekUi, MsgBox::MB_ICONEXCLAMATION,
                             QStringLiteral("ERROR: Could not load image file."));
}

int CMenuButtonImage::reportToParent(int command)
{
    QWidget* parent = parentWidget();
    if (!m_sendMessages || !parent)
        return -1;
    CMenuButtonImageEvent report(command, this);
    QCoreApplication::sendEvent(parent, &report);
    return report.Result();
}

void CMenuButtonImage::setButtonBitmap(int bitmap)
{
    m_buttonBitmap = bitmap;
    setIcon(QIcon(QPixmap::fromImage(CProgramResources::LoadBitmap(bitmap, QSize()))));
}

} // namespace CustomUICtrls
