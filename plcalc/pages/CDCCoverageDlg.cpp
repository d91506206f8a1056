#include "plcalc/pages/CDCCoverageDlg.h"

#include "services/IAppInterface.h"
#include "controls/CMultiLineCheckListBox.h"
#include "plcalc/pages/PLPageControls.h"
#include "platform/MessageBoxStyles.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace PerformanceLevelCalculation {

namespace {
namespace Page = PLPageControls;

QLabel* makeValue(QWidget* parent, int id)
{
    QLabel* label = Page::MakeLabel(parent, id);
    label->setFrameShape(QFrame::StyledPanel);
    label->setWordWrap(true);
    label->setMinimumWidth(40);
    return label;
}
} // namespace

CDCCoverageDlg::CDCCoverageDlg(QWidget* parent) : QDialog(parent)
{
    buildControls();
    translateStaticCtrls();
    if (IAppInterface* app = IAppInterface::instance()) {
        app->TranslateCheckListCxtMnu(m_list);
        app->FillComboWith1394_E1_Types(m_types);
    }
    m_types->setCurrentIndex(-1);
    m_ok->setEnabled(false);
    connect(m_types, &QComboBox::currentIndexChanged, this, &CDCCoverageDlg::onTypeChanged);
    connect(m_list, &QListWidget::currentRowChanged, this, &CDCCoverageDlg::onMeasureSelected);
    connect(m_list, &QListWidget::itemChanged, this, &CDCCoverageDlg::onCheckChange);
    connect(m_ok, &QPushButton::clicked, this, &CDCCoverageDlg::onOk);
}

int CDCCoverageDlg::DoModal()
{
    return Page::RunModal(*this);
}

void CDCCoverageDlg::buildControls()
{
    m_types = new QComboBox(this);
    m_types->setObjectName(QStringLiteral("1321"));
    m_list = new CustomUICtrls::CMultiLineCheckListBox(this);
    m_list->setObjectName(QStringLiteral("1128"));
    m_rangeMin = makeValue(this, 1313);
    m_rangeMax = makeValue(this, 1314);
    m_dependsOn = makeValue(this, 1315);
    m_notEnough = makeValue(this, 1323);

    auto* grid = new QGridLayout;
    grid->addWidget(Page::MakeLabel(this, 1127, QStringLiteral("Type:")), 0, 0);
    grid->addWidget(m_types, 0, 1, 1, 3);
    grid->addWidget(Page::MakeLabel(this, 1322, QStringLiteral("Measures:")), 1, 0, 1, 4);
    grid->addWidget(m_list, 2, 0, 1, 4);
    grid->addWidget(Page::MakeLabel(this, 1073, QStringLiteral("DC Range:")), 3, 0);
    auto* range = new QHBoxLayout;
    range->addWidget(m_rangeMin);
    range->addWidget(Page::MakeLabel(this, 1076, QStringLiteral("% to")));
    range->addWidget(m_rangeMax);
    grid->addLayout(range, 3, 1);
    grid->addWidget(Page::MakeLabel(this, 1074, QStringLiteral("depending on:")), 3, 2);
    grid->addWidget(m_dependsOn, 3, 3);
    QLabel* notEnoughLabel = Page::MakeLabel(
        this, 1077, QStringLiteral("This measure alone is not sufficient for the required performance levels:"));
    notEnoughLabel->setWordWrap(true);
    grid->addWidget(notEnoughLabel, 4, 0, 1, 4);
    grid->addWidget(m_notEnough, 5, 0, 1, 4);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    const Page::OkCancelRow row = Page::AddOkCancelRow(this, layout);
    m_ok = row.ok;
    m_cancel = row.cancel;
    resize(520, 440);
}

void CDCCoverageDlg::translateStaticCtrls()
{
    setWindowTitle(Page::Text(QStringLiteral("IDD_DCCOVERAGEDLG"), QStringLiteral("Select diagnostics coverages")));
    Page::TranslateCtrls(this, {
                                   {1127, "IDC_MEASURETYPETXT", "Type:"},
                                   {1322, "IDC_MEASURETXT", "Measures:"},
                                   {1073, "IDC_STATICDCRANGE", "DC Range:"},
                                   {1076, "IDC_STATICDCTO", "% to"},
                                   {1074, "IDC_STATICDCDEPENDING", "depending on:"},
                                   {1077, "IDC_STATICDCSUFF",
                                    "This measure alone is not sufficient for the required performance levels:"},
                                   {MsgBox::IDOK, "IDOK", "OK"},
                                   {MsgBox::IDCANCEL, "IDCANCEL", "Cancel"},
                               });
}

void CDCCoverageDlg::onTypeChanged(int index)
{
    m_updatingChecks = true;
    m_list->clear();
    m_measures.clear();
    IAppInterface* app = IAppInterface::instance();
    if (app && index >= 0) {
        IAppInterface::DCMap measures;
        app->GetEN1394DCTypes(m_types->itemData(index).toInt(), measures);
        for (const auto& [id, measure] : measures) {
            m_list->AddCheckItem(measure.Descripcion)->setData(Qt::UserRole, id);
            m_measures.push_back({measure.Tipo, measure.DCStart, measure.DCEnd, measure.Descripcion,
                                  measure.Dependencia, measure.NotEnoughForPL});
        }
    }
    m_updatingChecks = false;
    m_ok->setEnabled(false);
}

void CDCCoverageDlg::onMeasureSelected()
{
    const int row = m_list->currentRow();
    if (row < 0 || row >= int(m_measures.size()))
        return;
    const MeasureRecord& measure = m_measures[size_t(row)];
    m_rangeMin->setText(QString::number(measure.dcMin));
    m_rangeMax->setText(QString::number(measure.dcMax));
    m_dependsOn->setText(measure.dependsOn);
    m_notEnough->setText(measure.notEnoughFor);
}

void CDCCoverageDlg::onCheckChange(QListWidgetItem* changed)
{
    if (m_updatingChecks)
        return;
    // One measure at a time: the line just ticked wins.
    m_updatingChecks = true;
    if (changed->checkState() == Qt::Checked) {
        for (int i = 0; i < m_list->count(); ++i) {
            if (m_list->item(i) != changed)
                m_list->item(i)->setCheckState(Qt::Unchecked);
        }
        m_list->setCurrentItem(changed);
    }
    m_updatingChecks = false;
    m_ok->setEnabled(changed->checkState() == Qt::Checked);
}

void CDCCoverageDlg::onOk()
{
    for (int i = 0; i < m_list->count(); ++i) {
        if (m_list->item(i)->checkState() == Qt::Checked) {
            m_selectedMeasure = m_list->item(i)->data(Qt::UserRole).toInt();
            accept();
            return;
        }
    }
}

} // namespace PerformanceLevelCalculation
