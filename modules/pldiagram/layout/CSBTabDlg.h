#pragma once

#include <QDialog>

class CMovrekDoc;
namespace LayoutMatrixSpace {
class CLayoutElement;
}
namespace PerformanceLevelCalculation {
class Subsistema;
}

// The subsystem step of the element wizard: the information, category and, for a computed
// PL, the MTTFd, DCavg and CCF pages of one working subsystem, with the layout element's
// picture and the log of what the verification finds. The pages edit the subsystem in place.
// Results: 1 OK, 2 Cancel, 10 back to the first step.
class CSBTabDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CSBTabDlg(QWidget* parent = nullptr);
    ~CSBTabDlg() override;

    void SetDocument(CMovrekDoc* document) { m_document = document; }
    void SetElement(LayoutMatrixSpace::CLayoutElement* element) { m_element = element; }
    void SetIndicatedSignals(int count) { m_indicatedSignals = count; }
    void SetSubsystem(PerformanceLevelCalculation::Subsistema* subsystem) { m_subsystem = subsystem; }
    void SetDirectPL(bool direct) { m_directPL = direct; }
    CMovrekDoc* GetDocument() const { return m_document; }
    LayoutMatrixSpace::CLayoutElement* GetElement() const { return m_element; }
    int GetIndicatedSignals() const { return m_indicatedSignals; }
    PerformanceLevelCalculation::Subsistema* GetSubsystem() const { return m_subsystem; }
    bool IsDirectPL() const { return m_directPL; }

private:
    CMovrekDoc* m_document = nullptr;
    LayoutMatrixSpace::CLayoutElement* m_element = nullptr;
    PerformanceLevelCalculation::Subsistema* m_subsystem = nullptr;
    int m_indicatedSignals = 1;
    bool m_directPL = false;
};
