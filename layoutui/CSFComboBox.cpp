#include "layoutui/CSFComboBox.h"

#include "app/WindowUtils.h"
#include "controls/CListCtrlEx.h"
#include "document/CMovrekDoc.h"
#include "layout/linkData.h"
#include "layoutui/GraphicSafetyFunctionCreation.h"
#include "layoutui/LinkDialogSupport.h"
#include "plcalc/diagram/CPLDiagramData.h"

#include <QPointer>

#include <algorithm>

namespace LayoutMatrixUI {

CSFComboBox::CSFComboBox(QWidget* parent)
    : QComboBox(parent)
    , m_strNoAssign(QStringLiteral("<%1>").arg(LinkDialogSupport::Text("MOVREK_UI", "IDC_NOTASSIGNED", "Not Assigned")))
{
    connect(this, &QComboBox::activated, this, &CSFComboBox::OnCbnSelchange);
}

CSFComboBox::~CSFComboBox() = default;

void CSFComboBox::AddEntry(const QString& text, long data)
{
    int at = count();
    if (m_bSorted) {
        // After the entries of the same text, so that equal names keep the order of their ids.
        at = 0;
        while (at < count() && QString::compare(itemText(at), text, Qt::CaseInsensitive) <= 0)
            ++at;
    }
    insertItem(at, text, QVariant::fromValue<qlonglong>(data));
}

void CSFComboBox::ResetContent()
{
    clear();
    if (m_pDoc && m_pDoc->GetAccessPointCount() > 0)
        AddEntry(QStringLiteral("<%1>").arg(LinkDialogSupport::Text("RODEDEZAV_UI", "BT_ADDNEW", "Add New")),
                 AddNewEntry);
    insertItem(0, m_strNoAssign, QVariant::fromValue<qlonglong>(NoAssignEntry));
}

int CSFComboBox::Populate(const std::set<long>* accessPoints)
{
    ResetContent();
    if (!m_pDoc || m_pDoc->GetPLCalculationModule() != CMovrekDoc::PLDiagramModel)
        return 0;
    setUpdatesEnabled(false);
    int added = 0;
    for (const auto& [id, safetyFunction] : m_pDoc->GetPLGfxData().GetSafetyFunctionMap()) {
        if (accessPoints && !accessPoints->count(long(safetyFunction.GetAccessPointId())))
            continue;
        AddEntry(safetyFunction.GetName(), id);
        ++added;
    }
    AdjustComboDropWidth(this);
    setUpdatesEnabled(true);
    return added;
}

int CSFComboBox::SelectById(long id)
{
    const int index = findData(QVariant::fromValue<qlonglong>(id));
    if (index >= 0)
        setCurrentIndex(index);
    return index;
}

long CSFComboBox::GetSelectedSFId() const
{
    return currentIndex() < 0 ? NoAssignEntry : long(currentData().toLongLong());
}

long CSFComboBox::CreateOrSelectSafetyFunction()
{
    return CreateSafetyFunction().id;
}

GraphicSafetyFunctionCreation CSFComboBox::CreateSafetyFunction()
{
    // A function made for a link requires the level set in the editor directly.
    return m_pDoc ? CreateGraphicSafetyFunction(*m_pDoc, this, nullptr, PerformanceLevelCalculation::PLrDirect)
                  : GraphicSafetyFunctionCreation{};
}

void CSFComboBox::SelectStartingWith(const QString& text)
{
    if (count() > 0)
        setCurrentIndex(std::max(0, findText(text, Qt::MatchStartsWith)));
}

long CSFComboBox::AssignChoice(LayoutMatrixSpace::linkData& record, long itemData, int& index)
{
    if (itemData != AddNewEntry) {
        record.lSFId = itemData;
        return 0;
    }
    const GraphicSafetyFunctionCreation made = CreateSafetyFunction();
    if (made.id < 1) {
        index = SelectById(NoAssignEntry);
        return 0;
    }
    Populate(nullptr);
    index = SelectById(made.id);
    record.lSFId = made.id;
    // One picked in the editor was there before.
    return made.created ? made.id : 0;
}

void CSFComboBox::OnCbnSelchange()
{
    // The list reparents its editor into its viewport; closing it runs the list's end-edit
    // callback, which may open the safety-function editor, so it runs after this signal.
    for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget())
        if (auto* list = qobject_cast<CustomUICtrls::CListCtrlEx*>(ancestor)) {
            QMetaObject::invokeMethod(list, [guarded = QPointer(list)] {
                if (guarded)
                    guarded->HideEditor(1);
            }, Qt::QueuedConnection);
            return;
        }
}

} // namespace LayoutMatrixUI
