#pragma once

#include <QtGlobal>

class QWidget;

namespace PerformanceLevelCalculation {
class CPLDiagramData;
}

// What the main frame asks of the active project document. The frame holds none while no
// project is open.
class IFrameDocument
{
public:
    virtual ~IFrameDocument() = default;

    virtual int GetAccessPointCount() const = 0;
    virtual int GetLayoutElementCount() const = 0;
    // 0 by hazards, 1 by tasks.
    virtual int GetAssessmentType() const = 0;
    // 0 the standard PL tree model, 1 the graphic PL diagram model.
    virtual int GetPLCalculationModule() const = 0;
    virtual void SetPLCalculationModule(int module) = 0;
    virtual bool IsModified() const = 0;
    virtual void SetModifiedFlag(bool modified) = 0;
    // False when the project could not be saved.
    virtual bool DoFileSave() = 0;
    // Asks to save a modified project before the frame closes; false keeps the frame open.
    virtual bool SaveModified() = 0;
    virtual void UpdateAllViews(QWidget* sender, qintptr hint) = 0;
    // The project's graphic PL model, lent its access points and layout.
    virtual PerformanceLevelCalculation::CPLDiagramData& GetPLGfxData() = 0;

    // ---- the document's own commands of the main menu
    // Whether the command is enabled; -1 for a command that is not the document's.
    virtual int GetCommandEnabled(int) const { return -1; }
    // False when the command is not the document's to run.
    virtual bool OnCommand(int) { return false; }
};
