#pragma once

#include "norms/OpeningTable.h"
#include "norms/ReachingOverTable.h"
#include "norms/dialogs/WholeNumberField.h"
#include "serialization/CPicture.h"

#include <QString>

#include <vector>

class QComboBox;
class QWidget;
class CQentarLanguageDb;

namespace CustomUICtrls {
class CMenuButtonImage;
class CNumEditCtrl;
class CStaticPicture;
}
namespace RisksAssessmentSpace {
class MCData;
class collectionOfValueItemForDialog;
}
namespace NormativeDialogs {
struct TableOpResult;
}

// What the guard and reach-distance calculators share: whole-number edits, the names and
// figures of the norm tables' rows, and the engineer's own picture of the measure.
namespace NormativeDialogs::GuardDialogParts {

// The body parts and the opening shapes of the guard tables.
inline const QString PartsTable = QStringLiteral("EN-PARTES");
inline const QString TypesTable = QStringLiteral("EN-ABERTURAS");

// The language database the calculators read their tables from; null without an application.
CQentarLanguageDb* LanguageDb();
// A field of whole numbers from 0 to the maximum, named by its id, showing 0, that reads a
// typed fraction by the rounding.
WholeNumberField* WholeNumberEdit(QWidget* parent, int id, float maximum, WholeNumberField::Rounding toWhole);
// The whole number a field of WholeNumberEdit stands for; 0 for what is no number in range.
int WholeValue(CustomUICtrls::CNumEditCtrl* edit);
// The name of a row of "EN-PARTES", "EN-ABERTURAS"...; empty when it has none.
QString NameById(const QString& table, int id);
// The figure file named by a row's "Figura"; empty when the row or its figure is missing.
QString FigureById(const QString& table, int id);
// The program's image folder joined with a figure file name.
QString ImageFile(const QString& name);
// "Image file %s not found" for the file, in the language, as an exclamation box.
void ReportMissingImage(const QString& path);
// The picture of the engineer's own on the button: the measure's third picture when the
// collection held values, else the wizard option's picture through showOptionImage.
template <class ShowOptionImage>
void RestoreOwnPicture(CustomUICtrls::CMenuButtonImage& button, const RisksAssessmentSpace::MCData* measure,
                       bool restored, ShowOptionImage showOptionImage);
void ShowMeasurePicture(CustomUICtrls::CMenuButtonImage& button, const RisksAssessmentSpace::MCData* measure);
// The "Add Image" button with its display, named by their ids; its pictures become temporary
// files; usable unless read-only.
CustomUICtrls::CMenuButtonImage* MakeImageButton(QWidget* parent, int buttonId, int displayId, bool readOnly,
                                                 CustomUICtrls::CStaticPicture** display);
// The button's picture, when it holds one, as the record's third picture.
void TakeOwnPicture(TableOpResult& result, const CustomUICtrls::CMenuButtonImage* button);
// Each edit shows its stored whole number, or registers and shows 0; true when the values
// held anything.
bool RestoreWholeNumbers(RisksAssessmentSpace::collectionOfValueItemForDialog& values,
                         const std::vector<CustomUICtrls::CNumEditCtrl*>& edits);
// Each edit's whole number replaces its stored one as a 32-bit integer; false when the values
// hold nothing or an edit was never registered.
bool SaveWholeNumbers(RisksAssessmentSpace::collectionOfValueItemForDialog& values,
                      const std::vector<CustomUICtrls::CNumEditCtrl*>& edits);

// Fills the list with the ids that have a name in the table, sorted by name, none chosen.
void FillIdList(QComboBox* list, const std::vector<int>& ids, const QString& namesTable);
// The item data of the chosen entry; 0 without one.
int SelectedId(const QComboBox* list);
// Chooses the entry of the id; false when the list has none.
bool SelectId(QComboBox* list, int id);
// "a  > min  a <= max" of the rows of a type and body part; empty without rows.
QString SizeRangeText(const OpeningTable& table, int type, int part);

// The structure heights b of the table, the one chosen before kept when listed, else the
// first; false for a table without any.
bool ListStructureHeights(QComboBox* list, const ReachingOverTable& table);
// The distances c the table gives for the entered height a at the structure height b, the
// first chosen; "0" when it gives none.
void ListDistances(QComboBox* list, const ReachingOverTable& table, int a, int b);

// The line of reaching over a structure: A, B and C (C not required at 0) with the additional
// measure's note below 1400 mm on the high-risk table; above the table's heights, that no
// perimeter protection is needed.
QString ReachingOverText(int a, int b, int c, int maxZoneHeight, bool lowRisk, const QString& addMeasureNote);

// Whether a hole of the size fits the chosen type and body part; else says what is missing
// (the choice, or a size for the part) and gives false.
bool HoleAccepted(const OpeningTable& table, int size, const QComboBox* types, const QComboBox* parts);

class NormFigure;
// The figure a table's row names into the view; on success its path into pictureFile, else
// the missing-image message. False when the row has no figure or it did not load.
bool ShowRowFigure(const QString& table, int id, CustomUICtrls::CStaticPicture* view, NormFigure& figure,
                   QString& pictureFile);

// A figure of the image folder shown in a static picture.
class NormFigure
{
public:
    // Loads the file and shows it; false, with the picture cleared, when it does not load.
    bool Show(const QString& path, CustomUICtrls::CStaticPicture* view);
    void Clear(CustomUICtrls::CStaticPicture* view);
    bool IsLoaded() const { return m_loaded; }

private:
    CPicture m_picture;
    bool m_loaded = false;
};

template <class ShowOptionImage>
void RestoreOwnPicture(CustomUICtrls::CMenuButtonImage& button, const RisksAssessmentSpace::MCData* measure,
                       bool restored, ShowOptionImage showOptionImage)
{
    if (restored)
        ShowMeasurePicture(button, measure);
    else
        showOptionImage(button);
}

} // namespace NormativeDialogs::GuardDialogParts
