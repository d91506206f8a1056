#pragma once

#include <QString>

class ICaptureManager;
class QWidget;

// Picks the webcam and its format, and sets a device up for the preview.
class CChooseCamDevice
{
public:
    // Lets the user choose among the manager's devices and their formats, starting at the
    // current ones; on OK the device is set up for the preview and true is answered.
    static bool OnChooseCamDevice(QWidget* owner, QWidget* preview, ICaptureManager& manager, QString& device,
                                  int& format);
    // Sets up the device of that name; false when there is none or it fails.
    static bool CreateCamDevice(QWidget* preview, ICaptureManager& manager, const QString& device);
};
