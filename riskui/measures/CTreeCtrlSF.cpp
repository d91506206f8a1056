#include "riskui/measures/CTreeCtrlSF.h"

#include "app/CMovrekAppServices.h"
#include "app/CProgramResources.h"
#include "document/CMovrekDoc.h"
#include "plcalc/FuncData.h"
#include "plcalc/FuncDataPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MCData.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskGenData.h"
#include "riskui/measures/MeasureTreeTexts.h"

#include <QKeyEvent>

using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::MCData;
using RisksAssessmentSpace::ModeData;

namespace RiskAssessmentUI {

QENTAR_IMPLEMENT_RUNTIME_CLASS(CTreeCtrlSF, CObject, NotSerializableSchema,
                               []() -> CObject* { return new CTreeCtrlSF(); })

namespace {

struct SFTreePicture
{
    int bitmap;
    QRgb mask;
};
// In image order.
constexpr SFTreePicture SFTreePictures[CTreeCtrlSF::ImageCount] = {
    {326, qRgb(192, 192, 192)}, {195, qRgb(0, 255, 0)},     {164, qRgb(192, 192, 192)}, {300, qRgb(0, 0, 0)},
    {303, qRgb(0, 0, 0)},       {301, qRgb(192, 192, 192)}, {307, qRgb(192, 192, 192)}, {392, qRgb(0, 0, 0)}};

QVariant sfTreeData(const void* pointer)
{
    return QVariant(qulonglong(quintptr(pointer)));
}

} // namespace

CTreeCtrlSF::CTreeCtrlSF(QWidget* parent)
    : CTreeCtrlX(parent)
{
    setHeaderHidden(true);
    setIconSize(QSize(16, 16));
    m_images.Create(QSize(16, 16));
    for (const SFTreePicture& picture : SFTreePictures)
        m_images.Add(CProgramResources::LoadBitmap(picture.bitmap, QSize(16, 16)), picture.mask);
}

CTreeCtrlSF::~CTreeCtrlSF() = default;

CMovrekDoc* CTreeCtrlSF::document() const
{
    return m_document ? m_document : CMovrekDoc::GetActiveMovrekDoc();
}

QTreeWidgetItem* CTreeCtrlSF::insertItem(QTreeWidgetItem* parent, const QString& text, Image image, bool checkable,
                                         int row)
{
    auto* item = new QTreeWidgetItem(QStringList{text});
    item->setIcon(0, m_images.Icon(image));
    item->setData(0, ImageRole, int(image));
    if (checkable)
        item->setCheckState(0, Qt::Unchecked);
    else
        item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
    if (parent)
        parent->insertChild(row < 0 ? parent->childCount() : row, item);
    else
        insertTopLevelItem(row < 0 ? topLevelItemCount() : row, item);
    return item;
}

void CTreeCtrlSF::makeVisible(QTreeWidgetItem* item)
{
    for (QTreeWidgetItem* parent = item->parent(); parent; parent = parent->parent())
        parent->setExpanded(true);
    scrollToItem(item);
}

QTreeWidgetItem* CTreeCtrlSF::AddSF(const CRiskZone* point, long id, bool checkable)
{
    if (id < 1)
        return nullptr;
    QString name;
    QString references;
    int referenceCount = 0;
    const void* function = nullptr;
    const CMovrekDoc* project = document();
    const int module = project ? project->GetPLCalculationModule() : CMovrekDoc::StandardPLModel;
    if (module == CMovrekDoc::PLDiagramModel && project) {
        const PerformanceLevelCalculation::FuncDataPLGfx* found = project->GetPLGfxData().GetSafetyFunctionById(id);
        if (found)
            name = found->GetName();
        function = found;
        referenceCount = project->GetMCRefStrings(id, references);
    } else if (module == CMovrekDoc::StandardPLModel && point) {
        const PerformanceLevelCalculation::FuncData* found = point->GetSFByCode(quint32(id));
        if (found)
            name = found->GetName();
        function = found;
        referenceCount = point->GetMCRefStrings(quint32(id), references);
    }
    const QString text = referenceCount > 0 ? QStringLiteral("%1 - %2").arg(name, references) : name;
    QTreeWidgetItem* root = insertItem(nullptr, text, SFImage, checkable);
    root->setData(0, Qt::UserRole, sfTreeData(function));
    SetItemBold(root, true);
    return root;
}

QTreeWidgetItem* CTreeCtrlSF::AddMode(QTreeWidgetItem* parent, const ModeData* mode, bool checkable)
{
    if (!parent || !mode)
        return nullptr;
    if (QTreeWidgetItem* found = FindMode(mode))
        return found;
    QTreeWidgetItem* item = insertItem(parent, mode->GetDescription(), ModeImage, checkable);
    item->setData(0, Qt::UserRole, sfTreeData(mode));
    makeVisible(item);
    return item;
}

QTreeWidgetItem* CTreeCtrlSF::AddSharedZone(QTreeWidgetItem* modeItem, const CRiskZone* point)
{
    if (!modeItem || !point)
        return nullptr;
    if (QTreeWidgetItem* found = FindSharedAccessPoint(modeItem, point))
        return found;
    QTreeWidgetItem* item =
        insertItem(modeItem, MeasureTreeTexts::AccessPointLabel(*point), AccessPointImage, false, 0);
    item->setData(0, Qt::UserRole, sfTreeData(point));
    return item;
}

QTreeWidgetItem* CTreeCtrlSF::AddHazard(const CRiskZone* point, const ModeData* mode, int index, bool checkable)
{
    QTreeWidgetItem* modeItem = FindMode(mode);
    if (!modeItem || !point || FindHazard(mode, index))
        return nullptr;
    const auto& entries = point->GetGenericRiskData();
    if (index < 0 || index >= int(entries.size()) || !entries[size_t(index)])
        return nullptr;
    const int code = entries[size_t(index)]->GetCode();
    if (code < 0)
        return nullptr;
    QString description;
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    if (!services || !services->GetRiskDescByCode(code, description))
        description = QStringLiteral("<Unknown risk>");
    const QString text = QStringLiteral("%1.%2 - %3")
                             .arg(point->GetID(), 2, 10, QLatin1Char('0'))
                             .arg(index + 1)
                             .arg(description);
    QTreeWidgetItem* item = insertItem(modeItem, text, HazardImage, checkable);
    item->setData(0, Qt::UserRole, QVariant(qulonglong(index)));
    makeVisible(item);
    return item;
}

QTreeWidgetItem* CTreeCtrlSF::AddMC(const CRiskZone* point, const ModeData* mode, int index, const MCData* measure,
                                    bool checkable)
{
    QTreeWidgetItem* hazardItem = FindHazard(mode, index);
    if (!hazardItem || !measure || !measure->HasOptions())
        return nullptr;
    QString text = MeasureTreeTexts::OptionDescription(measure->GetOptionAt(0));
    QString references;
    if (point && point->GetMCRefStrings(measure->GetSFId(), references) > 0)
        text += QStringLiteral(" - ") + references;
    QTreeWidgetItem* item = insertItem(hazardItem, text, MeasureImage, checkable);
    item->setData(0, Qt::UserRole, sfTreeData(measure));
    InsertPLr(item, measure, false);
    const QColor optionColor = palette().color(QPalette::WindowText);
    for (int option = 1; option < measure->GetOptionsCount(); ++option) {
        const QString description = MeasureTreeTexts::OptionDescription(measure->GetOptionAt(option));
        for (const QString& line : MeasureTreeTexts::TextLines(description))
            SetItemColor(insertItem(item, line, OptionImage, false), optionColor);
    }
    if (!measure->GetInfoStr().isEmpty())
        SetItemColor(insertItem(item, measure->GetInfoStr(), InfoImage, false), QColor::fromRgb(InfoColor));
    makeVisible(item);
    return item;
}

QTreeWidgetItem* CTreeCtrlSF::InsertPLr(QTreeWidgetItem* parent, const MCData* measure, bool checkable)
{
    if (!parent || !measure)
        return nullptr;
    const QString level = MeasureTreeTexts::LevelName(document(), measure->GetPLr());
    QTreeWidgetItem* item = insertItem(parent, QStringLiteral("PLr: %1").arg(level), PLrImage, checkable);
    SetItemBold(item, true);
    makeVisible(item);
    return item;
}

QTreeWidgetItem* CTreeCtrlSF::findChild(QTreeWidgetItem* item, Image image, quintptr data) const
{
    if (!item)
        return nullptr;
    for (int row = 0; row < item->childCount(); ++row) {
        QTreeWidgetItem* child = item->child(row);
        if (child->data(0, ImageRole).toInt() == image && child->data(0, Qt::UserRole).toULongLong() == data)
            return child;
    }
    return nullptr;
}

QTreeWidgetItem* CTreeCtrlSF::FindMode(const ModeData* mode) const
{
    if (!mode)
        return nullptr;
    for (int root = 0; root < topLevelItemCount(); ++root)
        if (QTreeWidgetItem* found = findChild(topLevelItem(root), ModeImage, quintptr(mode)))
            return found;
    return nullptr;
}

QTreeWidgetItem* CTreeCtrlSF::FindHazard(const ModeData* mode, int index) const
{
    return index < 0 ? nullptr : findChild(FindMode(mode), HazardImage, quintptr(index));
}

QTreeWidgetItem* CTreeCtrlSF::FindSharedAccessPoint(QTreeWidgetItem* item, const CRiskZone* point) const
{
    return point ? findChild(item, AccessPointImage, quintptr(point)) : nullptr;
}

QTreeWidgetItem* CTreeCtrlSF::GetNextItem(QTreeWidgetItem* item) const
{
    return item ? nextInPreOrder(item) : nullptr;
}

bool CTreeCtrlSF::HasCheckBox(const QTreeWidgetItem* item)
{
    return item && item->data(0, Qt::CheckStateRole).isValid();
}

int CTreeCtrlSF::GetAllCheckedItems(std::vector<QTreeWidgetItem*>& items) const
{
    items.clear();
    for (QTreeWidgetItem* item = GetFirstItem(); item; item = GetNextItem(item))
        if (HasCheckBox(item) && item->checkState(0) == Qt::Checked)
            items.push_back(item);
    return int(items.size());
}

void CTreeCtrlSF::ItemCheckChanged(QTreeWidgetItem*, Qt::CheckState) {}

void CTreeCtrlSF::keyPressEvent(QKeyEvent* event)
{
    QTreeWidgetItem* selected = currentItem();
    if (event->key() == Qt::Key_Space && selected && HasCheckBox(selected))
        ItemCheckChanged(selected, selected->checkState(0));
    CTreeCtrlX::keyPressEvent(event);
}

} // namespace RiskAssessmentUI
