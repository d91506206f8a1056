// The list boxes and combo boxes the application fills from its reference data.

#include "app/CMovrekAppServices.h"

#include "app/CQentarLanguageDb.h"
#include "app/WindowUtils.h"
#include "controls/CComboBoxImg.h"
#include "controls/CListBoxST.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>

namespace {
// Image set of the edition's element pictures; any other value means the layout pictures.
constexpr int EditionImageSet = 1;

void addComboItem(QComboBox* combo, const QString& text, int id)
{
    combo->addItem(text, id);
}

QListWidgetItem* addListItem(QListWidget* listBox, const QString& text, int id)
{
    auto* item = new QListWidgetItem(text, listBox);
    item->setData(CMovrekAppServices::ItemDataRole, id);
    return item;
}
} // namespace

void CMovrekAppServices::addIdRows(const QString& context, const QString& table,
                                   const std::function<void(const QString&, int)>& add)
{
    forEachRow(context, table, [&](const CppSQLite3Query& row) {
        add(row.getStringField(QStringLiteral("Descripcion")), row.getIntField(QStringLiteral("ID")));
    });
}

uint32_t CMovrekAppServices::FillListBoxWith1394_F1_Types(QListWidget* listBox)
{
    if (!listBox)
        return 0;
    listBox->clear();
    addIdRows(QStringLiteral("FillListBoxWith1394_F1_Types error: "), QStringLiteral("EN-1394-F1-TIPOS"),
              [&](const QString& text, int id) { addListItem(listBox, text, id); });
    return uint32_t(listBox->count());
}

int CMovrekAppServices::FillComboWith1394_E1_Types(QComboBox* combo)
{
    if (!combo)
        return 0;
    combo->clear();
    addIdRows(QStringLiteral("FillComboWith1394_E1_Types error: "), QStringLiteral("EN-1394-E1-TIPOS"),
              [&](const QString& text, int id) { addComboItem(combo, text, id); });
    return combo->count() > 0;
}

int CMovrekAppServices::FillComboWith_ComponentTechnologies(QComboBox* combo, int selectId)
{
    if (!combo)
        return 0;
    combo->clear();
    int selected = -1;
    addIdRows(QStringLiteral("FillComboWith_ComponentTechnologies error: "), QStringLiteral("D_TECHNOLOGY"),
              [&](const QString& text, int id) {
                  addComboItem(combo, text, id);
                  if (id == selectId)
                      selected = combo->count() - 1;
              });
    combo->setCurrentIndex(selected);
    return combo->count() > 0;
}

int CMovrekAppServices::FillListBoxWith1394_C1(QListWidget* listBox)
{
    if (!listBox)
        return 0;
    listBox->clear();
    for (const auto& [id, item] : *m_c1)
        addListItem(listBox, item.Component, id);
    return listBox->count() > 0;
}

int CMovrekAppServices::PopulateListBoxWithAccessPoints(QListWidget* listBox,
                                                        const RisksAssessmentSpace::CAccessPoints& accessPoints)
{
    if (!listBox)
        return 0;
    listBox->clear();
    for (int i = 0; i < accessPoints.GetSize(); ++i)
        if (const RisksAssessmentSpace::CRiskZone* point = accessPoints.GetAt(i))
            addListItem(listBox, QStringLiteral("%1 - %2").arg(point->GetAccessPointTag(), point->GetDescription()),
                        point->GetID());
    return listBox->count();
}

int CMovrekAppServices::PopulateComboWithSFTypes(QComboBox* combo, bool iecOnly, int selectCode)
{
    if (!combo)
        return 0;
    combo->clear();
    if (!iecOnly)
        forEachRow(QStringLiteral("PopulateComboWithSFTypes error: "), QStringLiteral("EN-1394-FTIPO"),
                   [&](const CppSQLite3Query& row) {
                       addComboItem(combo, row.getStringField(QStringLiteral("Descripcion")), -1);
                   });
    for (const auto& [id, function] : *m_iec61800)
        addComboItem(combo, function.Nombre, id);
    combo->setCurrentIndex(-1);
    if (selectCode != -1 && combo->count() > 0) {
        const int found = combo->findData(selectCode);
        if (found >= 0) {
            combo->setCurrentIndex(found);
            if (QLineEdit* edit = combo->lineEdit())
                edit->setText(combo->itemText(found));
        }
    }
    AdjustComboDropWidth(combo);
    return combo->count();
}

int CMovrekAppServices::PopulateListBoxWithFunctionTypes(QListWidget* listBox)
{
    if (!listBox)
        return 0;
    listBox->clear();
    forEachRow(QStringLiteral("PopulateListBoxWithFunctionTypes error: "), QStringLiteral("EN-1394-FTIPO"),
               [&](const CppSQLite3Query& row) {
                   addListItem(listBox, row.getStringField(QStringLiteral("Descripcion")), -1);
               });
    for (const auto& [id, function] : *m_iec61800)
        addListItem(listBox, function.Nombre, id);
    return listBox->count();
}

int CMovrekAppServices::populateElements(CustomUICtrls::CListBoxST* listBox, const std::function<bool(int)>& take,
                                         int imageSet, const QString& context)
{
    if (!listBox)
        return 0;
    if (m_elementTypes->empty()) {
        DoMessageBox(QStringLiteral("CMovrekApp::%1: Could not load elements table.").arg(context),
                     MsgBox::MB_OK | MsgBox::MB_ICONERROR);
        return 0;
    }
    listBox->ResetContent();
    listBox->SetImageList(imageSet == EditionImageSet ? &m_editionElementImages : &m_layoutElementImages);
    int position = 0;
    for (const auto& [type, item] : *m_elementTypes) {
        // The layout pictures skip types without a picture, so their index map, not the
        // position, names a type's picture there; the edition's pictures follow the types.
        const int image = imageSet == EditionImageSet ? position : LayoutElementIdToImgIndex(type);
        if (take(item.Tipo))
            listBox->SetItemData(listBox->AddString(item.Descripcion, image), type);
        ++position;
    }
    return listBox->count();
}

int CMovrekAppServices::PopulateListBoxWithElements(CustomUICtrls::CListBoxST* listBox,
                                                    const std::set<int>& excludedFunctionTypes, int imageSet)
{
    return populateElements(listBox, [&](int kind) { return !excludedFunctionTypes.contains(kind); }, imageSet,
                            QStringLiteral("PopulateListBoxWithElements"));
}

int CMovrekAppServices::PopulateListBoxWithElementsOfType(CustomUICtrls::CListBoxST* listBox, int functionType,
                                                          int imageSet)
{
    return populateElements(listBox, [&](int kind) { return kind == functionType; }, imageSet,
                            QStringLiteral("PopulateListBoxWithElementsOfType"));
}

int CMovrekAppServices::FillComboBoxImgWithElements(CustomUICtrls::CComboBoxImg* combo, const ElementFilter& filter)
{
    if (!combo)
        return 0;
    combo->SetImageList(&m_layoutElementImages);
    CQentarLanguageDb::ElementTypeNames names;
    if (!m_languageDb->GetLayoutElementTypeNamesMap(names))
        return 0;
    std::vector<std::pair<uint16_t, QString>> sorted(names.begin(), names.end());
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return QString::compare(a.second, b.second) < 0; });
    int position = 0;
    for (const auto& [type, name] : sorted) {
        if (filter && !filter(type))
            continue;
        combo->InsertItem(position, name, LayoutElementIdToImgIndex(type));
        combo->SetItemData(position++, type);
    }
    return 1;
}
