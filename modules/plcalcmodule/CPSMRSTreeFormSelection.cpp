#include "modules/plcalcmodule/CPSMRSTreeForm.h"

#include "app/CViewMessage.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CTreeCtrlX.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentFrame.h"
#include "modules/plcalcmodule/CLogView.h"
#include "modules/plcalcmodule/CPerformanceLevel.h"
#include "modules/plcalcmodule/PLCalcModule.h"
#include "platform/CWaitCursor.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace {

// How the add and delete buttons follow a selection: shown or hidden, and enabled always,
// only with the right to edit, or never. Unchanged leaves the state as it was.
enum class Visibility { Unchanged, Shown, Hidden };
enum class Enabling { Never, WhenEditable, Always };

void setButton(CustomUICtrls::CMFCButtonEx* button, Visibility visibility, Enabling enabling, bool editable)
{
    if (visibility != Visibility::Unchanged)
        button->setVisible(visibility == Visibility::Shown);
    button->setEnabled(enabling == Enabling::Always || (enabling == Enabling::WhenEditable && editable));
}

} // namespace

void CPSMRSTreeForm::OnSelChangedTree()
{
    if (m_nodeMap.empty())
        return;
    const CWaitCursor wait;
    QTreeWidgetItem* selected = SelectedItem();
    QTreeWidgetItem* root = selected;
    while (root && root->parent())
        root = root->parent();
    IDocumentFrame* frame = m_document ? m_document->GetFrame() : nullptr;
    if (frame) {
        if (RisksAssessmentSpace::CRiskZone* point = NodeObjects(root).accessPoint)
            frame->ShowAccessPointPreview(point);
    }
    ResetValuePanel();
    CPerformanceLevel* nodeView = PLTree::GetNodePLView();
    if (!nodeView)
        return;
    const PLTreeNodeData* found = FindNodeData(selected);
    if (!found)
        return;
    const PLTreeNodeData record = *found;
    // The add button of an access point adds a safety function; the right decides it as for
    // every other change.
    const bool editable = PLTree::EditAllowed(m_document);
    const auto buttons = [&](Visibility addShown, Enabling add, Visibility deleteShown, Enabling del) {
        setButton(m_addButton, addShown, add, editable);
        setButton(m_deleteButton, deleteShown, del, editable);
    };
    const auto emptyHeaders = [this](std::initializer_list<Header> headers) {
        for (Header header : headers)
            m_headers[header]->setText(QString());
    };
    // The pages are rebuilt out of sight and shown at once.
    const auto rebuildPages = [nodeView](int (CPerformanceLevel::*build)()) {
        nodeView->setUpdatesEnabled(false);
        nodeView->RemoveAllPages();
        if (build)
            (nodeView->*build)();
        nodeView->setUpdatesEnabled(true);
        nodeView->update();
    };

    switch (record.kind) {
    case PLTreeNodeData::NODE_ZONE:
        rebuildPages(&CPerformanceLevel::ShowAccessPointPage);
        buttons(Visibility::Shown, Enabling::WhenEditable, Visibility::Hidden, Enabling::Never);
        if (frame)
            frame->ClearHazardDetailPanes();
        emptyHeaders({SFHeader, SBHeader, BLHeader, ELHeader});
        if (CLogView* log = PLTree::GetLogView())
            log->ClearLog();
        break;
    case PLTreeNodeData::NODE_MC:
        buttons(Visibility::Hidden, Enabling::Never, Visibility::Hidden, Enabling::Never);
        ShowHazardInDetailPanes(&record);
        break;
    case PLTreeNodeData::NODE_ZONEFUNC:
        rebuildPages(&CPerformanceLevel::ShowSFPages);
        buttons(Visibility::Shown, Enabling::WhenEditable, Visibility::Shown, Enabling::WhenEditable);
        emptyHeaders({SBHeader, BLHeader, ELHeader});
        ShowSFValues(&record, nullptr);
        // Checked from the user interface: on an emptied log, so entries never pile up.
        VerifySF(GetSelectedSF());
        break;
    case PLTreeNodeData::NODE_MODE:
        rebuildPages(nullptr);
        buttons(Visibility::Hidden, Enabling::Never, Visibility::Hidden, Enabling::Never);
        if (frame)
            frame->ClearHazardDetailPanes();
        break;
    case PLTreeNodeData::NODE_RISK:
        rebuildPages(nullptr);
        buttons(Visibility::Hidden, Enabling::Never, Visibility::Hidden, Enabling::Never);
        ShowHazardInDetailPanes(&record);
        break;
    case PLTreeNodeData::NODE_CHANNEL:
    case PLTreeNodeData::NODE_TESTCHANNEL:
        rebuildPages(&CPerformanceLevel::ShowChannelPage);
        buttons(Visibility::Unchanged, Enabling::WhenEditable, Visibility::Unchanged, Enabling::Never);
        // The panel names no block or element of another channel over its emptied fields.
        emptyHeaders({BLHeader, ELHeader});
        ShowChannelValues(GetSelectedChannel(), true);
        break;
    case PLTreeNodeData::NODE_SUBSYSTEM:
        rebuildPages(&CPerformanceLevel::ShowSubsystemPages);
        buttons(Visibility::Unchanged, Enabling::Never, Visibility::Unchanged, Enabling::WhenEditable);
        // Its figures are on its pages, worked out by them: the panel, emptied, names no subsystem
        // or function shown before, which may be another's.
        emptyHeaders({SFHeader, SBHeader, BLHeader, ELHeader});
        break;
    case PLTreeNodeData::NODE_BLOCK:
        rebuildPages(&CPerformanceLevel::ShowBlockPages);
        // Deleting a block is a change as any other: the right decides it too.
        buttons(Visibility::Unchanged, Enabling::WhenEditable, Visibility::Unchanged, Enabling::WhenEditable);
        emptyHeaders({BLHeader, ELHeader});
        ShowBlockValues(GetSelectedBlock(), true);
        break;
    case PLTreeNodeData::NODE_ELEMENT:
        rebuildPages(&CPerformanceLevel::ShowElementPages);
        buttons(Visibility::Unchanged, Enabling::Never, Visibility::Unchanged, Enabling::WhenEditable);
        ShowElementValues(true);
        break;
    default:
        break;
    }
}

void CPSMRSTreeForm::RefreshSelection()
{
    OnSelChangedTree();
}

void CPSMRSTreeForm::OnUpdate(QWidget*, qintptr hint, CObject*)
{
    if (!m_setUp)
        return;
    const bool editable = PLTree::EditAllowed(m_document);
    m_addButton->setEnabled(editable);
    m_deleteButton->setEnabled(editable);
    const bool hasAccessPoints = m_document && m_document->GetAccessPointCount() > 0;
    // A tree emptied with the document's contents is built again from the project read after
    // them, whatever the hint that reading sends.
    if (!hasAccessPoints || hint == 1 || hint == 2 || m_nodeMap.empty())
        BuildPLTree();
    m_accessPointIds.clear();
    if (m_document) {
        const RisksAssessmentSpace::CAccessPoints& points = m_document->GetAccessPointsArray();
        for (int position = 0; position < points.GetCount(); ++position)
            if (const RisksAssessmentSpace::CRiskZone* point = points.GetAt(position))
                m_accessPointIds.insert(point->GetID());
    }
    FillFilterList();
}

void CPSMRSTreeForm::OnContentsDeleted()
{
    if (m_tree)
        clearTree();
}

void CPSMRSTreeForm::FillFilterList()
{
    // Filling the list is not the user's choice: it leaves the tree as it is.
    const QSignalBlocker quiet(m_filter);
    m_filter->clear();
    m_filter->addItem(m_filterAll, -1);
    for (int id : m_accessPointIds) {
        QString name;
        if (m_document && m_document->GetAccessPointName(id, name))
            m_filter->addItem(QStringLiteral("%1 - %2").arg(QStringLiteral("%1").arg(id, 2, 10, QLatin1Char('0')), name),
                              id);
    }
    if (m_filter->count() > 0)
        m_filter->setCurrentIndex(0);
}

void CPSMRSTreeForm::OnFilterChanged()
{
    BuildPLTree();
}

bool CPSMRSTreeForm::event(QEvent* event)
{
    auto* message = dynamic_cast<CViewMessage*>(event);
    if (!message)
        return TUpdatableView<CFormView>::event(event);
    switch (message->message()) {
    case CViewMessage::ContentsDeleted:
        OnContentsDeleted();
        break;
    case CViewMessage::Command:
        OnCommand(message->commandId());
        break;
    default:
        return TUpdatableView<CFormView>::event(event);
    }
    event->accept();
    return true;
}
