#pragma once

#include "app/TUpdatableView.h"
#include "plcalc/CommonSFData.h"
#include "riskui/CLayoutTabCommands.h"

#include <QString>
#include <QTreeWidget>

#include <memory>

class CImageList;
class CMovrekDoc;
namespace PerformanceLevelCalculation {
class FuncDataPLGfx;
}

namespace RiskAssessmentUI {

// The safety functions of the project on the Safety Functions tab under a layout view, from
// the project's PL model: per access point in the standard model, from the diagram data in
// the PL diagram model. A double click opens the function in the editor of its model.
class CSFView : public TUpdatableView<QTreeWidget>, public CLayoutTabCommands
{
    Q_OBJECT
public:
    enum Column
    {
        colId = 0,
        colName,
        colAccessPoint,
        colType,
        colPLr,
        colCategory,
        colNop,
        colCM,
        colInputs,
        colLogic,
        colOutputs,
        ColumnCount
    };
    // Pictures of column 0: the diagram function is not correct, correct with warnings,
    // correct; every standard function shows the last.
    enum Image { ImageNotCorrect = 0, ImageWarnings = 1, ImageCorrect = 2 };

    explicit CSFView(QWidget* parent = nullptr);
    ~CSFView() override;

    void SetDocument(CMovrekDoc* document) { m_document = document; }
    CMovrekDoc* GetDocument() const { return m_document; }

    // Fills the list by the project's PL model; another model leaves it as it is.
    void UpdateSFView();
    // Only access points and safety functions (1) or hazards (2) changing refill the list.
    void OnUpdate(QWidget* sender, qintptr hint, CObject* hintObject) override;
    void Clear() { clear(); }
    // The names of the device types the application knows, comma-separated; false for no
    // devices.
    static bool BuiltDeviceString(const PerformanceLevelCalculation::CommonSFData::ComponentList* devices,
                                  QString& text);
    // The safety function a row shows: a FuncData or a FuncDataPLGfx by the model.
    void* GetRowFunction(int row) const;

    // A click on a header of the diagram model's list: the same column again reverses the
    // order, another sorts ascending; the Id column refills in id order.
    void OnHdnItemclick(int column);
    // Three-way orders of two diagram functions by the last clicked column: negative when the
    // first comes first, 0 when neither does.
    static int MyCompareProcPLDiagramAsc(const PerformanceLevelCalculation::FuncDataPLGfx& first,
                                         const PerformanceLevelCalculation::FuncDataPLGfx& second);
    static int MyCompareProcPLDiagramDesc(const PerformanceLevelCalculation::FuncDataPLGfx& first,
                                          const PerformanceLevelCalculation::FuncDataPLGfx& second);
    static int GetLastClickedColumn() { return m_lastClickedColumn; }
    static bool IsSortAscending() { return m_sortAscending; }

    // Opens the safety function of the row in the editor of the project's model.
    void OnNMDblclk(int row);

protected:
    bool event(QEvent* event) override;

private:
    void UpdateSFViewForStandardPL();
    void UpdateSFViewForGraphicPL();
    QTreeWidgetItem* AddFunctionRow(const PerformanceLevelCalculation::CommonSFData& function, qint64 id,
                                    const QString& accessPoint, int image, bool referenced, void* data);

    static inline int m_lastClickedColumn = -1;
    static inline bool m_sortAscending = false;

    CMovrekDoc* m_document = nullptr;
    QString m_yes;
    QString m_no;
    QString m_noAccessPoint;
    std::unique_ptr<CImageList> m_images;
};

} // namespace RiskAssessmentUI
