#pragma once

#include "serialization/CPicture.h"
#include "serialization/ISerializableObject.h"

#include <QImage>
#include <QString>

#include <memory>

namespace RisksAssessmentSpace {

// A hazard entry of an access point: the hazard code and type, with the detail pictures
// of the hazard before protection, after it and in the gap analysis, and a video path.
class RiskGenData : public CObject, public ISerializableObject
{
    QENTAR_DECLARE_SERIAL(RiskGenData)

public:
    // Which picture CopyPicture copies.
    enum PictureKind : int { InitialPicture = 0, FinalPicture = 1, GapPicture = 2 };
    static constexpr int NoiseType = 4;
    static constexpr int VibrationType = 5;
    static constexpr int ChemicalType = 7;
    static constexpr int ChemicalContactCode = 26;
    // Codes are ids of the language database's hazard list, which numbers them from 1; a
    // code it does not list (a project of another database) is kept, of no type.
    static constexpr int LargestCode = 9999;
    static constexpr int NoType = 0;
    // The type the hazard list gives the code; NoType for a code it does not list, or with
    // no list installed.
    static int TypeOfCode(int code);

    RiskGenData();
    RiskGenData(int code, int type);
    RiskGenData(const RiskGenData& other);
    RiskGenData& operator=(const RiskGenData& other);
    ~RiskGenData() override;

    // Every hazard of the noise or of the vibration type took its calculator when it was chosen,
    // whatever its code; 17 to 20, the codes projects carry for the two, keep theirs whatever type
    // the language database gives them.
    static int IsHazardCodeAcoustic(int code);
    static int IsHazardCodeVibrations(int code);
    static int IsHazardCodeRadiations(int code) { return code == 21 || code == 22; }
    static int IsHazardCodeThermal(int code) { return code == 15; }
    static int IsHazardCodeCollaborative(int code) { return code == 118 || code == 119; }
    static int IsHazardCodeChemical(int code);
    static int IsHazardCodeChemicalContact(int code);
    static int IsHazardPrecalculated(int code);
    int IsCollaborative() const { return IsHazardCodeCollaborative(m_code); }

    void Free();

    int GetCode() const { return m_code; }
    void SetCode(int code) { m_code = code; }
    int GetType() const { return m_type; }
    void SetType(int type) { m_type = type; }
    quint32 GetSortIndex() const { return m_sortIndex; }
    void SetSortIndex(quint32 index) { m_sortIndex = index; }
    int GetUseInitialImg() const { return m_finalUsesInitial; }
    void SetUseInitialImg(int flag) { m_finalUsesInitial = flag; }
    int GetUseGapInitialImg() const { return m_gapUsesInitial; }
    void SetGapUseInitialImg(int flag) { m_gapUsesInitial = flag; }
    // Null unless the picture holds an image.
    CPicture* GetInitialImg() const { return present(m_initial); }
    CPicture* GetFinalImg() const { return present(m_final); }
    CPicture* GetGapImage() const { return present(m_gap); }

    void SetVideoFileName(const QString& path) { m_video = std::make_unique<QString>(path); }
    const QString* GetVideoFileName() const { return m_video.get(); }
    int HasVideoFileName() const { return m_video != nullptr; }
    void DeleteVideoStrName() { m_video.reset(); }

    // ---- pictures; dialogs and messages go through the program's services
    int LoadInitialDetailImg() { return LoadPicture(m_initial); }
    int LoadFinalDetailImg();
    int LoadGapDetailImg() { return LoadPicture(m_gap); }
    int SaveInitialDetailPicture() const { return SavePicture(m_initial.get()); }
    int SaveFinalDetailPicture() const { return SavePicture(m_final.get()); }
    int SaveGapDetailPicture() const { return SavePicture(m_gap.get()); }
    // From a bitmap reduced to the limits; the flags stay.
    int SetInitialDetailPicture(const QImage& bitmap, int maxX, int maxY) { return setFromBitmap(m_initial, bitmap, maxX, maxY); }
    int SetFinalDetailPicture(const QImage& bitmap, int maxX, int maxY) { return setFromBitmap(m_final, bitmap, maxX, maxY); }
    int SetGapDetailPicture(const QImage& bitmap, int maxX, int maxY) { return setFromBitmap(m_gap, bitmap, maxX, maxY); }
    // Adopts the picture (owned from now on).
    int SetInitialDetailPicture(CPicture* picture) { return adopt(m_initial, picture); }
    int SetFinalDetailPicture(CPicture* picture);
    int SetGapDetailPicture(CPicture* picture);
    void DeleteInitialImg() { m_initial.reset(); }
    void DeleteFinalImg() { m_final.reset(); }
    void DeleteGapImg() { m_gap.reset(); }
    int RotateInitialImg(int clockwise);
    int RotateFinalImg(int clockwise);
    int RotateGapImg(int clockwise);
    int ResizeAllHazardPicturesToRes(int maxX, int maxY);
    int CopyPicture(const RiskGenData* other, int which);

    // ---- archive forms
    void SerializeImages(CArchive& ar, quint32 version);
    void SerializeVideoPaths(CArchive& ar);
    int MapMembersOfClassToXML() override;

protected:
    int LoadPicture(std::unique_ptr<CPicture>& slot);
    // 1 after a confirmed dialog when the file was written; 0 for no picture, a cancelled
    // dialog or a failed write (which is shown).
    int SavePicture(const CPicture* picture) const;

private:
    static CPicture* present(const std::unique_ptr<CPicture>& picture);
    int setFromBitmap(std::unique_ptr<CPicture>& slot, const QImage& bitmap, int maxX, int maxY);
    int adopt(std::unique_ptr<CPicture>& slot, CPicture* picture);
    int reduce(std::unique_ptr<CPicture>& slot, int maxX, int maxY);
    void objCopy(const RiskGenData& other);

    quint32 m_sortIndex = 0;
    int m_type = 0;
    std::unique_ptr<CPicture> m_initial;
    std::unique_ptr<CPicture> m_final;
    std::unique_ptr<CPicture> m_gap;
    std::unique_ptr<QString> m_video;
    int m_code = 0;
    int m_finalUsesInitial = 1;
    int m_gapUsesInitial = 1;
};

} // namespace RisksAssessmentSpace
