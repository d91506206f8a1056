#pragma once

#include <QString>

#include <vector>

// The texts the corrective-measure wizard and its search show of the measure tree.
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

} // namespace MeasureTreeTexts
