#include "plcalc/pages/PLPageControls.h"

#include "app/ButtonImage.h"
#include "app/IAppInterface.h"
#include "platform/MessageBoxStyles.h"

#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

namespace PerformanceLevelCalculation::PLPageControls {

QString Text(const QString& key, const QString& englishDefault, const QString& section)
{
    IAppInterface* app = IAppInterface::instance();
    return app ? app->Text(section, key, englishDefault) : englishDefault;
}

void TranslateCtrls(QWidget* root, std::initializer_list<CtrlText> ctrls, const QString& section)
{
    for (const CtrlText& ctrl : ctrls) {
        QWidget* widget = root->findChild<QWidget*>(QString::number(ctrl.id));
        const QString text = Text(QString::fromLatin1(ctrl.key), QString::fromUtf8(ctrl.english), section);
        if (auto* label = qobject_cast<QLabel*>(widget))
            label->setText(text);
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            button->setText(text);
    }
}

QLabel* MakeLabel(QWidget* parent, int id, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::number(id));
    return label;
}

QPushButton* MakeButton(QWidget* parent, int id, const QString& text, int image)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::number(id));
    SetButtonImageFromResource(button, nullptr, quint32(image));
    return button;
}

OkCancelRow AddOkCancelRow(QDialog* dialog, QBoxLayout* layout)
{
    OkCancelRow row;
    row.ok = MakeButton(dialog, MsgBox::IDOK, QStringLiteral("OK"), OkImage);
    row.ok->setDefault(true);
    row.cancel = MakeButton(dialog, MsgBox::IDCANCEL, QStringLiteral("Cancel"), CancelImage);
    QObject::connect(row.cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(row.ok);
    buttons->addWidget(row.cancel);
    layout->addLayout(buttons);
    return row;
}

int RunModal(QDialog& dialog)
{
    return dialog.exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

QString FormatNumber(double value)
{
    return QLocale::c().toString(value, 'f', 2);
}

bool ReadNumber(const QString& text, double minimum, double maximum, double& value)
{
    bool ok = false;
    const double read = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || read < minimum || read > maximum)
        return false;
    value = read;
    return true;
}

} // namespace PerformanceLevelCalculation::PLPageControls
