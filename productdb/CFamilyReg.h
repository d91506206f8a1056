#pragma once

#include <QString>
#include <QtGlobal>

namespace UniversalDb {

// Ids up to 128 are reserved for the predefined families; 0 to 8 have names.
enum familyId : qint64 {
    FamilyNotAssigned = 0,
    FamilyCables = 1,
    FamilyElectricConnectors = 2,
    FamilyPneumaticConnectors = 3,
    FamilyTerminals = 4,
    FamilyPneumaticTubes = 5,
    FamilyElectronicTubes = 6,
    FamilyMechanicalSupports = 7,
    FamilySockets = 8,
    LastNamedFamily = FamilySockets,
    LastReservedFamily = 128,
};

// One accessory family (a FAMILY_ACCESSORIES row).
class CFamilyReg
{
public:
    qint64 GetId() const { return m_id; }
    void SetId(qint64 id) { m_id = id; }
    // The predefined name for ids 0 to 127, else the stored name.
    QString GetName() const;
    // Refused for a reserved id.
    bool SetName(const QString& name);
    const QString& GetStoredName() const { return m_name; }
    bool IsReserved() const { return IsReserved(m_id); }

    static bool IsReserved(qint64 id) { return id <= LastReservedFamily; }
    // The display name of a predefined family, translated when the application knows the key.
    static QString GetPredefinedName(qint64 id);

private:
    qint64 m_id = 0;
    QString m_name;
};

} // namespace UniversalDb
