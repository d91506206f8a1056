#pragma once

#include "layout/CLayoutObjectList.h"
#include "layout/drawing/CAlertManager.h"
#include "layout/drawing/CVisFilter.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/MachineData.h"

#include <QString>

// The project: its identification, its access points, its layout and the graphic PL
// model that works on both. The document owns the layout's objects, which of them are shown
// and the PL diagram's alerts.
class CMovrekDoc
{
public:
    // Lends the diagram the document's access points and layout objects.
    CMovrekDoc();
    CMovrekDoc(const CMovrekDoc&) = delete;
    CMovrekDoc& operator=(const CMovrekDoc&) = delete;
    ~CMovrekDoc();

    QString GetPrjName() const { return PrjName; }
    void SetPrjName(const QString& name) { PrjName = name; }
    QString GetPrjCompany() const { return PrjCompany; }
    void SetPrjCompany(const QString& company) { PrjCompany = company; }
    QString GetPrjResponsible() const { return PrjResponsible; }
    void SetPrjResponsible(const QString& responsible) { PrjResponsible = responsible; }
    // The manufacturer is part of the machine's data.
    QString GetPrjManufacturer() const { return Machine.GetManufacturer(); }
    void SetPrjManufacturer(const QString& manufacturer) { Machine.SetManufacturer(manufacturer); }
    RisksAssessmentSpace::MachineData& GetMachineData() { return Machine; }

    RisksAssessmentSpace::CAccessPoints& GetAccessPoints() { return AccessPoints; }
    PerformanceLevelCalculation::CPLDiagramData& GetPLDiagramData() { return PLDiagram; }
    LayoutMatrixSpace::CLayoutObjectList& GetLayoutObjects() { return LayoutObjects; }
    // The state discs of the PL diagram's view.
    LayoutMatrixSpace::CAlertManager& GetAlertManagerPL() { return AlertManagerPL; }
    // Which element types the layout shows.
    CVisFilter& GetLayoutVisFilter() { return LayoutVisFilter; }

    // The Performance Level XML export: graphicModel 0 the standard model of the access
    // points, any other value the graphic model. 0 for an empty path, a file that cannot
    // be created or written whole.
    int SavePLAsXML(const QString& path, int graphicModel);

private:
    QString PrjName;
    QString PrjCompany;
    QString PrjResponsible;
    RisksAssessmentSpace::MachineData Machine;
    RisksAssessmentSpace::CAccessPoints AccessPoints;
    LayoutMatrixSpace::CLayoutObjectList LayoutObjects;
    CVisFilter LayoutVisFilter;
    PerformanceLevelCalculation::CPLDiagramData PLDiagram;
    LayoutMatrixSpace::CAlertManager AlertManagerPL;
};
