#pragma once

#include "modules/reqmatrix/dialogs/ElementEditValues.h"

#include <QDialog>

class CMovrekDoc;
namespace LayoutMatrixSpace {
class CLayoutContainer;
}
namespace LayoutMatrixUI {
class CLayoutViewBasic;
}

// The editor of a cabinet: its general data and background colour, and the elements it holds
// (listed, edited, moved out, deleted). It always ends as with OK.
class CContainerEditDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CContainerEditDlg(QWidget* parent = nullptr);
    ~CContainerEditDlg() override;

    void SetDocument(CMovrekDoc* document);
    void SetContainer(LayoutMatrixSpace::CLayoutContainer* container);
    void SetLayoutView(LayoutMatrixUI::CLayoutViewBasic* view);
    void SetBkColor(quint32 color) { m_bkColor = color; }

    // Valid after OK.
    const ElementEditValues& Values() const { return m_values; }
    ElementEditValues& Values() { return m_values; }
    quint32 BkColor() const { return m_bkColor; }

private:
    ElementEditValues m_values;
    quint32 m_bkColor = 0;
};
