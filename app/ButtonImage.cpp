#include "app/ButtonImage.h"

#include "app/CDLLResourceCollection.h"

#include <QAbstractButton>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QtDebug>

namespace {
// Pictures built into the program itself, when a caller names no bundle.
QImage programPng(const QString& name)
{
    QImage image;
    QFile file(QStringLiteral(":/PNG/") + name);
    if (file.open(QIODevice::ReadOnly))
        image.loadFromData(file.readAll(), "PNG");
    return image;
}
} // namespace

void SetButtonImageFromResource(QAbstractButton* button, const CDLLResourceCollection* module, quint32 id)
{
    if (!button)
        return;
    button->setIcon(QIcon());
    if (id == 0)
        return;
    if ((id & 0xFFFF) == 0) {
        qDebug().noquote() << QStringLiteral("\nERROR: SetButtonImageFromResource: invalid resource id %1").arg(id);
        return;
    }
    const QString name = QString::number(id);
    QImage image;
    if (!module || !module->LoadImage(name, QStringLiteral("PNG"), image)) {
        if (module)
            module->LoadImage(name, QStringLiteral("BITMAP"), image);
        else
            image = programPng(name);
    }
    if (image.isNull())
        return;
    button->setIcon(QPixmap::fromImage(image));
    button->setIconSize(image.size());
}
