#include "modules/pldiagram/layout/CPLDiagramLayout.h"

#include "modules/pldiagram/PLDiagramModule.h"
#include "modules/pldiagram/mapping/CListOfPLComponentsDlg.h"

void CPLDiagramLayout::OnBillOfMaterials()
{
    // The list only reads the project, so a read-only user may see and export it too.
    CListOfPLComponentsDlg dialog(GetDocument(), this);
    PLDiagram::RunModal(dialog);
}
