#pragma once

#include "riskdata/mapOfFactors.h"
#include "riskdata/min_max_range.h"

#include <QString>

#include <map>
#include <memory>

namespace RisksAssessmentSpace {

// What the scoring template takes from the user's language: the value tables of the four
// standard factors and the HRN bands of the language database, their captions, and the
// locale the texts are in.
class HRNLanguageDefaults
{
public:
    struct StandardFactor
    {
        int id;
        const char* abbreviation;          // given by a reset
        const char* languageAbbreviation;  // given by a refresh of the texts
        const char* captionKey;            // in MOVREK_UI
        const char* englishCaption;
        int iconId;
    };

    // The factor of that id among 1 to 4, or null.
    static const StandardFactor* Find(int id);

    // Adds a value for every row of the standard factor's table (an id already held is
    // kept); the number added, 0 for another factor or without an open database.
    static int ReadFactorValues(int id, mapOfFactors& factor);
    // Stores a band for every row whose id is not yet held; the number of rows read.
    static int ReadBands(std::map<int, std::unique_ptr<min_max_range>>& bands);
    // The caption of a standard factor in the user's language.
    static QString Caption(const StandardFactor& factor);
    // The Windows locale identifier of the user's interface language; English for a
    // language without one.
    static quint32 UserLocaleId();
    // A text of the language database, or the English text given.
    static QString Text(const char* section, const char* key, const QString& english);
    // A text of the language database with its conversion filled: the text is data, never
    // handed to printf.
    static QString Format(const QString& format, const QString& argument);
};

} // namespace RisksAssessmentSpace
