#pragma once

#include "plcalc/SBError.h"
#include "plcalc/Subsistema.h"

#include <vector>

class CMovrekDoc;
class CPLDiagramLayout;
class QWidget;
namespace LayoutMatrixSpace {
class CLayoutElement;
}

// The sequence of dialogs that gives a layout element new PL data: the type choice, the
// subsystem dialog and the channel editor, run on a working subsystem of the standard model.
// Only the last state writes into the document's graphic PL model, so leaving at any step
// changes nothing.
class ElementWizard
{
public:
    // States, and the answers of the steps that lead to them.
    enum State { Done = 1, Cancelled = 2, TypeChoice = 10, SubsystemStep = 11, ChannelStep = 12 };

    ElementWizard(CPLDiagramLayout& view, CMovrekDoc& document, LayoutMatrixSpace::CLayoutElement& element,
                  QWidget* parent);

    // 1 when the element got its PL data, else 0.
    int Run();

    // The check of a subsystem read from a library or a template: recalculated and verified,
    // the subsystem dialog (11) when it fails the norm, else done (1) for a PL entered directly
    // or the channel editor (12).
    static int CheckImportedSubsystem(PerformanceLevelCalculation::Subsistema& subsystem,
                                      std::vector<SBError>& messages);
    // The function type the libraries take for the element: 2 input, 4 output, 1 any other.
    static int LibraryFunctionType(const LayoutMatrixSpace::CLayoutElement& element);

private:
    int indicatedSignals() const;
    int runTypeChoice();
    // The import or entry the chosen source asks for; the next state.
    int runSourceStep();
    int importFromSistema();
    int importElement(bool fromProductDatabase);
    void takeElementTexts();
    void chooseStartingCategory();
    int createPLData();

    CPLDiagramLayout& m_view;
    CMovrekDoc& m_document;
    LayoutMatrixSpace::CLayoutElement& m_element;
    QWidget* m_parent;
    PerformanceLevelCalculation::Subsistema m_subsystem;
    int m_plComputed = 0;
    int m_source = 0;
    int m_signals = -1;
    int m_sensors = -1;
    int m_accessPoint = -1;
    bool m_firstPass = true;
    std::vector<SBError> m_messages;
};
