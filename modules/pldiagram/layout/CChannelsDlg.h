#pragma once

#include <QDialog>

#include <utility>
#include <vector>

class CMovrekDoc;
namespace LayoutMatrixSpace {
class CLayoutElement;
}
namespace PerformanceLevelCalculation {
class Subsistema;
}

// The last step of the element wizard, "Component and Elements definitions": the channels of
// the working subsystem built out of blocks and elements, each element linked to a layout
// element, with the figures ISO 13849-1 gives and the verification's findings. Results: 1 OK,
// 2 Cancel, 11 back to the subsystem step.
class CChannelsDlg : public QDialog
{
    Q_OBJECT
public:
    // A layout element whose own subsystem was integrated into the second channel, with that
    // subsystem's id: the opener detaches them after OK.
    using Integration = std::pair<LayoutMatrixSpace::CLayoutElement*, long>;

    explicit CChannelsDlg(QWidget* parent = nullptr);
    ~CChannelsDlg() override;

    void SetDocument(CMovrekDoc* document) { m_document = document; }
    void SetElement(LayoutMatrixSpace::CLayoutElement* element) { m_element = element; }
    void SetIndicatedSignals(int count) { m_indicatedSignals = count; }
    void SetSubsystem(PerformanceLevelCalculation::Subsistema* subsystem) { m_subsystem = subsystem; }
    // Where the element's data came from: 0 entered manually to 6 a product database element.
    void SetSourceKind(int kind) { m_sourceKind = kind; }
    CMovrekDoc* GetDocument() const { return m_document; }
    LayoutMatrixSpace::CLayoutElement* GetElement() const { return m_element; }
    int GetIndicatedSignals() const { return m_indicatedSignals; }
    PerformanceLevelCalculation::Subsistema* GetSubsystem() const { return m_subsystem; }
    int GetSourceKind() const { return m_sourceKind; }
    const std::vector<Integration>& GetIntegrationList() const { return m_integrations; }

private:
    CMovrekDoc* m_document = nullptr;
    LayoutMatrixSpace::CLayoutElement* m_element = nullptr;
    PerformanceLevelCalculation::Subsistema* m_subsystem = nullptr;
    int m_indicatedSignals = 1;
    int m_sourceKind = 0;
    std::vector<Integration> m_integrations;
};
