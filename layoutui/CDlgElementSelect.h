#pragma once

#include "services/IAppInterface.h"
#include "layout/CLayoutElement.h"
#include "layout/CLayoutObjectList.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <set>
#include <vector>

class CMovrekDoc;
class CRuntimeClass;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace CustomUICtrls {
class CComboBoxImg;
class CMultiLineCheckListBox;
}
namespace LayoutMatrixSpace {
class CLayoutContainer;
}

namespace LayoutMatrixUI {

// The layout's general element picker: a check list of elements, narrowed by access point,
// element type and a search text. Callers configure it before DoModal; the ids to leave out,
// the list to choose from and the document stay theirs and must outlive the dialog.
// Without a document nothing is listed.
class CDlgElementSelect : public QDialog
{
    Q_OBJECT
public:
    enum ControlId {
        IDD = 1141,
        IDC_ZONE_LABEL = 1021,
        IDC_ZONE_COMBO = 1536,
        IDC_SEARCH_EDIT = 1790,
        IDC_SEARCH_LABEL = 1791,
        IDC_TYPE_COMBO = 3071,
        IDC_TYPE_LABEL = 2087,
        IDC_ELEMENT_LIST = 1227,
        IDC_WITHHELD_NOTE = 1792,
        IDC_OK = 1,
        IDC_CANCEL = 2
    };

    explicit CDlgElementSelect(QWidget* parent = nullptr);
    // The title is the text of that key; the default caption when the lookup fails.
    CDlgElementSelect(QWidget* parent, const QString& section, const QString& key);
    ~CDlgElementSelect() override;

    // The project whose access points and layout are offered.
    void SetDocument(CMovrekDoc* document) { m_document = document; }
    // The layout's label option, with which the row tags are composed.
    void SetLabelDisplayOpt(int option) { m_labelDisplayOpt = option; }

    // Adds a layout element class to the classes offered (exact class, not derived ones);
    // any other class empties the filter, so every class is offered again.
    void SetFilterClass(const CRuntimeClass* runtimeClass);
    // Ids never listed; null leaves none out.
    void SetFilterOfIds(std::set<long>* ids) { m_excludedIds = ids; }
    // Ids not listed for this reason: those the other filters would list are named under the
    // list with the reason, so that the user sees why an element is missing.
    void SetWithheldIds(const std::set<long>& ids, const QString& reason);
    void SetDefaultElementTypeFilter(elementDbTypes type) { m_typeFilter = type; }
    void AllowOneCheckOnly(int allow) { m_oneCheckOnly = allow; }
    // Elements that could be PL subsystems are listed only with subsystem references.
    void AllowOnlyElementsWithSBRefs(int allow) { m_onlyWithSBRefs = allow; }
    // Choose from this list instead of the document's layout; null for the layout.
    void SetSelectionList(const LayoutMatrixSpace::CLayoutObjectList* list) { m_selectionList = list; }

    // MsgBox::IDOK or MsgBox::IDCANCEL.
    int DoModal();
    // The checked elements in list order; filled by OK.
    const std::vector<LayoutMatrixSpace::CLayoutElement*>& GetSelectedElements() const { return m_selected; }
    // The number of elements the list offers as the filters stand.
    int GetOfferedCount() const;
    // The chosen access point's id; -1 for all of them or none chosen.
    int GetSelectedAccessPoint() const;
    // Cancel, Escape and the close box.
    void reject() override;

signals:
    // The layout view behind the dialog highlights this element.
    void SelectElementInView(LayoutMatrixSpace::CLayoutElement* element);
    // The layout view behind the dialog clears its selection.
    void UnSelectAllInView();

protected:
    virtual void OnInitDialog();

private:
    void OnBnClickedOk();
    void OnCbnSelchangeCombo1();
    void OnCbnSelchangeCbellist();
    void OnCheckChangeMyList(int row);
    void OnLbnSelchangeList1();
    void OnEnChangeEditsearchfor(const QString& text);

    void TranslateStaticCtrls();
    void PopulateComboOfElements();
    void PopulateAPCombo();
    void PopulateElements();
    void OfferElement(LayoutMatrixSpace::CLayoutElement* element, const LayoutMatrixSpace::CLayoutContainer* container,
                      QStringList& withheld);
    void ShowWithheld(const QStringList& withheld);
    bool PassesFilters(const LayoutMatrixSpace::CLayoutElement* element) const;
    bool IsClassOffered(const LayoutMatrixSpace::CLayoutObject* object) const;
    void AddElementToLst(LayoutMatrixSpace::CLayoutElement* element, const LayoutMatrixSpace::CLayoutContainer* container);
    QString RowText(const LayoutMatrixSpace::CLayoutElement* element,
                    const LayoutMatrixSpace::CLayoutContainer* container) const;
    LayoutMatrixSpace::CLayoutElement* ElementOfRow(int row) const;
    void HighlightRow(int row);
    void KeepOnlyRowChecked(int row);
    void UpdateOkButton();
    bool HasCheckedRow() const;

    QString m_title;
    int m_labelDisplayOpt = 0;
    std::set<long>* m_excludedIds = nullptr;
    std::set<long> m_withheldIds;
    QString m_withheldReason;
    int m_oneCheckOnly = 0;
    int m_onlyWithSBRefs = 0;
    const LayoutMatrixSpace::CLayoutObjectList* m_selectionList = nullptr;
    std::set<const CRuntimeClass*> m_classFilter;
    std::vector<LayoutMatrixSpace::CLayoutElement*> m_selected;
    elementDbTypes m_typeFilter = -1;
    CMovrekDoc* m_document = nullptr;

    QLabel* m_zoneLabel;
    QComboBox* m_zoneCombo;
    QLineEdit* m_searchEdit;
    QLabel* m_searchLabel;
    CustomUICtrls::CComboBoxImg* m_typeCombo;
    QLabel* m_typeLabel;
    CustomUICtrls::CMultiLineCheckListBox* m_list;
    QLabel* m_withheldNote;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
};

} // namespace LayoutMatrixUI
