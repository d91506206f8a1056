#pragma once

#include <QImage>
#include <QString>

#include <cstdint>

// The module-wide entries that need no window: its identity, the host's texts and its own
// pictures. The report writers, which use no widgets, reach the module through these alone.
namespace PLDiagram {

inline constexpr char16_t ModuleGUID[] = u"edae8eac-77d4-42cc-8905-6375834dda56";
inline constexpr uint32_t ModuleID = 0xFEFACACD;

// The sections of the language database that most of the module's texts come from.
inline const QString PlUi = QStringLiteral("PL_UI");
inline const QString MovrekUi = QStringLiteral("MOVREK_UI");

// The host's text of the key: replaces text and answers nonzero when the language database has
// it; text keeps the caller's default otherwise.
int LookupText(const QString& section, const QString& key, QString& text);
// The text of the key, or the default when there is none.
QString Text(const QString& section, const QString& key, const QString& defaultText);

// The module's own picture of the resource id at its own size; null when the module has none
// of that id.
QImage Image(int id);

} // namespace PLDiagram
