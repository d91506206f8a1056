#pragma once

#include "controls/grid/combo_cell_data_base.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <memory>

class QComboBox;

namespace CustomUICtrls {

// A cell that offers a list of options: the texts and their item data, given as two lists, or
// filled into the editor by the owner's function object.
class combo_cell_data : public combo_cell_data_base
{
public:
    // Fills the editor's list itself (entries carry their item data as Qt::UserRole).
    using FillListFunc = std::function<int(QComboBox* combo, unsigned row, unsigned col, quint32 lastSelData)>;

    combo_cell_data();
    // An owning cell keeps two lists of its own, filled by SetOptions.
    combo_cell_data(int ownLists, quint32 style);
    combo_cell_data(quint32 style, FillListFunc fillList);
    combo_cell_data(FillListFunc fillList, const QString& text);
    // A copy of a cell that owns its lists owns copies of them; one that refers to the
    // caller's lists refers to the same.
    combo_cell_data(const combo_cell_data& other);
    combo_cell_data& operator=(const combo_cell_data& other);
    ~combo_cell_data() override;

    // Opens the list editor over the cell; a cell without lists or function object opens nothing.
    long OnClick(unsigned flags, const QRect& rect, const CellPos& cell, const QPoint& point, CTableCtrl* table) override;
    base_cell_table* clone() const override { return new combo_cell_data(*this); }

    // Entry i takes data[i], so data may not be shorter than texts (0 and nothing changes).
    // A cell that does not own its lists refers to the caller's, which must outlive it, and
    // answers -1; an owning cell copies them and answers how many texts it took.
    int SetOptions(QStringList& texts, QList<quint32>& data);
    const QStringList* GetOptions() const { return m_pOptions; }
    const QList<quint32>* GetOptionsData() const { return m_pOptionsData; }
    int OwnsOptions() const { return m_ownsOptions; }

protected:
    QStringList* m_pOptions = nullptr;
    QList<quint32>* m_pOptionsData = nullptr;
    int m_ownsOptions = 0;
    FillListFunc m_fillList;

private:
    void MakeOwnLists();
    void TakeOptionsOf(const combo_cell_data& other);

    std::unique_ptr<QStringList> m_ownTexts;
    std::unique_ptr<QList<quint32>> m_ownData;
};

} // namespace CustomUICtrls
