#pragma once

#include "modules/pldiagram/dialogs/CComponentImageList.h"

#include <QDialog>

class CMovrekDoc;
namespace CustomUICtrls {
class CListCtrlExMultiLine;
class CMFCButtonEx;
} // namespace CustomUICtrls

// "Bill Of Materials": the PL components of the project's graphic PL model, one row each with
// its use count, PL data and layout element data, sortable by a header click and written to
// CSV or XML in the order shown. The dialog changes nothing in the project.
class CListOfPLComponentsDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int IDD = 3101;
    static constexpr int IDC_LIST = 1036;
    static constexpr int IDC_EXPORTXML = 3016;
    static constexpr int IDC_EXPORTCSV = 3102;
    static constexpr int ExportCSVPicture = 367;
    static constexpr int ExportXMLPicture = 3033;

    CListOfPLComponentsDlg(CMovrekDoc* document, QWidget* parent = nullptr);
    ~CListOfPLComponentsDlg() override;

    CustomUICtrls::CListCtrlExMultiLine* List() const { return m_list; }
    // The list filled again from the model; its row count.
    int FillComponentList();
    // The file names proposed for the exports: the document's title, ".zub" made the export's
    // extension, after "BOM_".
    QString ProposedCSVName() const;
    QString ProposedXMLName() const;

public slots:
    void OnExportCSV();
    void OnExportXML();

private slots:
    void OnInitDialog();

private:
    void SetupColumns();

    CMovrekDoc* m_document = nullptr;
    PLDiagram::CComponentImageList m_images;
    CustomUICtrls::CListCtrlExMultiLine* m_list = nullptr;
};
