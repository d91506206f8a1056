#pragma once

// Complete for the signal that carries an access point.
#include "riskdata/CRiskZone.h"

#include <QDialog>

class CMovrekDoc;
namespace CustomUICtrls {
class CPropTree;
class CPropTreeItem;
} // namespace CustomUICtrls

namespace RiskAssessmentUI {

// The modeless window beside the access-point drawing in which the look of the selected access
// point is set: contour, hatch and fill, label. Each change is written into the access point at
// once; only an editor of a project that is not certified changes anything.
class CPropertyDlg : public QDialog
{
    Q_OBJECT
public:
    enum ControlId { IDD = 105, IDC_PROPTREE = 99 };
    // The rows, numbered by the tree in the order they are inserted.
    enum Row
    {
        RowContour = 1,
        RowContourColor,
        RowContourWidth,
        RowFill,
        RowHatch,
        RowHatchColor,
        RowBackgroundColor,
        RowTransparent,
        RowHatchStyle,
        RowLabel,
        RowLabelColor,
        RowLabelPosition,
    };

    // The window closes itself away when the user closes it; the view keeps a guarded pointer.
    CPropertyDlg(QWidget* parentView, CMovrekDoc* document);
    ~CPropertyDlg() override;

    // Shows the access point's look, or keeps the last values disabled for null.
    void SetAccessPoint(RisksAssessmentSpace::CRiskZone* point);
    RisksAssessmentSpace::CRiskZone* GetAccessPoint() const { return m_point; }
    CustomUICtrls::CPropTree& GetPropTree() const { return *m_tree; }

signals:
    // The access point looks different: the view redraws its area.
    void accessPointChanged(RisksAssessmentSpace::CRiskZone* point);

protected:
    bool event(QEvent* event) override;

private:
    void BuildTree();
    void OnItemChanged(CustomUICtrls::CPropTreeItem* item);
    void setRowValue(int row, long value) const;
    void setRowReadOnly(int row, bool readOnly) const;
    bool mayEdit() const;
    void enableTree();

    CMovrekDoc* m_document;
    CustomUICtrls::CPropTree* m_tree;
    RisksAssessmentSpace::CRiskZone* m_point = nullptr;
};

} // namespace RiskAssessmentUI
