#pragma once

#include "modules/common/ModuleSupport.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>

class CValidationView;
class CValidationTabbedViews;
class CValDataForm;

// The windows of the tab's two panes; null while a pane has no window.
extern QPointer<QWidget> g_pValidationViewPane;
extern QPointer<QWidget> g_pTabbedViewsPane;
// The index of the validation data tab in the tabbed views; -1 until it was added.
extern int g_nValDataTab;

// What the validation module's views and dialogs share: its identity, the host's texts and
// services and the tab's views. Everything runs on the main thread.
namespace CheckMatrixModule {

inline constexpr char16_t ModuleGUID[] = u"0333df37-4b78-4447-8766-ba16c0dc1bdb";
inline constexpr uint32_t ModuleID = 0xFEFACACC;

// The sections of the language database the module's texts come from.
inline const QString CheckMatrixUi = QStringLiteral("CHECKMATRIX_UI");
inline const QString CheckMatrixMenu = QStringLiteral("CHECKMATRIX_MNU");
inline const QString RodeUi = QStringLiteral("RODEDEZAV_UI");
inline const QString MovrekUi = QStringLiteral("MOVREK_UI");
inline const QString ReportMsg = QStringLiteral("REPORT_MSG");
inline const QString PlUi = QStringLiteral("PL_UI");

// The pictures of the dialogs' OK and Cancel buttons.
inline constexpr int OkBitmap = 1057;
inline constexpr int CancelBitmap = 1058;

using ModuleSupport::Bitmap;
using ModuleSupport::EditAllowed;
using ModuleSupport::Icon;
using ModuleSupport::LookupText;
using ModuleSupport::MessageBox;
using ModuleSupport::RunModal;
using ModuleSupport::Services;
using ModuleSupport::SetTextByKey;
using ModuleSupport::Text;

// The tab's views, each null while it has no window.
CValidationView* ValidationView();
CValidationTabbedViews* TabbedViews();
// The validation data form of the tabbed views; null before its tab was added.
CValDataForm* DataForm();

// The program's edit right (the project's certification aside); false outside the program.
bool UserCanEdit();

// The labels the validation reports mark a test's status with: the pass label only where the
// report marks a pass with colour 4, the fail label only where it marks a fail with colour 1;
// empty otherwise, and empty when the language database has no text.
QString PassLabel(int passColourIndex);
QString FailLabel(int failColourIndex);

} // namespace CheckMatrixModule
