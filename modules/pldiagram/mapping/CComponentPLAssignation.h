#pragma once

#include "plcalc/BElement.h"
#include "plcalc/Subsistema.h"
#include "platform/CObject.h"
#include "platform/CRuntimeClass.h"
#include "productdb/CPLSourceLink.h"
#include "serialization/CPicture.h"

#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>

namespace LayoutMatrixSpace {
class CLayoutElement;
}

// One element PL data mapping: where the PL data of elements of one type come from and under
// which condition an element receives them.
class CComponentPLAssignation : public CObject
{
    QENTAR_DECLARE_SERIAL(CComponentPLAssignation)

public:
    enum MappingKind : qint32 { KindNone = 0, KindSubsystem = 1, KindElement = 2, KindSourceLink = 3 };
    enum MatchCondition : qint32 { Always = 0, PartNumber = 1, PartNumberList = 2 };
    enum ExistingDataMode : qint32 { Keep = 0, Overwrite = 1 };

    CComponentPLAssignation();
    // Every field but the identifier.
    CComponentPLAssignation(const CComponentPLAssignation& source);
    CComponentPLAssignation& operator=(const CComponentPLAssignation& source);
    ~CComponentPLAssignation() override;

    void CopyFrom(const CComponentPLAssignation& source);

    // Exact, case-sensitive.
    virtual bool IsPartNoInList(const QString& partNumber) const;
    // The kind the element receives, 0 for none; flags other than 0 fail every part-number
    // condition.
    virtual qint32 Match(const LayoutMatrixSpace::CLayoutElement& element, int flags) const;
    // The part number the condition PartNumber compares with; false for the kind None, and for
    // a source link whose part number cannot be told.
    bool GetMatchPartNo(QString& partNumber) const;

    // How a source link's part number is found: the program's device libraries, set when the
    // module loads; none outside the program. Answers the lookup it replaces.
    using PartNumberLookup = std::function<bool(const UniversalDb::CPLSourceLink& link, QString& partNumber)>;
    static PartNumberLookup SetPartNumberLookup(PartNumberLookup lookup);

    // The entry of a mapping file from its name to its kind's data: identifier, the template
    // subsystem of element data, the picture and UsesSubsystemTemplate are not stored.
    void Serialize(CArchive& ar) override;

    QUuid Identifier;
    QString Name;
    QStringList PartNumbers;
    qint32 UsesSubsystemTemplate = 0;
    qint32 Enabled = 1;
    qint32 Reserved = 0;
    qint32 Kind = KindNone;
    qint32 ExistingData = Overwrite;
    qint32 Condition = Always;
    qint32 Category = 0;
    PerformanceLevelCalculation::Subsistema SubsystemData;
    PerformanceLevelCalculation::BElement ElementData;
    CPicture Picture;
    UniversalDb::CPLSourceLink SourceLink;
};
