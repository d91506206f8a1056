#include "ProjectDomainWalker.h"

#include "document/CMovrekDoc.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutResetElement.h"
#include "layout/CValidableElement.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/RiskDataServices.h"

#include <cmath>
#include <limits>

namespace {

using namespace RisksAssessmentSpace;
using namespace LayoutMatrixSpace;

// Gathers the first value found outside its domain; later findings are not looked at.
class Walk
{
public:
    void require(bool inDomain, const QString& where, const char* field, double value)
    {
        if (!inDomain && m_finding.isEmpty())
            m_finding = QStringLiteral("%1: %2 %3").arg(where, QLatin1String(field), QString::number(value, 'g', 17));
    }
    void flag(qint64 value, const QString& where, const char* field) { require(value == 0 || value == 1, where, field, value); }
    void range(qint64 value, qint64 lowest, qint64 highest, const QString& where, const char* field)
    {
        require(value >= lowest && value <= highest, where, field, value);
    }
    void quantity(double value, double largest, const QString& where, const char* field)
    {
        require(value >= 0.0 && value <= largest && std::fpclassify(value) != FP_SUBNORMAL, where, field, value);
    }
    const QString& finding() const { return m_finding; }

private:
    QString m_finding;
};

void walkContact(Walk& walk, const collabHazardParams& contact, const QString& where)
{
    using Params = collabHazardParams;
    const struct
    {
        double value;
        double largest;
        const char* field;
    } quantities[] = {{contact.GetForce(), Params::LargestForce, "InitialForce"},
                      {contact.GetArea(), Params::LargestArea, "InitialArea"},
                      {contact.GetSpeed(), Params::LargestSpeed, "InitialSpeed"},
                      {contact.GetPayload(), Params::LargestMass, "InitialPayload"},
                      {contact.GetMass(), Params::LargestMass, "InitialMass"},
                      {contact.GetFinalForce(), Params::LargestForce, "FinalForce"},
                      {contact.GetFinalArea(), Params::LargestArea, "FinalArea"},
                      {contact.GetFinalSpeed(), Params::LargestSpeed, "FinalSpeed"},
                      {contact.GetFinalPayload(), Params::LargestMass, "FinalPayload"},
                      {contact.GetFinalMass(), Params::LargestMass, "FinalMass"}};
    for (const auto& quantity : quantities)
        walk.quantity(quantity.value, quantity.largest, where, quantity.field);
}

// The type the hazard list gives the code, or none when it does not list it.
int listedType(int code)
{
    int type = RiskGenData::NoType;
    if (const RiskDataServices* services = RiskDataServices::instance())
        services->GetRiskTypeByCode(code, type);
    return type;
}

void walkAccessPoint(Walk& walk, CRiskZone& point)
{
    const QString where = QStringLiteral("access point %1").arg(point.GetID());
    walk.range(point.GetID(), 1, std::numeric_limits<qint32>::max(), where, "Id");
    walk.flag(point.IsImgStreched(), where, "ScaleImgWhenPrint");
    walk.flag(point.UsesImg(), where, "UsesExternalImage");
    for (const auto& entry : point.GetGenericRiskData()) {
        const QString entryWhere = where + QStringLiteral(", hazard entry %1").arg(entry->GetCode());
        walk.range(entry->GetCode(), 0, RiskGenData::LargestCode, entryWhere, "Code");
        walk.range(entry->GetType(), listedType(entry->GetCode()), listedType(entry->GetCode()), entryWhere, "Type");
        walk.flag(entry->GetUseInitialImg(), entryWhere, "UsesInitialImage");
        walk.flag(entry->GetUseGapInitialImg(), entryWhere, "GapUsesInitialImage");
    }
    for (const auto& mode : point.GetModesLst()) {
        for (int i = 0; i < mode->GetCount(); ++i) {
            const RiskData& hazard = *mode->GetAt(i);
            const QString hazardWhere = where + QStringLiteral(", hazard %1").arg(i + 1);
            walk.range(hazard.GetKeyGroup(), 0, std::numeric_limits<qint32>::max(), hazardWhere, "KeyID");
            walkContact(walk, hazard.GetCollabParams(), hazardWhere);
            for (int m = 0; m < hazard.GetMCCount(); ++m) {
                const MCData& measure = *hazard.GetMCAt(m);
                for (int o = 0; o < measure.GetOptionsCount(); ++o)
                    walk.range(measure.GetOptionAt(o), 1, std::numeric_limits<qint32>::max(), hazardWhere,
                               "OptionsPath");
            }
        }
    }
}

void walkAddInfo(Walk& walk, const elementAddInfo& info, const QString& where)
{
    walk.range(info.GetChNumber(), -1, std::numeric_limits<qint32>::max(), where, "Ch_Number1");
    walk.range(info.GetChNumber2(), -1, std::numeric_limits<qint32>::max(), where, "Ch_Number2");
}

void walkElement(Walk& walk, CLayoutObject* object)
{
    auto* element = dynamic_cast<CLayoutElement*>(object);
    if (!element)
        return;
    const QString where = QStringLiteral("layout element %1").arg(element->GetId());
    walk.require((element->GetStateFlags() & ~(CLayoutElement::ExcludedFromMatrixFlag | CLayoutElement::LinkageNotAllowedFlag)) == 0,
                 where, "StateFlags", element->GetStateFlags());
    if (const auto* validable = dynamic_cast<const CValidableElement*>(element)) {
        walk.flag(validable->GetFuncvalidation(), where, "Validated");
        walk.flag(validable->GetDrawingValidation(), where, "DrawValidation");
        walk.flag(validable->GetSoftValidation(), where, "SoftValidation");
    }
    if (const auto* input = dynamic_cast<const CLayoutInputElement*>(element)) {
        walk.flag(input->IsAutoReset(), where, "ResetType");
        walkAddInfo(walk, *input->GetAddInfo(), where);
    }
    if (const auto* reset = dynamic_cast<const CLayoutResetElement*>(element))
        walkAddInfo(walk, *reset->GetAddInfo(), where);
}

void walkFont(Walk& walk, const CLogFont& font, const QString& where)
{
    walk.range(font.lfQuality, 0, 6, where, "Quality");
    walk.range(font.lfWidth, 0, std::numeric_limits<qint16>::max(), where, "Width");
}

} // namespace

QString FirstValueOutsideDomain(CMovrekDoc& project)
{
    Walk walk;
    const QString document = QStringLiteral("project");
    walk.range(project.GetBkgImageType(), 0, 2, document, "ImageTypeBkgndForMainAnalisys");
    walk.range(project.GetLayoutBkgImageType(), 0, 2, document, "ImageTypeBkgndForLayout");
    walkFont(walk, project.GetLabelsLogFont(), QStringLiteral("labels font"));
    walkFont(walk, project.GetLayoutElementsLogFont(), QStringLiteral("layout font"));
    CAccessPoints& points = project.GetAccessPointsArray();
    for (int i = 0; i < points.GetSize(); ++i)
        walkAccessPoint(walk, *points.GetAt(i));
    for (CLayoutObject* object : project.GetLayoutElementLst())
        walkElement(walk, object);
    for (CLayoutObject* object : project.GetLayoutLinkLst()) {
        const auto* link = dynamic_cast<const CLayoutLink*>(object);
        if (!link)
            continue;
        const QString where = QStringLiteral("connection from %1 to %2").arg(link->GetInputId()).arg(link->GetOutputId());
        walk.flag(link->GetValidation(), where, "Validated");
        walk.flag(link->GetVerified(), where, "Verified");
        walk.range(link->GetSWType(), CLayoutLink::SwitchedOffLink, CLayoutLink::FeedbackLink, where, "SwitchType");
    }
    return walk.finding();
}
