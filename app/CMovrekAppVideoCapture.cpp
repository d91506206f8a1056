// Frames from films for the picture menus of the controls, which lie below the media dialogs.
#include "app/CMovrekAppServices.h"

#include "media/dialogs/CDirectShowPlayer.h"
#include "serialization/CPicture.h"

bool CMovrekAppServices::CaptureVideoFrame(QWidget* parent, const QString& defaultFile, QString& videoFile,
                                           CPicture& frame) const
{
    QString film = defaultFile;
    const std::unique_ptr<CPicture> picture = CDirectShowPlayer::CaptureFromVideo(parent ? parent : mainWindow(), film);
    if (!picture || !frame.CreateFromTrueColorBitmap(picture->GetBitmap()))
        return false;
    videoFile = film;
    return true;
}
