#pragma once

#include "riskdata/CExpressionEval.h"
#include "riskdata/hrn_mat_value.h"
#include "riskdata/mapOfFactors.h"
#include "riskdata/min_max_range.h"

#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace RisksAssessmentSpace {

// The project's scoring template: the rules that turn a hazard's chosen factor values into
// an HRN and classify it. Product mode multiplies the chosen coefficients and places the
// product in an HRN band. Matrix mode computes a function factor by a formula over the
// other factors, finds its range, and reads the HRN code from the matrix at the row of the
// chosen severity value and the column of that range.
class userDefHRN : public CObject, public ISerializableObject
{
    QENTAR_DECLARE_SERIAL(userDefHRN)

public:
    // Factor ids; ids above 4 are factors of the user's own.
    enum typeEnum : int { NoFactor = 0, Frequency = 1, Probability = 2, Perdida = 3, Personas = 4 };
    enum hrnType : int { HRNInitial = 0, HRNFinal = 1, HRNGap = 2 };
    // Results of VerifyScoring; a positive result is the id of a factor without values.
    enum verifyErrors : int {
        ScoringValid = 0,
        InvalidFactorCount = -1,
        InvalidFormula = -2,
        FuncRangesNotAdjacent = -3,
        NoFuncRanges = -4,
        FuncRangeDescriptionDuplicated = -5,
        FactorNameDuplicated = -6,
        FactorIdsNotContinuous = -7,
        HRNRangesNotAdjacent = -8,
        NoSeverityFactor = -9,
        NoMatrixValues = -10,
        MatrixCellCountMismatch = -11,
        // A product of coefficients below zero would lie below every band and read as the
        // lowest risk; the index is the factor's id.
        CoefficientOutOfRange = -12,
    };

    using FactorMap = std::map<int, std::unique_ptr<mapOfFactors>>;
    using HRNRangeMap = std::map<int, std::unique_ptr<min_max_range>>;
    using HRNMatrixMap = std::map<int, std::unique_ptr<hrn_mat_value>>;
    using FuncRangeVector = std::vector<std::unique_ptr<min_max_range>>;
    // A hazard's choice: value id by factor id.
    using ChosenValues = std::map<int, int>;

    static constexpr quint32 m_dwXmlVersion = 0x00010000;
    static constexpr int MaxFactors = 5;
    static constexpr quint32 White = 0xFFFFFF;
    static constexpr quint32 Grey = 0x808080;

    // The text shown for anything undefined.
    static QString g_strNotDefined;

    // A template reset from the user's language database.
    userDefHRN();
    userDefHRN(const userDefHRN& other);
    userDefHRN& operator=(const userDefHRN& other);
    ~userDefHRN() override;

    // Same factors, bands, matrix, ranges and mode; id, locale and formula are not compared.
    bool operator==(const userDefHRN& other) const;

    // Empties the template; with reset, refills it with the defaults of the language.
    void ClearScoring(int reset);
    void SetAllToDefaults(int reset) { ClearScoring(reset); }

    const QUuid& GetGUID() const { return m_id; }
    int SetGUID(const QUuid* id);
    int HasGUID() const { return m_id.isNull() ? 0 : 1; }
    quint32 GetLocaleID() const { return m_localeId; }

    const FactorMap& GetFactorsMap() const { return m_factors; }
    const HRNRangeMap& GetHRNMap() const { return m_bands; }
    const HRNMatrixMap& GetHRNMatrixValues() const { return m_matrixValues; }
    const FuncRangeVector& GetFuncRanges() const { return m_funcRanges; }
    const std::vector<int>& GetHRNMatrixCells() const { return m_cells; }
    int GetFactorsCount() const { return int(m_factors.size()); }
    int GetFuncFactorRangesCount() const { return int(m_funcRanges.size()); }
    int GetSeverityFactorsCount() const;
    int GetHRNItemsCount() const;
    // Matrix mode: a function factor is set and there are factors.
    int HasFunctionFactor() const;

    // ---- factors
    int AddFactorMap(int id, const mapOfFactors& factor);
    int ReplaceMap(int type, const mapOfFactors& factor);
    // Deletes the factor and numbers the others again from 1.
    int DeleteFactor(int type);
    int DeleteFactors();
    // Appends a value under the next id with the next coefficient; the new id, 0 when missing.
    int AddMapFactor(int type, const QString& description, int& newId);
    int GetAbbreviation(int type, QString& text) const;
    int SetAbbreviation(int type, const QString& text);
    int GetFactorName(int type, QString& text) const;
    int SetFactorName(int type, const QString& text);
    int GetFactorLabel(int type, QString& text) const;
    int GetFactorIconId(int type) const;
    int SetFactorIconId(int type, int iconId);
    QStringList GetAbbreviations() const;
    QStringList GetAllFactorNames() const;
    mapOfFactors* GetMapByType(int type) const;
    int GetLastFactorId() const;
    // The coefficient, NaN when missing.
    double GetFactor(int type, int valueId) const;
    // The coefficient in a standard factor, -1.0 when missing.
    double GetFreqFactor(int valueId) const { return standardFactor(Frequency, valueId); }
    double GetProbFactor(int valueId) const { return standardFactor(Probability, valueId); }
    double GetPerdidaFactor(int valueId) const { return standardFactor(Perdida, valueId); }
    double GetPersonasFactor(int valueId) const { return standardFactor(Personas, valueId); }
    int GetDescAndFactorById(int type, int valueId, std::pair<double, QString>& value) const;
    QString GetFactorGuidance(int type, int valueId) const;
    int SetFactorGuidance(int type, int valueId, const QString& text);
    // For the function factor the value id is a range code.
    int GetDescById(int type, int valueId, QString& text, int withText) const;
    int GetIdsArray(int type, std::vector<int>& ids) const;
    int GetFactorsArray(int type, std::vector<double>& coefficients) const;
    int GetDescStringArray(int type, QStringList& texts) const;

    // ---- function factor and severity
    // Type 0 leaves matrix mode; otherwise the factor loses its values and the formula is kept.
    int SetFunctionFactor(int type, const QString& formula);
    int SetSeverityFactor(int type);
    int GetFunctionFactor() const { return m_functionFactor; }
    int GetSeverityFactor() const { return m_severityFactor; }
    std::string GetFunctionFactorFormula() const { return m_formula; }

    // ---- function ranges, each the interval (min, max]; codes count from 1
    bool ReplaceFuncRanges(const FuncRangeVector& ranges);
    int DeleteFuncRangeItem(const min_max_range* range);
    int GetFunctionRangeCode(double value, int& code) const;
    static bool FuncRangeValid(const FuncRangeVector& ranges, double min, double max);
    static bool AreRangesAdjacent(const FuncRangeVector& ranges, int& index);
    static bool HasFuncRangeDifferentDescriptions(const FuncRangeVector& ranges, int& index);
    static int IsFuncRangeDescriptionInUse(const FuncRangeVector& ranges, const QString& text);
    static int SortFuncRangeValues(FuncRangeVector& ranges, bool descending);
    static double GetFuncRangeMinValue(const FuncRangeVector& ranges);
    static double GetFuncRangeMaxValue(const FuncRangeVector& ranges);
    bool FuncRangeValid(double min, double max) const { return FuncRangeValid(m_funcRanges, min, max); }
    double GetFuncRangeMinValue() const { return GetFuncRangeMinValue(m_funcRanges); }
    double GetFuncRangeMaxValue() const { return GetFuncRangeMaxValue(m_funcRanges); }

    // ---- HRN bands (product mode)
    min_max_range* AddHRNRange(const QString& description, int& newId);
    int DeleteHRNRange(int id);
    int ClearHRNMap();
    int SetHRNFactor(int id, const QString& description);
    int SetHRNMinFactor(int id, double min);
    int SetHRNMaxFactor(int id, double max);
    int GetHRNRangeAndDescByID(int id, QString& description, std::pair<double, double>& range) const;
    // Sorts bands out of order and numbers them again from 1; the number of bands, or 0.
    int SortHRNRanges();
    // Each band starts where the one before ends, or 1 above it.
    bool AreHRNRangesAdjacent(int& id) const;

    // ---- HRN matrix (matrix mode)
    hrn_mat_value* AddHRNMatrixValue(const QString& description, int& newCode, quint32 color);
    int DeleteHRNMatrixValue(int code);
    int ClearHRNMatValues();
    hrn_mat_value* GetHRNMatrixValue(int code) const;
    int SetHRNMatrixValues(const int* cells, int rows, int columns);
    int GetHRNMatrixCellValue(int severityValueId, int rangeCode) const;

    // ---- classification of an HRN number or code
    int GetHRNCode(double value, int& code) const;
    int GetHRNDesc(double value, int& code, quint32& color, QString& description) const;
    // As GetHRNDesc, except that a number below the first band takes the first and one above the
    // last the last; a matrix code and a number that is none still find nothing.
    int GetNearestHRNDesc(double value, int& code, quint32& color, QString& description) const;
    quint32 GetHRNColor(int code) const;
    int GetHRNColorByCode(int code, quint32& color, QString& description) const;
    std::vector<quint32> GetHRNColorsArray() const;
    QString GetHRNName(int code) const;
    int SetHRNColor(int code, quint32 color);
    static QString GetHRNAbbreviation(int type);
    static int IsHRNNone(int code) { return code == 0 ? 1 : 0; }
    static int IsHRNGreaterThanNotApplicable(int code) { return code > 0 ? 1 : 0; }
    int IsHRNNegligible(int code) const;
    int IsHRNLow(int code) const;
    int IsHRNGreaterThanNegligible(int code) const;

    // ---- calculation; a message, when asked for, replaces the text's contents. Calculations
    // set the evaluator's variables, so they must not run at the same time on one template.
    double CalculateHRNFromIds(const ChosenValues& chosen, QString* error = nullptr) const;
    double CalculateFunctionField(const ChosenValues& chosen, QString* error = nullptr) const;
    int CalculateFunctionFieldId(const ChosenValues& chosen, QString* error = nullptr) const;

    static bool AreMapFactorsIdsContinuous(const FactorMap& factors, int& index);
    void AssignAdjacentIdsToFactors();

    // ---- verification and defaults
    int VerifyScoring(int& index) const;
    QString ErrorToString(int code, int index) const;
    int SetFreqToDefault(int reset) { return setFactorToDefault(Frequency, reset); }
    int SetProbToDefault(int reset) { return setFactorToDefault(Probability, reset); }
    int SetPerdidaToDefault(int reset) { return setFactorToDefault(Perdida, reset); }
    int SetPersonasToDefault(int reset) { return setFactorToDefault(Personas, reset); }
    void SetHRNToDefault(int reset);
    bool AreParametersIDSameAsDefault() const;
    // Refreshes the texts of a template of the default shape into the user's language.
    int SetToDefaultLanguage();

    // ---- archive and XML forms
    // The version is the document's; it selects the class reference of the matrix codes.
    // A template read completely but not usable is replaced by the defaults; a damaged
    // archive throws and leaves this template as it was.
    void Serialize(CArchive& ar, quint32 version);
    int MapMembersOfClassToXML() override;
    // Reads into a new template and takes its contents only when the whole file was read.
    int ReadXML(const QString& path) override;

private:
    struct NoDefaults
    {
    };
    explicit userDefHRN(NoDefaults);

    void Copy(const userDefHRN& other);
    void swapContents(userDefHRN& other);
    double standardFactor(int type, int valueId) const;
    // 0 when the factor is missing, else the change is made and 1.
    int changeFactor(int type, const std::function<void(mapOfFactors&)>& change);
    void ClearFuncFactorRanges() { m_funcRanges.clear(); }
    QString GetFunctionRangeDesc(int code) const;
    int ClearMatrixCellValue(int code);
    const min_max_range* findBand(double value, int& id) const;
    // The n-th smallest code of matrix mode, or band id of product mode; false when fewer.
    bool nthHRNId(std::size_t n, int& id) const;
    bool HasFactorsDifferentDescriptions(int& index) const;

    bool CheckFormula() const;
    int setFactorToDefault(int type, int reset);
    bool MapIsQentarDefault(int type) const;
    bool MapHRNIsQentarDefault() const;
    bool ReplaceByDefaultMapping(int type, mapOfFactors& factor) const;
    bool ReplaceHRNMapDescriptionsByDefault();

    void load(CArchive& ar, quint32 version);
    void SerializeHRNMap(CArchive& ar);
    void SerializeFuncRangeMap(CArchive& ar);
    void SerializeHRNMatrixMap(CArchive& ar, quint32 version);
    void SerializeHRNMatrixCellValues(CArchive& ar);
    static void LoadOldMap(CArchive& ar, mapOfFactors& factor);
    XMLNode* SerializeVersionNumber(const char* name, XMLNode* node, int storing, NodeWriter* writer);

    QUuid m_id;
    quint32 m_localeId = 0;
    int m_functionFactor = 0;
    int m_severityFactor = 0;
    // In the ANSI code page, as the formula dialogs and the files keep it.
    std::string m_formula;
    std::vector<int> m_cells;
    FactorMap m_factors;
    HRNRangeMap m_bands;
    HRNMatrixMap m_matrixValues;
    FuncRangeVector m_funcRanges;
    // Scratch state of the calculations: the variables they last set.
    mutable CExpressionEval m_evaluator;
};

} // namespace RisksAssessmentSpace
