#pragma once

#include "modules/reqmatrix/dialogs/CManufacturerParamTables.h"
#include "modules/reqmatrix/dialogs/ElementEditValues.h"
#include "platform/CImageList.h"

#include <QDialog>

#include <array>
#include <memory>

class CMovrekDoc;
class ElementDataActions;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace CustomUICtrls {
class CComboBoxImg;
class CStaticPicture;
} // namespace CustomUICtrls
namespace LayoutMatrixSpace {
class CLayoutElement;
class CLayoutObject;
} // namespace LayoutMatrixSpace

namespace LayoutMatrixUI {

class CLabelColorPicker;
class CLayoutViewBasic;

// What the PLC and safety relay editors share: the element's general data handed back after
// OK, its manufacturer parameter tables, the element data buttons that change it at once, and
// a group of buttons for its connected elements. Enter and Escape never close the editor; the
// close box cancels. It fills itself when first shown (or when OnInitDialog is called).
class CParamElementEditDlg : public QDialog
{
    Q_OBJECT
public:
    ~CParamElementEditDlg() override;

    // The layout view the editor works for; without one, the matrix view.
    void SetLayoutView(CLayoutViewBasic* view) { m_view = view; }
    CLayoutViewBasic* LayoutView() const;
    // The active layout view's project; null without a view.
    CMovrekDoc* Document() const;

    // Texts, fields and tables from the element; runs once.
    void OnInitDialog();
    // Takes the fields and stores the tables, then closes with OK when the fields are valid.
    void OnOK();

    // The general data; valid after OK.
    const ElementEditValues& Values() const { return m_editValues; }
    ElementEditValues& Values() { return m_editValues; }
    CManufacturerParamTables& Tables() { return *m_tables; }
    const CManufacturerParamTables& Tables() const { return *m_tables; }
    CustomUICtrls::CComboBoxImg* AccessPointCombo() const { return m_accessPoints; }
    CLabelColorPicker* ColorPicker() const { return m_colour; }
    // A control by its object name.
    template <class Control>
    Control* Find(const QString& name) const
    {
        return findChild<Control*>(name);
    }

protected:
    // Names of the controls, also what tests find them by.
    static inline const QString OkName = QStringLiteral("OK");
    static inline const QString CancelName = QStringLiteral("Cancel");

    CParamElementEditDlg(CManufacturerParamTables::Kind kind, QWidget* parent);

    // The element and its parameters, before the editor runs.
    void SetElement(LayoutMatrixSpace::CLayoutElement* element, const LayoutMatrixSpace::CParamData* parameters);
    LayoutMatrixSpace::CLayoutElement* Element() const { return m_element; }

    // The editor's own texts after the shared ones; its manufacturer's description default.
    virtual void TranslateOwnControls() = 0;
    // Whether the element is of the editor's kind for the validation configuration.
    virtual bool IsOwnKind(const LayoutMatrixSpace::CLayoutObject& object) const = 0;
    // The editor's own fields from the element, and back from the controls; false refuses OK.
    virtual void LoadOwnFields() {}
    virtual bool ReadOwnFields() { return true; }

    // A button of the connected elements group, its text always from the key.
    QPushButton* AddConnectionButton(const QString& name, const char* key, const char* defaultText);
    // A row of the editor's own fields under the general data.
    QGridLayout* OwnFieldsLayout() const { return m_ownFields; }
    QHBoxLayout* OwnButtonsLayout() const { return m_ownButtons; }
    // The element data buttons' enabled states, as the idle time re-evaluates them.
    void UpdateDataButtons();

    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

    QLabel* m_manufacturerDescriptionLabel;

private:
    void BuildGeneralData(QGridLayout& grid);
    QGroupBox* BuildParameters();
    void TranslateSharedControls();
    void LoadFields();
    void FillAccessPoints();
    void BindDataActions();

    CLayoutViewBasic* m_view = nullptr;
    LayoutMatrixSpace::CLayoutElement* m_element = nullptr;
    const LayoutMatrixSpace::CParamData* m_parameters = nullptr;
    ElementEditValues m_editValues;
    bool m_initialised = false;
    std::unique_ptr<CManufacturerParamTables> m_tables;
    std::unique_ptr<ElementDataActions> m_actions;
    CImageList m_accessPointImages;

    QLabel* m_matrixLabel;
    QLineEdit* m_matrixCode;
    QLabel* m_userCodeLabel;
    QLineEdit* m_userCode;
    QLabel* m_descriptionLabel;
    QLineEdit* m_description;
    QLineEdit* m_manufacturerDescription;
    QLabel* m_manufacturerLabel;
    QLineEdit* m_manufacturer;
    QLabel* m_referenceLabel;
    QLineEdit* m_reference;
    QPushButton* m_productData;
    QLabel* m_locationLabel;
    QLineEdit* m_location;
    QLabel* m_accessPointLabel;
    CustomUICtrls::CComboBoxImg* m_accessPoints;
    QLabel* m_colourLabel;
    CLabelColorPicker* m_colour;
    QCheckBox* m_exclude;
    CustomUICtrls::CStaticPicture* m_picture;
    QPushButton* m_pictureButton;
    QPushButton* m_paste;
    QPushButton* m_webSearch;
    QPushButton* m_accessories;
    QPushButton* m_validation;
    QGroupBox* m_parametersGroup;
    QLabel* m_inputLabel;
    QLabel* m_outputLabel;
    std::array<QPushButton*, 2> m_addButtons;
    std::array<QPushButton*, 2> m_deleteButtons;
    QPushButton* m_fromDatabase;
    QGroupBox* m_connections;
    QGridLayout* m_ownFields;
    QHBoxLayout* m_ownButtons;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

} // namespace LayoutMatrixUI
