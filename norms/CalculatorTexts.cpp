#include "norms/CalculatorTexts.h"

#include "services/IAppInterface.h"

#include <iterator>

namespace NormativeDialogs::CalculatorTexts {

namespace {

constexpr Entry Table[] = {
    {Id::EpiHint, "IDC_EN842MSG1",
     u"You should select and EPI image as correction measure or give a description as additional information"},
    {Id::EpiMissingQuestion, "IDC_EN842MSG2", u"There is no EPI image defined, do you want to continue?"},
    {Id::EpiImageMissing, "IDC_EN842ERR5", u"ERROR: Missing image file for EN-842."},
    {Id::AudibleDescriptionMissing, "IDC_EN842ERR2", u"You must enter a description for the audible signal"},
    {Id::AdditionalInfoMissing, "IDC_EN842ERR4",
     u"No additional information is specified, you must enter additional information if no EPI image was selected."},
    {Id::TouchDescriptionMissing, "IDC_EN842ERR1", u"You must enter a description for the touch signal"},
    {Id::SignLocationMissing, "IDC_EN842ERR3", u"You must specify the sign ubication"},
    {Id::ZoneA, "IDC_EN842_ZONEA", u"Zone A:"},
    {Id::ZoneB, "IDC_EN842_ZONEB", u"Zone B:"},
    {Id::SafetyDistance, "IDC_EN999DISTSEG", u"Safety distance"},
    {Id::FormulaParallel, "", u"S >= (1600*((t1+t2)/1000) + (1200-0.4H))"},
    {Id::FormulaWideBeams, "", u"S = (1600*((t1+t2)/1000)+850)"},
    {Id::FormulaBeams2000, "", u"S = (2000*((t1+t2)/1000)+((R-14)*8))"},
    {Id::FormulaBeams1600, "", u"S = (1600*((t1+t2)/1000)+((R-14)*8))"},
    {Id::HeightNote, "IDC_EN999BEANSNOTES2",
     u"For industrial applications, a height (H) less than 300 mm is recommended about the reference plane."},
    {Id::BeamsNote, "IDC_EN999BEANSNOTES",
     u"For industrial applications height of lowest beam (Hi) max. 300 mm, minimum height of highest beam (Hu) 900 "
     u"mm."},
    {Id::AngleAbove180, "IDC_EN999ANGLENOTGREAT180", u"Angle could not be greater than 180 degrees"},
    {Id::AngularAngleZero, "IDC_EN999ANGULARAPPNOT0", u"Angle for angular approach could not be 0."},
    {Id::BeamDistanceAbove70, "IDC_EN999BEANDIST70", u"Distance between beams must be \u2264 70 mm."},
    {Id::BeamDistanceZero, "IDC_EN999BEANDISTNOT0", u"Distance between beams must be > 0 mmm"},
    {Id::BeamDistanceCorrected70, "IDC_EN999BEANSNOTLESS70", u"Distance could not be greater than 70 mm"},
    {Id::DetectionHeightZero, "IDC_EN999HEIGHTDETNOT0", u"Height of detection zone could not be 0 mm."},
    {Id::HeightAtLeast, "IDC_EN999HEIGHTGREATER", u"Height must be \u2265 than %d"},
    {Id::HeightAtMost, "IDC_EN999HEIGHTLEQ", u"Height must be \u2264 than %d"},
    {Id::HeightAbove1000, "IDC_EN999HEIGHTNOT1000", u"Height could not be > 1000 mm"},
    {Id::WallBeamDistance, "", u"For this kind of wall distance between beams (R) must be \u2264 30 mm."},
    {Id::Beams2, "IDC_EN999MULTI900", u"Beams heights 400 and 900"},
    {Id::Beams3, "IDC_EN999MULTI1100", u"Beams heights 300,700 and 1100"},
    {Id::Beams4, "IDC_EN999MULTI1200", u"Beams heights 300,600,900 and 1200"},
    {Id::OtherHeightNote, "IDC_EN999OTROSBEAN750",
     u"For industrial applications, a height of 750mm above the reference plane is recommended"},
};

const Entry& entry(Id id)
{
    return Table[static_cast<int>(id)];
}

} // namespace

const Entry* Entries(int& count)
{
    count = int(std::size(Table));
    return Table;
}

QString English(Id id)
{
    return QString::fromUtf16(entry(id).english);
}

QString Key(Id id)
{
    return QString::fromLatin1(entry(id).key);
}

QString Text(Id id)
{
    const QString key = Key(id);
    QString text;
    IAppInterface* app = IAppInterface::instance();
    if (!key.isEmpty() && app && app->GetUICtrlTxt(QStringLiteral("MOVREK_UI"), key, text) && !text.isEmpty())
        return text;
    return English(id);
}

} // namespace NormativeDialogs::CalculatorTexts
