#pragma once

#include "modules/common/CContainerElementsDlg.h"
#include "modules/reqmatrix/dialogs/ElementDataLabels.h"
#include "modules/reqmatrix/dialogs/ElementEditValues.h"

class QComboBox;
class QLineEdit;
class QToolButton;

// The editor of a cabinet: its general data and background colour, and the elements it holds
// (listed, edited, moved out, deleted). It always ends as with OK.
class CContainerEditDlg : public CContainerElementsDlg
{
    Q_OBJECT
public:
    enum ControlId
    {
        IDD = 3040,
        IDC_MATRIX_CODE = 1200,
        IDC_DESCRIPTION = 1201,
        IDC_MANUFACTURER_DESCRIPTION = 1202,
        IDC_MANUFACTURER = 1203,
        IDC_REFERENCE = 1204,
        IDC_LOCATION = 1205,
        IDC_USER_CODE = 1206,
        IDC_ACCESS_POINT = 1207,
        IDC_BK_COLOR = 1208,
        IDC_ACCESSORIES = 1209,
        IDC_PRODUCT = 1210,
        IDC_SAVE_TEMPLATE = 1211,
        IDC_LOAD_TEMPLATE = 1212
    };
    enum MenuItem
    {
        MenuAddLinks = 2,
        MenuCopyLinks = 3
    };
    static constexpr int UserCodeLength = 32;

    explicit CContainerEditDlg(QWidget* parent = nullptr);
    ~CContainerEditDlg() override;

    void SetBkColor(quint32 color);

    // Valid after OK.
    const ElementEditValues& Values() const { return m_values; }
    ElementEditValues& Values() { return m_values; }
    quint32 BkColor() const { return m_bkColor; }

    // Opening fills the dialog.
    void OnInitDialog();
    void PopulateElementList() override;
    bool IsMenuItemEnabled(int item) const override;
    // Every ending, Escape and the close box too, hands the fields back as OK.
    void done(int result) override;

    // ---- handlers of the cabinet's own controls
    // The access point chosen; the contained elements follow it when the user agrees.
    void OnAccessPointChanged(int index);
    void OnProduct();
    void OnAccessories();
    void OnSaveTemplate();
    void OnLoadTemplate();
    // The colour dialog for a colour outside the palette.
    void OnOtherColor();

    QComboBox* GetAccessPointCombo() const { return m_accessPoint; }
    QToolButton* GetBkColorButton() const { return m_bkColorButton; }

protected:
    std::vector<QString> MenuTexts() const override;
    void RunMenuItem(int item, int row) override;
    void OnElementsDeleted() override;

private:
    void TranslateTexts();
    void BuildColorMenu();
    void FillFields();
    void FillAccessPoints();
    void StoreValues();
    void RefreshContainerOnView();

    ElementEditValues m_values;
    quint32 m_bkColor = 0;

    QLineEdit* m_matrixCode;
    QLineEdit* m_description;
    QLineEdit* m_manufacturerDescription;
    QLineEdit* m_manufacturer;
    QLineEdit* m_reference;
    QLineEdit* m_location;
    QLineEdit* m_userCode;
    QComboBox* m_accessPoint;
    QToolButton* m_bkColorButton;
    QPushButton* m_accessoriesButton;
    QPushButton* m_productButton;
    QPushButton* m_saveTemplateButton;
    QPushButton* m_loadTemplateButton;
    // The fields' captions, translated when the dialog opens.
    ElementDataLabels m_labels;
    QLabel* m_bkColorLabel;
};
