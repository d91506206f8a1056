#pragma once

#include "riskui/OkCancelButtons.h"

#include <QDialog>

#include <map>
#include <set>

class CMovrekDoc;
class QCheckBox;
class QComboBox;
class QLabel;
class QLayout;
class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace RiskAssessmentUI {

// Chooses what the project's Word report holds: the parts of its main report work, the HRN
// columns of the hazard tables, the layout's paper size, the entries' style and contents
// table, the workbooks written with the report, and the access points it covers. An option the
// project cannot offer now is greyed and keeps its stored choice; a project that never chose
// gets the usual parts it can offer.
class CReportOptionsDlg : public QDialog
{
    Q_OBJECT
public:
    enum ControlId {
        IDD = 7430,
        IDC_OK = 1,
        IDC_CANCEL = 2,
        IDC_PARTS = 7431,
        IDC_STATICHRN = 7432,
        IDC_HRNCOLUMNS = 7433,
        IDC_STATICPAPER = 7434,
        IDC_LAYOUTPAPER = 7435,
        IDC_COMPACT = 7436,
        IDC_CONTENTS = 7437,
        IDC_STATICACCESSPOINTS = 7438,
        IDC_ALLACCESSPOINTS = 7439,
        IDC_ACCESSPOINTS = 7440,
    };

    // The access points with the ids come ticked; OK needs at least one ticked.
    CReportOptionsDlg(const CMovrekDoc& document, const std::set<long>& tickedAccessPoints,
                      QWidget* parent = nullptr);

    // MsgBox::IDOK or MsgBox::IDCANCEL.
    int DoModal();

    // The options of the main report work as chosen, with those the dialog does not show kept.
    std::set<int> GetOptions() const;
    // The workbooks chosen (CMovrekDoc::GetWorkbookReportOptions's codes), those the project
    // cannot offer now kept as they were.
    std::set<int> GetWorkbookOptions() const;
    bool GetCompact() const;
    bool GetContents() const;
    // The ids of the access points ticked, those the report covers.
    std::set<long> GetAccessPointIds() const;

    // The list's entry of an option code, null for a code it does not list.
    QTreeWidgetItem* OptionItem(int code) const;

private:
    void translateControls();
    void fillParts();
    void fillChoices();
    QTreeWidgetItem* addGroup(const char* key, const char* english);
    QTreeWidgetItem* addOption(QTreeWidgetItem* parent, int code, const char* key, const char* english);
    void addWorkbookOptions();
    void fillAccessPoints(const std::set<long>& ticked);
    // The box over the list follows its ticks: ticked, unticked or partly.
    void showAccessPointsTicked();
    void tickEveryAccessPoint();
    QLayout* accessPointsColumn();
    // The stored choices, of the main work or of the workbook works, with what the items show.
    void takeItems(bool workbooks, std::set<int>& options) const;

    const CMovrekDoc& m_document;
    // Whether the project has a main report work: without one the usual parts are proposed.
    bool m_stored = false;
    std::set<int> m_storedOptions;
    std::set<int> m_storedWorkbooks;
    std::map<int, QTreeWidgetItem*> m_items;

    QTreeWidget* m_parts;
    QLabel* m_hrnLabel;
    QComboBox* m_hrnColumns;
    QLabel* m_paperLabel;
    QComboBox* m_paper;
    QCheckBox* m_compact;
    QCheckBox* m_contents;
    QLabel* m_accessPointsLabel;
    QCheckBox* m_allAccessPoints;
    QListWidget* m_accessPoints;
    OkCancelButtons m_buttons;
};

} // namespace RiskAssessmentUI
