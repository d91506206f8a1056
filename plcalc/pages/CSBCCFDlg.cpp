#include "plcalc/pages/CSBCCFDlg.h"

#include "services/IAppInterface.h"
#include "plcalc/PLCCFData.h"
#include "plcalc/pages/CMeasuresCCF.h"
#include "plcalc/pages/PLPageControls.h"
#include "platform/MessageBoxStyles.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace PerformanceLevelCalculation {

namespace {
namespace Page = PLPageControls;

constexpr int AddImage = 225;
constexpr int DeleteImage = 226;
constexpr int DeleteAllImage = 299;
constexpr int PointsColumnWidth = 65;
constexpr int MaxDirectScore = 100;
// The row's measure, owned by the CCF data.
constexpr int MeasureRole = Qt::UserRole;

QString formatScore(double score)
{
    return QString::asprintf("%.2f", score);
}
} // namespace

CSBCCFDlg::CSBCCFDlg(QWidget* parent) : CPLPageDlg(1, parent)
{
    buildControls();
}

CSBCCFDlg::CSBCCFDlg(PLCCFData* data, QWidget* parent) : CSBCCFDlg(parent)
{
    m_ccfData = data;
}

void CSBCCFDlg::VerifySubsystemData()
{
    tellHost(SubsystemChanged);
}

void CSBCCFDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    updateColumnWidths();
}

void CSBCCFDlg::buildControls()
{
    setWindowTitle(QStringLiteral("CCF Measures"));
    m_directRadio = new QRadioButton(QStringLiteral("Enter CCF value directly"), this);
    m_directRadio->setObjectName(QStringLiteral("1060"));
    m_measuresRadio = new QRadioButton(QStringLiteral("Select applied measures to evaluate CCF"), this);
    m_measuresRadio->setObjectName(QStringLiteral("1061"));

    m_direct = new QLineEdit(this);
    m_direct->setObjectName(QStringLiteral("1062"));
    m_direct->setAlignment(Qt::AlignRight);
    m_direct->setValidator(new QIntValidator(0, MaxDirectScore, m_direct));

    m_list = MakeMeasureList(this);

    m_add = Page::MakeButton(this, 1066, QStringLiteral("Add"), AddImage);
    m_delete = Page::MakeButton(this, 1067, QStringLiteral("Delete"), DeleteImage);
    m_deleteAll = Page::MakeButton(this, 1159, QStringLiteral("Delete All"), DeleteAllImage);
    m_total = new QLineEdit(this);
    m_total->setObjectName(QStringLiteral("1070"));
    m_total->setReadOnly(true);
    m_total->setAlignment(Qt::AlignRight);

    QBoxLayout* layout =
        LayOutPage(this, {m_directRadio, m_direct, m_measuresRadio, m_list, {m_add, m_delete, m_deleteAll}, m_total});
    addOkCancelRow(layout);

    connect(m_directRadio, &QRadioButton::clicked, this, &CSBCCFDlg::toggleCtrlsOnOff);
    connect(m_measuresRadio, &QRadioButton::clicked, this, &CSBCCFDlg::toggleCtrlsOnOff);
    connect(m_direct, &QLineEdit::textChanged, this, &CSBCCFDlg::onDirectScoreChanged);
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &CSBCCFDlg::enableDelete);
    connect(m_add, &QPushButton::clicked, this, &CSBCCFDlg::onAdd);
    connect(m_delete, &QPushButton::clicked, this, &CSBCCFDlg::onDelete);
    connect(m_deleteAll, &QPushButton::clicked, this, &CSBCCFDlg::onDeleteAll);
}

void CSBCCFDlg::translateStaticCtrls()
{
    m_list->setHeaderLabels({Page::Text(QStringLiteral("IDC_MEASURETXT"), QString()),
                             Page::Text(QStringLiteral("IDC_POINTSTXT"), QString())});
    Page::TranslateCtrls(this, {
                                   {1060, "IDC_PLCCFOPT", "Enter CCF value directly"},
                                   {1061, "IDC_PLCCFOPT2", "Select applied measures to evaluate CCF"},
                                   {1065, "IDC_CCFTOTALPOINTS", "Total Points:"},
                                   {1069, "IDC_CCFTOTALPOINTS", "Total Points:"},
                                   {1064, "IDC_CCFMINIMUNTXT", "Minimum requirements: 65 Points"},
                                   {1071, "IDC_CCFMINIMUNTXT", "Minimum requirements: 65 Points"},
                                   {1066, "IDC_BTADD", "Add"},
                                   {1067, "IDC_BTDEL", "Delete"},
                               });
    Page::TranslateCtrls(this, {{1159, "IDC_DELALL", "Delete All"}}, QStringLiteral("MOVREK_UI"));
}

void CSBCCFDlg::onInitDialog()
{
    translateStaticCtrls();
    initOkCancelRow();
    if (m_ccfData)
        fillData();
    toggleCtrlsOnOff();
    updateColumnWidths();
    if (checkedSource() == CCFFromDirect) {
        m_direct->selectAll();
        m_direct->setFocus();
    } else {
        m_add->setFocus();
    }
}

void CSBCCFDlg::fillData()
{
    m_source = m_ccfData->GetCCFFrom();
    // Both scores are shown whatever the source, so that switching the source later never
    // stores an entry that was not filled from the data.
    m_directScore = m_ccfData->GetDirectCCF();
    m_measuresScore = m_ccfData->GetMeasuresCCF();
    m_filling = true;
    m_directRadio->setChecked(m_source == CCFFromDirect);
    m_measuresRadio->setChecked(m_source != CCFFromDirect);
    m_direct->setText(QString::number(int(m_directScore)));
    m_filling = false;
    updateMeasuresCCF();
    enableDelete();
}

int CSBCCFDlg::checkedSource() const
{
    return m_measuresRadio->isChecked() ? CCFFromMeasures : CCFFromDirect;
}

void CSBCCFDlg::toggleCtrlsOnOff()
{
    const int source = checkedSource();
    const bool measures = source == CCFFromMeasures;
    for (QWidget* ctrl : std::initializer_list<QWidget*>{m_add, m_delete, m_deleteAll, m_list})
        ctrl->setEnabled(measures);
    m_direct->setEnabled(!measures);
    m_source = source;
    if (m_ccfData && canWrite()) {
        if (measures)
            enableDelete();
        else
            m_ccfData->SetDirectCCF(m_directScore);
        if (m_ccfData->GetCCFFrom() != source) {
            m_ccfData->SetCCFFrom(source);
            VerifySubsystemData();
        }
    }
    updateDirectColour();
}

void CSBCCFDlg::onDirectScoreChanged()
{
    bool ok = false;
    const int score = m_direct->text().toInt(&ok);
    if (canWrite() && ok && score >= 0 && score <= MaxDirectScore && score != m_directScore) {
        m_directScore = score;
        if (m_ccfData) {
            m_ccfData->SetDirectCCF(score);
            VerifySubsystemData();
        }
    }
    updateDirectColour();
}

void CSBCCFDlg::updateDirectColour()
{
    ColourScore(m_direct, m_direct->isEnabled() && m_direct->text().toInt() < MinimumPoints);
}

void CSBCCFDlg::ColourScore(QLineEdit* entry, bool belowMinimum)
{
    QPalette palette = entry->palette();
    const QColor colour = belowMinimum ? QColor(255, 0, 0) : QColor(0, 0, 0);
    palette.setColor(QPalette::Active, QPalette::Text, colour);
    palette.setColor(QPalette::Inactive, QPalette::Text, colour);
    entry->setPalette(palette);
}

void CSBCCFDlg::updateMeasuresCCF()
{
    const double score = ListMeasures(m_list, m_ccfData);
    if (m_ccfData) {
        if (IsEditAllowed())
            m_ccfData->SetMeasuresCCF(score);
    }
    m_measuresScore = score;
    VerifySubsystemData();
    showMeasuresScore();
}

void CSBCCFDlg::showMeasuresScore()
{
    m_total->setText(formatScore(m_measuresScore));
}

void CSBCCFDlg::onAdd()
{
    CMeasuresCCF chooser(this);
    if (!m_ccfData || !canWrite() || chooser.DoModal() != MsgBox::IDOK)
        return;
    AddCatalogueMeasures(*m_ccfData, chooser.m_selected);
    if (m_ccfData->GetMeasuresCount() > 0)
        updateMeasuresCCF();
}

QTreeWidget* CSBCCFDlg::MakeMeasureList(QWidget* parent)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QStringLiteral("1227"));
    list->setColumnCount(2);
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->header()->setDefaultAlignment(Qt::AlignCenter);
    list->header()->setStretchLastSection(false);
    return list;
}

QBoxLayout* CSBCCFDlg::LayOutPage(QWidget* page, const PageControls& controls)
{
    auto* direct = new QGridLayout;
    direct->addWidget(Page::MakeLabel(page, 1065, QStringLiteral("Total Points:")), 0, 0);
    direct->addWidget(controls.points, 0, 1);
    direct->addWidget(Page::MakeLabel(page, 1064, QStringLiteral("Minimum requirements: 65 Points")), 0, 2);
    auto* buttons = new QVBoxLayout;
    for (QWidget* button : controls.buttons)
        buttons->addWidget(button);
    buttons->addStretch();
    auto* measures = new QHBoxLayout;
    measures->addWidget(controls.list, 1);
    measures->addLayout(buttons);
    auto* total = new QGridLayout;
    total->addWidget(Page::MakeLabel(page, 1069, QStringLiteral("Total Points:")), 0, 0);
    total->addWidget(controls.total, 0, 1);
    total->addWidget(Page::MakeLabel(page, 1071, QStringLiteral("Minimum requirements: 65 Points")), 0, 2);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(controls.directChoice);
    layout->addLayout(direct);
    layout->addWidget(controls.measuresChoice);
    layout->addLayout(measures);
    layout->addLayout(total);
    return layout;
}

double CSBCCFDlg::ListMeasures(QTreeWidget* list, PLCCFData* data)
{
    list->clear();
    double total = 0.0;
    for (int i = 0; data && i < data->GetMeasuresCount(); ++i) {
        CCFMeasure* measure = data->GetMeasureAt(i);
        auto* row = new QTreeWidgetItem(list, {measure->GetDescription(), formatScore(measure->GetPoints())});
        row->setData(0, MeasureRole, QVariant::fromValue(quintptr(measure)));
        row->setTextAlignment(1, Qt::AlignRight);
        total += measure->GetPoints();
    }
    return total;
}

CCFMeasure* CSBCCFDlg::MeasureOfRow(const QTreeWidgetItem* row)
{
    return row ? reinterpret_cast<CCFMeasure*>(row->data(0, MeasureRole).value<quintptr>()) : nullptr;
}

void CSBCCFDlg::AddCatalogueMeasures(PLCCFData& data, const std::vector<int>& ids)
{
    IAppInterface* app = IAppInterface::instance();
    for (const int id : ids) {
        EN1394_CCF found;
        if (!app || !app->GetEN1394CCFById(id, found))
            continue;
        const CCFMeasure measure(app->GetEN1394F1TypeDescriptionById(found.Tipo), found.Descripcion, found.Puntos);
        bool applied = false;
        for (int i = 0; i < data.GetMeasuresCount() && !applied; ++i) {
            const CCFMeasure* existing = data.GetMeasureAt(i);
            applied =
                existing->GetType() == measure.GetType() && existing->GetDescription() == measure.GetDescription();
        }
        if (!applied)
            data.AddMeasure(measure);
    }
}

void CSBCCFDlg::onDelete()
{
    CCFMeasure* measure = MeasureOfRow(m_list->currentItem());
    if (measure && m_ccfData && canWrite() && !m_list->selectedItems().isEmpty()) {
        m_ccfData->DeleteMeasure(measure);
        updateMeasuresCCF();
    }
    enableDelete();
}

void CSBCCFDlg::onDeleteAll()
{
    if (!canWrite())
        return;
    if (m_ccfData)
        m_ccfData->DeleteMeasures();
    m_list->clear();
    m_measuresScore = 0.0;
    showMeasuresScore();
    VerifySubsystemData();
    enableDelete();
}

void CSBCCFDlg::enableDelete()
{
    m_delete->setEnabled(m_list->isEnabled() && !m_list->selectedItems().isEmpty());
}

void CSBCCFDlg::updateColumnWidths()
{
    const int width = m_list->viewport()->width();
    m_list->setColumnWidth(0, qMax(0, width - PointsColumnWidth));
    m_list->setColumnWidth(1, PointsColumnWidth);
}

} // namespace PerformanceLevelCalculation
