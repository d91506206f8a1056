#include "layoutui/LinkDialogSupport.h"

#include "app/CMainFrame.h"
#include "app/CMovrekAppServices.h"
#include "services/IAppInterface.h"
#include "app/WindowUtils.h"
#include "controls/CMultiLineCheckListBoxImg.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutElement.h"
#include "layoutui/CLayoutViewBasic.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"
#include "riskui/DialogControls.h"

#include <QApplication>
#include <QComboBox>
#include <QIcon>
#include <QListWidgetItem>

#include <algorithm>

using namespace LayoutMatrixSpace;

namespace LayoutMatrixUI::LinkDialogSupport {

bool Owns(const LinkDataList& list, const linkData* record)
{
    return record && std::ranges::any_of(list, [record](const linkData& held) { return &held == record; });
}

bool CheckLink(LinkDataList& list, linkData* record)
{
    if (!Owns(list, record))
        return false;
    record->bLink = 1;
    record->swType = CLayoutLink::SwitchedOnLink;
    return true;
}

void PopulateZoneCombo(QComboBox* combo, const CMovrekDoc* document, const QString& showAll)
{
    if (!document)
        return;
    combo->clear();
    combo->addItem(showAll, QVariant::fromValue<qlonglong>(AllZones));
    const RisksAssessmentSpace::CAccessPoints& points = document->GetAccessPointsArray();
    for (int index = 0; index < points.GetSize(); ++index)
        if (RisksAssessmentSpace::CRiskZone* point = points.GetAt(index))
            combo->addItem(QStringLiteral("%1 - %2").arg(point->GetAccessPointTag(), point->GetDescription()),
                           QVariant::fromValue<qlonglong>(qlonglong(reinterpret_cast<qintptr>(point))));
    combo->setCurrentIndex(0);
    AdjustComboDropWidth(combo);
}

RisksAssessmentSpace::CRiskZone* SelectedZone(const QComboBox* combo)
{
    if (combo->currentIndex() < 0)
        return nullptr;
    const qintptr data = qintptr(combo->currentData().toLongLong());
    return data == AllZones ? nullptr : reinterpret_cast<RisksAssessmentSpace::CRiskZone*>(data);
}

bool InZone(const CLayoutElement& element, const RisksAssessmentSpace::CRiskZone* zone)
{
    return !zone || element.GetAccessPointId() == zone->GetID();
}

QString CandidateText(const CLayoutElement& element, int labelOption, const CLayoutContainer* container,
                      const QString& separator)
{
    const QString tag = element.ComposeTag(labelOption, container);
    const QString& description = element.GetDescription();
    return description.isEmpty() ? tag : tag + separator + description;
}

int ElementImage(const CLayoutElement& element)
{
    CMovrekAppServices* services = CMovrekAppServices::Instance();
    return services ? services->LayoutElementIdToImgIndex(element.GetType()) : -1;
}

QIcon ElementIcon(const CLayoutElement& element)
{
    CMovrekAppServices* services = CMovrekAppServices::Instance();
    return services ? services->GetLayoutElementsImageList().Icon(ElementImage(element)) : QIcon();
}

linkData RequestFor(CLayoutElement& candidate, CLayoutContainer* container, qint32 swType)
{
    return {0, container ? container : &candidate, container ? &candidate : nullptr, swType, 0, -1};
}

int AddRequestRow(CustomUICtrls::CMultiLineCheckListBoxImg* list, const QString& text, const CLayoutElement& element,
                  linkData& record)
{
    const int row = list->AddItem(text, ElementImage(element));
    if (QListWidgetItem* item = list->item(row))
        item->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(qlonglong(reinterpret_cast<qintptr>(&record))));
    list->SetCheck(row, false);
    return row;
}

std::vector<linkData*> CheckedRequests(const CustomUICtrls::CMultiLineCheckListBoxImg* list)
{
    std::vector<qintptr> data;
    list->GetCheckedItemData(data);
    std::vector<linkData*> records;
    for (qintptr address : data)
        records.push_back(reinterpret_cast<linkData*>(address));
    return records;
}

QStringList SignalNames(const QString& empty)
{
    return {empty, Text("MOVREK_UI", "LABEL_1SIGNAL", "1 Signal"), Text("MOVREK_UI", "LABEL_2SIGNAL", "2 Signal"),
            Text("MOVREK_UI", "LABEL_FEEDBACK", "Feedback"), Text("MOVREK_UI", "LABEL_OUTPUT", "Output")};
}

void FillSignalCombo(QComboBox* combo, const QStringList& names, std::initializer_list<int> codes)
{
    combo->clear();
    for (int code : codes)
        combo->addItem(names.value(code), code);
}

bool Linkable(const CLayoutElement& a, const CLayoutElement& b)
{
    return a.CanBeLinkedTo(&b) || b.CanBeLinkedTo(&a);
}

void ForEachCandidate(CMovrekDoc& document, const std::function<void(CLayoutElement&, CLayoutContainer*)>& visit)
{
    // A copy: a visitor never changes the layout, but the list must not move under it either.
    const CLayoutObjectList elements = document.GetLayoutElementLst();
    for (CLayoutObject* object : elements) {
        if (!object || !object->IsLayoutElement())
            continue;
        if (object->IsContainer()) {
            auto* container = static_cast<CLayoutContainer*>(object);
            for (CLayoutElement* held : container->GetContainedElements())
                if (held)
                    visit(*held, container);
        } else {
            visit(*static_cast<CLayoutElement*>(object), nullptr);
        }
    }
}

CLayoutViewBasic* ActiveLayoutView(CLayoutViewBasic* opener)
{
    if (opener)
        return opener;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* frame = qobject_cast<CMainFrame*>(window))
            return qobject_cast<CLayoutViewBasic*>(frame->GetActiveViewOfClass(CLayoutViewBasic::staticMetaObject));
    return nullptr;
}

QString Text(const char* section, const char* key, const char* english)
{
    return IAppInterface::TextOf(QString::fromLatin1(section), QString::fromLatin1(key), QString::fromLatin1(english));
}

void Translate(QWidget* control, const char* section, const char* key)
{
    RiskAssessmentUI::TranslateControl(control, QString::fromLatin1(section), QString::fromLatin1(key));
}

} // namespace LayoutMatrixUI::LinkDialogSupport
