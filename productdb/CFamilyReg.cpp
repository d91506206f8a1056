#include "productdb/CFamilyReg.h"

#include "services/IAppInterface.h"

#include <array>

namespace UniversalDb {

namespace {
struct PredefinedFamily
{
    const char* key;
    const char* english;
};

constexpr std::array<PredefinedFamily, LastNamedFamily + 1> PredefinedFamilies{{
    {"IDC_NOTASSIGNED", "Not assigned"},
    {"FAMILY_CABLES", "Cables"},
    {"FAMILY_ECON", "Electronic or electric connectors"},
    {"FAMILY_PCON", "Pneumatic connectors"},
    {"FAMILY_TERMINALS", "Terminals"},
    {"FAMILY_PTUBES", "Pneumatic Tubes"},
    {"FAMILY_ETUBES", "Electronic Tubes"},
    {"FAMILY_MECHSUP", "Mechanical Supports"},
    {"FAMILY_SCK", "Sockets"},
}};
} // namespace

QString CFamilyReg::GetName() const
{
    // Id 128 is reserved but unnamed: it shows what was stored.
    return m_id >= 0 && m_id < LastReservedFamily ? GetPredefinedName(m_id) : m_name;
}

bool CFamilyReg::SetName(const QString& name)
{
    if (IsReserved())
        return false;
    m_name = name;
    return true;
}

QString CFamilyReg::GetPredefinedName(qint64 id)
{
    if (id < 0 || id > LastNamedFamily)
        return QStringLiteral("Not a pre-defined family name!");
    const PredefinedFamily& family = PredefinedFamilies[size_t(id)];
    QString text = QString::fromLatin1(family.english);
    if (IAppInterface* app = IAppInterface::instance())
        app->GetUICtrlTxt(QStringLiteral("MOVREK_UI"), QString::fromLatin1(family.key), text);
    return text;
}

} // namespace UniversalDb
