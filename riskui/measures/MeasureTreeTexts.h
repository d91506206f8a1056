#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class CMovrekDoc;

namespace RisksAssessmentSpace {
class CRiskZone;
}

// The texts the corrective-measure wizard, its search and the project trees show of the
// measure tree.
namespace MeasureTreeTexts {

inline const QString Section = QStringLiteral("MOVREK_UI");

// The text of the key in the measures' section, or the English text without one.
QString Text(const QString& key, const QString& english);
// One "\r\n-" line per option with its description, so the text begins with an empty line; an
// unknown option shows as an error line.
QString PathText(const std::vector<int>& path);
// The options above the option, from the top level down; an id below 1 ends the walk, and so
// does an option met twice, so a damaged tree cannot hold the walk.
std::vector<int> Ancestors(int option);
// The option's description, "<Unknow Measure>" for an unknown option.
QString OptionDescription(int option);
// "tag - name" of an access point.
QString AccessPointLabel(const RisksAssessmentSpace::CRiskZone& point);
// A measure's required level (1 for PL a) as the trees name it: "SIL 3" in a project of SILs,
// the program's name of the PL otherwise; "-" for none.
QString LevelName(const CMovrekDoc* project, int level);
// The non-empty lines of a text, cut at every carriage return and line feed.
QStringList TextLines(const QString& text);

} // namespace MeasureTreeTexts
