#pragma once

#include <QString>

#include <functional>

namespace PerformanceLevelCalculation {
class FuncData;
}

namespace RisksAssessmentSpace {

class userDefHRN;

// What hazards ask of the running program beyond the application interface: the hazard
// and norm tables of the language database, the active project's scoring template and
// the picture file dialogs. The program installs one; without one every question gets
// its neutral answer (no type, no norm, no document, a cancelled dialog).
class RiskDataServices
{
public:
    // Receivers of table rows; false refuses the row.
    using FactorSink = std::function<bool(int id, const QString& description, double factor)>;
    using BandSink = std::function<bool(int id, const QString& description, double min, double max, quint32 color)>;

    RiskDataServices();
    virtual ~RiskDataServices();
    RiskDataServices(const RiskDataServices&) = delete;
    RiskDataServices& operator=(const RiskDataServices&) = delete;

    // The installed services; null when none is.
    static RiskDataServices* instance();

    // 1 and the hazard type of the code when the code is known, else 0 (type untouched).
    virtual int GetRiskTypeByCode(int code, int& type) const = 0;
    // 1 and the hazard's description when the code is known, else 0 (text untouched).
    virtual int GetRiskDescByCode(int code, QString& text) const = 0;
    // 1 and the norm's code and title when the norm map holds the id, else 0.
    virtual int GetNormById(int id, QString& code, QString& title) const = 0;
    // The scoring template of the active project; null without an open project.
    virtual const userDefHRN* GetActiveScoringTemplate() const = 0;
    // The picture file the user chose to open, or an empty text when cancelled.
    virtual QString AskPictureToOpen(const QString& filter, const QString& folder) = 0;
    // The PNG file the user chose to write, or an empty text when cancelled.
    virtual QString AskPictureToSave(const QString& folder) = 0;
    virtual QString GetLastUsedImageFolder() const = 0;
    virtual void SetLastUsedImageFolder(const QString& filePath) = 0;
    // The rows of the value table of standard factor 1 to 4 (exposure, likelihood, harm,
    // persons) or of the HRN bands, in the user's language; the number of rows given.
    virtual int ReadFactorTable(int factorId, const FactorSink& add) const = 0;
    virtual int ReadHRNBands(const BandSink& add) const = 0;
    // 1 and the name of the mode of operation when the id is known, else 0.
    virtual int GetModeDesc(int modeId, QString& text) const = 0;
    // The active project's setting that measures are implemented as they are validated.
    virtual int IsImplSameVal() const = 0;
    // 1 when the safety-function template file was read into the function.
    virtual int ImportSafetyFunctionTemplate(const QString& path, PerformanceLevelCalculation::FuncData& function) = 0;
};

} // namespace RisksAssessmentSpace
