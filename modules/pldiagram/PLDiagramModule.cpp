#include "modules/pldiagram/PLDiagramModule.h"

#include "app/CMovrekAppServices.h"
#include "document/CMovrekDoc.h"
#include "platform/MessageBoxStyles.h"
#include "modules/pldiagram/CPLGfxTabbedView.h"
#include "modules/pldiagram/CPLLogView.h"
#include "modules/pldiagram/CPlDiagramForm.h"
#include "modules/pldiagram/dialogs/PLSharedDialogs.h"
#include "modules/pldiagram/layout/CPLDiagramLayout.h"
#include "modules/pldiagram/mapping/CComponentPLAssignation.h"

UIGetCtrlTextFn g_pfnUIGetCtrlText = nullptr;
QPointer<QWidget> g_pFormObj;
QPointer<QWidget> g_pLayoutObj;
QPointer<QWidget> g_pTabbedObj;
QString g_strFindText;
int g_nChannelsOption = 0;

namespace PLDiagram {

int LookupText(const QString& section, const QString& key, QString& text)
{
    return g_pfnUIGetCtrlText ? g_pfnUIGetCtrlText(&section, &key, &text) : 0;
}

QString Text(const QString& section, const QString& key, const QString& defaultText)
{
    QString text = defaultText;
    LookupText(section, key, text);
    return text;
}

namespace {
QString resourcePath(int id)
{
    return QStringLiteral(":/%1/%2").arg(QString::fromUtf16(ModuleGUID)).arg(id);
}

// Mappings keyed by a library link compare the part number of the program's device record.
[[maybe_unused]] const bool sourceLinkPartNumbers = [] {
    CComponentPLAssignation::SetPartNumberLookup([](const UniversalDb::CPLSourceLink& link, QString& partNumber) {
        const CMovrekAppServices* services = Services();
        return services && services->GetPartNumberFromSourceLink(link, partNumber) != 0;
    });
    return true;
}();
} // namespace

QImage Image(int id)
{
    return QImage(resourcePath(id));
}

QPixmap Bitmap(int id)
{
    return QPixmap(resourcePath(id));
}

QIcon Icon(int id)
{
    const QPixmap picture = Bitmap(id);
    return picture.isNull() ? QIcon() : QIcon(picture);
}

CPlDiagramForm* FormView()
{
    return qobject_cast<CPlDiagramForm*>(g_pFormObj.data());
}

CPLDiagramLayout* LayoutView()
{
    return qobject_cast<CPLDiagramLayout*>(g_pLayoutObj.data());
}

CPLGfxTabbedView* TabbedView()
{
    return qobject_cast<CPLGfxTabbedView*>(g_pTabbedObj.data());
}

CPLLogView* LogView()
{
    CPLGfxTabbedView* tabbed = TabbedView();
    return tabbed ? tabbed->GetTabViewOfClass<CPLLogView>() : nullptr;
}

CTreeCtrlPL* Tree()
{
    CPlDiagramForm* form = FormView();
    return form ? form->GetTree() : nullptr;
}

CMovrekAppServices* Services()
{
    return CMovrekAppServices::Instance();
}

int RunModal(QDialog& dialog)
{
    CMovrekAppServices* services = Services();
    return services ? services->runModal(dialog) : MsgBox::IDCANCEL;
}

int MessageBox(const QString& text, unsigned style)
{
    CMovrekAppServices* services = Services();
    return services ? services->DoMessageBox(text, style) : MsgBox::IDCANCEL;
}

bool EditAllowed(const CMovrekDoc* document)
{
    return document && document->IsEditAllowed();
}

} // namespace PLDiagram

// This module's side of the dialogs it shares with the PL tree module.
namespace PLSharedDialogs {

int LookupText(const QString& section, const QString& key, QString& text)
{
    return PLDiagram::LookupText(section, key, text);
}

QPixmap Bitmap(int id)
{
    return PLDiagram::Bitmap(id);
}

} // namespace PLSharedDialogs
