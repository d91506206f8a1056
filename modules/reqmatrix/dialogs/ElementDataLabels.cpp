#include "modules/reqmatrix/dialogs/ElementDataLabels.h"

#include "modules/reqmatrix/ReqMatrixModule.h"

#include <QLabel>

void ElementDataLabels::Translate() const
{
    using ReqMatrixModule::RodeUi;
    const QString colon = QStringLiteral(":");
    // The user code's and the colour's captions carry their colon in the language database.
    const struct
    {
        QLabel* label;
        const char* key;
        bool colon;
    } labels[] = {{matrixCode, "COL_MATRIX", true},
                  {description, "LABEL_FUNCDESC", true},
                  {manufacturerDescription, "LABEL_MANUDESC", true},
                  {reference, "COL_REF", true},
                  {location, "COL_LOC", true},
                  {accessPoint, "COL_ZONE", true},
                  {manufacturer, "COL_MANU", true},
                  {labelColor, "LABEL_COLOR", false},
                  {userCode, "LABEL_USERCODE", false}};
    for (const auto& entry : labels)
        if (entry.label)
            ReqMatrixModule::SetTextByKey(entry.label, RodeUi, QLatin1String(entry.key),
                                          entry.colon ? colon : QString());
}
