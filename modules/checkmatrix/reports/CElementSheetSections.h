#pragma once

#include "modules/checkmatrix/reports/OutLinkPairs.h"

#include "reports/RtfFormats.h"

#include <QString>

class CRTFWriter;
class CValidationReport;
namespace LayoutMatrixSpace {
class CLayoutESSElement;
class CLayoutElement;
class CLayoutPLC;
class CLayoutTypedElement;
class CValidableElement;
} // namespace LayoutMatrixSpace

// The sections an element's validation sheet writes below its tests: the outputs, logic
// expressions, detection devices and resets an input acts through, the comments, the
// elements of an embedded safety device and the PLC parameters of inputs, outputs and PLCs.
class CElementSheetSections
{
public:
    explicit CElementSheetSections(CValidationReport& report);

    // ---- links and comments (CElementSheetSections.cpp)
    void WriteOutputsSection(CRTFWriter& rtf, const OutLinkPairs* outputs, int labelWidth, int width);
    void WriteLogicExpressionsSection(CRTFWriter& rtf, const LogicBlockList* blocks, int e1, int e2, int e3, int e4,
                                      int width);
    void WriteDetectionDevicesSection(CRTFWriter& rtf, LayoutMatrixSpace::CLayoutElement* element, int width);
    void WriteResetsSection(CRTFWriter& rtf, const ResetLinkPairs* resets, int e1, int e2, int width);
    void WriteCommentsSection(CRTFWriter& rtf, LayoutMatrixSpace::CValidableElement* data, int width, bool marked);

    // ---- embedded solutions and parameters (ElementSheetParameters.cpp)
    // The number of elements the ESSD holds; 0, writing nothing, without one.
    int WriteEmbeddedSolutionsSection(CRTFWriter& rtf, LayoutMatrixSpace::CLayoutESSElement* essd, int e1, int e2,
                                      int e3, int width);
    bool WriteInputParametersSection(CRTFWriter& rtf, LayoutMatrixSpace::CLayoutElement* input, int width);
    bool WriteOutputParametersSection(CRTFWriter& rtf, LayoutMatrixSpace::CLayoutElement* output, int width);
    void WritePLCParametersSection(CRTFWriter& rtf, LayoutMatrixSpace::CLayoutPLC* plc, int labelWidth, int width);

private:
    static constexpr int SectionRowMargin = 43;
    static constexpr int ValueIndent = 94;
    static constexpr int SpacerHalfWidth = 141;
    static constexpr int SilverBackground = 2;
    static constexpr int WhiteBackground = 3;
    enum Alignment { Left = 0, Centred = 1 };
    enum CellAlignment { Top = 0, Middle = 1 };

    // What a section changes of the writer's records and gives back at its end; each section
    // names the fields it restores.
    enum Restore { FontSize = 1, LeftIndent = 2, VerticalAlignment = 4, RowMargins = 8 };
    struct KeptFormats
    {
        int fontSize = 0;
        int leftIndent = 0;
        int verticalAlignment = 0;
        RTF_TABLEROW_FORMAT row;
    };
    // Keeps the records, then sets the title formats every section starts with: kept with what
    // follows, centred, bold on silver, the font smaller by the given half-points; with
    // RowMargins the section's row margins, with LeftIndent no indent.
    static KeptFormats StartSection(CRTFWriter& rtf, int smaller, int fields);
    static void Restore(CRTFWriter& rtf, const KeptFormats& kept, int fields);
    // Restores the fields and lets what follows run free.
    static void EndSection(CRTFWriter& rtf, const KeptFormats& kept, int fields);
    static void SetRowMargins(CRTFWriter& rtf, int margin);

    // A cell to the edge holding the text in the current formats.
    static void Cell(CRTFWriter& rtf, int edge, const QString& text);
    // A cell to the edge holding the text split at its line breaks.
    void SplitCell(CRTFWriter& rtf, int edge, const QString& text);
    // The white gap between two blocks of a row: its top and bottom borders off, or all four.
    static void Spacer(CRTFWriter& rtf, int edge, bool allBorders);

    // The text of the key, or the English given.
    static QString Label(const QString& section, const QString& key, const QString& english);
    // Upper-cased in the user's language; the process's locale is left alone.
    static QString Upper(const QString& text);
    // The key's text upper-cased only when the language database has it.
    static QString UpperIfFound(const QString& section, const QString& key, const QString& english);
    // The key's text without any ":" and upper-cased.
    static QString UpperTitle(const QString& section, const QString& key, const QString& english);

    // The PLC of an element with parameter values; null without values or without that PLC.
    const LayoutMatrixSpace::CLayoutPLC* WiredPLC(const LayoutMatrixSpace::CLayoutTypedElement* element) const;
    // "title (LOGIC: 0001 , code)" of the PLC, its description below when it has one.
    static void ParameterTitleCell(CRTFWriter& rtf, int edge, const QString& title,
                                   const LayoutMatrixSpace::CLayoutPLC& plc);
    // Number, name and value of one parameter index; all three empty without a value.
    void ParameterCells(CRTFWriter& rtf, const QString* value, const QString& name, int numberEdge, int nameEdge,
                        int valueEdge, int index);

    CValidationReport& m_report;
};
