#pragma once

#include <QImage>
#include <QString>

class CPicture;
class QWidget;

namespace CustomUICtrls {

// Where the image menu button gets its pictures and files from: the file choosers, the
// clipboard, the web image search and the video player. A button uses the program's unless
// it is given another; tests give one that answers from a script.
class IPictureSources
{
public:
    virtual ~IPictureSources() = default;

    // An existing picture file to open, starting in folder; empty on Cancel. The filter is
    // in the language database's "description|patterns|...||" form.
    virtual QString AskPictureToOpen(QWidget* parent, const QString& filter, const QString& folder) = 0;
    // The PNG file to write (overwriting asked), starting in folder; empty on Cancel.
    virtual QString AskPictureToSave(QWidget* parent, const QString& folder) = 0;
    // The clipboard's bitmap; null when it holds none.
    virtual QImage ClipboardBitmap() const = 0;
    // The image chosen in the web image search; 0 when cancelled or not possible.
    virtual int SearchWebImage(QWidget* parent, QImage& chosen) = 0;
    // A frame taken from a video file, offering defaultFile first: the file played and the
    // frame; 0 when cancelled or not possible.
    virtual int AcquireVideoFrame(QWidget* parent, const QString& defaultFile, QString& videoFile, CPicture& frame) = 0;
    // The folder where picture files were last opened, and its update from an opened file.
    virtual QString GetLastUsedImageFolder() const = 0;
    virtual void SetLastUsedImageFolder(const QString& filePath) = 0;

    // The program's sources: the file dialogs, the system clipboard and the application's
    // last folder.
    static IPictureSources& Program();
};

} // namespace CustomUICtrls
