#include "productdb/manager/UDMVDMADialogParts.h"

#include "app/CMovrekAppServices.h"
#include "app/WindowUtils.h"

#include "controls/CMFCButtonEx.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>

namespace UniversalDbUI {

vdml::CVDMALibManager* LoadedVDMALibraries()
{
    CMovrekAppServices* app = CMovrekAppServices::Instance();
    return app ? app->GetVDMALibraryManager() : nullptr;
}

unsigned FillVDMALibraryBox(QComboBox& box, VDMALibraryInformation& libraries, const QString& format)
{
    box.setUpdatesEnabled(false);
    box.clear();
    libraries.clear();
    const vdml::CVDMALibManager* manager = LoadedVDMALibraries();
    if (manager)
        manager->GetInformation(libraries, QString());
    for (size_t position = 0; position < libraries.size(); ++position) {
        const vdml::CVDMALibManager::libraryInformation& entry = libraries[position];
        box.addItem(QString(format).arg(entry.name, entry.library->GetVDMAData()->GetFileName(), entry.version),
                    int(position));
    }
    AdjustComboDropWidth(&box);
    box.setUpdatesEnabled(true);
    return unsigned(libraries.size());
}

int SelectedVDMALibrary(const QComboBox& box, const VDMALibraryInformation& libraries)
{
    if (box.currentIndex() < 0)
        return -1;
    bool isNumber = false;
    const int position = box.currentData().toInt(&isNumber);
    return isNumber && position >= 0 && position < int(libraries.size()) ? position : -1;
}

QLabel* AddIdLabel(QWidget& parent, int id, const QString& text)
{
    auto* label = new QLabel(text, &parent);
    label->setObjectName(QString::number(id));
    return label;
}

OkCancelButtons AddOkCancelButtons(QDialog& dialog)
{
    constexpr int OkBitmap = 228;
    constexpr int CancelBitmap = 229;
    OkCancelButtons buttons{new CustomUICtrls::CMFCButtonEx(&dialog), new CustomUICtrls::CMFCButtonEx(&dialog),
                            new QHBoxLayout};
    buttons.ok->setObjectName(QStringLiteral("1"));
    buttons.ok->setText(QStringLiteral("Ok"));
    buttons.ok->setDefault(true);
    buttons.ok->SetImage(OkBitmap);
    buttons.cancel->setObjectName(QStringLiteral("2"));
    buttons.cancel->setText(QStringLiteral("Cancel"));
    buttons.cancel->SetImage(CancelBitmap);
    QObject::connect(buttons.cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    buttons.row->addStretch();
    buttons.row->addWidget(buttons.ok);
    buttons.row->addWidget(buttons.cancel);
    return buttons;
}

void TranslateIfKnown(QWidget& control, const QString& section, const char* key)
{
    IAppInterface* app = IAppInterface::instance();
    QString text;
    if (!app || !app->GetUICtrlTxt(section, QString::fromLatin1(key), text))
        return;
    if (auto* button = qobject_cast<QAbstractButton*>(&control))
        button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(&control))
        label->setText(text);
    else if (control.isWindow())
        control.setWindowTitle(text);
}

} // namespace UniversalDbUI
