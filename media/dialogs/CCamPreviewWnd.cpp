#include "media/dialogs/CCamPreviewWnd.h"

#include "media/dialogs/ICaptureManager.h"

CCamPreviewWnd::CCamPreviewWnd(QWidget* parent)
    : CVideoFrameView(parent)
{
    setObjectName(QString::number(ControlId));
}

void CCamPreviewWnd::SetCaptureManager(ICaptureManager* manager)
{
    if (manager)
        SetFrameSource([manager] { return manager->PreviewFrame(); });
    else
        SetFrameSource({});
}
