#pragma once

#include "modules/common/ModuleSupport.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>

class CMatrixView;
class CLayoutMatrixTabbedViews;
class QComboBox;

namespace RiskAssessmentUI {
class CLogView;
}
namespace MyDAODatabases {
class CPLCsDb;
}

// The windows of the tab's two panes; null while a pane has no window.
extern QPointer<QWidget> g_pMatrixObj;
extern QPointer<QWidget> g_pTabsObj;

// What the requirements matrix module's views and dialogs share: its identity, the host's
// texts and services, the tab's views and a few helpers. Everything runs on the main thread.
namespace ReqMatrixModule {

inline constexpr char16_t ModuleGUID[] = u"d8498ee4-26c5-42f2-92ec-8f477c56cbec";
inline constexpr uint32_t ModuleID = 0xFEFACACE;

// The sections of the language database the module's texts come from.
inline const QString RodeUi = QStringLiteral("RODEDEZAV_UI");
inline const QString RodeMenu = QStringLiteral("RODEDEZAV_MNU");
inline const QString MovrekUi = QStringLiteral("MOVREK_UI");
inline const QString PlUi = QStringLiteral("PL_UI");

using ModuleSupport::Bitmap;
using ModuleSupport::EditAllowed;
using ModuleSupport::Icon;
using ModuleSupport::Image;
using ModuleSupport::LookupText;
using ModuleSupport::MessageBox;
using ModuleSupport::RunModal;
using ModuleSupport::Services;
using ModuleSupport::SetTextByKey;
using ModuleSupport::Text;

// The tab's views, each null while it has no window.
CMatrixView* MatrixView();
CLayoutMatrixTabbedViews* TabbedViews();
// The safety-requirements log of the tabbed views; null when they hold none.
RiskAssessmentUI::CLogView* LogView();
// Refreshes the requirements log when there is one.
void RefreshLog();

// The program's edit right (the project's certification aside); false outside the program.
bool UserCanEdit();
// Ends the application's wait cursor.
void EndWaitCursor();
// Widens the combo's drop-down list to its longest item.
void SetComboDropWidth(QComboBox& combo);
// The text of a system error number.
QString SystemErrorText(int error);
// The PLC database the parameter tables replace their parameters from: the program's.
MyDAODatabases::CPLCsDb* PLCsDb();

} // namespace ReqMatrixModule
