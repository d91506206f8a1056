#include "norms/dialogs/NormTableText.h"

#include "app/CMovrekAppServices.h"

namespace NormativeDialogs {

bool NormTableText(const QString& table, int id, QString& text)
{
    text.clear();
    CMovrekAppServices* services = CMovrekAppServices::Instance();
    return services && services->GetLanguageDb().GetDescByID(table, QStringLiteral("ID"), id, text) != 0;
}

} // namespace NormativeDialogs
