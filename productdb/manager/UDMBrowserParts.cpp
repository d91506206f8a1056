#include "productdb/manager/UDMBrowserParts.h"

#include "app/CMovrekAppServices.h"
#include "app/LanguageSections.h"
#include "controls/CColorStaticST.h"
#include "controls/CComboBoxImg.h"
#include "controls/grid/CTableCtrl.h"
#include "platform/ColorRef.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/manager/CUDMLibManager.h"
#include "productdb/manager/CUDMToolbarDlg.h"
#include "serialization/SafeFormat.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

namespace UniversalDbUI::UDMBrowserParts {

void ApplyTexts(QWidget& dialog, std::initializer_list<ControlText> texts)
{
    for (const ControlText& text : texts) {
        const QString translated = IAppInterface::TextOf(QString::fromLatin1(text.section), QString::fromLatin1(text.key),
                                                         QString::fromLatin1(text.english));
        QWidget* control = dialog.findChild<QWidget*>(QString::number(text.id));
        if (auto* label = qobject_cast<QLabel*>(control))
            label->setText(translated);
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            button->setText(translated);
    }
}

int FillDatabases(QComboBox& box, const CUDMLibManager* libraries)
{
    const QSignalBlocker quiet(&box);
    box.clear();
    QStringList names;
    if (!libraries || libraries->GetCount() == 0 || libraries->GetLibraryNames(names, false) <= 0)
        return 0;
    box.addItems(names);
    box.setCurrentIndex(std::max(0, int(names.indexOf(libraries->GetActiveLibraryName(false)))));
    return box.count();
}

DatabaseChoice ActivateChosenDatabase(const QComboBox& box, CUDMLibManager& libraries)
{
    const QString name = box.currentText();
    if (box.currentIndex() < 0 || name.isEmpty()) {
        libraries.ClearActiveLibrary();
        return DatabaseChoice::None;
    }
    return libraries.SetActiveLibrary(name) ? DatabaseChoice::Active : DatabaseChoice::Refused;
}

bool FillElementTypes(CustomUICtrls::CComboBoxImg& types, elementDbTypes type)
{
    const QSignalBlocker quiet(&types);
    if (CMovrekAppServices* services = CMovrekAppServices::Instance())
        services->FillComboBoxImgWithElements(&types, {});
    // A type the list does not hold leaves no type chosen, which lists every type.
    types.setCurrentIndex(-1);
    for (int index = 0; index < types.count(); ++index)
        if (types.GetItemData(index) == type) {
            types.setCurrentIndex(index);
            return true;
        }
    return false;
}

elementDbTypes ChosenElementType(const CustomUICtrls::CComboBoxImg& types)
{
    const int index = types.currentIndex();
    return index < 0 ? -1 : elementDbTypes(types.GetItemData(index));
}

int FillSuggestions(QComboBox& box, const std::set<QString>& suggestions)
{
    const QString typed = box.currentText();
    box.setUpdatesEnabled(false);
    {
        const QSignalBlocker quiet(&box);
        box.clear();
        for (const QString& suggestion : suggestions)
            box.addItem(suggestion);
        box.setEditText(typed);
    }
    box.setUpdatesEnabled(true);
    return box.count();
}

void ShowStatus(CustomUICtrls::CColorStaticST& status, elementDbTypes type, int count, const QString& searchText)
{
    QString typeName;
    if (IAppInterface* app = IAppInterface::instance())
        app->GetLayoutElementNameByType(type, typeName);
    const QString text =
        searchText.isEmpty()
            ? SafeFormat(IAppInterface::TextOf(MovrekUi, QStringLiteral("LABEL_UDMBROWSERES"),
                                               QStringLiteral("There are %d elements of type '%s' on the selected database")),
                         {count, typeName})
            : SafeFormat(IAppInterface::TextOf(MovrekUi, QStringLiteral("LABEL_UDMBROWSERES2"),
                                               QStringLiteral("There are %d elements of type '%s' on the selected "
                                                              "database with Reference similar to '%s'")),
                         {count, typeName, searchText});
    status.setText(text);
    status.SetBkColor(count == 0 ? RGBValue(255, 0, 0)
                                 : fromQColor(QApplication::palette("QMenu").color(QPalette::Window)));
}

bool TakeSearchOption(const QAbstractButton& contains, int& option)
{
    // 0 starts with, 1 contains.
    const int shown = contains.isChecked() ? 1 : 0;
    if (shown == option)
        return false;
    option = shown;
    return true;
}

bool IsGridCommandEnabled(const CustomUICtrls::CTableCtrl& grid, int command)
{
    switch (command) {
    case CmdFitRows: return grid.GetNonFixedRowCount() > 0;
    case CmdFitColumns: return grid.GetColCount() > 0;
    case CUDMToolbarDlg::CmdSelectAll:
    case CUDMToolbarDlg::CmdUnselectAll:
    case CUDMToolbarDlg::CmdInvertSelection: return grid.IsMultiSelectMode();
    default: return false;
    }
}

bool MayFitRows(int rows)
{
    if (rows <= LargeListRows)
        return true;
    IAppInterface* app = IAppInterface::instance();
    const QString question = IAppInterface::TextOf(
        MovrekUi, QStringLiteral("MSG_UDMLARGESET"),
        QStringLiteral("The number of records on the database is very large, this operation will take several "
                       "seconds to complete.\nContinue?"));
    return app && app->DoMessageBox(question, MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION) == MsgBox::IDYES;
}

void FitRows(CustomUICtrls::CTableCtrl& grid)
{
    if (MayFitRows(grid.GetNonFixedRowCount()))
        grid.AutoSizeAllRowsHeight(true, 0, false);
}

std::vector<CUDMToolbarDlg::ToolBarCommand> FitSteps(CustomUICtrls::CTableCtrl& grid, std::function<void()> fitColumns)
{
    return {
        {CmdFitColumns, std::move(fitColumns)},
        {CmdFitRows, [&grid] { FitRows(grid); }},
    };
}

std::vector<CUDMToolbarDlg::ToolBarCommand> SelectionSteps(CustomUICtrls::CTableCtrl& grid)
{
    return {
        {CUDMToolbarDlg::CmdSelectAll, [&grid] { grid.SelectAllRows(true); }},
        {CUDMToolbarDlg::CmdUnselectAll, [&grid] { grid.UnSelectAll(true); }},
        {CUDMToolbarDlg::CmdInvertSelection, [&grid] { grid.InvertSelection(true); }},
    };
}

void ShowChosenDatabase(const QComboBox& box, CUDMLibManager* libraries, const std::function<void()>& clear,
                        const std::function<void()>& list)
{
    if (!libraries)
        return;
    const DatabaseChoice choice = ActivateChosenDatabase(box, *libraries);
    if (choice == DatabaseChoice::None)
        clear();
    else if (choice == DatabaseChoice::Active)
        list();
}

} // namespace UniversalDbUI::UDMBrowserParts
