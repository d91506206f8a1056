#pragma once

#include <QString>

// The texts the danger-signal (EN 842) and approach-speed (EN 999) calculators share: messages,
// result labels, formula lines and notes, each with its key in the language's "MOVREK_UI"
// section and its English wording. A calculator reads them as it opens, so it shows the
// language current then; nothing is kept between openings.
namespace NormativeDialogs::CalculatorTexts {

enum class Id {
    EpiHint,
    EpiMissingQuestion,
    EpiImageMissing,
    AudibleDescriptionMissing,
    AdditionalInfoMissing,
    TouchDescriptionMissing,
    SignLocationMissing,
    ZoneA,
    ZoneB,
    SafetyDistance,
    FormulaParallel,
    FormulaWideBeams,
    FormulaBeams2000,
    FormulaBeams1600,
    HeightNote,
    BeamsNote,
    AngleAbove180,
    AngularAngleZero,
    BeamDistanceAbove70,
    BeamDistanceZero,
    BeamDistanceCorrected70,
    DetectionHeightZero,
    HeightAtLeast,
    HeightAtMost,
    HeightAbove1000,
    WallBeamDistance,
    Beams2,
    Beams3,
    Beams4,
    OtherHeightNote,
};

struct Entry
{
    Id id;
    // Empty for a text that is never translated (the formula lines and the wall message).
    const char* key;
    const char16_t* english;
};

// Every shared text, in the order of Id.
const Entry* Entries(int& count);
// The English wording.
QString English(Id id);
// The key, empty for an untranslated text.
QString Key(Id id);
// The text in the current language: the key's text in "MOVREK_UI" when the application has
// one, else the English wording.
QString Text(Id id);

} // namespace NormativeDialogs::CalculatorTexts
