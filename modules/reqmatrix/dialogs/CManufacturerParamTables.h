#pragma once

#include "layout/CParamData.h"
#include "layout/PLCCfgParams.h"

#include <QObject>

#include <array>
#include <vector>

class QLineEdit;
class QWidget;

namespace CustomUICtrls {
class CListCtrlEx;
}

namespace LayoutMatrixUI {

// The input and output parameter tables of a PLC or safety relay editor, over the editor's
// working maps (and, for a relay, the value of each parameter). Rows carry their parameter
// number as item data; nothing reaches the element before the caller applies the maps after OK.
// A PLC's parameters keep their numbers; a relay's are numbered 0, 1, 2 in table order on store.
class CManufacturerParamTables : public QObject
{
    Q_OBJECT
public:
    using ParamMap = LayoutMatrixSpace::CParamData::ParamMap;
    using Values = LayoutMatrixSpace::PLCCfgParams;
    enum Kind
    {
        PLCTables,
        RelayTables
    };
    enum Column
    {
        ColumnParam = 0,
        ColumnDescription = 1,
        ColumnValue = 2
    };
    // The tables by CParamData's map selector.
    static constexpr int Inputs = LayoutMatrixSpace::CParamData::InputParams;
    static constexpr int Outputs = LayoutMatrixSpace::CParamData::OutputParams;

    // The tables are created as children of the editor.
    CManufacturerParamTables(Kind kind, QWidget& editor);
    ~CManufacturerParamTables() override;

    // The element whose own parameters tell which deletions count; without one nothing is deleted.
    void SetElement(const LayoutMatrixSpace::CParamData* element) { m_element = element; }
    void SetMaps(ParamMap* inputs, ParamMap* outputs);
    // The relay's value lists.
    void SetValues(Values* inputs, Values* outputs);

    CustomUICtrls::CListCtrlEx* Table(int selector) const { return m_tables[index(selector)]; }

    void SetupColumns();
    void Fill();
    void Add(int selector);
    // Removes the selected rows of the table.
    void Delete(int selector);
    // The parameters of a PLC chosen in the PLC database manager replace all of them; false
    // when the manager is cancelled.
    bool ReplaceFromDatabase();
    // The maps (and value lists) rebuilt from the tables.
    void Store();
    // A relay's value list whose count differs from its parameters' starts again empty.
    void SynchroniseValues();

    // The numbers of the element's own parameters that went, in the order they went.
    std::vector<quint32>& Deleted(int selector) { return m_deleted[index(selector)]; }
    const std::vector<quint32>& Deleted(int selector) const { return m_deleted[index(selector)]; }
    // 1 once the parameters were replaced from the database.
    int Replaced() const { return m_replaced; }
    void SetReplaced(int replaced) { m_replaced = replaced; }

private:
    static int index(int selector) { return selector == Outputs ? 1 : 0; }
    ParamMap* map(int selector) const { return m_maps[index(selector)]; }
    Values* values(int selector) const { return m_values[index(selector)]; }
    int appendRow(int selector, quint32 number, const QString& description);
    void numberRows(int selector);
    void markDeleted(int selector, quint32 number);

    Kind m_kind;
    const LayoutMatrixSpace::CParamData* m_element = nullptr;
    std::array<CustomUICtrls::CListCtrlEx*, 2> m_tables;
    // The in-place editors: description, then value, of each table.
    std::array<std::array<QLineEdit*, 2>, 2> m_cellEditors;
    std::array<ParamMap*, 2> m_maps{};
    std::array<Values*, 2> m_values{};
    std::array<std::vector<quint32>, 2> m_deleted;
    int m_replaced = 0;
};

} // namespace LayoutMatrixUI
