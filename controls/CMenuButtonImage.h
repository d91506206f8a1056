#pragma once

#include <QEvent>
#include <QPointer>
#include <QString>
#include <QToolButton>

#include <memory>

class CPicture;
class QMenu;

namespace CustomUICtrls {

class CStaticPicture;
class IPictureSources;

// What the image menu button tells its parent: sent (not posted) to the parent widget, which
// answers through SetResult. Its type is registered once, under the button's message name.
class CMenuButtonImageEvent : public QEvent
{
public:
    CMenuButtonImageEvent(int command, QWidget* button);

    // The registered event type, as parents recognise the button's reports.
    static QEvent::Type EventType();

    int Command() const { return m_command; }
    QWidget* Button() const { return m_button; }
    void SetResult(int result) { m_result = result; }
    int Result() const { return m_result; }

private:
    int m_command;
    QWidget* m_button;
    int m_result = 0;
};

// A drop-down button through which the user acquires and edits one picture. It owns the
// picture, shows it in a picture static beside it and reports each command to its parent:
// 5 the picture was deleted, 6 it was saved, any other command a new picture to take over.
class CMenuButtonImage : public QToolButton
{
    Q_OBJECT
public:
    enum mnuCmds : int {
        cmdLoadFromFile = 1,
        cmdFromVideo = 2,
        cmdWebSearch = 3,
        cmdFromClipboard = 4,
        cmdDelete = 5,
        cmdSaveAs = 6,
        cmdGrayScale = 7,
        cmdFlipH = 8,
        cmdFlipV = 9,
        cmdRotateCW = 10,
        cmdRotateCCW = 11,
    };
    // The name under which the report event type is registered.
    static constexpr const char* customMenuButtonMsg = "CMenuButtonImageMsg";
    // The button faces.
    static constexpr int PictureButtonBitmap = 411;
    static constexpr int VideoButtonBitmap = 227;

    explicit CMenuButtonImage(QWidget* parent = nullptr);
    ~CMenuButtonImage() override;

    void SetStaticCtrlForPicDisplay(CStaticPicture* display);
    CStaticPicture* GetStaticCtrlForPicDisplay() const { return m_display; }
    // The size new bitmaps are reduced to; both must be positive.
    void SetPictureResize(int width, int height);
    QSize GetPictureResize() const { return {m_maxWidth, m_maxHeight}; }
    void EnableCreationOfTempFiles(int enable) { m_tempFiles = enable != 0; }
    void EnableSendCustomMessagesToParent(int enable) { m_sendMessages = enable != 0; }
    // Null gives back the program's sources; the caller keeps ownership.
    void SetPictureSources(IPictureSources* sources) { m_sources = sources; }

    // Takes a copy of the bitmap (null removes the picture); always 1. The last command, the
    // face and the image file name stay.
    int SetSelectedPicture(const QImage& bitmap, int makeTemporaryCopy);
    int SetSelectedPicture(const CPicture* picture, int makeTemporaryCopy);
    const CPicture* GetSelectedPicture() const { return m_picture.get(); }
    // The bitmap of a bitmap picture, else a null image.
    QImage GetSelectedBitmap() const;
    virtual int IsPictureSelected() const;
    void RemovePicture();
    const QString& GetImageFileName() const { return m_imageFile; }
    const QString& GetVideoFileName() const { return m_videoFile; }
    void UpdateMenuStates();

    QMenu* GetMenu() const { return m_menu.get(); }
    int GetLastCommand() const { return m_lastCommand; }
    // The bitmap resource the face shows.
    int GetButtonBitmap() const { return m_buttonBitmap; }

    // A menu result: 0 the face of the button, else the command chosen.
    virtual void OnBnClicked(int result);

protected:
    virtual void FreeSelectedPicture();
    virtual int OnLoadImageFromFile();
    virtual int OnLoadImageFromClipboard();
    virtual int OnLoadImageFromGoogleSearch();
    virtual int OnSaveImageToFile();
    virtual int OnAcquireImageFromVideoFile();
    virtual void UpdateStaticPicCtrl();
    virtual int OnGrayScaleImage();
    virtual int OnFlipImage(bool horizontal);
    virtual int OnRotate(bool clockwise);
    virtual int CreateTemporalImage();
    // Deletes the temporary copy this button wrote when the image file name still names it,
    // and empties the name; 1 when a file was deleted.
    int DeleteLastTempImage();
    void ShowResizeError();

private:
    void PrepareMenu();
    IPictureSources& sources() const;
    // The report to the parent: its answer, or -1 when nothing was sent.
    int reportToParent(int command);
    void setButtonBitmap(int bitmap);
    // Reduces a bitmap picture to the maximum size, asking; shows the error and drops the
    // picture when that fails.
    bool reduceSelected();
    // A new picture made from the bitmap, reduced; 1 when the button holds it.
    int takeBitmap(const QImage& bitmap);
    // The temporary copy when asked for, else success.
    int temporaryCopyOrSuccess();
    // The edited bitmap of a copy of the picture replaces it.
    template <typename Edit>
    int editBitmap(Edit edit);
    void showLoadError();

    QPointer<CStaticPicture> m_display;
    int m_maxWidth;
    int m_maxHeight;
    QString m_imageFile;
    QString m_videoFile;
    bool m_tempFiles = false;
    bool m_sendMessages = false;
    int m_lastCommand = 0;
    std::unique_ptr<QMenu> m_menu;
    std::unique_ptr<CPicture> m_picture;
    // The temporary copy this button last wrote; only it is ever deleted.
    QString m_ownTempFile;
    IPictureSources* m_sources = nullptr;
    int m_buttonBitmap = 0;
};

} // namespace CustomUICtrls
