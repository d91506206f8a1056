#pragma once

#include "modules/common/ModuleSupport.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>

class CLogView;
class CPerformanceLevel;
class CPSMRSTreeForm;

// The panes of the tab, set when the frame is built: the tree form, the node view and the log.
extern QPointer<QWidget> g_pTreePane;
extern QPointer<QWidget> g_pNodePane;
extern QPointer<QWidget> g_pLogPane;

// The module-wide entries of the PL tree tab. Everything runs on the program's main thread.
namespace PLTree {

inline constexpr char16_t ModuleGUID[] = u"a9b3ca8e-44be-481e-9598-88ea28e1953d";
inline constexpr uint32_t ModuleID = 0xFEFACAC8;

// The sections of the language database that the module's texts come from.
inline const QString PlUi = QStringLiteral("PL_UI");
inline const QString MovrekUi = QStringLiteral("MOVREK_UI");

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

// The host's text of the key into text; false, text unchanged, when there is none.
bool GetModuleText(const QString& section, const QString& key, QString& text);
// Where the module's dialogs and pictures are found: its resource prefix.
QString GetModuleResourceHandle();

// The text of the key of section PL_UI in a message box with OK alone: 1 when shown, 0, with
// nothing shown, when the language database lacks the key.
int ShowPLMessage(const QString& key);

// The views of the tab; null while a view has no window.
CPSMRSTreeForm* GetTreeForm();
CPerformanceLevel* GetNodePLView();
CLogView* GetLogView();

} // namespace PLTree
