#pragma once

#include "controls/CDialogToolTips.h"

#include <initializer_list>
#include <utility>

class CMovrekDoc;
class CPSMRSTreeForm;
namespace CustomUICtrls {
class CNumEditCtrl;
}

// A page of the node view: a child of its tab control, without OK or Cancel, that writes every
// edit at once into the node the tree form reports as selected and keeps no copy of it. A page
// lives from the selection of its node to the next change of the selection.
class CPLTreePage : public RiskAssessmentUI::CDialogToolTips
{
    Q_OBJECT
public:
    CPLTreePage(unsigned templateId, QWidget* parent);

protected:
    // The highest percentage a DC field takes.
    static constexpr float MaxPercent = 100.0f;

    // The tab's tree form; null when the tab has none.
    static CPSMRSTreeForm* form();
    // The tree form's document; null without one.
    static CMovrekDoc* document();
    // The user may change the project and the project is not certified.
    static bool editAllowed();
    // A handler may store what the fields say: editing is allowed and the page is not filling
    // its own fields.
    bool canWrite() const { return !m_filling && editAllowed(); }
    // Marks the tree form's document modified.
    static void markModified();

    // Each control named by the id (a label, button or group) takes the text of the key of
    // section PL_UI; a control whose key has no text keeps its own.
    void setLabels(std::initializer_list<std::pair<int, const char*>> labels);
    // Shows the value in the entry without its change handler taking it as an edit.
    void showNumber(CustomUICtrls::CNumEditCtrl* entry, double value);
    // The same with every digit of the stored figure, for an entry that the page reads back
    // to compute or store: a rounded text would become another figure.
    void showStoredNumber(CustomUICtrls::CNumEditCtrl* entry, double value);
    // Without the right to edit: the page's entries read-only, its choices and buttons
    // disabled; controls for which showsOnly answers true stay usable. Run once the page's own
    // enabling rules have run.
    void lockIfReadOnly();
    virtual bool showsOnly(const QWidget* control) const;

    // While the page writes its fields, their change handlers must not read them back.
    bool m_filling = false;
};
