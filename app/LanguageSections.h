#pragma once

#include <QString>

// Sections of the language database that hold the program's own texts.
inline const QString MovrekUi = QStringLiteral("MOVREK_UI");
inline const QString PlUi = QStringLiteral("PL_UI");
inline const QString CheckMatrixUi = QStringLiteral("CHECKMATRIX_UI");
