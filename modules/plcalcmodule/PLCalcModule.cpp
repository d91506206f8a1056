#include "modules/plcalcmodule/PLCalcModule.h"

#include "modules/plcalcmodule/CLogView.h"
#include "modules/plcalcmodule/CPSMRSTreeForm.h"
#include "modules/plcalcmodule/CPerformanceLevel.h"
#include "platform/MessageBoxStyles.h"

QPointer<QWidget> g_pTreePane;
QPointer<QWidget> g_pNodePane;
QPointer<QWidget> g_pLogPane;

namespace ModuleSupport {

const char16_t* ModuleGuid()
{
    return PLTree::ModuleGUID;
}

} // namespace ModuleSupport

namespace PLTree {

bool GetModuleText(const QString& section, const QString& key, QString& text)
{
    return LookupText(section, key, text) != 0;
}

QString GetModuleResourceHandle()
{
    return ModuleSupport::ResourcePrefix();
}

int ShowPLMessage(const QString& key)
{
    QString text;
    if (!GetModuleText(PlUi, key, text))
        return 0;
    MessageBox(text, MsgBox::MB_OK);
    return 1;
}

CPSMRSTreeForm* GetTreeForm()
{
    return qobject_cast<CPSMRSTreeForm*>(g_pTreePane.data());
}

CPerformanceLevel* GetNodePLView()
{
    return qobject_cast<CPerformanceLevel*>(g_pNodePane.data());
}

CLogView* GetLogView()
{
    return qobject_cast<CLogView*>(g_pLogPane.data());
}

} // namespace PLTree
