#include "productdb/manager/UDMMenuCommands.h"

#include "app/CMovrekAppServices.h"

#include <QMenu>
#include <QPixmap>

namespace UniversalDbUI {

void AddMenuCommand(QMenu& menu, const QString& text, int command, bool enabled, const QIcon& icon)
{
    QAction* action = menu.addAction(icon, text);
    action->setData(command);
    action->setEnabled(enabled);
}

int RunMenuAt(QMenu& menu, const QPoint& screenPoint)
{
    const QAction* chosen = menu.exec(screenPoint);
    return chosen ? chosen->data().toInt() : 0;
}

QIcon InterfaceBitmap(int id)
{
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    const QImage picture = services ? services->GetHBITMAPFromResourceId(uint32_t(id)) : QImage();
    return picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture));
}

} // namespace UniversalDbUI
