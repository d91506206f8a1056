#include "modules/reqmatrix/dialogs/CManufacturerParamTables.h"

#include "controls/CListCtrlEx.h"
#include "layoutui/CPLCsDbManager.h"
#include "modules/reqmatrix/ReqMatrixModule.h"
#include "platform/ColorRef.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/CPLCsDb.h"

#include <QLineEdit>

#include <algorithm>

using CustomUICtrls::CListCtrlEx;

namespace LayoutMatrixUI {

namespace {

QString rowLabel(int row)
{
    return QStringLiteral("Param %1").arg(row + 1);
}

// The texts of the chosen PLC, numbered from 1 in the manager's order.
void numberTexts(const MyDAODatabases::CPLCsDb::PLCList& texts, CManufacturerParamTables::ParamMap& map)
{
    for (const auto& parameter : texts)
        map.emplace(map.empty() ? 1u : map.rbegin()->first + 1, parameter.description);
}

} // namespace

CManufacturerParamTables::CManufacturerParamTables(Kind kind, QWidget& editor)
    : QObject(&editor)
    , m_kind(kind)
    , m_tables{new CListCtrlEx(&editor), new CListCtrlEx(&editor)}
{
    for (int table = 0; table < 2; ++table)
        for (QLineEdit*& cellEditor : m_cellEditors[table]) {
            cellEditor = new QLineEdit(&editor);
            cellEditor->hide();
        }
    m_tables[0]->setObjectName(QStringLiteral("InputParameters"));
    m_tables[1]->setObjectName(QStringLiteral("OutputParameters"));
}

CManufacturerParamTables::~CManufacturerParamTables() = default;

void CManufacturerParamTables::SetMaps(ParamMap* inputs, ParamMap* outputs)
{
    m_maps = {inputs, outputs};
}

void CManufacturerParamTables::SetValues(Values* inputs, Values* outputs)
{
    m_values = {inputs, outputs};
}

void CManufacturerParamTables::SetupColumns()
{
    using ReqMatrixModule::RodeUi;
    using ReqMatrixModule::Text;
    const bool relay = m_kind == RelayTables;
    const QString param = Text(RodeUi, QStringLiteral("COL_PARAM"), QStringLiteral("Param. Nº"));
    const QString description =
        relay ? Text(RodeUi, QStringLiteral("LABEL_FUNCDESC"), QStringLiteral("Functional Description"))
              : Text(RodeUi, QStringLiteral("COL_DESC"), QStringLiteral("Description"));
    for (int table = 0; table < 2; ++table) {
        CListCtrlEx* list = m_tables[table];
        list->DeleteAllColumns();
        list->InsertColumn(ColumnParam, param, CListCtrlEx::FormatCenter, relay ? 60 : 100);
        list->InsertColumn(ColumnDescription, description, CListCtrlEx::FormatLeft, 225);
        if (relay)
            list->InsertColumn(ColumnValue, Text(RodeUi, QStringLiteral("COL_VAL"), QStringLiteral("Value")),
                               CListCtrlEx::FormatLeft, 100);
        list->SetColumnColors(ColumnParam, RGBValue(200, 200, 200), RGBValue(0, 0, 0));
        list->SetColumnReadOnly(ColumnParam);
        list->SetColumnSorting(ColumnParam, CListCtrlEx::SortToggle, CListCtrlEx::ComparerNumberString);
        list->SetColumnSorting(ColumnDescription, CListCtrlEx::SortToggle, CListCtrlEx::ComparerStringNoCase);
        list->SetColumnEditor(ColumnDescription, m_cellEditors[table][0]);
        if (relay)
            list->SetColumnEditor(ColumnValue, m_cellEditors[table][1]);
    }
}

int CManufacturerParamTables::appendRow(int selector, quint32 number, const QString& description)
{
    CListCtrlEx* list = Table(selector);
    const int row = list->GetItemCount();
    list->InsertItem(row, rowLabel(row), -1, number);
    list->SetItemText(row, ColumnDescription, description);
    if (m_kind == RelayTables) {
        const QString* value = values(selector) ? values(selector)->Get(number) : nullptr;
        list->SetItemText(row, ColumnValue, value ? *value : QString());
    }
    return row;
}

void CManufacturerParamTables::Fill()
{
    for (int selector : {Inputs, Outputs}) {
        Table(selector)->DeleteAllItems();
        if (const ParamMap* parameters = map(selector))
            for (const auto& [number, description] : *parameters)
                appendRow(selector, number, description);
    }
}

void CManufacturerParamTables::Add(int selector)
{
    const int count = Table(selector)->GetItemCount();
    if (m_kind == RelayTables) {
        appendRow(selector, quint32(selector == Inputs ? count + 1 : count), QString());
        return;
    }
    ParamMap* parameters = map(selector);
    if (!parameters)
        return;
    const quint32 number = parameters->empty() ? 1u : parameters->rbegin()->first + 1;
    parameters->emplace(number, QString());
    appendRow(selector, number, QString());
}

void CManufacturerParamTables::markDeleted(int selector, quint32 number)
{
    // Only the element's own parameters have assignments to drop, each once.
    std::vector<quint32>& deleted = Deleted(selector);
    if (m_kind == PLCTables && m_element && m_element->ParamIdExists(number, selector) &&
        std::find(deleted.begin(), deleted.end(), number) == deleted.end())
        deleted.push_back(number);
}

void CManufacturerParamTables::Delete(int selector)
{
    if (!m_element)
        return;
    CListCtrlEx* list = Table(selector);
    list->HideEditor(0);
    QList<int> rows = list->GetSelectedRows();
    std::sort(rows.begin(), rows.end());
    for (auto row = rows.crbegin(); row != rows.crend(); ++row) {
        const auto number = quint32(list->GetItemData(*row));
        list->DeleteItem(*row);
        markDeleted(selector, number);
    }
    numberRows(selector);
}

void CManufacturerParamTables::numberRows(int selector)
{
    CListCtrlEx* list = Table(selector);
    for (int row = 0; row < list->GetItemCount(); ++row)
        list->SetItemText(row, ColumnParam, rowLabel(row));
}

bool CManufacturerParamTables::ReplaceFromDatabase()
{
    MyDAODatabases::CPLCsDb* database = ReqMatrixModule::PLCsDb();
    auto* editor = qobject_cast<QWidget*>(parent());
    if (!database)
        return false;
    CPLCsDbManager manager(editor);
    manager.SetDatabase(*database);
    manager.OnInitDialog();
    if (ReqMatrixModule::RunModal(manager) != MsgBox::IDOK)
        return false;
    for (int selector : {Inputs, Outputs}) {
        ParamMap* parameters = map(selector);
        if (!parameters)
            continue;
        if (m_kind == PLCTables)
            for (const auto& entry : *parameters)
                markDeleted(selector, entry.first);
        else if (values(selector))
            values(selector)->Clear();
        parameters->clear();
        numberTexts(selector == Inputs ? manager.GetInputParams() : manager.GetOutputParams(), *parameters);
    }
    if (m_kind == RelayTables)
        SynchroniseValues();
    Fill();
    if (m_kind == PLCTables)
        m_replaced = 1;
    return true;
}

void CManufacturerParamTables::Store()
{
    for (int selector : {Inputs, Outputs}) {
        CListCtrlEx* list = Table(selector);
        // A cell still being edited keeps what was typed.
        list->HideEditor(1);
        ParamMap* parameters = map(selector);
        if (!parameters)
            continue;
        parameters->clear();
        Values* valueList = m_kind == RelayTables ? values(selector) : nullptr;
        if (valueList)
            valueList->Clear();
        for (int row = 0; row < list->GetItemCount(); ++row) {
            const QString description = list->GetItemText(row, ColumnDescription);
            if (m_kind == PLCTables) {
                parameters->emplace(quint32(list->GetItemData(row)), description);
                continue;
            }
            parameters->emplace(quint32(row), description);
            if (valueList)
                valueList->Add(quint32(row), list->GetItemText(row, ColumnValue));
        }
    }
}

void CManufacturerParamTables::SynchroniseValues()
{
    if (m_kind != RelayTables || !m_element)
        return;
    for (int selector : {Inputs, Outputs}) {
        Values* valueList = values(selector);
        const ParamMap* parameters = map(selector);
        if (!valueList || !parameters || valueList->GetCount() == int(parameters->size()))
            continue;
        valueList->Clear();
        for (const auto& entry : *parameters)
            valueList->Add(entry.first, QString());
    }
}

} // namespace LayoutMatrixUI
