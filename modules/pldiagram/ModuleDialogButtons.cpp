#include "modules/pldiagram/ModuleDialogButtons.h"

#include "controls/CMFCButtonEx.h"
#include "modules/pldiagram/PLDiagramModule.h"

#include <QBoxLayout>
#include <QDialog>
#include <QHBoxLayout>

namespace PLDiagram {

namespace {

CustomUICtrls::CMFCButtonEx* addButton(QDialog* dialog, QHBoxLayout* row, int id, const QString& key,
                                       const QString& templateText, int picture, bool pictureOnlyWithText)
{
    auto* button = new CustomUICtrls::CMFCButtonEx(dialog);
    button->setObjectName(QString::number(id));
    QString text = templateText;
    const bool found = LookupText(QStringLiteral("MOVREK_UI"), key, text) != 0;
    button->setText(text);
    if (found || !pictureOnlyWithText)
        button->setIcon(Icon(picture));
    row->addWidget(button);
    return button;
}

} // namespace

ModuleDialogButtons::ModuleDialogButtons(QDialog* dialog, QBoxLayout* layout, int options)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    const bool onlyWithText = options & PicturesOnlyWithText;
    if (options & WithBack)
        m_back = addButton(dialog, row, 3016, QStringLiteral("PREV_BUTTON"), QStringLiteral("Prev"), BackPicture,
                           onlyWithText);
    m_ok = addButton(dialog, row, 1, QStringLiteral("OK_BUTTON"), QStringLiteral("OK"), OkPicture, onlyWithText);
    m_cancel = addButton(dialog, row, 2, QStringLiteral("CANCEL_BUTTON"), QStringLiteral("Cancel"), CancelPicture,
                         onlyWithText);
    m_ok->setDefault(true);
    QObject::connect(m_ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(m_cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    layout->addLayout(row);
}

} // namespace PLDiagram
