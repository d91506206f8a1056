#pragma once

#include "layout/CLayoutObjectList.h"
#include "modules/pldiagram/mapping/CComponentPLAssignation.h"
#include "modules/pldiagram/mapping/MappingLogEntry.h"

#include <QString>
#include <QStringList>
#include <QUuid>

#include <map>
#include <vector>

class IMappingModel;

namespace LayoutMatrixSpace {
class CLayoutElement;
}

// A named template of element PL data mappings by element type, and its application to the
// elements of a layout.
class CLayoutElementToPLTemplate : public CObject
{
    QENTAR_DECLARE_SERIAL(CLayoutElementToPLTemplate)

public:
    // Ascending element type; within a type, the order of insertion.
    using MappingMap = std::multimap<qint16, CComponentPLAssignation>;

    // A copy of the mapping with a new identifier after those of the type; refused (false)
    // once the type holds an unconditional mapping, or when no identifier can be made.
    bool AddMapping(qint16 type, const CComponentPLAssignation& mapping);
    // A copy of the mapping of that type and identifier.
    bool FindMapping(qint16 type, const QUuid& identifier, CComponentPLAssignation& mapping) const;
    // The mapping of the identifier among all types; null when none has it.
    CComponentPLAssignation* MappingById(const QUuid& identifier);
    bool RemoveMapping(const QUuid& identifier);
    // True when the type holds an unconditional mapping, which takes no other after it.
    bool HasUnconditionalMapping(qint16 type) const;
    virtual int CreateMappingId(QUuid& identifier);

    // Applies the enabled mappings to the elements of the list, and to those of the containers
    // in it; appends the outcomes to the log. Gives the number of elements that counted as
    // processed. The template itself never changes.
    int ApplyToElements(int copyNames, const LayoutMatrixSpace::CLayoutObjectList& objects, IMappingModel* model,
                        std::vector<MappingLogEntry>& log) const;

    // Name, comment, then the number of mappings and each with its element type. Reading
    // replaces the mappings; those AddMapping refuses are named in RefusedOnLoad.
    void Serialize(CArchive& ar) override;

    QString Name;
    QString Comment;
    MappingMap Mappings;
    QStringList RefusedOnLoad;

private:
    int applyToElement(int copyNames, LayoutMatrixSpace::CLayoutElement& element, IMappingModel* model,
                       std::vector<MappingLogEntry>& log) const;
};
