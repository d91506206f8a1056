// The webcam and video capture the views open through the document.
#include "app/CDocumentDialogs.h"

#include "media/dialogs/CCameraCaptureDlg.h"
#include "media/dialogs/CDirectShowPlayer.h"
#include "serialization/CPicture.h"

bool CDocumentDialogs::CaptureVideoFrame(QWidget* parent, QString& videoFile, QImage& frame)
{
    const std::unique_ptr<CPicture> picture = CDirectShowPlayer::CaptureFromVideo(dialogParent(parent), videoFile);
    if (!picture)
        return false;
    frame = picture->GetBitmap();
    return true;
}

bool CDocumentDialogs::CaptureWebcamImage(QWidget* parent, int option, QImage& captured)
{
    CCameraCaptureDlg dialog(static_cast<unsigned>(option), dialogParent(parent));
    if (dialog.DoModal() != QDialog::Accepted || dialog.GetCapturedBitmap().isNull())
        return false;
    captured = dialog.GetCapturedBitmap();
    return true;
}
