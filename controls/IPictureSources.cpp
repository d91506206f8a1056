#include "controls/IPictureSources.h"

#include "app/CMovrekAppServices.h"
#include "controls/IBrowseDialogs.h"
#include "serialization/CPicture.h"

#include <QApplication>
#include <QClipboard>
#include <QDebug>
#include <QFileDialog>

namespace CustomUICtrls {

namespace {

class CProgramPictureSources final : public IPictureSources
{
public:
    QString AskPictureToOpen(QWidget* parent, const QString& filter, const QString& folder) override
    {
        IBrowseDialogs::FileRequest request;
        request.initialDirectory = folder;
        request.filter = filter;
        return IBrowseDialogs::Current().AskOpenFile(parent, request);
    }

    QString AskPictureToSave(QWidget* parent, const QString& folder) override
    {
        QFileDialog dialog(parent ? parent->window() : nullptr, QString(), folder,
                           CMovrekAppServices::QtFileFilter(QStringLiteral("PNG Image (*.png)|*.png||")));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("png"));
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    }

    QImage ClipboardBitmap() const override
    {
        const QClipboard* clipboard = QGuiApplication::clipboard();
        return clipboard ? clipboard->image() : QImage();
    }

    // The media dialogs lie above the controls: the application opens them.
    int SearchWebImage(QWidget* parent, QImage& chosen) override
    {
        const CMovrekAppServices* services = CMovrekAppServices::Instance();
        return services && services->SearchWebImage(parent, QString(), chosen) ? 1 : 0;
    }

    int AcquireVideoFrame(QWidget* parent, const QString& defaultFile, QString& videoFile, CPicture& frame) override
    {
        const CMovrekAppServices* services = CMovrekAppServices::Instance();
        return services && services->CaptureVideoFrame(parent, defaultFile, videoFile, frame) ? 1 : 0;
    }

    QString GetLastUsedImageFolder() const override
    {
        if (CMovrekAppServices* services = CMovrekAppServices::Instance())
            return services->GetLastUsedImageFolder();
        const IAppInterface* app = IAppInterface::instance();
        return app ? app->GetUserImageFolder() : QString();
    }

    void SetLastUsedImageFolder(const QString& filePath) override
    {
        if (CMovrekAppServices* services = CMovrekAppServices::Instance())
            services->SetLastUsedImageFolder(filePath);
    }
};

} // namespace

IPictureSources& IPictureSources::Program()
{
    static CProgramPictureSources program;
    return program;
}

} // namespace CustomUICtrls
