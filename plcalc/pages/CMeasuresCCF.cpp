#include "plcalc/pages/CMeasuresCCF.h"

#include "services/IAppInterface.h"
#include "controls/CMultiLineCheckListBox.h"
#include "plcalc/pages/PLPageControls.h"
#include "platform/MessageBoxStyles.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace PerformanceLevelCalculation {

namespace {
namespace Page = PLPageControls;

// The item data under which the application's list fillers put a row's id.
constexpr int IdRole = Qt::UserRole;

int idOf(const QListWidgetItem* item)
{
    return item->data(IdRole).toInt();
}
} // namespace

CMeasuresCCF::CMeasuresCCF(QWidget* parent) : QDialog(parent)
{
    buildControls();
    translateStaticCtrls();
    if (IAppInterface* app = IAppInterface::instance()) {
        app->TranslateCheckListCxtMnu(m_list);
        app->FillListBoxWith1394_F1_Types(m_types);
    }
    connect(m_types, &QListWidget::itemSelectionChanged, this, &CMeasuresCCF::onTypeSelected);
    connect(m_list, &QListWidget::currentRowChanged, this, &CMeasuresCCF::onMeasureSelected);
    connect(m_list, &QListWidget::itemChanged, this, &CMeasuresCCF::onCheckChange);
    connect(m_ok, &QPushButton::clicked, this, &CMeasuresCCF::onOk);
}

int CMeasuresCCF::DoModal()
{
    return Page::RunModal(*this);
}

int CMeasuresCCF::GetMeasurePoints(int id) const
{
    const auto it = m_measures.find(id);
    return it == m_measures.end() ? 0 : it->second.points;
}

int CMeasuresCCF::GetTotalPoints() const
{
    int total = 0;
    for (const auto& [id, state] : m_measures) {
        if (state.checked)
            total += state.points;
    }
    return total;
}

void CMeasuresCCF::buildControls()
{
    setWindowTitle(QStringLiteral("Select CCF Measures"));
    m_types = new QListWidget(this);
    m_types->setObjectName(QStringLiteral("1319"));
    m_types->setWordWrap(true);
    m_list = new CustomUICtrls::CMultiLineCheckListBox(this);
    m_list->setObjectName(QStringLiteral("1121"));
    m_points = Page::MakeLabel(this, 1125, QStringLiteral("0"));
    m_total = Page::MakeLabel(this, 1127, QStringLiteral("0"));

    auto* grid = new QGridLayout;
    grid->addWidget(Page::MakeLabel(this, 1122, QStringLiteral("Type:")), 0, 0);
    grid->addWidget(Page::MakeLabel(this, 1123, QStringLiteral("Measures:")), 0, 1);
    grid->addWidget(m_types, 1, 0);
    grid->addWidget(m_list, 1, 1);
    auto* points = new QHBoxLayout;
    points->addWidget(Page::MakeLabel(this, 1124, QStringLiteral("Measure Points:")));
    points->addWidget(m_points);
    points->addStretch();
    points->addWidget(Page::MakeLabel(this, 1126, QStringLiteral("Total points:")));
    points->addWidget(m_total);
    grid->addLayout(points, 2, 0, 1, 2);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    const Page::OkCancelRow row = Page::AddOkCancelRow(this, layout);
    m_ok = row.ok;
    m_cancel = row.cancel;
}

void CMeasuresCCF::translateStaticCtrls()
{
    setWindowTitle(Page::Text(QStringLiteral("IDC_DLGCCFMEASURES"), QStringLiteral("Select CCF Measures")));
    Page::TranslateCtrls(this, {
                                   {1122, "IDC_MEASURETYPETXT", "Type:"},
                                   {1123, "IDC_MEASURETXT", "Measures:"},
                                   {1124, "IDC_STATICPOINTS", "Measure Points:"},
                                   {1126, "IDC_STATICTPOINTS", "Total points:"},
                                   {MsgBox::IDOK, "IDOK", "OK"},
                                   {MsgBox::IDCANCEL, "IDCANCEL", "Cancel"},
                               });
}

void CMeasuresCCF::onTypeSelected()
{
    m_filling = true;
    m_list->clear();
    m_selected.clear();
    m_points->setText(QStringLiteral("0"));
    // Ticks under other types still count.
    m_total->setText(QString::number(GetTotalPoints()));
    IAppInterface* app = IAppInterface::instance();
    QListWidgetItem* type = m_types->currentItem();
    if (app && type && type->isSelected()) {
        IAppInterface::CCFMap measures;
        app->GetEN1394CCFTypes(idOf(type), measures);
        for (const auto& [id, measure] : measures) {
            const auto known = m_measures.try_emplace(id, MeasureState{0, measure.Puntos}).first;
            m_list->AddCheckItem(measure.Descripcion, known->second.checked != 0)->setData(IdRole, id);
        }
    }
    m_filling = false;
}

void CMeasuresCCF::onMeasureSelected()
{
    const QListWidgetItem* item = m_list->currentItem();
    m_points->setText(QString::number(item ? GetMeasurePoints(idOf(item)) : 0));
}

void CMeasuresCCF::onCheckChange(QListWidgetItem* changed)
{
    if (m_filling)
        return;
    for (int i = 0; i < m_list->count(); ++i) {
        const QListWidgetItem* item = m_list->item(i);
        m_measures[idOf(item)].checked = item->checkState() == Qt::Checked ? 1 : 0;
    }
    m_total->setText(QString::number(GetTotalPoints()));
    // A click on a tick box leaves the current line where it was; the measure ticked is the one
    // whose points the engineer wants to read.
    m_list->setCurrentItem(changed);
}

void CMeasuresCCF::onOk()
{
    m_selected.clear();
    for (const auto& [id, state] : m_measures) {
        if (state.checked)
            m_selected.push_back(id);
    }
    if (!m_selected.empty()) {
        accept();
        return;
    }
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(Page::Text(QStringLiteral("IDC_NOMEASURES_SELECTED"),
                                     QStringLiteral("You must select a corrective measure.")),
                          MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
}

} // namespace PerformanceLevelCalculation
