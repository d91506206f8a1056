#include "modules/pldiagram/layout/CPLContainerDlg.h"

#include "controls/CListCtrlExModel.h"
#include "controls/CListCtrlExMultiLine.h"
#include "layout/CIdRefList.h"
#include "layout/CLayoutContainer.h"
#include "modules/pldiagram/CPLGfxTabbedView.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "modules/pldiagram/layout/CPLDiagramLayout.h"
#include "riskui/DialogControls.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

using LayoutMatrixSpace::CLayoutElement;

namespace {
const QString ContainerRodeSection = QStringLiteral("RODEDEZAV_UI");
const QString ContainerPLSection = QStringLiteral("PL_UI");
} // namespace

CPLContainerDlg::CPLContainerDlg(QWidget* parent) : CContainerElementsDlg(parent)
{
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("Container Editor"));
    resize(720, 420);
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_header, 0, 0, 1, 3);
    grid->addWidget(m_list, 1, 0, 1, 3);
    grid->addWidget(m_hint, 2, 0, 1, 3);
    grid->addWidget(m_deleteButton, 3, 0);
    grid->addWidget(m_editLinksButton, 3, 1);
    grid->addLayout(RiskAssessmentUI::OkCancelRow(m_okButton, m_cancelButton), 3, 2);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(2, 1);
    RiskAssessmentUI::RunOnFirstShow(this, [this] { OnInitDialog(); });
}

CPLContainerDlg::~CPLContainerDlg() = default;

void CPLContainerDlg::SetLayoutView(CPLDiagramLayout* view)
{
    m_plView = view;
    CContainerElementsDlg::SetLayoutView(view);
}

int CPLContainerDlg::DoModal()
{
    return PLDiagram::RunModal(*this);
}

void CPLContainerDlg::OnInitDialog()
{
    InitElementList();
    PopulateElementList();
    EnableRowButtons(!m_list->GetSelectedRows().isEmpty());
}

std::vector<QString> CPLContainerDlg::MenuTexts() const
{
    return {
        m_editLinksButton->text(),
        PLDiagram::Text(ContainerRodeSection, QStringLiteral("BT_ADDLINKS"), QStringLiteral("Add Links")),
        PLDiagram::Text(ContainerPLSection, QStringLiteral("MNU_PAIRELTPL"), QStringLiteral("Pair Elements With Template")),
        PLDiagram::Text(ContainerPLSection, QStringLiteral("MNU_ASSOCSF"), QStringLiteral("Attach Safety Function...")),
        PLDiagram::Text(ContainerPLSection, QStringLiteral("MNU_ASSOCMSF"), QStringLiteral("Generate SFs from Output")),
    };
}

bool CPLContainerDlg::IsMenuItemEnabled(int item) const
{
    if (!EditAllowed())
        return false;
    const qsizetype selected = m_list->GetSelectedRows().size();
    switch (item) {
    case MenuEditLinks:
    case MenuAddLinks:
    case MenuAttachSafetyFunction:
        return selected == 1;
    case MenuPairWithTemplate:
        return selected == 2;
    case MenuGenerateSFs: {
        const CLayoutElement* element = selected == 1 ? ElementOfRow(SelectionMark()) : nullptr;
        const LayoutMatrixSpace::CIdRefList* subsystems = element ? element->GetSBRefs() : nullptr;
        return subsystems && subsystems->IdRefGetcount() == 1;
    }
    default:
        return false;
    }
}

void CPLContainerDlg::RunMenuItem(int item, int row)
{
    if (!m_plView)
        return;
    switch (item) {
    case MenuEditLinks:
        m_list->selectionModel()->setCurrentIndex(m_list->Model()->index(row, 0), QItemSelectionModel::NoUpdate);
        EditElementLinks();
        break;
    case MenuAddLinks:
        if (CLayoutElement* element = ElementOfRow(row); element && m_plView->OnSelectLink(element, this) >= 1)
            PopulateElementList();
        break;
    case MenuPairWithTemplate: {
        LayoutMatrixSpace::CLayoutObjectList elements;
        for (int selected : m_list->GetSelectedRows())
            if (CLayoutElement* element = ElementOfRow(selected))
                elements.push_back(element);
        m_plView->SelectElements(&elements, 1);
        m_plView->PairElementsWithTemplate(this);
        break;
    }
    case MenuAttachSafetyFunction:
    case MenuGenerateSFs:
        if (SelectionMark() < 0 || !m_plView->GetSelectedItem())
            break;
        if (item == MenuAttachSafetyFunction)
            m_plView->AssignSafetyFunction(this);
        else
            m_plView->AssignMultipleSafetyFunctions(this);
        break;
    default:
        break;
    }
}

void CPLContainerDlg::OnElementsDeleted()
{
    if (!m_plView)
        return;
    m_plView->VerifyDiagram();
    m_plView->RefreshAllAlerts();
    if (CPLGfxTabbedView* tabbed = PLDiagram::TabbedView())
        tabbed->UpdateTabs(nullptr);
}
