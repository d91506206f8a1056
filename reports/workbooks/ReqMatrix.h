#pragma once

#include "layout/CLayoutObjectList.h"
#include "layout/CParamData.h"
#include "platform/MfcCollections.h"

#include <QImage>
#include <QString>
#include <QtGlobal>

#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

class CMovrekDoc;
class XlsWorkbook;
class XlsWorksheet;
class XlsCell;
class XlsRange;
struct XlsFormat;

namespace RisksAssessmentSpace {
class CRiskZone;
}

namespace LayoutMatrixSpace {

class CLayoutElement;
class CLayoutTypedElement;
class CLayoutInputElement;
class CLayoutLogicBlock;
class CLayoutLink;
class CLayoutPLC;
class CLayoutSafetyRelay;
class PLCCfgParams;
class MatrixRoutes;

// How the matrix sheets group their inputs and outputs.
enum GroupIOBy { GROUP_IO_BY_ACCESS_POINT = 0, GROUP_IO_BY_MODULE = 1 };

// The safety requirements matrix workbook writer. The layout views of the modules that write
// the workbook take it as a second base; one object writes one workbook at a time.
class ReqMatrix
{
public:
    // Whose people and date the project block of a matrix sheet shows.
    enum XLSPrinting { XLS_PRINT_MATRIX = 0, XLS_PRINT_VALIDATION = 1, XLS_PRINT_PLMATRIX = 2 };

    // The inputs or outputs listed together on a matrix sheet: those of one access point,
    // those wired to one IO module, or all inputs. Copies share the elements, which belong
    // to the layout and are never deleted through a group.
    struct ElementsInGroup
    {
        // The grouping object's id; -1 for a group without one.
        qint32 groupId = -1;
        // 0: an access point, or the single group of all inputs; 1: an IO module. Every
        // builder sets it before the group is used.
        qint32 groupingKind = 0;
        // The access point (kind 0) or the IO module (kind 1); not owned, null for the
        // elements of none and for the group of all inputs.
        CObject* groupingObject = nullptr;
        // In the order added.
        CLayoutObjectList elements;
    };
    // Holds its own copy of every group appended.
    using ElementsInGroupList = CList<ElementsInGroup, ElementsInGroup>;
    // Layout element type to palette index (its low byte).
    using ColorMap = std::map<int, int>;
    // (row, column) to the text last written there.
    using CellTexts = std::map<std::pair<int, int>, QString>;
    // Layout elements by id.
    using ElementsById = std::map<long, CLayoutObject*>;

    ReqMatrix() = default;
    ReqMatrix(const ReqMatrix&) = default;
    ReqMatrix& operator=(const ReqMatrix&) = default;
    virtual ~ReqMatrix() = default;

    // Writes the workbook of the document's layout to file as .xlsx: 1 when written, 0 when
    // the file could not be written (a workbook already there is then left as it was).
    // layoutPicture, when not null and printLayoutSheet is set, becomes the "Layout" sheet.
    // Virtual, so that a view that carries the writer can hand the workbook to another one.
    virtual int SaveSafetyMatrixXLS(int printing, const QString& file, CMovrekDoc* doc, const QImage& layoutPicture,
                            std::set<long> accessPoints, GroupIOBy groupBy, int showModuleIO, int sortByAP,
                            int splitZones, int omitNonLinkedInputs, int printPLMatrix, int printLayoutSheet);

    // The outputs the logic block switches on and off, as texts of element codes.
    void GetOnOffsOuts(CMovrekDoc* doc, CLayoutLogicBlock* block, QString& onText, QString& offText);

    // Writes the element's values of the controller's parameters of one map as a row of
    // text cells, one per parameter in ascending id order from firstColumn, so that they
    // stay under the controller's parameter columns: a parameter without a value gets an
    // empty cell, a value of no parameter is left out. Every cell takes cellFormat, or the
    // sheet's default without one. Returns the number of the map's parameters, the columns
    // the row takes; 0 without controller parameters. No values count as all empty.
    static qint32 EmitPLCAddressCells(int row, int firstColumn, XlsWorksheet* worksheet,
                                      const CParamData* controllerParams, const PLCCfgParams* elementValues,
                                      CParamData::enumParamMap map, const XlsFormat* cellFormat);

protected:
    QString m_strNoUserCode;
    CMovrekDoc* m_pDoc = nullptr;
    qint32 m_nPrinting = 0;
    const XlsFormat* m_xfSmallCenter = nullptr;
    const XlsFormat* m_xfRedBoldCenter = nullptr;
    const XlsFormat* m_xfCenter = nullptr;
    const XlsFormat* m_xfRedCenter = nullptr;
    const XlsFormat* m_xfBoldCenter = nullptr;
    const XlsFormat* m_xfLeft = nullptr;
    const XlsFormat* m_xfRedLeft = nullptr;
    const XlsFormat* m_xfBoldLeft = nullptr;
    const XlsFormat* m_xfLeftNoBorder = nullptr;
    const XlsFormat* m_xfBoldLeftNoBorder = nullptr;
    const XlsFormat* m_xfHeaderCenter = nullptr;
    const XlsFormat* m_xfHeaderLeft = nullptr;
    // The routes of the layout while a workbook is written; copies of the writer that write
    // its sheets share them.
    std::shared_ptr<const MatrixRoutes> m_routes;

    // ---- routes (MatrixRoutes.cpp)
    // The layout's answers, from the routes while a workbook is written.
    std::vector<std::pair<long, long>> relayFunctionsOf(long inputId) const;
    bool triggersInAccessPoint(const CLayoutInputElement& input, long accessPointId) const;
    // The inputs a matrix sheet lists, as CMovrekDoc::LayoutGetInputElements(list, orderByAccessPoint,
    // 0) gives them; with an access point (not -1), only those that trigger something of it.
    CLayoutObjectList inputsOfSheet(int orderByAccessPoint, long accessPointId) const;
    // What the document's PLC queries look through; null outside a workbook.
    const std::map<long, CLayoutObjectList>* elementsByPLC() const;
    // As CMovrekDoc::LayoutGetOutputsAndAuxRelayForAP.
    int outputsOfAccessPoint(long accessPointId, CLayoutObjectList& list) const;
    // Whether the layout has an input a matrix sheet may list.
    bool layoutHasInputs() const;
    // The document's access points of the ids, in the document's order; all for no ids.
    std::vector<RisksAssessmentSpace::CRiskZone*> accessPointsAmong(const std::set<long>& ids) const;

    // ---- fonts, formats and shared cell helpers (ReqMatrix.cpp)
    void PrepareFonts(XlsWorkbook& workbook);
    static int GetHeightFromLimitedWidthCell(int width, const QString& text, const QString& faceName);
    static int GetLastValueOnCell(CellTexts cells, std::pair<int, int> cell, QString& text);
    static void AddCellBorders(const XlsCell* cell, int style);
    static void AddRangeBorders(const XlsRange* range, int style);

    // ---- project block (ReqMatrixProjectBlock.cpp)
    int EmitProjectInformation(XlsWorksheet* sheet, XLSPrinting printing, int row, int column);

    // ---- output switching (ReqMatrixSwitching.cpp)
    void GetSetOfOuts(CMovrekDoc* doc, CLayoutLogicBlock* block, std::set<long>& outputs);
    unsigned GetTriggeredSafetyReferenceAsString(const CLayoutElement* input, const CLayoutTypedElement* output,
                                                 QString& reference, const QString& otherText,
                                                 const QString& noTypeText) const;

    // ---- grouping (ReqMatrixGroups.cpp)
    int GetOutsForZone(ElementsInGroupList* groups, const std::set<long>& accessPoints);
    int GetInpsForModuleIO(ElementsInGroupList* groups);
    int GetOutsForModuleIO(ElementsInGroupList* groups);

    // ---- matrix sheets (ReqMatrixSafetyMatrix.cpp, ReqMatrixPLMatrix.cpp)
    // The state of one safety matrix sheet while it is written.
    class SafetyMatrixSheet;
    int EmitSafetyMatrixForZones(XlsWorksheet* sheet, const QString& sheetName, const ColorMap& colorMap,
                                 std::set<long> accessPoints, GroupIOBy groupBy, int showModuleIO, int sortByAP,
                                 int omitNonLinkedInputs, int splitZones);
    int EmitDetectionFieldDevices(XlsWorksheet* sheet, std::set<CLayoutInputElement*> inputs, int row, int column);
    int EmitSpansOfControlPLForZones(XlsWorksheet* sheet, const QString& sheetName, const ColorMap& colorMap,
                                     std::set<long> accessPoints, GroupIOBy groupBy, int showModuleIO,
                                     int sortByAP, int omitNonLinkedInputs, int splitZones);

    // ---- logic sheet (ReqMatrixLogicSheet.cpp)
    int EmitLogic(XlsWorkbook& workbook, XlsWorksheet* matrixSheet, const QString& sheetName,
                  const ColorMap& colorMap, std::set<long> accessPoints, GroupIOBy groupBy);

    // ---- PLC and safety relay sheets (ReqMatrixPLCSheets.cpp, ReqMatrixInputMatrix.cpp,
    //      ReqMatrixOutputMatrix.cpp)
    int EmitPLCTables(XlsWorkbook& workbook, const XlsFormat* format, QString inputsTitle, QString outputsTitle,
                      const ColorMap* colorMap);
    int EmitSafetyRelayMatrix(XlsWorkbook& workbook, const XlsFormat* format, QString inputsTitle,
                              QString outputsTitle, const ColorMap* colorMap);
    int EmitSafetyRelayInfo(XlsWorkbook& workbook, const XlsFormat* format, const ColorMap* colorMap);
    int EmitRelayInfo(XlsWorksheet* sheet, const XlsFormat* format, QString title, CLayoutSafetyRelay* relay,
                      const ColorMap* colorMap, int printing, int column, int row);
    int EmitInputMatrix(XlsWorksheet* sheet, const XlsFormat* format, QString title, CLayoutPLC* plc,
                        const CLayoutObjectList& inputs, const ColorMap* colorMap, int printing, int col0,
                        int row0);
    int EmitInputMatrix(XlsWorksheet* sheet, const XlsFormat* format, QString title, CLayoutSafetyRelay* relay,
                        const ColorMap* colorMap, int printing, int col0, int row0);
    int EmitOutputMatrix(XlsWorksheet* sheet, const XlsFormat* format, QString title, CLayoutPLC* plc,
                         const CLayoutObjectList& outputs, const ColorMap* colorMap, int printing, int col0,
                         int row0);
    int EmitOutputMatrix(XlsWorksheet* sheet, const XlsFormat* format, QString title, CLayoutSafetyRelay* relay,
                         const ColorMap* colorMap, int printing, int col0, int row0);

    // ---- reset list and test validations (ReqMatrixResetList.cpp, ReqMatrixTestValidations.cpp)
    int EmitResetList(XlsWorksheet* sheet, CLayoutPLC* plc, const ColorMap* colorMap, ElementsById& resets,
                      int& column, int& row);
    int EmitTestValidationParams(XlsWorksheet* sheet, CLayoutLink* link, int column, int row,
                                 CLayoutElement* element, QString failText, QString passText, int testCount);
    int InputHasEmptyValidationLinks(CLayoutInputElement* input, const CLayoutObjectList* elements);
    int EmitElementTest(XlsWorksheet* sheet, const QString& sheetName, const ColorMap* colorMap, int col0,
                        int row0);
    int EmitElementTestValidationsStepByStep(XlsWorksheet* sheet, const ColorMap* colorMap, int col0, int row0);

    // ---- element tables (ReqMatrixElementTables.cpp)
    int EmitIOModulesInfo(XlsWorkbook& workbook, const XlsFormat* format, const ColorMap* colorMap);
    int EmitElementList(XlsWorksheet* sheet, const XlsFormat* format, const QString& sheetName,
                        const ColorMap* colorMap, int col0, int row0);
    int EmitBOM(XlsWorksheet* sheet, const QString& sheetName, const ColorMap* colorMap, int col0, int row0);
    int EmitElementCodeTable(XlsWorksheet* sheet, const QString& sheetName, const ColorMap* colorMap, int col0,
                             int row0);

    // ---- workbook (ReqMatrixWorkbook.cpp)
    int EmitLayout(XlsWorkbook& workbook, const QImage& layoutPicture);
};

} // namespace LayoutMatrixSpace
