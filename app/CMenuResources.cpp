#include "app/CMenuResources.h"

#include "app/MenuTranslator.h"

#include <QMenu>
#include <QMenuBar>
#include <initializer_list>
#include <utility>

void CMenuResources::AddItems(QMenu* menu, std::initializer_list<Item> items)
{
    for (const auto& [id, text] : items) {
        if (id == 0)
            menu->addSeparator();
        else
            MenuTranslator::SetCommandId(menu->addAction(QString::fromUtf8(text)), id);
    }
}

namespace {
QMenu* addMenu(QMenuBar* bar, const char* title, std::initializer_list<CMenuResources::Item> items)
{
    QMenu* menu = bar->addMenu(QString::fromUtf8(title));
    CMenuResources::AddItems(menu, items);
    return menu;
}
} // namespace

std::unique_ptr<QMenuBar> CMenuResources::BuildMainMenu()
{
    auto bar = std::make_unique<QMenuBar>();
    addMenu(bar.get(), "&File",
            {{57600, "&New"}, {57601, "&Open..."}, {57603, "&Save"}, {57604, "Save &As..."}, {0, ""},
             {32938, "Export to &CSV..."}, {32897, "Export to &SISTEMA..."}, {32898, "Corvane E&xchange..."},
             {32922, "Export to &JEX..."}, {32936, "Export to X&ML..."}, {0, ""}, {32855, "&Generate report..."},
             {0, ""}, {57607, "&Print..."},
             {57608, "Print &Direct"}, {57609, "Print Pre&view"}, {57606, "P&rint Setup..."}, {0, ""}, {57665, "E&xit"}});
    addMenu(bar.get(), "&Edit",
            {{57643, "&Undo"}, {0, ""}, {57635, "Cu&t"}, {57634, "&Copy"}, {57637, "&Paste"}, {57642, "Select &All"}, {0, ""},
             {32871, "&Export Access Point Template..."}, {32872, "&Import Access Point Template..."},
             {32787, "E&xport Elements..."}, {32789, "Import &Elements..."}, {0, ""}, {32944, "P&references..."}});
    addMenu(bar.get(), "&View",
            {{59392, "&Toolbar"}, {59393, "&Status Bar"}, {9, "&Modules Panel"}, {0, ""},
             {32771, "&Zone Selection Panel"}, {21, "&General View"}, {20, "&Detail Pane"},
             {32888, "&Final Detail Pane"}, {22, "&Project Tree"}, {0, ""}, {32971, "PL &Diagram Toolbar"},
             {32972, "DAD &Oderud Toolbar"}, {32973, "&Validation Toolbar"}, {0, ""},
             {32862, "Tool&tips"}});
    addMenu(bar.get(), "&Users", {{32870, "Change &Language..."}, {32896, "Manage &Folders..."}});
    QMenu* tools = addMenu(bar.get(), "&Tools", {{32795, "&Universal Database Manager"}, {32932, "&VDMA Library browser"}, {0, ""}});
    AddItems(tools->addMenu(QStringLiteral("Data &Mapping")), {{32954, "&Validations"}, {32961, "&Element Data"}, {32979, "&PL"}});
    AddItems(tools, {{32945, "Migrate PL Standard to PL&Gfx"}, {0, ""}, {32946, "&Capture Video..."},
                     {32921, "Change &HRN Parameters Globally"}, {33067, "&Speed Calculator..."}, {33072, "&PLC Databases..."}, {33011, "Manage Spell &Checker Languages..."},
                     {32934, "Robot &Monitoring Tool"}});
    addMenu(bar.get(), "&Help",
            {{32894, "&Manual"}, {33012, "&Quick Start Guide"}, {32930, "Qentar Info &Website"}, {0, ""},
             {32867, "&Loaded modules..."}, {33071, "Search for &updates..."}, {0, ""}, {57664, "&About Qentar..."}});
    return bar;
}

std::unique_ptr<QMenu> CMenuResources::BuildDrawingMenu()
{
    auto menu = std::make_unique<QMenu>();
    AddItems(menu->addMenu(QStringLiteral("Drawing")), {{32794, "Select"}, {32823, "Delete"}, {0, ""}, {32811, "Graphic properties..."},
                          {32783, "Load background image..."}, {32865, "Save background image..."}, {0, ""},
                          {32916, "Safety Solutions Catalog Editor..."}});
    return menu;
}

std::unique_ptr<QMenu> CMenuResources::BuildHazardMenu()
{
    auto menu = std::make_unique<QMenu>();
    AddItems(menu->addMenu(QStringLiteral("hrnimenu")),
             {{32941, "Add new hazard"}, {32942, "Delete hazard"}, {0, ""}, {32905, "Copy hazard"},
              {32906, "Paste Hazard"}, {0, ""}, {32984, "Mark all as Applicable"}, {32985, "Mark all as non applicable"},
              {0, ""}, {32908, "Save hazard to file"}, {32909, "Load hazard from file"}, {0, ""},
              {32910, "Export zone to CSV..."}, {32911, "Export assesment to Excel"},
              {32912, "Sort hazard in zone by type..."}, {32913, "Sort hazard in zone by code..."},
              {32915, "Sort Hazards manually"}, {0, ""}, {32940, "Auto adjust row heights"},
              {32943, "Auto adjust column widths"}});
    return menu;
}

std::unique_ptr<QMenu> CMenuResources::BuildTableMenu()
{
    auto menu = std::make_unique<QMenu>();
    AddItems(menu->addMenu(QStringLiteral("Context")),
             {{57634, "Copy"}, {57637, "Paste"}, {0, ""}, {57632, "Delete"}, {32947, "Auto adjust column width"},
              {33017, "Auto adjust row's height"}, {0, ""}, {32948, "Properties"}});
    return menu;
}

QString CMenuResources::DefaultPrompt(int command)
{
    // The status bar prompts of the program's own resources, for a language table without them.
    switch (command) {
    case 32855: return QStringLiteral("Generate the Word report of the project");
    case 32916: return QStringLiteral("Open Embedded Safety Device Catalog Editor");
    default: return QString();
    }
}

void CMenuResources::RemoveCommand(QWidget* menu, int command)
{
    for (QAction* action : menu->actions()) {
        if (QMenu* submenu = action->menu())
            RemoveCommand(submenu, command);
        else if (MenuTranslator::CommandId(action) == command)
            delete action;
    }
}
