#pragma once

#include <QMenu>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <utility>

class CMovrekAppServices;

// The context menus the modules' layout views build in code: translated by the language
// database's menu section and given the application's menu pictures.
namespace ModuleContextMenu {

// Command and key of the application's interface bitmap shown on it.
using Bitmap = std::pair<int, uint32_t>;

// The menu (the resource's first popup) translated with the section's rows of the resource id
// and given the pictures; null when the translation finds no menu.
std::unique_ptr<QMenu> Translate(CMovrekAppServices& services, const QString& section, std::unique_ptr<QMenu> menu,
                                 int resourceId, std::span<const Bitmap> bitmaps);

// Every command item of the menu and its submenus enabled as the rule says; those the rule
// leaves out (paste, the documents) keep their state.
using EnableRule = std::function<std::optional<bool>(int command)>;
void EnableItems(QMenu& menu, const EnableRule& rule);

} // namespace ModuleContextMenu
