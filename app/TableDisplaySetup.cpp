#include "app/TableDisplaySetup.h"

#include "app/CMovrekAppServices.h"
#include "controls/grid/CTableCtrl.h"
#include "controls/grid/base_cell_table.h"
#include "riskdata/CPreferencesConfiguration.h"

#include <QApplication>
#include <QFontInfo>

void ApplySharedTableDisplayPreferences(const CMovrekAppServices& services)
{
    CustomUICtrls::base_cell_table::m_defaultImgWidth = unsigned(services.GetGridDefaultIconSize());
    CustomUICtrls::CTableCtrl::UseColorSchema(services.GetPreferences().GetColorSchema());
}

int ApplyTableDisplayPreferences(CustomUICtrls::CTableCtrl& table)
{
    CMovrekAppServices* services = CMovrekAppServices::Instance();
    const int iconSize = services ? services->GetGridDefaultIconSize() : 16;
    CustomUICtrls::base_cell_table::m_defaultImgWidth = unsigned(iconSize);
    const bool scaleFromOS = services && services->GetPreferences().IsTextScaleFromOS();
    table.SetTableFontHeight(QFontInfo(QApplication::font()).pixelSize(), scaleFromOS, false);
    const quint8 schema = services ? services->GetPreferences().GetColorSchema() : 0;
    if (CustomUICtrls::CTableCtrl::m_colorSchema != schema) {
        if (schema == 1)
            table.SetColorSchemaDark();
        else
            table.SetColorSchemaLight();
    }
    return iconSize;
}
