#include "modules/checkmatrix/CheckMatrixModule.h"

#include "app/CMovrekAppServices.h"
#include "modules/checkmatrix/CValDataForm.h"
#include "modules/checkmatrix/CValidationTabbedViews.h"
#include "modules/checkmatrix/CValidationView.h"

#include <QTabWidget>

QPointer<QWidget> g_pValidationViewPane;
QPointer<QWidget> g_pTabbedViewsPane;
int g_nValDataTab = -1;

namespace CheckMatrixModule {

namespace {
// The report colours that carry a status text beside them.
constexpr int PassMarkColour = 4;
constexpr int FailMarkColour = 1;

QString statusLabel(const QString& key)
{
    QString text;
    LookupText(RodeUi, key, text);
    return text;
}
} // namespace

CValidationView* ValidationView()
{
    return qobject_cast<CValidationView*>(g_pValidationViewPane.data());
}

CValidationTabbedViews* TabbedViews()
{
    return qobject_cast<CValidationTabbedViews*>(g_pTabbedViewsPane.data());
}

CValDataForm* DataForm()
{
    CValidationTabbedViews* tabs = TabbedViews();
    return tabs && g_nValDataTab >= 0 ? qobject_cast<CValDataForm*>(tabs->GetTabControl()->widget(g_nValDataTab))
                                       : nullptr;
}

bool UserCanEdit()
{
    const CMovrekAppServices* services = Services();
    return services && services->UserCanEdit();
}

QString PassLabel(int passColourIndex)
{
    return passColourIndex == PassMarkColour ? statusLabel(QStringLiteral("LABEL_PASS")) : QString();
}

QString FailLabel(int failColourIndex)
{
    return failColourIndex == FailMarkColour ? statusLabel(QStringLiteral("LABEL_FAIL")) : QString();
}

} // namespace CheckMatrixModule

namespace ModuleSupport {

const char16_t* ModuleGuid()
{
    return CheckMatrixModule::ModuleGUID;
}

} // namespace ModuleSupport
