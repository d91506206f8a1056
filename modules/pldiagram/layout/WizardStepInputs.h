#pragma once

class CMovrekDoc;
namespace LayoutMatrixSpace {
class CLayoutElement;
}
namespace PerformanceLevelCalculation {
class Subsistema;
}

// What the element wizard hands each of its dialogs: the project, the layout element, the
// number of signals declared for it (1 when none is) and the working subsystem, all the
// opener's.
class WizardStepInputs
{
public:
    void SetDocument(CMovrekDoc* document) { m_document = document; }
    void SetElement(LayoutMatrixSpace::CLayoutElement* element) { m_element = element; }
    void SetIndicatedSignals(int count) { m_indicatedSignals = count; }
    void SetSubsystem(PerformanceLevelCalculation::Subsistema* subsystem) { m_subsystem = subsystem; }
    CMovrekDoc* GetDocument() const { return m_document; }
    LayoutMatrixSpace::CLayoutElement* GetElement() const { return m_element; }
    int GetIndicatedSignals() const { return m_indicatedSignals; }
    PerformanceLevelCalculation::Subsistema* GetSubsystem() const { return m_subsystem; }

protected:
    ~WizardStepInputs() = default;

    CMovrekDoc* m_document = nullptr;
    LayoutMatrixSpace::CLayoutElement* m_element = nullptr;
    PerformanceLevelCalculation::Subsistema* m_subsystem = nullptr;
    int m_indicatedSignals = 1;
};
