#pragma once

#include "controls/grid/CellPos.h"
#include "controls/grid/tableDisplayConfig.h"

#include <QAbstractScrollArea>
#include <QPoint>
#include <functional>

class CImageList;

namespace CustomUICtrls {

class base_cell_table;

// The owner-drawn grid every table of the program is built on: typed cells in rows, an
// optional fixed header row and header column, a width per column and a height per row.
class CTableCtrl : public QAbstractScrollArea
{
    Q_OBJECT
public:
    // (hit code, row, column, cell) of a click on a cell's icon.
    using IconClickHandler = std::function<long(int, unsigned, unsigned, base_cell_table*)>;

    // The display configuration of every table and cell, all zero until a schema is applied.
    static inline tableDisplayConfig m_colors{};

    explicit CTableCtrl(QWidget* parent = nullptr);
    ~CTableCtrl() override;

    void SetIconClickMnuHandler(IconClickHandler handler) { m_iconClickHandler = std::move(handler); }
    IconClickHandler GetIconClickHandlerFunc() const { return m_iconClickHandler; }
    QPoint GetLastMousePos() const { return m_lastMousePos; }
    void SetImageList(const CImageList* images) { m_pImageList = images; }
    const CImageList* GetImageList() const { return m_pImageList; }

private:
    IconClickHandler m_iconClickHandler;
    QPoint m_lastMousePos;
    const CImageList* m_pImageList = nullptr;
};

} // namespace CustomUICtrls
