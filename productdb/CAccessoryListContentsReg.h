#pragma once

#include <QtGlobal>

class CArchive;

namespace UniversalDb {

// The quantity of one accessory in a list (an ACCLISTS_CONTENTS row).
class CAccessoryListContentsReg
{
public:
    qint32 GetQuantity() const { return m_quantity; }
    void SetQuantity(qint32 quantity) { m_quantity = quantity; }

    void Serialize(CArchive& ar);
    bool operator==(const CAccessoryListContentsReg& other) const { return m_quantity == other.m_quantity; }

private:
    qint32 m_quantity = 1;
};

} // namespace UniversalDb
