#include "media/dialogs/CChooseCamDevice.h"

#include "app/LanguageSections.h"
#include "services/IAppInterface.h"
#include "media/dialogs/ICaptureManager.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>

bool CChooseCamDevice::OnChooseCamDevice(QWidget* owner, QWidget* preview, ICaptureManager& manager,
                                         QString& device, int& format)
{
    QDialog dialog(owner);
    dialog.setWindowTitle(IAppInterface::TextOf(MovrekUi, QStringLiteral("BT_CFGWEBCAM"),
                                                QStringLiteral("Change or setup webcam")));
    auto* devices = new QComboBox(&dialog);
    auto* formats = new QComboBox(&dialog);
    devices->addItems(manager.Devices());
    const auto showFormats = [&] {
        formats->clear();
        formats->addItems(manager.Formats(devices->currentText()));
    };
    QObject::connect(devices, &QComboBox::currentIndexChanged, &dialog, showFormats);
    devices->setCurrentIndex(std::max(0, devices->findText(device)));
    showFormats();
    if (devices->currentText() == device)
        formats->setCurrentIndex(format);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QFormLayout(&dialog);
    layout->addRow(IAppInterface::TextOf(MovrekUi, QStringLiteral("IDC_CAMDEVICE"), QStringLiteral("Device:")), devices);
    layout->addRow(IAppInterface::TextOf(MovrekUi, QStringLiteral("IDC_CAMFORMAT"), QStringLiteral("Format:")), formats);
    layout->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted || devices->currentIndex() < 0)
        return false;
    if (!CreateCamDevice(preview, manager, devices->currentText()))
        return false;
    device = devices->currentText();
    format = std::max(0, formats->currentIndex());
    return true;
}

bool CChooseCamDevice::CreateCamDevice(QWidget* preview, ICaptureManager& manager, const QString& device)
{
    return !device.isEmpty() && manager.Devices().contains(device) && manager.Initialize(preview, device);
}
