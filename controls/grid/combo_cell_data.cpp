#include "controls/grid/combo_cell_data.h"

#include "controls/grid/CInPlaceList.h"
#include "controls/grid/CTableCtrl.h"

namespace CustomUICtrls {

combo_cell_data::combo_cell_data()
{
    m_style = CBS_DROPDOWN;
}

combo_cell_data::combo_cell_data(int ownLists, quint32 style)
{
    m_style = style;
    if (ownLists)
        MakeOwnLists();
}

combo_cell_data::combo_cell_data(quint32 style, FillListFunc fillList) : m_fillList(std::move(fillList))
{
    m_style = style;
}

combo_cell_data::combo_cell_data(FillListFunc fillList, const QString& text) : m_fillList(std::move(fillList))
{
    m_style = CBS_DROPDOWN;
    m_text = text;
}

combo_cell_data::combo_cell_data(const combo_cell_data& other)
    : combo_cell_data_base(other), m_fillList(other.m_fillList)
{
    TakeOptionsOf(other);
}

combo_cell_data& combo_cell_data::operator=(const combo_cell_data& other)
{
    if (this == &other)
        return *this;
    combo_cell_data_base::operator=(other);
    m_fillList = other.m_fillList;
    TakeOptionsOf(other);
    return *this;
}

combo_cell_data::~combo_cell_data() = default;

void combo_cell_data::MakeOwnLists()
{
    try {
        m_ownTexts = std::make_unique<QStringList>();
        m_ownData = std::make_unique<QList<quint32>>();
        m_ownsOptions = 1;
    } catch (const std::bad_alloc&) {
        m_ownTexts.reset();
        m_ownData.reset();
        ReportOutOfMemory(QStringLiteral("ERROR: Not enough memory to create combo cell!"));
    }
    m_pOptions = m_ownTexts.get();
    m_pOptionsData = m_ownData.get();
}

void combo_cell_data::TakeOptionsOf(const combo_cell_data& other)
{
    if (!other.m_pOptions || !other.m_pOptionsData)
        return;
    // Lists another cell owns die with it: referring to them would leave this cell dangling.
    if (other.m_ownsOptions && !m_ownsOptions)
        MakeOwnLists();
    SetOptions(*other.m_pOptions, *other.m_pOptionsData);
}

int combo_cell_data::SetOptions(QStringList& texts, QList<quint32>& data)
{
    if (data.size() < texts.size())
        return 0;
    if (!m_ownsOptions) {
        m_pOptions = &texts;
        m_pOptionsData = &data;
        return -1;
    }
    if (!m_pOptions || !m_pOptionsData)
        return -1;
    if (&texts != m_pOptions) {
        *m_pOptions = texts;
        *m_pOptionsData = data.mid(0, texts.size());
    }
    return int(m_pOptions->size());
}

long combo_cell_data::OnClick(unsigned flags, const QRect& rect, const CellPos& cell, const QPoint&,
                              CTableCtrl* table)
{
    if (!CanOpenEditor(flags, table))
        return 0;
    QRect editorRect = rect;
    if (m_fillList) {
        return OpenEditor([&] {
            return new CTableCtrlsInplace::CInPlaceList(table, this, editorRect, m_style, InPlaceEditorId, cell.row,
                                                        cell.col, 1, m_fillList, m_lastSelData, m_text);
        });
    }
    if (!m_pOptions || !m_pOptionsData)
        return 0;
    return OpenEditor([&] {
        return new CTableCtrlsInplace::CInPlaceList(table, this, editorRect, m_style, InPlaceEditorId, cell.row,
                                                    cell.col, *m_pOptions, *m_pOptionsData, m_text, 1);
    });
}

} // namespace CustomUICtrls
