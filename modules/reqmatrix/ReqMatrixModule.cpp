#include "modules/reqmatrix/ReqMatrixModule.h"

#include "app/CMovrekAppServices.h"
#include "modules/reqmatrix/CLayoutMatrixTabbedViews.h"
#include "modules/reqmatrix/CMatrixView.h"
#include "riskui/CLogView.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QScrollBar>
#include <QStyle>

#include <cstring>

QPointer<QWidget> g_pMatrixObj;
QPointer<QWidget> g_pTabsObj;

namespace ReqMatrixModule {

CMatrixView* MatrixView()
{
    return qobject_cast<CMatrixView*>(g_pMatrixObj.data());
}

CLayoutMatrixTabbedViews* TabbedViews()
{
    return qobject_cast<CLayoutMatrixTabbedViews*>(g_pTabsObj.data());
}

RiskAssessmentUI::CLogView* LogView()
{
    CLayoutMatrixTabbedViews* tabs = TabbedViews();
    return tabs ? tabs->GetSRSLogView() : nullptr;
}

void RefreshLog()
{
    if (RiskAssessmentUI::CLogView* log = LogView())
        log->UpdateLog();
}

bool UserCanEdit()
{
    const CMovrekAppServices* services = Services();
    return services && services->UserCanEdit();
}

void EndWaitCursor()
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void SetComboDropWidth(QComboBox& combo)
{
    const QFontMetrics metrics(combo.font());
    const int fixed = 2 * combo.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) +
                      combo.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    int widest = 0;
    for (int i = 0; i < combo.count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(combo.itemText(i)) + metrics.averageCharWidth());
    combo.view()->setMinimumWidth(widest + fixed);
}

QString SystemErrorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

MyDAODatabases::CPLCsDb* PLCsDb()
{
    CMovrekAppServices* services = Services();
    return services ? &services->GetPLCsDb() : nullptr;
}

} // namespace ReqMatrixModule

namespace ModuleSupport {

const char16_t* ModuleGuid()
{
    return ReqMatrixModule::ModuleGUID;
}

} // namespace ModuleSupport
