#include "plcalc/pages/CSFSTotalNop.h"

#include "controls/CListCtrlEx.h"
#include "controls/SystemColors.h"
#include "plcalc/FuncDataPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "plcalc/pages/PLPageControls.h"
#include "platform/ColorRef.h"
#include "platform/NumberText.h"

#include <QVBoxLayout>
#include <set>

namespace PerformanceLevelCalculation {

namespace {
namespace Page = PLPageControls;

enum TotalNopColumn { ColumnSFId, ColumnSFName, ColumnSFNop };

quint32 systemColour(const QWidget* widget, int index)
{
    return fromQColor(CustomUICtrls::SystemColor(index, widget->palette()));
}
} // namespace

CSFSTotalNop::CSFSTotalNop(const CPLDiagramData* model, QWidget* parent) : QDialog(parent), m_model(model)
{
    setWindowTitle(Page::Text(QStringLiteral("DLG_CAPTOTALSFNOP"),
                              QStringLiteral("Total Number Of Operations for Element:")));
    m_list = new CustomUICtrls::CListCtrlEx(this);
    m_list->setObjectName(QString::number(1227));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    resize(520, 190);
}

int CSFSTotalNop::DoModal()
{
    return Page::RunModal(*this);
}

void CSFSTotalNop::showEvent(QShowEvent* event)
{
    if (!m_filled) {
        m_filled = true;
        prepareListHeaders();
        populateSFList();
    }
    QDialog::showEvent(event);
}

void CSFSTotalNop::prepareListHeaders()
{
    m_list->Reset();
    m_list->setAllColumnsShowFocus(true);
    m_list->InsertColumn(ColumnSFId, Page::Text(QStringLiteral("COL_SFID"), QStringLiteral("SF Id")),
                         CustomUICtrls::CListCtrlEx::FormatCenter, 50);
    m_list->InsertColumn(ColumnSFName, Page::Text(QStringLiteral("COL_SFNAME"), QStringLiteral("SF Name")),
                         CustomUICtrls::CListCtrlEx::FormatLeft, 200);
    m_list->InsertColumn(ColumnSFNop, Page::Text(QStringLiteral("COL_SFNOP"), QStringLiteral("SF Nop")),
                         CustomUICtrls::CListCtrlEx::FormatRight, 75);
    m_list->SetColumnColors(ColumnSFId, systemColour(this, CustomUICtrls::ColorInfoBk),
                            systemColour(this, CustomUICtrls::ColorInfoText));
}

void CSFSTotalNop::populateSFList()
{
    std::set<long> functions;
    if (m_elementId == -1 || !m_model || m_model->GetSFRefsForElementRef(m_elementId, -1, nullptr, functions) == 0) {
        m_list->SetColumnWidthAuto(ColumnSFName);
        m_list->SetColumnWidthAuto(ColumnSFNop);
        return;
    }
    double total = 0.0;
    int row = 0;
    for (const long id : functions) {
        const FuncDataPLGfx* function = m_model->GetSafetyFunctionById(id);
        if (!function)
            continue;
        m_list->InsertItem(row, QString::asprintf("%02ld", id));
        m_list->SetItemText(row, ColumnSFName, function->GetName());
        m_list->SetItemText(row, ColumnSFNop, NumberText::Shortest(function->GetNop()));
        // A function that is never demanded adds nothing: the element's Nop may be short.
        if (function->GetNop() == 0.0)
            m_list->SetCellColors(row, ColumnSFNop, RGBValue(255, 0, 0),
                                  systemColour(this, CustomUICtrls::ColorWindowText));
        total += function->GetNop();
        ++row;
    }
    m_list->InsertItem(row, QString());
    m_list->SetItemText(row, ColumnSFNop,
                        QStringLiteral("%1 %2").arg(Page::Text(QStringLiteral("LABEL_TSFNOP"),
                                                               QStringLiteral("Total SFs Nop:")),
                                                    NumberText::Shortest(total)));
    m_list->SetCellColors(row, ColumnSFNop, systemColour(this, CustomUICtrls::ColorInfoBk),
                          systemColour(this, CustomUICtrls::ColorInfoText));
    m_list->SetCellColors(row, ColumnSFId, systemColour(this, CustomUICtrls::ColorWindow),
                          systemColour(this, CustomUICtrls::ColorWindowText));
    m_list->SetColumnWidthAuto(ColumnSFName);
    m_list->SetColumnWidthAuto(ColumnSFNop);
}

} // namespace PerformanceLevelCalculation
