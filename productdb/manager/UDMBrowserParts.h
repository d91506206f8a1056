#pragma once

#include "productdb/manager/CUDMToolbarDlg.h"
#include "services/IAppInterface.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <set>
#include <vector>

class QAbstractButton;
class QComboBox;
class QWidget;

namespace CustomUICtrls {
class CColorStaticST;
class CComboBoxImg;
class CTableCtrl;
}

namespace UniversalDbUI {

class CUDMLibManager;

// What the product and accessory browsers share: their texts, the database and element type
// lists, the suggestions of the search box, the status line and the question before fitting
// the rows of a long list.
namespace UDMBrowserParts {

// The tool bar's commands that fit the grid's columns and rows.
inline constexpr int CmdFitColumns = 32994;
inline constexpr int CmdFitRows = 32995;
// Above this many rows fitting their heights asks first.
inline constexpr int LargeListRows = 1000;

struct ControlText
{
    int id;
    const char* section;
    const char* key;
    const char* english;
};

// Each control named by its id, a label or a button, takes its text from the language
// database, else the English one.
void ApplyTexts(QWidget& dialog, std::initializer_list<ControlText> texts);

// The open databases' file names, the active one selected, else the first; without signals.
// The number of entries.
int FillDatabases(QComboBox& box, const CUDMLibManager* libraries);

// What choosing a database in the list did.
enum class DatabaseChoice
{
    None,     // nothing chosen: the library set has no active database now
    Active,   // the chosen database is the library set's active one
    Refused,  // the library set kept its active database
};
// The chosen database becomes the active one of the library set, and of the program with it.
DatabaseChoice ActivateChosenDatabase(const QComboBox& box, CUDMLibManager& libraries);
// The chosen database activated: its records listed by list, the grid emptied by clear when
// none is active now, nothing done when the library set kept its database.
void ShowChosenDatabase(const QComboBox& box, CUDMLibManager* libraries, const std::function<void()>& clear,
                        const std::function<void()>& list);

// The element types with their pictures; the entry of the type selected when the list has it,
// none otherwise. True when the type's entry is selected.
bool FillElementTypes(CustomUICtrls::CComboBoxImg& types, elementDbTypes type);
// The item data of the selected entry; -1 without a selection.
elementDbTypes ChosenElementType(const CustomUICtrls::CComboBoxImg& types);

// The box's list anew from the suggestions, the typed text kept. The number of entries.
int FillSuggestions(QComboBox& box, const std::set<QString>& suggestions);

// The count of records listed for the type the browser was opened for, with the search text
// when there is one; red behind when nothing is listed.
void ShowStatus(CustomUICtrls::CColorStaticST& status, elementDbTypes type, int count, const QString& searchText);

// The search option the Contains button shows; true when it differs from the option before.
bool TakeSearchOption(const QAbstractButton& contains, int& option);

// Whether a command of the browsers' tool bar can run on the grid: fitting rows needs rows,
// fitting columns needs columns, the selection commands a grid that selects several rows.
bool IsGridCommandEnabled(const CustomUICtrls::CTableCtrl& grid, int command);

// True when rows this many may be fitted: a long list only when the user says Yes.
bool MayFitRows(int rows);
// The heights of the grid's rows fitted when MayFitRows agrees.
void FitRows(CustomUICtrls::CTableCtrl& grid);
// The browsers' tool bar entries that fit the grid: its columns as fitColumns does, its rows
// as FitRows does.
std::vector<CUDMToolbarDlg::ToolBarCommand> FitSteps(CustomUICtrls::CTableCtrl& grid, std::function<void()> fitColumns);
// The tool bar entries of a grid that selects several rows: select all, none, the others.
std::vector<CUDMToolbarDlg::ToolBarCommand> SelectionSteps(CustomUICtrls::CTableCtrl& grid);

} // namespace UDMBrowserParts
} // namespace UniversalDbUI
