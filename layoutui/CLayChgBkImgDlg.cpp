#include "layoutui/CLayChgBkImgDlg.h"

#include "app/ButtonImage.h"
#include "services/IAppInterface.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace LayoutMatrixUI {

namespace {
const QString BackgroundDialogSection = QStringLiteral("RODEDEZAV_UI");
constexpr quint32 UseZoneImageBitmap = 291;
constexpr quint32 LoadImageBitmap = 224;
// The template's 228 by 62 dialog units at the usual 2 by 2 pixels per unit.
constexpr QSize BackgroundDialogSize(456, 124);

QString dialogText(const char* key, const QString& english)
{
    IAppInterface* app = IAppInterface::instance();
    return app ? app->Text(BackgroundDialogSection, QLatin1String(key), english) : english;
}
} // namespace

CLayChgBkImgDlg::CLayChgBkImgDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QString::number(IDD));
    setWindowTitle(dialogText("IDC_CAPDLGCHGIMG", QStringLiteral("Change layout background image")));
    resize(BackgroundDialogSize);
    auto* layout = new QVBoxLayout(this);
    const struct
    {
        int id;
        quint32 bitmap;
        const char* key;
        const char* english;
        int source;
    } buttons[] = {
        {IDC_BTUSEZONEIMG, UseZoneImageBitmap, "BT_USEIMAGEZONE", "Use same image as zone view", UseZoneImage},
        {IDC_BTLOADIMG, LoadImageBitmap, "BT_LOADLAYIMG", "Load new image from file", LoadImageFile},
    };
    for (const auto& entry : buttons) {
        auto* button = new QPushButton(dialogText(entry.key, QLatin1String(entry.english)), this);
        button->setObjectName(QString::number(entry.id));
        SetButtonImageFromResource(button, nullptr, entry.bitmap);
        const int source = entry.source;
        connect(button, &QPushButton::clicked, this, [this, source] { choose(source); });
        layout->addWidget(button);
    }
}

void CLayChgBkImgDlg::choose(int source)
{
    m_source = source;
    accept();
}

} // namespace LayoutMatrixUI
