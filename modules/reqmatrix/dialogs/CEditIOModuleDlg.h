#pragma once

#include "modules/reqmatrix/dialogs/ElementEditValues.h"
#include "platform/CImageList.h"

#include <QDialog>
#include <QString>

class CMovrekDoc;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace CustomUICtrls {
class CComboBoxImg;
class CMFCButtonEx;
class CStaticPicture;
} // namespace CustomUICtrls
namespace LayoutMatrixSpace {
class CLayoutIOModule;
}

// The editor of an IO module: identifier, PLC, module, slot, numbers of inputs and outputs and
// its general data. It writes the PLC and the numbers into the module itself; the rest goes
// back through the getters after OK.
class CEditIOModuleDlg : public QDialog
{
    Q_OBJECT
public:
    enum ControlId {
        IDC_OK = 1,
        IDC_CANCEL = 2,
        IDC_MATRIXCODE = 1005,
        IDC_USERCODE = 1006,
        IDC_DESCRIPTION = 1007,
        IDC_MANUDESC = 1008,
        IDC_REFERENCE = 1009,
        IDC_MANUFACTURER = 1010,
        IDC_LOCATION = 1011,
        IDC_ACCESSPOINT = 1013,
        IDC_LABELCOLOR = 1020,
        IDC_STATICMATRIX = 1022,
        IDC_STATICDESC = 1023,
        IDC_STATICREF = 1024,
        IDC_STATICLOC = 1025,
        IDC_STATICZONE = 1026,
        IDC_STATICMANU = 1027,
        IDC_STATICUSERCODE = 1028,
        IDC_STATICMANUDESC = 1029,
        IDC_STATICCOLOR = 1030,
        IDC_RANGE = 1031,
        IDC_EDITLINKS = 1190,
        IDC_ACCESSORIES = 1191,
        IDC_PLC = 1501,
        IDC_MODULE = 1502,
        IDC_SLOT = 1503,
        IDC_STATICMODULE = 1504,
        IDC_STATICSLOT = 1505,
        IDC_USEDINPUTS = 1506,
        IDC_USEDOUTPUTS = 1507,
        IDC_STATICNINS = 1508,
        IDC_STATICNOUTS = 1509,
        IDC_IOCONFIG = 1510,
        IDC_STATICPLC = 1511,
        IDC_PICTUREFRAME = 1707,
        IDC_PICTURE = 1719,
        IDC_PASTEPICTURE = 1121,
        IDC_WEBSEARCH = 1202,
        IDC_PRODUCT = 1203,
        IDC_SAVETEMPLATE = 1204,
        IDC_LOADTEMPLATE = 1205,
    };
    // The bitmaps of the picture button: own picture, generic picture.
    enum PictureBitmap { OwnPictureBitmap = 410, GenericPictureBitmap = 411 };

    explicit CEditIOModuleDlg(QWidget* parent = nullptr);
    ~CEditIOModuleDlg() override;

    // Either may come first; the dialog is filled from the module with what is set.
    void SetDocument(CMovrekDoc* document);
    void SetIOModule(LayoutMatrixSpace::CLayoutIOModule* module);
    void SetIdEditable(bool editable);

    // Valid after OK.
    const ElementEditValues& Values() const { return m_values; }
    ElementEditValues& Values() { return m_values; }
    const QString& Slot() const { return m_slot; }
    void SetSlot(const QString& slot) { m_slot = slot; }
    const QString& Module() const { return m_module; }
    void SetModule(const QString& module) { m_module = module; }
    // The PLC chosen in the list; the module's own until a choice is made.
    long PLC() const { return m_plc; }

    // ---- commands
    void OnOK();
    void OnPLCChosen(int index);
    void OnIOConfiguration();
    void OnEditLinks();
    void OnAccessories();
    void OnLabelColor();
    void OnPicture();
    void OnPastePicture();
    void OnWebPictureSearch();
    void OnProduct();
    void OnSaveTemplate();
    void OnLoadTemplate();
    // The picture buttons follow the clipboard, the user's right and the search settings.
    void UpdatePictureButtons();

private:
    void BuildLayout();
    void TranslateControls();
    void FillPLCList();
    void FillAccessPoints();
    void ShowModule();
    void ShowUsedCounts();
    void TakeControls();
    // The identifier checks of OK; false keeps the dialog open.
    bool CheckNewId();
    void RestoreId();
    void ShowLabelColor();
    void ShowPicture();

    CMovrekDoc* m_document = nullptr;
    LayoutMatrixSpace::CLayoutIOModule* m_ioModule = nullptr;
    ElementEditValues m_values;
    QString m_slot;
    QString m_module;
    long m_plc = -1;
    CImageList m_accessPointImages;

    QLineEdit* m_matrixCode;
    QLabel* m_range;
    QLineEdit* m_userCode;
    QLineEdit* m_description;
    QLineEdit* m_manufacturerDescription;
    QLineEdit* m_reference;
    QLineEdit* m_manufacturer;
    QLineEdit* m_location;
    QLineEdit* m_moduleEdit;
    QLineEdit* m_slotEdit;
    QComboBox* m_plcList;
    CustomUICtrls::CComboBoxImg* m_accessPoints;
    QPushButton* m_labelColor;
    QLabel* m_usedInputs;
    QLabel* m_usedOutputs;
    QLabel* m_matrixLabel;
    QLabel* m_userCodeLabel;
    QLabel* m_descriptionLabel;
    QLabel* m_manufacturerDescriptionLabel;
    QLabel* m_referenceLabel;
    QLabel* m_manufacturerLabel;
    QLabel* m_locationLabel;
    QLabel* m_accessPointLabel;
    QLabel* m_colorLabel;
    QLabel* m_moduleLabel;
    QLabel* m_slotLabel;
    QLabel* m_inputsLabel;
    QLabel* m_outputsLabel;
    QLabel* m_plcLabel;
    CustomUICtrls::CMFCButtonEx* m_ioConfig;
    CustomUICtrls::CMFCButtonEx* m_editLinks;
    CustomUICtrls::CMFCButtonEx* m_accessories;
    CustomUICtrls::CStaticPicture* m_picture;
    CustomUICtrls::CMFCButtonEx* m_pictureButton;
    CustomUICtrls::CMFCButtonEx* m_pasteButton;
    CustomUICtrls::CMFCButtonEx* m_webSearchButton;
    CustomUICtrls::CMFCButtonEx* m_productButton;
    CustomUICtrls::CMFCButtonEx* m_saveTemplate;
    CustomUICtrls::CMFCButtonEx* m_loadTemplate;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
};
