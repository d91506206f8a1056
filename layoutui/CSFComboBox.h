#pragma once

#include "layoutui/GraphicSafetyFunctionCreation.h"

#include <QComboBox>
#include <QString>

#include <set>

class CMovrekDoc;

namespace LayoutMatrixSpace {
struct linkData;
}

namespace LayoutMatrixUI {

// The safety functions of the project's graphic PL model, an entry for none and, when the
// project has access points, one that creates a new safety function. It serves as the in-place
// editor of the safety-function columns of the link dialogs.
class CSFComboBox : public QComboBox
{
    Q_OBJECT
public:
    // The item data of the two fixed entries.
    static constexpr long NoAssignEntry = -1;
    static constexpr long AddNewEntry = -2;

    explicit CSFComboBox(QWidget* parent = nullptr);
    ~CSFComboBox() override;

    void SetDocument(CMovrekDoc* document) { m_pDoc = document; }
    CMovrekDoc* GetDocument() const { return m_pDoc; }
    QString GetNoAssignString() const { return m_strNoAssign; }
    // A sorted box places every added entry in alphabetical order, case aside, as a sorted
    // drop-down list does; an entry inserted at an index stays there.
    void SetSorted(bool sorted) { m_bSorted = sorted; }
    bool IsSorted() const { return m_bSorted; }

    // Only the fixed entries: "add new" with access points, then "not assigned" at the top.
    virtual void ResetContent();
    // The fixed entries and the graphic model's safety functions by ascending id, those of the
    // access points of the filter only (every one without a filter); the number added.
    int Populate(const std::set<long>* accessPoints);
    // The index of the first entry of the id, chosen; -1 (choice unchanged) when none.
    int SelectById(long id);
    // -1 without a choice.
    long GetSelectedSFId() const;
    // The graphic model's editor in creation mode: the id of the safety function created or
    // picked; 0 when cancelled or nothing to add; -1 when the document refused it.
    long CreateOrSelectSafetyFunction();
    // The entry that begins with the cell's text chosen, when the box has entries.
    void SelectStartingWith(const QString& text);
    // The record takes the safety function of the entry's item data; for the entry that creates
    // one, a new safety function, else the no-assignment entry is chosen and the record keeps its
    // own. index is the entry chosen then; the id of a safety function added to the project
    // here, else 0.
    long AssignChoice(LayoutMatrixSpace::linkData& record, long itemData, int& index);
    // A choice closes the list's in-place editor the box serves as.
    void OnCbnSelchange();

private:
    GraphicSafetyFunctionCreation CreateSafetyFunction();
    void AddEntry(const QString& text, long data);

    QString m_strNoAssign;
    CMovrekDoc* m_pDoc = nullptr;
    bool m_bSorted = false;
};

} // namespace LayoutMatrixUI
