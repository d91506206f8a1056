#pragma once

#include "media/dialogs/CVideoFrameView.h"

class ICaptureManager;

// The webcam's live picture: the capture manager's latest frame.
class CCamPreviewWnd : public CVideoFrameView
{
    Q_OBJECT
public:
    static constexpr int ControlId = 1;

    explicit CCamPreviewWnd(QWidget* parent);

    void SetCaptureManager(ICaptureManager* manager);
};
