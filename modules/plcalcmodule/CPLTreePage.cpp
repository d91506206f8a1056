#include "modules/plcalcmodule/CPLTreePage.h"

#include "controls/CNumEditCtrl.h"
#include "modules/plcalcmodule/CPSMRSTreeForm.h"
#include "modules/plcalcmodule/PLCalcModule.h"
#include "plcalc/pages/PLPageControls.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QScopedValueRollback>

CPLTreePage::CPLTreePage(unsigned templateId, QWidget* parent) : RiskAssessmentUI::CDialogToolTips(templateId, parent)
{
}

CPSMRSTreeForm* CPLTreePage::form()
{
    return PLTree::GetTreeForm();
}

CMovrekDoc* CPLTreePage::document()
{
    CPSMRSTreeForm* tree = form();
    return tree ? tree->GetDocument() : nullptr;
}

bool CPLTreePage::editAllowed()
{
    return PLTree::EditAllowed(document());
}

void CPLTreePage::markModified()
{
    if (CPSMRSTreeForm* tree = form())
        tree->SetDocumentModified();
}

void CPLTreePage::setLabels(std::initializer_list<std::pair<int, const char*>> labels)
{
    for (const auto& [id, key] : labels) {
        QWidget* control = findChild<QWidget*>(QString::number(id));
        if (auto* label = qobject_cast<QLabel*>(control))
            PLTree::SetTextByKey(label, PLTree::PlUi, QLatin1String(key));
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            PLTree::SetTextByKey(button, PLTree::PlUi, QLatin1String(key));
        else if (auto* group = qobject_cast<QGroupBox*>(control)) {
            QString title = group->title();
            if (PLTree::LookupText(PLTree::PlUi, QLatin1String(key), title))
                group->setTitle(title);
        }
    }
}

void CPLTreePage::showNumber(CustomUICtrls::CNumEditCtrl* entry, double value)
{
    const bool filling = m_filling;
    m_filling = true;
    entry->SetValue(float(value));
    m_filling = filling;
}

void CPLTreePage::showStoredNumber(CustomUICtrls::CNumEditCtrl* entry, double value)
{
    const QScopedValueRollback<bool> filling(m_filling, true);
    PerformanceLevelCalculation::PLPageControls::ShowStoredFigure(entry, value);
}

void CPLTreePage::lockIfReadOnly()
{
    if (!editAllowed())
        PerformanceLevelCalculation::PLPageControls::LockEntries(
            this, [this](const QWidget* control) { return showsOnly(control); });
}

bool CPLTreePage::showsOnly(const QWidget*) const
{
    return false;
}
