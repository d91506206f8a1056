#pragma once

#include "modules/reqmatrix/dialogs/ElementEditValues.h"
#include "platform/CImageList.h"

#include <QDialog>

class CMovrekDoc;
class ElementDataActions;
class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
namespace CustomUICtrls {
class CComboBoxImg;
class CStaticPicture;
} // namespace CustomUICtrls
namespace LayoutMatrixSpace {
class CLayoutElement;
class CLayoutTypedElement;
class elementAddInfo;
} // namespace LayoutMatrixSpace

// The editor of an input's, output's, reset element's or auxiliary relay's general data, and
// the hub of its other editors (links, PLC parameters, validations, detection fields,
// accessories, additional information, triggered functions, picture, product data,
// templates), which change the element at once. Its own fields go back through Values().
class CEditInElementDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CEditInElementDlg(QWidget* parent = nullptr);
    ~CEditInElementDlg() override;

    void SetDocument(CMovrekDoc* document);
    void SetElement(LayoutMatrixSpace::CLayoutElement* element);
    void SetIdEditable(bool editable);

    // Valid after OK.
    const ElementEditValues& Values() const { return m_values; }
    ElementEditValues& Values() { return m_values; }
    bool AutoReset() const { return m_autoReset; }
    void SetAutoReset(bool on) { m_autoReset = on; }
    bool PLCConfig() const { return m_plcConfig; }
    void SetPLCConfig(bool on) { m_plcConfig = on; }

    // Texts, controls and fields from the element; showing the dialog does it once.
    void OnInitDialog();
    // Closes with OK unless a changed identifier is refused (the dialog then stays open).
    void OnOK();
    // The colour the label takes, as the picker's choice.
    void SetLabelColorChoice(quint32 colour);
    // The range beside the Matrix Code field: "first - last", or "-".
    QString RangeText() const;

    // ---- buttons that change the element at once
    void OnEditLinks();
    void OnPLCCheck();
    void OnPLCConfiguration();
    void OnDetectionFields();
    void OnAdditionalInfo();
    void OnAdditionalFeedbackInfo();
    void OnTriggeredFunctions();
    void OnSaveTemplate();
    void OnLoadTemplate();
    void OnOtherColor();
    ElementDataActions& DataActions() const { return *m_actions; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void translate();
    // The fields from the element, as at the start and after a template was loaded.
    void fillFields();
    void readControls();
    void updateIdleButtons();
    // The identifier checks of OK; false when the dialog stays open.
    bool acceptIdentifier();
    // False, after the no-rights warning, when the project may not be changed.
    bool mayChange() const;
    // Runs the additional information dialog on a copy of the record; true on OK.
    bool editAddInfo(LayoutMatrixSpace::elementAddInfo& copy, int mode);
    LayoutMatrixSpace::CLayoutTypedElement* typedElement() const;
    void showColour();

    CMovrekDoc* m_document = nullptr;
    LayoutMatrixSpace::CLayoutElement* m_element = nullptr;
    bool m_idEditable = true;
    bool m_initialised = false;
    ElementEditValues m_values;
    bool m_autoReset = false;
    bool m_plcConfig = false;
    CImageList m_accessPointImages;
    ElementDataActions* m_actions = nullptr;

    QLabel* m_matrixLabel;
    QLineEdit* m_matrixCode;
    QLabel* m_rangeLabel;
    QLabel* m_userCodeLabel;
    QLineEdit* m_userCode;
    QLabel* m_descriptionLabel;
    QLineEdit* m_description;
    QLabel* m_manufacturerLabel;
    QLineEdit* m_manufacturer;
    QLabel* m_manufacturerDescriptionLabel;
    QLineEdit* m_manufacturerDescription;
    QLabel* m_referenceLabel;
    QLineEdit* m_reference;
    QPushButton* m_product;
    QLabel* m_locationLabel;
    QLineEdit* m_location;
    QLabel* m_accessPointLabel;
    CustomUICtrls::CComboBoxImg* m_accessPoints;
    QLabel* m_colorLabel;
    QToolButton* m_labelColor;
    QAction* m_otherColor;
    QCheckBox* m_excludeFromMatrix;
    QCheckBox* m_autoResetCheck;
    QCheckBox* m_plcCheck;
    QGroupBox* m_validations;
    QPushButton* m_plcConfigButton;
    QPushButton* m_validationButton;
    QPushButton* m_detectionFields;
    QPushButton* m_accessories;
    QPushButton* m_editLinks;
    QPushButton* m_addInfo;
    QPushButton* m_addFbInfo;
    QPushButton* m_triggered;
    CustomUICtrls::CStaticPicture* m_picture;
    QPushButton* m_pictureButton;
    QPushButton* m_paste;
    QPushButton* m_webSearch;
    QPushButton* m_saveTemplate;
    QPushButton* m_loadTemplate;
    QPushButton* m_ok;
};
