#include "modules/plcalcmodule/CElementDocDlg.h"

#include "services/IAppInterface.h"
#include "controls/CSpellCheckEdit.h"
#include "modules/plcalcmodule/CPSMRSTreeForm.h"
#include "modules/plcalcmodule/PLPageFields.h"
#include "plcalc/BElement.h"
#include "plcalc/pages/PLPageControls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QTreeWidgetItem>

namespace {
namespace Page = PerformanceLevelCalculation::PLPageControls;
using PerformanceLevelCalculation::PLCommonStringData;

QLineEdit* makeTextEdit(QWidget* parent, int id)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::number(id));
    return edit;
}
} // namespace

CElementDocDlg::CElementDocDlg(QWidget* parent) : CElementPage(IDD, parent)
{
    buildControls();
    setLabels({
        {IDC_NAME_LABEL, "IDC_STATICNAME"},
        {IDC_TECHNOLOGY_LABEL, "IDC_STATICTECH"},
        {IDC_DOCUMENTATION_LABEL, "IDC_STATICDOCUMENTATION"},
        {IDC_REFERENCE_LABEL, "IDC_STATICREF"},
        {IDC_MANUFACTURER_LABEL, "IDC_STATICFAB"},
    });
    SetToolTips();
    fillData();
    lockIfReadOnly();
}

void CElementDocDlg::buildControls()
{
    m_name = makeTextEdit(this, PLPageFields::ElementName);
    m_technology = new QComboBox(this);
    m_technology->setObjectName(QString::number(IDC_TECHNOLOGY));
    m_documentation = new CustomUICtrls::CSpellCheckEdit(this);
    m_documentation->setObjectName(QString::number(IDC_DOCUMENTATION));
    m_reference = makeTextEdit(this, IDC_REFERENCE);
    m_manufacturer = makeTextEdit(this, IDC_MANUFACTURER);

    auto* grid = new QGridLayout(this);
    grid->addWidget(Page::MakeLabel(this, IDC_NAME_LABEL, QStringLiteral("Name:")), 0, 0);
    grid->addWidget(m_name, 0, 1);
    grid->addWidget(Page::MakeLabel(this, IDC_TECHNOLOGY_LABEL, QStringLiteral("Technology:")), 1, 0);
    grid->addWidget(m_technology, 1, 1);
    grid->addWidget(Page::MakeLabel(this, IDC_DOCUMENTATION_LABEL, QStringLiteral("Documentation:")), 2, 0,
                    Qt::AlignTop);
    grid->addWidget(m_documentation, 2, 1);
    grid->addWidget(Page::MakeLabel(this, IDC_REFERENCE_LABEL, QStringLiteral("Reference:")), 3, 0);
    grid->addWidget(m_reference, 3, 1);
    grid->addWidget(Page::MakeLabel(this, IDC_MANUFACTURER_LABEL, QStringLiteral("Manufacturer:")), 4, 0);
    grid->addWidget(m_manufacturer, 4, 1);

    connect(m_name, &QLineEdit::textChanged, this, &CElementDocDlg::onNameChanged);
    connect(m_technology, &QComboBox::currentIndexChanged, this, &CElementDocDlg::onTechnologyChanged);
    Page::ConnectDescriptionEntries(this, m_documentation, m_reference, m_manufacturer,
                                    [this](const QString& text, Page::StringGetter get, Page::StringSetter set) {
                                        storeText(text, get, set);
                                    });
}

void CElementDocDlg::fillData()
{
    const PerformanceLevelCalculation::BElement* selected = element();
    if (!selected)
        return;
    m_filling = true;
    m_name->setText(selected->GetName());
    m_documentation->setPlainText(selected->GetDocumentation());
    m_reference->setText(selected->GetReference());
    m_manufacturer->setText(selected->GetManufacturer());
    if (IAppInterface* app = IAppInterface::instance())
        app->FillComboWith_ComponentTechnologies(m_technology, selected->GetTechnology());
    m_filling = false;
}

void CElementDocDlg::onNameChanged(const QString& name)
{
    PerformanceLevelCalculation::BElement* selected = element();
    if (!selected || !canWrite() || selected->GetName() == name)
        return;
    CPSMRSTreeForm* tree = form();
    selected->SetName(name);
    if (QTreeWidgetItem* item = tree->SelectedItem()) {
        item->setText(0, name);
        tree->ShowElementValues(false);
    }
    tree->VerifyElement(selected);
    markModified();
}

void CElementDocDlg::onTechnologyChanged()
{
    PerformanceLevelCalculation::BElement* selected = element();
    if (!selected || !canWrite() || m_technology->currentIndex() < 0)
        return;
    const int technology = m_technology->currentData().toInt();
    if (technology == selected->GetTechnology())
        return;
    selected->SetTechnology(technology);
    markModified();
}

void CElementDocDlg::storeText(const QString& text, QString (PLCommonStringData::*get)() const,
                               void (PLCommonStringData::*set)(const QString&))
{
    PerformanceLevelCalculation::BElement* selected = element();
    if (!selected || !canWrite() || text == (selected->*get)())
        return;
    (selected->*set)(text);
    markModified();
}
