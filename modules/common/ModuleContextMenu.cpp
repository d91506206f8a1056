#include "modules/common/ModuleContextMenu.h"

#include "app/CMovrekAppServices.h"
#include "app/MenuTranslator.h"

#include <QAction>
#include <QPixmap>

namespace ModuleContextMenu {

namespace {

void setBitmaps(QMenu* menu, const CMovrekAppServices& services, std::span<const Bitmap> bitmaps)
{
    for (QAction* action : menu->actions()) {
        if (QMenu* submenu = action->menu()) {
            setBitmaps(submenu, services, bitmaps);
            continue;
        }
        const int id = MenuTranslator::CommandId(action);
        for (const auto& [command, key] : bitmaps) {
            const QImage bitmap = id == command ? services.GetHBITMAPFromResourceId(key) : QImage();
            if (!bitmap.isNull())
                action->setIcon(QIcon(QPixmap::fromImage(bitmap)));
        }
    }
}

} // namespace

std::unique_ptr<QMenu> Translate(CMovrekAppServices& services, const QString& section, std::unique_ptr<QMenu> menu,
                                 int resourceId, std::span<const Bitmap> bitmaps)
{
    // The resource holds the menu as its first popup, which the translation names by the
    // resource's id.
    QMenu resource;
    resource.addMenu(menu.get());
    if (!services.TranslateMenu(section, &resource, resourceId))
        return nullptr;
    setBitmaps(menu.get(), services, bitmaps);
    return menu;
}

void EnableItems(QMenu& menu, const EnableRule& rule)
{
    for (QAction* action : menu.actions()) {
        if (QMenu* submenu = action->menu()) {
            EnableItems(*submenu, rule);
            continue;
        }
        const int command = MenuTranslator::CommandId(action);
        if (command <= 0)
            continue;
        if (const std::optional<bool> enabled = rule(command))
            action->setEnabled(*enabled);
    }
}

} // namespace ModuleContextMenu
