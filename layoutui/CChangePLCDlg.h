#pragma once

#include "layout/CLayoutObjectList.h"

#include <QDialog>
#include <QString>

#include <vector>

class CMovrekDoc;
class QComboBox;
class QPushButton;

namespace CustomUICtrls {
class CListCtrlEx;
}

namespace LayoutMatrixUI {

// Re-assigns the PLC of layout elements that have just entered the project (from element
// templates), whose PLC ids still name the PLCs of the project they came from. Each typed
// element and IO module is a row: its PLC id ("Source") and a PLC of this project
// ("Destination"), chosen in place from the PLCs the layout uses. A choice applies at once;
// closing the dialog in any way disconnects every element whose PLC id names no PLC of the
// project. The elements and the document stay the caller's.
class CChangePLCDlg : public QDialog
{
    Q_OBJECT
public:
    enum ControlId
    {
        IDD = 1153,
        IDC_ELEMENT_LIST = 1227,
        IDC_PLC_COMBO = 1155,
        IDC_OK = 1
    };
    enum Column
    {
        ColumnCode = 0,
        ColumnDescription = 1,
        ColumnSource = 2,
        ColumnDestination = 3
    };

    // Without a document only "not assigned" is offered, choices change nothing and closing
    // leaves the elements as they are.
    CChangePLCDlg(QWidget* parent, CMovrekDoc* document);
    ~CChangePLCDlg() override;

    // Must be set before DoModal.
    void SetElements(LayoutMatrixSpace::CLayoutObjectList* elements);
    // Always ends through the closing rule; IDOK.
    int DoModal();
    // Fills combo and list; false without elements.
    bool OnInitDialog();
    QString GetNotAssigned() const { return m_notAssigned; }

    // Connects the row's element to the PLC (-1: none, which clears its values). A typed element
    // whose parameters do not fit the PLC is told so and connected with its values cleared; an
    // IO module only takes the id. False for other objects, a row without element, or without a document.
    bool SetPLC(int row, long plcId, const QString& text);
    // Disconnects what names no PLC of the project, then closes.
    void OnBnClickedOk();

    // Escape and the close box apply the same rule as OK.
    void reject() override;

    CustomUICtrls::CListCtrlEx* GetList() const { return m_list; }
    QComboBox* GetPLCCombo() const { return m_plcs; }

private:
    void PopulatePLCs();
    void PrepareListHeaders();
    void PopulateElements();
    void AddElementToList(LayoutMatrixSpace::CLayoutObject* object, int position);
    QString DestinationText(long plcId) const;
    LayoutMatrixSpace::CLayoutObject* ElementOfRow(int row) const;

    CMovrekDoc* m_document;
    QString m_notAssigned;
    LayoutMatrixSpace::CLayoutObjectList* m_elements = nullptr;
    CustomUICtrls::CListCtrlEx* m_list;
    QComboBox* m_plcs;
    QPushButton* m_ok;
};

} // namespace LayoutMatrixUI
