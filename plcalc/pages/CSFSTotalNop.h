#pragma once

#include <QDialog>

namespace CustomUICtrls {
class CListCtrlEx;
}

namespace PerformanceLevelCalculation {

class CPLDiagramData;

// The safety functions of the graphic PL model that use one element, each with the
// operations per year it gives the element, and their total. It only reads.
class CSFSTotalNop : public QDialog
{
    Q_OBJECT
public:
    static constexpr int IDD = 3100;

    // The model is not owned and may be null.
    explicit CSFSTotalNop(const CPLDiagramData* model, QWidget* parent = nullptr);

    // The element's id in the model; -1 (the default) lists nothing.
    void SetElement(long elementId) { m_elementId = elementId; }
    // MsgBox::IDCANCEL: the list has no buttons and closes with its window.
    int DoModal();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void prepareListHeaders();
    void populateSFList();

    const CPLDiagramData* m_model;
    long m_elementId = -1;
    bool m_filled = false;
    CustomUICtrls::CListCtrlEx* m_list = nullptr;
};

} // namespace PerformanceLevelCalculation
