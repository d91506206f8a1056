#pragma once

#include "productdb/CFamilyReg.h"

#include <QString>

#include <map>
#include <optional>
#include <set>
#include <vector>

class CArchive;

namespace UniversalDb {

class CProductDatabase;

// Copied accessories carry the names of their own families: a family id names another
// family, or none, in another product database, so a paste puts each accessory into the
// family of the same name there and adds that family where it is missing.
class AccessoryFamilyNames
{
public:
    // The stored names of these user families in the database the accessories come from.
    static AccessoryFamilyNames Of(CProductDatabase& source, const std::set<qint64>& familyIds);

    void Write(CArchive& ar) const;
    // Copies made before the names travelled end without them and give none.
    static AccessoryFamilyNames Read(CArchive& ar);

    // The id in target of the family a copied accessory belonged to: the family of that name
    // there (the first by id), else a new one added with the next free id (inside the caller's
    // transaction unless transacted). Reserved ids and families without a name stay as they
    // are; a family that cannot be added gives "Not assigned" rather than a stranger's id.
    qint64 FamilyIdIn(CProductDatabase& target, qint64 familyId, bool transacted);

private:
    std::map<qint64, QString> m_names;
    std::map<qint64, qint64> m_placed;
    std::optional<std::vector<CFamilyReg>> m_targetFamilies;
};

} // namespace UniversalDb
