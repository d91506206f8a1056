#pragma once

#include "plcalc/pages/CPLPageDlg.h"

#include <initializer_list>
#include <vector>

class QBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace PerformanceLevelCalculation {

class CCFMeasure;
class PLCCFData;

// The CCF score of a PL subsystem: entered directly, or summed from the measures against
// common cause failure that the design applies. Edits the data in place; a dialog host
// is told of every change by the message 1025 (the subsystem changed).
class CSBCCFDlg : public CPLPageDlg
{
    Q_OBJECT
public:
    static constexpr int IDD = 3015;
    // Whole points below which the direct score is drawn red.
    static constexpr int MinimumPoints = 65;

    explicit CSBCCFDlg(QWidget* parent = nullptr);
    CSBCCFDlg(PLCCFData* data, QWidget* parent = nullptr);

    // Not owned; may be null.
    void SetCCFData(PLCCFData* data) { m_ccfData = data; }
    PLCCFData* GetCCFData() const { return m_ccfData; }
    // Set before the page opens; 0 keeps the OK button hidden.
    void EnableOkButton(int enable) { m_showOkButton = enable; }
    // Tells a dialog parent that the subsystem changed.
    void VerifySubsystemData();

    static int GetResourceIDD() { return IDD; }

    // The list of applied measures: description and points, one selectable row each.
    static QTreeWidget* MakeMeasureList(QWidget* parent);
    // The controls of a CCF page, laid out the same wherever it runs.
    struct PageControls
    {
        QRadioButton* directChoice;
        QWidget* points;
        QRadioButton* measuresChoice;
        QWidget* list;
        std::initializer_list<QWidget*> buttons;
        QWidget* total;
    };
    // The direct score with its labels, the list with the buttons beside it and the total
    // with its labels, one below the other.
    static QBoxLayout* LayOutPage(QWidget* page, const PageControls& controls);
    // Lists the measures of the data (none for null) and gives the sum of their points.
    static double ListMeasures(QTreeWidget* list, PLCCFData* data);
    // The measure a row of the list stands for; null for no row.
    static CCFMeasure* MeasureOfRow(const QTreeWidgetItem* row);
    // Adds the catalogue's measures of the ids in their order; an id the catalogue lacks and
    // a measure already applied (same type and description) are left out.
    static void AddCatalogueMeasures(PLCCFData& data, const std::vector<int>& ids);
    // Draws the score's text red when it is below the minimum, else black.
    static void ColourScore(QLineEdit* entry, bool belowMinimum);

protected:
    void onInitDialog() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    void translateStaticCtrls();
    void fillData();
    void toggleCtrlsOnOff();
    void onDirectScoreChanged();
    void updateDirectColour();
    void updateMeasuresCCF();
    void onAdd();
    void onDelete();
    void onDeleteAll();
    void enableDelete();
    void updateColumnWidths();
    int checkedSource() const;
    void showMeasuresScore();

    PLCCFData* m_ccfData = nullptr;
    int m_source = 0;
    double m_directScore = 0.0;
    double m_measuresScore = 0.0;

    QRadioButton* m_directRadio = nullptr;
    QRadioButton* m_measuresRadio = nullptr;
    QLineEdit* m_direct = nullptr;
    QTreeWidget* m_list = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_deleteAll = nullptr;
    QLineEdit* m_total = nullptr;
};

} // namespace PerformanceLevelCalculation
