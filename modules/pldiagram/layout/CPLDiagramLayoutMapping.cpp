#include "modules/pldiagram/layout/CPLDiagramLayout.h"

#include "controls/CMultiTabDlg.h"
#include "modules/common/ModuleLayoutView.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "modules/pldiagram/mapping/CMappingManagerDlg.h"

void CPLDiagramLayout::OnGlobalDataMapping()
{
    ModuleLayoutView::RunDataMappingManager(*this, [](CustomUICtrls::CMultiTabDlg& dialog) {
        auto* mappings = new CMappingManagerDlg;
        mappings->SetStandAlone(false);
        dialog.AddTabDialog(mappings, CMappingManagerDlg::IDD, CMappingManagerDlg::PageBitmap,
                            QString::fromUtf16(PLDiagram::ModuleGUID), QStringLiteral("PL"), false);
    });
}
