#include "modules/pldiagram/CTreeCtrlPL.h"

#include "document/CMovrekDoc.h"
#include "document/IDocumentFrame.h"
#include "modules/pldiagram/CPLGfxTabbedView.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "riskdata/CRiskZone.h"
#include "riskui/CSFView.h"

#include <QLineEdit>
#include <QStyledItemDelegate>

using namespace PerformanceLevelCalculation;

namespace {

// The in-place edit box of the node texts: it starts with the object's own text and hands the
// result to the tree, which sets the node texts itself; Escape ends it without a result.
class TreeLabelEditDelegate : public QStyledItemDelegate
{
public:
    explicit TreeLabelEditDelegate(CTreeCtrlPL* tree) : QStyledItemDelegate(tree), m_tree(tree) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* editor = new QLineEdit(parent);
        editor->setMaxLength(CTreeCtrlPL::LabelEditLimit);
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        QString text;
        m_tree->BeginLabelEdit(m_tree->itemFromIndex(index), text);
        static_cast<QLineEdit*>(editor)->setText(text);
    }

    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        const QString text = static_cast<QLineEdit*>(editor)->text();
        m_tree->EndLabelEdit(m_tree->itemFromIndex(index), &text);
    }

private:
    CTreeCtrlPL* m_tree;
};

} // namespace

void CTreeCtrlPL::InstallLabelEditor()
{
    setItemDelegate(new TreeLabelEditDelegate(this));
}

bool CTreeCtrlPL::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if (trigger != AllEditTriggers && trigger != EditKeyPressed)
        return CTreeCtrlX::edit(index, trigger, event);
    QString text;
    return BeginLabelEdit(itemFromIndex(index), text) && CTreeCtrlX::edit(index, trigger, event);
}

bool CTreeCtrlPL::BeginLabelEdit(const QTreeWidgetItem* item, QString& text) const
{
    if (!item || !m_model || !PLDiagram::EditAllowed(m_document))
        return false;
    const long id = long(DataOf(item));
    switch (ImageOf(item)) {
    case ImageAccessPoint:
        if (const RisksAssessmentSpace::CRiskZone* point = id ? m_document->GetAccesPointById(int(id)) : nullptr) {
            text = point->GetDescription();
            return true;
        }
        return false;
    case ImageSafetyFunction:
        if (const FuncDataPLGfx* function = m_model->GetSafetyFunctionById(id)) {
            text = function->GetName();
            return true;
        }
        return false;
    case ImageSubsystem:
        if (const SubsistemaPLGfx* subsystem = m_model->GetSBById(id)) {
            text = subsystem->GetName();
            return true;
        }
        return false;
    case ImageElement:
        if (const BElement* element = m_model->GetElById(id)) {
            text = element->GetName();
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool CTreeCtrlPL::SetNodeTexts(int image, long id, const QString& text)
{
    std::vector<QTreeWidgetItem*> nodes;
    FindItemsByDataAndImage(nodes, qulonglong(id), image);
    for (QTreeWidgetItem* node : nodes)
        node->setText(0, NumberedText(id, text));
    return !nodes.empty();
}

bool CTreeCtrlPL::EndLabelEdit(QTreeWidgetItem* item, const QString* text)
{
    // The project may have become read-only while the box was open.
    QString unused;
    if (!text || !BeginLabelEdit(item, unused))
        return false;
    const long id = long(DataOf(item));
    switch (ImageOf(item)) {
    case ImageSafetyFunction: {
        m_model->GetSafetyFunctionById(id)->SetName(*text);
        item->setText(0, NumberedText(id, *text));
        if (CPLGfxTabbedView* tabbed = PLDiagram::TabbedView())
            if (RiskAssessmentUI::CSFView* functions = tabbed->GetSFView())
                functions->UpdateSFView();
        if (IDocumentFrame* frame = m_document->GetFrame())
            frame->PopulateMCTree();
        break;
    }
    case ImageSubsystem:
        // A shared subsystem shows under every function that uses it.
        SetNodeTexts(ImageSubsystem, id, *text);
        m_model->GetSBById(id)->SetName(*text);
        break;
    case ImageElement:
        SetNodeTexts(ImageElement, id, *text);
        m_model->GetElById(id)->SetName(*text);
        break;
    case ImageAccessPoint: {
        if (text->isEmpty())
            return false;
        RisksAssessmentSpace::CRiskZone* point = m_document->GetAccesPointById(int(id));
        point->SetDescription(*text);
        item->setText(0, AccessPointText(*point));
        break;
    }
    default:
        return false;
    }
    m_document->SetModifiedFlag(true);
    if (ImageOf(item) == ImageAccessPoint)
        m_document->UpdateAllViews(nullptr, 0);
    else
        ShowNodeFindings(item);
    return true;
}
