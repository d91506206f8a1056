#pragma once

#include "platform/ColorRef.h"
#include "plcalc/FuncData.h"
#include "riskdata/CAnalisysTaskCollection.h"
#include "riskdata/MachineData.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskGenData.h"
#include "serialization/CPicture.h"
#include "serialization/ISerializableObject.h"

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QtGlobal>
#include <QString>

#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

class CArchive;
class CImageList;
class CSeqIdGen;
class QPainter;

namespace RisksAssessmentSpace {

class userDefHRN;

// Which modes an assessment counts.
enum assessmentType : int { AllModes = -1, OperationModes = 0, TaskSteps = 1 };

// The key hazard of a clone group and its clones, with their modes and hazard indexes.
struct RiskGroup
{
    RiskData* KeyRisk = nullptr;
    ModeData* KeyMode = nullptr;
    unsigned KeyIndex = 0;
    std::vector<RiskData*> CloneRisks;
    std::vector<ModeData*> CloneModes;
    std::vector<unsigned> CloneIndexes;
};

// An access point: a place of the machine where people meet hazards, drawn on the
// machine's drawing and on the layout. It owns its tasks, hazard entries, modes (each
// with one hazard per entry, at the entry's index), the safety functions of the standard
// PL model that protect it and its picture.
//
// Colours are COLORREF values (0x00BBGGRR, platform/ColorRef.h). Bounding boxes are
// QRects used by their four coordinates (QRect::setCoords): right and bottom are the
// outline's own values (the largest x and y), never QRect's width-based ones, and files
// hold them as four plain ints, not in the archive's QRect form.
class CRiskZone : public CObject, public ISerializableObject
{
    QENTAR_DECLARE_SERIAL(CRiskZone)

public:
    using FuncData = PerformanceLevelCalculation::FuncData;
    // The safety functions in list order; a position is an index, NullPosition for none.
    using SFList = std::vector<std::unique_ptr<FuncData>>;
    using POSITION = int;
    static constexpr POSITION NullPosition = -1;
    static constexpr unsigned NoIndex = ~0u;

    // Which hazard picture BuildImageListForHazards shows.
    enum ImageToUse : int { InitialImage = 0, FinalImage = 1, GapImage = 2 };
    // Outline selectors of the geometry operations.
    enum Outline : int { DesignOutline = 0, LayoutOutline = 1 };
    enum GeometryKind : quint8 { Rectangle = 0, Ellipse = 1, Polygon = 2 };

    // One row of GetRisksForSF.
    struct RiskAndPLrData
    {
        RiskGenData* Entry = nullptr;
        ModeData* Mode = nullptr;
        RiskData* Risk = nullptr;
    };

    CRiskZone();
    // A rectangle or ellipse through the normalised corners.
    CRiskZone(quint8 geometryType, int x1, int y1, int x2, int y2);
    // A polygon through a copy of the points (none for a null pointer or a count below 1).
    CRiskZone(const QPoint* points, int count);
    CRiskZone(const CRiskZone& other);
    CRiskZone& operator=(const CRiskZone& other);
    ~CRiskZone() override;

    // Copies everything but ScaleImgWhenPrint and UUID.
    void DeepCopy(const CRiskZone& other);
    // Frees hazards, modes, safety functions and tasks; geometry and picture stay.
    void DeleteContents();

    // ---- plain members
    int IsBackgroundUpdateRequired() const { return RequiresBackgroundUpdate; }
    void SetRequiresBackgroundUpdate(int flag) { RequiresBackgroundUpdate = flag; }
    quint16 GetAccessPointType() const { return ApType; }
    void SetAccessPointType(quint16 type) { ApType = type; }
    int GetID() const { return Id; }
    void SetID(int id) { Id = id; }
    QString GetDescription() const { return Description; }
    void SetDescription(const QString& text) { Description = text; }
    CAnalisysTaskCollection& GetHazardTasks() { return Tasks; }
    const CAnalisysTaskCollection& GetHazardTasks() const { return Tasks; }
    SFList& GetZoneFuncLst() { return ZoneFuncLst; }
    SFList& GetSFList() { return ZoneFuncLst; }
    const SFList& GetSFList() const { return ZoneFuncLst; }
    std::vector<std::unique_ptr<RiskGenData>>& GetGenericRiskData() { return HazardEntries; }
    const std::vector<std::unique_ptr<RiskGenData>>& GetGenericRiskData() const { return HazardEntries; }
    std::vector<std::unique_ptr<ModeData>>& GetModesLst() { return Modes; }
    const std::vector<std::unique_ptr<ModeData>>& GetModesLst() const { return Modes; }
    int UsesImg() const { return UsesExternalDetailImg; }
    void SetUsesImg(int flag) { UsesExternalDetailImg = flag; }
    CPicture* GetPicture() const { return ExternalDetailImgPath.get(); }
    int IsImgStreched() const { return ScaleImgWhenPrint; }
    void SetImgStrech(int flag) { ScaleImgWhenPrint = flag; }
    int GetPenWidth() const { return BorderWidth; }
    void SetPenWidth(int width) { BorderWidth = width; }
    quint32 GetPenColor() const { return BorderColor; }
    void SetPenColor(quint32 colour) { BorderColor = colour; }
    int GetPenStyle() const { return BorderStyle; }
    int HasHatch() const { return HasHatchFlag; }
    void SetHatch(int flag) { HasHatchFlag = flag; }
    quint32 GetHatchColor() const { return HatchColor; }
    void SetHatchColor(quint32 colour) { HatchColor = colour; }
    int GetHatchStyle() const { return HatchStyle; }
    void SetHatchStyle(int style) { HatchStyle = style; }
    int IsTransparent() const { return Transparent; }
    void SetTransparent(int flag) { Transparent = flag; }
    quint32 GetHatchBkColor() const { return BkgndColor; }
    void SetHatchBkColor(quint32 colour) { BkgndColor = colour; }
    quint8 GetGeometryType() const { return GeometryType; }
    quint8 GetLabelPos() const { return LabelPosition; }
    void SetLabelPos(quint8 position) { LabelPosition = position; }
    quint32 GetLabelColor() const { return LabelColor; }
    void SetLabelColor(quint32 colour) { LabelColor = colour; }
    const std::vector<QPoint>& GetDesignPoints() const { return DesignPointList; }
    const std::vector<QPoint>& GetLayoutPoints() const { return LayoutPointList; }
    const QString* GetUUID() const { return &UUID; }
    void SetUUID(const QString& uuid) { UUID = uuid; }

    // ---- hazard entries; entry i and hazard i of every mode are one hazard
    unsigned AddRiskCode(const RiskGenData& entry);
    unsigned AddRiskCode(int code, int type);
    unsigned AddHazard(int code, int type, const RiskData& hazard, ModeData* selected);
    bool DeleteRiskCode(unsigned index);
    int DeleteRiskData(ModeData* mode, unsigned index);
    void FreeRiskCodes();
    void DeleteRiskCodesIfModesAreEmpty();
    unsigned GetRiskCount() const { return unsigned(HazardEntries.size()); }
    int MoveHazard(unsigned from, unsigned to);
    int SwapHazards(unsigned a, unsigned b);
    int SortHazardsByCode();
    int SortHazardsByType();
    int SortHazardByUserArray(std::map<unsigned, unsigned> positions);
    int SortHazardsInModes();
    unsigned GetApplyModeCount(unsigned index) const;
    // With a scoring, the residual hazards it finds; without one, every applied hazard.
    unsigned GetAppliedRiskByAsTypeCount(assessmentType type, const userDefHRN* residualBy = nullptr) const;
    int HasGapData() const;
    int HasNonApplicableRisks() const;
    int GetMaxZoneHazardPerfLevel() const;
    int GetMaxModeHazardPerfLevel(unsigned, const std::vector<ModeData*>* modes) const;
    void ResetAllHRNParameters(const userDefHRN* scoring);
    int ResizeAllHazardPicturesToRes(int x, int y);
    int BuildImageListForHazards(ImageToUse which, int size, int keepAspect, CImageList& list, QRgb mask) const;
    unsigned GetAllPictures(std::vector<CPicture*>& pictures) const;

    // ---- modes and tasks
    int AddMode(int modeId, int taskId, const QString& description, const ModeData* source, int a, int b, int c,
                int d, const userDefHRN* scoring);
    int DeleteMode(ModeData* mode);
    int DeleteModesByTaskId(int taskId);
    void FreeModeData();
    ModeData* FindMode(int modeId, const QString& description) const;
    int RenameMode(ModeData* mode, const QString& name);
    int MoveModeUp(const ModeData* mode);
    int MoveModeDown(const ModeData* mode);
    ModeData* GetModeAtPos(int pos, quint8 byTask, int taskId) const;
    int GetModeStepsForTaks(int taskId, std::vector<ModeData*>& steps) const;
    long GetTaskStepList(int taskId, std::vector<ModeData*>& steps) const;
    int ZoneHasTaskHasSteps() const;
    int GetTaskCount() const { return int(Tasks.GetCount()); }
    int GetTaskData(int taskId, QString& name, QString& description, QString& third) const;
    QString GetHazardTaskName(int taskId) const;
    int CopyTask(int sourceTaskId, int targetTaskId, int a, int b, int c, std::vector<ModeData*>& added);
    int ChangeHazardDescForTask(int taskId, const QString& description, int index);
    int CopyHazardTaskModeDescToMode(int taskId, const ModeData* source);

    // ---- clone groups
    RiskData* GetRisksByGroup(quint32 group, RiskGroup& result) const;
    RiskData* ClearRiskGroup(quint32 group);
    unsigned GetRiskKeyIndex(quint32 group) const;
    int GetKeyGroups(std::map<quint32, RiskData*>& keys) const;
    int IsGroupKey(quint32 group) const;
    int HasClonesInRisk(quint32 group) const;
    int GetClones(quint32 group, std::vector<RiskData*>& clones) const;
    unsigned UnLockRisk(int index);
    int ReMapMCGroups(CSeqIdGen& sequence);

    // ---- pictures, video and machine data
    int SetPicture(const QByteArray& enhMetafile, int flag = 1);
    int SetPictureAsBmp(const QImage& bitmap, int flag);
    // Takes ownership; 0 for null.
    int SetPicture(CPicture* picture);
    int CopyPicture(const CPicture* source);
    const QString* GetVideoFileName() const { return VideoFileName.isEmpty() ? nullptr : &VideoFileName; }
    void SetVideoFileName(const QString& path) { VideoFileName = path; }
    void DeleteVideoStrFileName() { VideoFileName.clear(); }
    int GetMachineInfo(MachineData& output) const;
    void SetMachineInfo(const MachineData& data);
    void ClearMachineInfo();
    // "A07" style; the returned text is shared by every access point until the next call.
    const QString& GetAccessPointTag() const;

    // ---- geometry; which is an Outline, any other value does nothing
    void DefinePen(int width, quint32 colour, int style);
    void DefineHatch(quint32 colour, int style, int transparent, quint32 background);
    int CalculateCentroid(float& x, float& y, int which) const;
    void ReCalculateCentroid(int which);
    QPoint GetCentroid(int which) const;
    void GetBoundBox(QRect& box, int which) const;
    void GetBoundBox(QRect* box, int which) const;
    void UpdateBoundBox(int which);
    double GetArea(int which) const;
    unsigned GetGeometryPointCount(int which) const;
    void GetLabelPoint(QPoint& point, int which) const;
    int HitTest(const QPoint* point, int which) const;
    // The grip index and, when asked, the address of that vertex; -1 when none.
    int GripHitTest(const QPoint* point, QPoint** vertex, int tolerance, int which);
    int IsCentroidHit(const QPoint* point, int tolerance, int which) const;
    std::pair<unsigned, unsigned> GetHittedSegment(QPoint point, float tolerance, int which) const;
    // The design box in the exchange coordinates of the safety design tool; 0 without the
    // vertical reference of the drawing view (null when no drawing view is open).
    int GetBoundBoxForCorvane(QRect& box, const int* referenceY) const;
    int AddPointToPolygonGeometry(QPoint point, long index, int which);
    int AddPointToPolygonGeometry(QPoint point, long index);
    int RemovePoint(long index, int which);
    int RemovePoint(long index);
    QSize MoveTo(const QPoint* target, int which);
    int RotateAroundPoint(double degrees, QPoint centre, int which);
    int ConvertAllGeometryToPolygon();
    int ConvertGeometryToBoundingRect();
    int CopyDesignPointsToLayoutPoints();
    void DeleteDesignGeometry() { DesignPointList.clear(); }
    void DeleteLayoutGeometry() { LayoutPointList.clear(); }

    // ---- drawing in the outline's own coordinates
    void Draw(QPainter* painter, const QFont* font, int selected, int gripSize, int selectedGrip, int which) const;
    void DrawGrayScale(QPainter* painter, const QFont* font, int which) const;
    void DrawGripPoints(QPainter* painter, int size, int selectedGrip, int which) const;
    void DrawRubberBandGrip(QPainter* painter, const QPoint* point, int grip, int which);
    void DrawRubberBandPoly(QPainter* painter, int which) const;

    // ---- safety functions of the standard model and their measures
    POSITION AddSF(quint32 code, const FuncData& function);
    int CopyFunction(quint32 code, const FuncData* source);
    FuncData* GetSFByCode(quint32 code) const;
    FuncData* GetSFByUUID(const QString& uuid) const;
    POSITION GetSFPosById(quint32 code) const;
    FuncData* GetSFByPos(POSITION pos) const;
    int GetSFCount() const { return int(ZoneFuncLst.size()); }
    quint32 GetMaxSFId() const;
    void DeleteFunctionList() { ZoneFuncLst.clear(); }
    int DeleteSFByPos(POSITION pos, int ask, int unlink);
    int DeleteAllSFs(int ask, int unlink);
    MCData* GetMCForSF(quint32 id) const;
    int GetMCCountForSFId(quint32 id) const;
    int GetMCListForSFId(quint32 id, std::vector<ModeData*>& modes, std::vector<MCData*>& measures,
                         std::vector<int>& indexes, int clear) const;
    int GetMCArrays(std::vector<ModeData*>& modes, std::vector<MCData*>& measures, std::vector<int>& indexes,
                    quint8 clear) const;
    std::map<quint32, std::vector<MCData*>> GetAllMCsBySFId(quint32 id) const;
    std::set<quint32> GetAllSafetyFunctionsIds() const;
    int GetMCRefStrings(quint32 id, QString& text) const;
    int GetMaxPLrForSF(quint32 id, MCData*& measure) const;
    int GetRisksForSF(quint32 id, std::vector<RiskAndPLrData>& rows, int append) const;
    int IsSharedSafety(long id) const;
    int IsMeasureApplied(long measureId) const;
    int HasMCs() const;
    int ChangeSFRefFromCorrectiveMeasures(quint32 oldId, quint32 newId);
    int ReplaceSFIdForCorrectiveMeasures(quint32 oldId, quint32 newId);
    int DeleteSFRefFromCorrectiveMeasures(quint32 id);
    int RestartCMValidation(int flag);
    int IsAllMCResponsiblesDefault() const;

    // ---- archive form (the version comes from the application)
    void Serialize(CArchive& ar) override;
    void SerializeModeData(CArchive& ar, quint32 flags, quint32 version);
    void SerializeHazardTasks(CArchive& ar, quint32 version);
    static int SerializeSubsistemas(CArchive& ar, FuncData::SubsystemList* subsystems);

    // ---- templates; kind is 0 or the template tag (RiskData::FlagsTPX ...)
    quint32 SerializeAsTemplate(CArchive& ar, quint32 kind, int normative, const userDefHRN* scoring);
    int SaveRiskAsTemplate(CArchive& ar, const ModeData* mode, unsigned index, int withImages, int normative,
                           const QUuid* scoringId) const;
    int LoadRiskAsTemplate(CArchive& ar, int normative, int createMissingModes, int applied, int resetFlag,
                           int intoOneMode, ModeData* target, const userDefHRN* scoring);
    int ImportTPL(const QString& path);

    // ---- XML
    int MapMembersOfClassToXML() override;
    // The Performance Level export of the access point and its safety functions.
    int SaveAsXML(XMLDocument& doc, XMLNode& parent) const;
    // The access point as a zone of the Corvane exchange file with its standard-model safety
    // functions, appended to node; its UUID becomes the zone's new identifier. The drawing's
    // height in device units mirrors the box as the tool expects; null keeps design
    // coordinates. 0 when no identifier could be made (the zone then stays empty).
    int SaveAsXMLforCorvane(XMLDocument& doc, XMLNode& node, const int* drawingHeight = nullptr);
    // The zone element with its identifier, name and box, without safety functions; null when
    // no identifier could be made, the empty element then left in node.
    XMLNode* AppendCorvaneZone(XMLDocument& doc, XMLNode& node, const int* drawingHeight);

private:
    // core: construction, hazards, modes, clone groups, pictures
    void copyMembers(const CRiskZone& other);
    void DeepCopyModeData(const std::vector<std::unique_ptr<ModeData>>& source);

    // geometry and drawing
    std::vector<QPoint>* outline(int which);
    const std::vector<QPoint>* outline(int which) const;
    QRect* boundBox(int which);
    std::pair<float, float>* centroid(int which);
    // After a vertex was added or removed: new box and centroid, background redrawn when
    // the box moved.
    void polygonEdited(int which);

    // safety functions and measure links

    // archive, template and XML forms
    void SerializeRiskData(CArchive& ar, quint32 version);
    void requireModesInStep() const;
    void SerializePLData(CArchive& ar, quint32 version);
    void SaveModeData(CArchive& ar, quint32 version);
    void LoadModeData(CArchive& ar, quint32 flags, quint32 version);
    void SerializeImageBackground(CArchive& ar, quint32 version);
    void SerializeGeometry(CArchive& ar, quint32 version);
    void LoadGeometryUpTov192(CArchive& ar, quint32 version);
    void SerializeMachineInfo(CArchive& ar, quint32 version);
    void SerializeDrawingAttributes(CArchive& ar);
    void LoadForm(CArchive& ar, quint32 version);
    void AdoptLoadedForm(CRiskZone& read);
    void LoadTemplateContent(CArchive& ar, quint32 kind, quint32 version);
    void GiveMissingHazards(unsigned index, int applied);
    static std::vector<std::unique_ptr<RiskGenData>> LoadRiskCodes(CArchive& ar);
    static SFList LoadFunctions(CArchive& ar, quint32 version, bool withSubsystems);
    XMLNode* SerializerDesignGeometry(const char* key, XMLNode* node, int storing, NodeWriter* writer);
    XMLNode* SerializerLayoutGeometry(const char* key, XMLNode* node, int storing, NodeWriter* writer);

    int RequiresBackgroundUpdate = 1;
    quint16 ApType = 2;
    int Id = 0;
    QString Description;
    CAnalisysTaskCollection Tasks;
    SFList ZoneFuncLst;
    std::vector<std::unique_ptr<RiskGenData>> HazardEntries;
    std::vector<std::unique_ptr<ModeData>> Modes;
    int UsesExternalDetailImg = 0;
    std::unique_ptr<CPicture> ExternalDetailImgPath;
    int ScaleImgWhenPrint = 0;
    int BorderWidth = 0;
    quint32 BorderColor = 0;
    int BorderStyle = 0;
    int HasHatchFlag = 0;
    quint32 HatchColor = 0;
    int HatchStyle = 0;
    int Transparent = 0;
    quint32 BkgndColor = 0;
    quint8 GeometryType = Rectangle;
    QRect DesignBoundBox;
    QRect LayoutBoundBox;
    std::vector<QPoint> DesignPointList;
    std::vector<QPoint> LayoutPointList;
    std::pair<float, float> DesignCentroid{0.0f, 0.0f};
    std::pair<float, float> LayoutCentroid{0.0f, 0.0f};
    quint8 LabelPosition = 0;
    quint32 LabelColor = 0;
    QString VideoFileName;
    int HasMachineInfo = 0;
    MachineData MachineInfo;
    QString UUID;
};

} // namespace RisksAssessmentSpace
