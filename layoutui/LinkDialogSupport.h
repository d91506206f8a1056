#pragma once

#include "layout/linkData.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <list>
#include <vector>

class CMovrekDoc;
class QComboBox;
class QIcon;

namespace CustomUICtrls {
class CMultiLineCheckListBoxImg;
}

namespace LayoutMatrixSpace {
class CLayoutContainer;
class CLayoutElement;
} // namespace LayoutMatrixSpace
namespace RisksAssessmentSpace {
class CRiskZone;
}

namespace LayoutMatrixUI {

class CLayoutViewBasic;

// What the dialogs that ask for new links share: their request lists, the zone filter, the
// candidates' texts and pictures.
namespace LinkDialogSupport {

// Records keep their addresses while the list lives: rows point at them.
using LinkDataList = std::list<LayoutMatrixSpace::linkData>;

// The item data of the zone filter's entry for every access point.
inline constexpr qintptr AllZones = -1;

// Marks the record for a plain link when it belongs to the list; false otherwise.
bool CheckLink(LinkDataList& list, LayoutMatrixSpace::linkData* record);
// True when the record is one of the list's.
bool Owns(const LinkDataList& list, const LayoutMatrixSpace::linkData* record);

// "<Show All>" (item data AllZones) and every access point of the document as "tag -
// description" (item data its address); the first entry chosen. Nothing without a document.
void PopulateZoneCombo(QComboBox* combo, const CMovrekDoc* document, const QString& showAll);
// The chosen access point; null for every access point or without a choice.
RisksAssessmentSpace::CRiskZone* SelectedZone(const QComboBox* combo);
// The element lies in the zone, or no zone is chosen.
bool InZone(const LayoutMatrixSpace::CLayoutElement& element, const RisksAssessmentSpace::CRiskZone* zone);

// The tag composed with the label option and the container, then the separator and the
// description when it has one.
QString CandidateText(const LayoutMatrixSpace::CLayoutElement& element, int labelOption,
                      const LayoutMatrixSpace::CLayoutContainer* container, const QString& separator);
// The picture of the element's type in the application's element image list.
int ElementImage(const LayoutMatrixSpace::CLayoutElement& element);
QIcon ElementIcon(const LayoutMatrixSpace::CLayoutElement& element);

// A new request for the candidate: the container in pElement when it holds the candidate.
LayoutMatrixSpace::linkData RequestFor(LayoutMatrixSpace::CLayoutElement& candidate,
                                       LayoutMatrixSpace::CLayoutContainer* container, qint32 swType = 0);

// A row of a check list for the request: the text and the picture of the element's type,
// unticked, the record's address as its item data; the row's index.
int AddRequestRow(CustomUICtrls::CMultiLineCheckListBoxImg* list, const QString& text,
                  const LayoutMatrixSpace::CLayoutElement& element, LayoutMatrixSpace::linkData& record);
// The records behind the ticked rows of a check list.
std::vector<LayoutMatrixSpace::linkData*> CheckedRequests(const CustomUICtrls::CMultiLineCheckListBoxImg* list);

// The names of the signal codes: 0 the empty choice, 1 "1 Signal", 2 "2 Signal",
// 3 "Feedback", 4 "Output".
QStringList SignalNames(const QString& empty);
// The codes' names as the entries of a cell editor, each carrying its code.
void FillSignalCombo(QComboBox* combo, const QStringList& names, std::initializer_list<int> codes);

// The element is linkable either way with the other.
bool Linkable(const LayoutMatrixSpace::CLayoutElement& a, const LayoutMatrixSpace::CLayoutElement& b);

// Every element of the layout in list order: a top-level one with no container, each element
// of a top-level container with that container. Containers themselves are not visited: links
// reach what they hold.
void ForEachCandidate(CMovrekDoc& document,
                      const std::function<void(LayoutMatrixSpace::CLayoutElement&,
                                               LayoutMatrixSpace::CLayoutContainer*)>& visit);

// The layout view that opened the dialog, else the main frame's active layout view.
CLayoutViewBasic* ActiveLayoutView(CLayoutViewBasic* opener);

// Text of the language database, else the default.
QString Text(const char* section, const char* key, const char* english);
// A window text replaced only when the language database has the key.
void Translate(QWidget* control, const char* section, const char* key);

} // namespace LinkDialogSupport
} // namespace LayoutMatrixUI
