#pragma once

#include "riskdata/MCValidationData.h"
#include "riskdata/collectionOfValueItemForDialog.h"

#include <QSize>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class CPicture;

namespace RisksAssessmentSpace {

// A corrective measure chosen against a hazard: its path through the measure tree, the
// texts that justify it, up to three pictures, the required level from the risk graph,
// the safety function that carries it out, its implementation and validation records and
// the saved values of the calculator that produced it.
class MCData : public CObject, public ISerializableObject
{
    QENTAR_DECLARE_SERIAL(MCData)

public:
    // Roots of the measure tree from program version 4.0.3 on; paths of older projects
    // begin directly with an option id of the older tree.
    static constexpr int RootGeneral = 500;
    static constexpr int RootGuards = 501;
    static constexpr int RootGuardsMigrated = 503;
    static constexpr int RootInformation = 502;
    static constexpr int LastOldOptionId = 236;
    static constexpr quint16 FirstNewTreeMinor = 85;
    // The implementation and validation records are stored from 1.95 on.
    static constexpr quint16 FirstRecordsMinor = 95;
    // The W the risk graph of IEC 62061 was answered with is stored from 1.103 on, after
    // the records.
    static constexpr quint16 FirstProbSILWMinor = 103;

    MCData();
    // A measure about to be read from a file of 1.95 or later: its records take their dates
    // from the file.
    explicit MCData(MCValidationData::ToBeRead);
    MCData(const MCData& other);
    MCData& operator=(const MCData& other);
    ~MCData() override;

    // The risk-graph and descriptive fields, the pictures, the safety function and the
    // saved values; the path only when the source has one. Validation fields and both
    // records stay. 0 for a null source.
    int Copy(const MCData* source);
    // Empties the path and frees the pictures.
    void Free();

    quint32 GetSFId() const { return SFId; }
    void SetSFId(quint32 id) { SFId = id; }
    int IsDirectPL() const { return IsDirectPLr; }
    int GetPLr() const { return PL; }
    void SetPlrOrSIL(int level, int direct);
    // 'a' to 'e' for levels 1 to 5, '-' for none.
    char GetPLrAsLetter() const;
    int IsPLrAssigned() const { return PL >= 1 && PL <= 5; }
    int GetLesion() const { return CatInjury; }
    void SetLesion(int branch) { CatInjury = branch; }
    int GetFreq() const { return CatFrequency; }
    void SetFreq(int branch) { CatFrequency = branch; }
    int GetProbability() const { return CatProbability; }
    void SetProbability(int branch) { CatProbability = branch; }
    int GetCategory() const { return Category; }
    void SetCategory(int category) { Category = category; }
    int GetProbSILW() const { return ProbSILW; }
    void SetProbSILW(int value) { ProbSILW = value; }

    const QString& GetRefElement() const { return RefElement; }
    void SetRefElement(const QString& text) { RefElement = text; }
    const QString& GetResultStr() const { return Result; }
    void SetResultStr(const QString& text) { Result = text; }
    const QString& GetInfoStr() const { return InfoStr; }
    void SetInfoStr(const QString& text) { InfoStr = text; }
    const QString& GetManualInfoStr() const { return ManualInfo; }
    void SetManualInfoStr(const QString& text) { ManualInfo = text; }
    int IsValidated() const { return Validated; }
    void SetValidated(int validated) { Validated = validated; }
    const QString& GetValComment() const { return ValidationComments; }
    void SetValidationComment(const QString& text) { ValidationComments = text; }
    void ResetValidationData();

    MCValidationData* GetMCImplData() { return &MCImplData; }
    MCValidationData* GetMCValData() { return &MCValData; }
    collectionOfValueItemForDialog& GetCalculatorValues() { return CalculatorValues; }
    collectionOfValueItemForDialog& GetSecondCalculatorValues() { return SecondCalculatorValues; }

    // ---- path of options
    int AddOption(int id);
    void DeleteOptions() { OptionsPath.clear(); }
    int SetOptionsSize(int count);
    // An empty array empties the path.
    void ReplaceOptions(const std::vector<int>& options) { OptionsPath = options; }
    int GetOptionsCount() const { return int(OptionsPath.size()); }
    // 0 for an index out of range.
    int GetOptionAt(int index) const;
    const int* GetOptionsData() const { return OptionsPath.data(); }
    int HasOptions() const { return !OptionsPath.empty(); }
    int OptionArrayIsValidAndNotEmpty() const { return HasOptions(); }
    int HasMCType(int id) const;
    // The first option below the root, -1 for an empty path.
    int GetFirstOptionOfHierarchy() const;
    // Puts the root of the new tree in front of a path of the older tree; 0 when the path
    // is empty, not of the older tree, or of an option the new tree has no root for.
    int MigrateTo_v403();
    // The measure-tree descriptions of the path, each followed by separator ("\r\n" when
    // null), then the result text when asked; 0 for an empty path.
    int GetMCsAsString(QString& text, const QString* separator, int appendResult) const;
    // The same with each option's description from describe (id, text; false for none).
    int GetMCsAsString(QString& text, const QString* separator, int appendResult,
                       const std::function<bool(int, QString&)>& describe) const;

    // ---- pictures (index 1 to 3 in the names)
    CPicture* GetPicture1() const { return pictures[0].get(); }
    CPicture* GetPicture2() const { return pictures[1].get(); }
    CPicture* GetPicture3() const { return pictures[2].get(); }
    // A path that names no file gives 0 and keeps the picture; a file that does not load
    // leaves none.
    int LoadPicture1(const QString& path) { return loadPicture(0, path); }
    int LoadPicture2(const QString& path) { return loadPicture(1, path); }
    int LoadPicture3(const QString& path) { return loadPicture(2, path); }
    void FreePicture1() { pictures[0].reset(); }
    void FreePicture2() { pictures[1].reset(); }
    void FreePicture3() { pictures[2].reset(); }
    // The picture held is given back: 0, nothing changes. Otherwise the held one goes and a
    // copy of the source takes its place; 0 and none for a null source or a failed copy.
    int CopyToPicture1(const CPicture* source) { return copyToPicture(0, source); }
    int CopyToPicture2(const CPicture* source) { return copyToPicture(1, source); }
    int CopyToPicture3(const CPicture* source) { return copyToPicture(2, source); }
    int HasFirstPicture() const { return hasPicture(0); }
    int HasSecondPicture() const { return hasPicture(1); }
    int HasThirdPicture() const { return hasPicture(2); }
    int GetPictureCount() const { return hasPicture(0) + hasPicture(1) + hasPicture(2); }
    // (0, 0) without a picture.
    QSize GetPicture1Size() const { return pictureSize(0); }
    QSize GetPicture2Size() const { return pictureSize(1); }
    QSize GetPicture3Size() const { return pictureSize(2); }

    // Storing writes the newest form; loading reads the form of the version word given
    // and migrates paths of files before 1.85.
    void Serialize(CArchive& ar, quint32 version);
    int MapMembersOfClassToXML() override;

private:
    void deepCopyObj(const MCData& source);
    void copyPictures(const MCData& source);
    int loadPicture(int index, const QString& path);
    int copyToPicture(int index, const CPicture* source);
    int hasPicture(int index) const;
    QSize pictureSize(int index) const;
    void serializeHeader(CArchive& ar, quint32 version);
    void serializePictures(CArchive& ar, quint32 version);
    void serializePath(CArchive& ar, quint32 version);

    quint32 SFId = 0;
    int IsDirectPLr = 0;
    int PL = 0;
    int CatInjury = 0;
    int CatFrequency = 0;
    int CatProbability = 0;
    int Category = 0;
    int ProbSILW = 0;
    QString RefElement;
    QString Result;
    QString InfoStr;
    QString ManualInfo;
    int Validated = 0;
    QString ValidationComments;
    MCValidationData MCImplData;
    MCValidationData MCValData;
    std::vector<int> OptionsPath;
    // A picture is loaded exactly while its pointer is set.
    std::array<std::unique_ptr<CPicture>, 3> pictures;
    collectionOfValueItemForDialog CalculatorValues;
    collectionOfValueItemForDialog SecondCalculatorValues;
};

} // namespace RisksAssessmentSpace
