#include "modules/plcalcmodule/CSBCCFDlg.h"

#include "controls/CNumEditCtrl.h"
#include "controls/CRadioBtTransparent.h"
#include "modules/plcalcmodule/PLCalcModule.h"
#include "plcalc/Subsistema.h"
#include "plcalc/pages/CMeasuresCCF.h"
#include "plcalc/pages/CSBCCFDlg.h"
#include "plcalc/pages/PLPageControls.h"
#include "plcalc/CCFMeasure.h"
#include "platform/MessageBoxStyles.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {
namespace Page = PerformanceLevelCalculation::PLPageControls;
namespace PL = PerformanceLevelCalculation;

constexpr int PointsColumnWidth = 65;
QPushButton* makeButton(QWidget* parent, int id, const QString& text, int bitmap)
{
    auto* button = new QPushButton(PLTree::Icon(bitmap), text, parent);
    button->setObjectName(QString::number(id));
    return button;
}
} // namespace

::CSBCCFDlg::CSBCCFDlg(QWidget* parent) : CSubsystemPage(TemplateId, parent)
{
    buildControls();
    m_list->setHeaderLabels({PLTree::Text(PLTree::PlUi, QStringLiteral("IDC_MEASURETXT"), QStringLiteral("Measure")),
                             PLTree::Text(PLTree::PlUi, QStringLiteral("IDC_POINTSTXT"), QStringLiteral("Points"))});
    setLabels({{IDC_PLCCFOPT, "IDC_PLCCFOPT"},
               {IDC_PLCCFOPT2, "IDC_PLCCFOPT2"},
               {IDC_CCFTOTALPOINTS, "IDC_CCFTOTALPOINTS"},
               {IDC_CCFTOTALPOINTS2, "IDC_CCFTOTALPOINTS"},
               {IDC_CCFMINIMUNTXT, "IDC_CCFMINIMUNTXT"},
               {IDC_CCFMINIMUNTXT2, "IDC_CCFMINIMUNTXT"},
               {IDC_ADDMEASURE, "IDC_BTADD"},
               {IDC_REMOVEMEASURE, "IDC_BTDEL"}});
    SetToolTips();
    fill();
    lockIfReadOnly();
}

void ::CSBCCFDlg::buildControls()
{
    m_directRadio = new CustomUICtrls::CRadioBtTransparent(QStringLiteral("Enter CCF value directly"), this);
    m_directRadio->setObjectName(QString::number(IDC_PLCCFOPT));
    m_measuresRadio =
        new CustomUICtrls::CRadioBtTransparent(QStringLiteral("Select applied measures to evaluate CCF"), this);
    m_measuresRadio->setObjectName(QString::number(IDC_PLCCFOPT2));
    m_points = Page::MakeNumEdit(this, IDC_CCFPOINTS, true);
    m_points->SetRange(0.0f, 100.0f);

    m_list = PL::CSBCCFDlg::MakeMeasureList(this);
    m_add = makeButton(this, IDC_ADDMEASURE, QStringLiteral("Add"), AddBitmap);
    m_delete = makeButton(this, IDC_REMOVEMEASURE, QStringLiteral("Delete"), DeleteBitmap);
    m_total = new QLineEdit(this);
    m_total->setObjectName(QString::number(IDC_CCFTOTAL));
    m_total->setReadOnly(true);
    m_total->setAlignment(Qt::AlignRight);

    PL::CSBCCFDlg::LayOutPage(this, {m_directRadio, m_points, m_measuresRadio, m_list, {m_add, m_delete}, m_total});

    connect(m_directRadio, &QRadioButton::clicked, this, &::CSBCCFDlg::toggleCtrlsOnOff);
    connect(m_measuresRadio, &QRadioButton::clicked, this, &::CSBCCFDlg::toggleCtrlsOnOff);
    connect(m_points, &QLineEdit::textChanged, this, &::CSBCCFDlg::onDirectPointsChanged);
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &::CSBCCFDlg::enableDelete);
    connect(m_add, &QPushButton::clicked, this, &::CSBCCFDlg::onAdd);
    connect(m_delete, &QPushButton::clicked, this, &::CSBCCFDlg::onDelete);
}

void ::CSBCCFDlg::fill()
{
    PL::Subsistema* sb = subsystem();
    if (!sb)
        return;
    m_filling = true;
    const bool measures = sb->GetCCFFrom() == PL::CCFFromMeasures;
    m_directRadio->setChecked(!measures);
    m_measuresRadio->setChecked(measures);
    showNumber(m_points, sb->GetDirectCCF());
    // Showing the page stores nothing: the sum is stored with the next change of the list.
    updateMeasuresCCF(false);
    toggleCtrlsOnOff();
    m_filling = false;
    colourDirectPoints();
}

void ::CSBCCFDlg::toggleCtrlsOnOff()
{
    const bool measures = m_measuresRadio->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{m_add, m_list})
        control->setEnabled(measures);
    m_points->setEnabled(!measures);
    enableDelete();
    PL::Subsistema* sb = subsystem();
    if (!sb || !canWrite())
        return;
    double points = 0.0;
    // The points shown become the direct score, so what the page shows is what counts.
    if (!measures && Page::ReadEntry(m_points, points))
        sb->SetDirectCCF(points);
    const PL::sbCCFFrom source = measures ? PL::CCFFromMeasures : PL::CCFFromDirect;
    if (sb->GetCCFFrom() != source) {
        sb->SetCCFFrom(source);
        storedChange(sb);
    }
}

void ::CSBCCFDlg::onDirectPointsChanged()
{
    colourDirectPoints();
    PL::Subsistema* sb = subsystem();
    double points = 0.0;
    if (!sb || !canWrite() || !Page::ReadEntry(m_points, points) || points == sb->GetDirectCCF())
        return;
    sb->SetDirectCCF(points);
    storedChange(sb);
}

void ::CSBCCFDlg::colourDirectPoints()
{
    double points = 0.0;
    const bool below = Page::ReadEntry(m_points, points) && int(points) < PL::CSBCCFDlg::MinimumPoints;
    PL::CSBCCFDlg::ColourScore(m_points, below);
}

void ::CSBCCFDlg::onAdd()
{
    if (!subsystem() || !canWrite())
        return;
    PL::CMeasuresCCF chooser(this);
    if (PLTree::RunModal(chooser) != MsgBox::IDOK)
        return;
    // The chooser ran its own event loop: the selection is asked for again.
    PL::Subsistema* sb = subsystem();
    if (!sb)
        return;
    PL::CSBCCFDlg::AddCatalogueMeasures(*sb, chooser.m_selected);
    markModified();
    if (sb->GetMeasuresCount() > 0)
        updateMeasuresCCF(true);
}

void ::CSBCCFDlg::onDelete()
{
    PL::Subsistema* sb = subsystem();
    const PL::CCFMeasure* measure = m_list->selectedItems().isEmpty() ? nullptr : PL::CSBCCFDlg::MeasureOfRow(m_list->currentItem());
    if (sb && measure && canWrite() && sb->DeleteMeasure(measure)) {
        markModified();
        updateMeasuresCCF(true);
    }
    enableDelete();
}

void ::CSBCCFDlg::enableDelete()
{
    m_delete->setEnabled(m_list->isEnabled() && !m_list->selectedItems().isEmpty());
}

void ::CSBCCFDlg::updateMeasuresCCF(bool store)
{
    PL::Subsistema* sb = subsystem();
    const double total = PL::CSBCCFDlg::ListMeasures(m_list, sb);
    m_total->setText(QString::asprintf("%.2f", total));
    if (sb && store) {
        sb->SetMeasuresCCF(total);
        recalculate(sb);
    }
    enableDelete();
}

void ::CSBCCFDlg::resizeEvent(QResizeEvent* event)
{
    CSubsystemPage::resizeEvent(event);
    const int width = m_list->viewport()->width();
    m_list->setColumnWidth(0, qMax(0, width - PointsColumnWidth));
    m_list->setColumnWidth(1, PointsColumnWidth);
}
