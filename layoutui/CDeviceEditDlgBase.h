#pragma once

#include "controls/CDialogExPos.h"
#include "platform/CImageList.h"

#include <QString>

class CMovrekDoc;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace CustomUICtrls {
class CComboBoxImg;
class CEditClearButton;
class CMFCButtonEx;
class CStaticPicture;
} // namespace CustomUICtrls
namespace LayoutMatrixSpace {
class CLayoutContainer;
class CLayoutElement;
class CLayoutESSElement;
} // namespace LayoutMatrixSpace

namespace LayoutMatrixUI {

class IDeviceEditorHost;

// What the editors of an embedded safety device share: its identification texts, picture,
// accessories, access point and label colour. Picture, accessories and label colour change the
// device at once; the texts and the access point are the caller's to take after OK (the label
// colour too is applied only by OK). After Cancel they still hold the device's own texts and
// the last access point chosen, which the caller leaves alone.
class CDeviceEditDlgBase : public CDialogExPos
{
    Q_OBJECT
public:
    enum ControlId {
        IDC_STATICMATRIX = 1022,
        IDC_MATRIXCODE = 1005,
        IDC_LABELCOLOR = 1020,
        IDC_STATICUSERCODE = 1028,
        IDC_USERCODE = 1006,
        IDC_STATICDESC = 1023,
        IDC_DESCRIPTION = 1007,
        IDC_STATICMANU = 1027,
        IDC_MANUFACTURER = 1010,
        IDC_ACCESSORIES = 1191,
        IDC_STATICREF = 1024,
        IDC_REFERENCE = 1009,
        IDC_STATICLOC = 1025,
        IDC_LOCATION = 1011,
        IDC_STATICZONE = 1026,
        IDC_ACCESSPOINT = 1013,
        IDC_PICTUREFRAME = 1707,
        IDC_PICTURE = 1719,
        IDC_PASTEPICTURE = 1121,
        IDC_WEBSEARCH = 1202,
        IDC_OK = 1,
        IDC_CANCEL = 2,
    };
    // The bitmaps of the picture button.
    enum PictureBitmap { PicturePresentBitmap = 410, PictureMissingBitmap = 411 };

    CDeviceEditDlgBase(unsigned templateId, CMovrekDoc* document, LayoutMatrixSpace::CLayoutESSElement* device,
                       QWidget* parent);
    ~CDeviceEditDlgBase() override;

    // Without a host the view steps are skipped and the dialogs it opens answer Cancel.
    void SetHost(IDeviceEditorHost* host) { m_host = host; }
    // Opens and runs the dialog: MsgBox::IDOK or MsgBox::IDCANCEL.
    int DoModal();
    // False without device or document: nothing is loaded then.
    virtual bool OnInitDialog() = 0;

    // ---- results
    int GetSelectedAccessPointId() const { return m_selectedAccessPointId; }
    int GetPlaceContainedElements() const { return m_placeContained ? 1 : 0; }
    const QString& GetDescription() const { return m_description; }
    const QString& GetLocation() const { return m_location; }
    const QString& GetReference() const { return m_reference; }
    const QString& GetManufacturer() const { return m_manufacturer; }
    const QString& GetUserCode() const { return m_userCode; }

    // ---- commands
    void OnOK();
    void OnAccessPointChanged();
    void OnPicture();
    void OnPastePicture();
    void OnWebPictureSearch();
    void OnAccessories();
    // The colour button's choice, as the user makes it.
    void SetLabelColorChoice(quint32 colour);

    // ---- controls
    QLineEdit* MatrixCodeEdit() const;
    QLineEdit* UserCodeEdit() const { return m_userCodeEdit; }
    QPlainTextEdit* DescriptionEdit() const { return m_descriptionEdit; }
    QLineEdit* ManufacturerEdit() const { return m_manufacturerEdit; }
    QLineEdit* ReferenceEdit() const { return m_referenceEdit; }
    QPlainTextEdit* LocationEdit() const { return m_locationEdit; }
    CustomUICtrls::CComboBoxImg* AccessPointCombo() const { return m_accessPoints; }
    CustomUICtrls::CStaticPicture* PictureControl() const { return m_picture; }
    CustomUICtrls::CMFCButtonEx* PictureButton() const { return m_pictureButton; }
    CustomUICtrls::CMFCButtonEx* PasteButton() const { return m_pasteButton; }
    // The bitmap the picture button shows.
    int PictureButtonBitmap() const { return m_pictureBitmap; }

    // A contained element's tag in a list row: a dot after the first character starts a second
    // line.
    static QString TwoLineTag(const QString& tag);

protected:
    // The shared texts, fonts and bitmaps; the caption is the subclass's.
    void TranslateSharedCtrls();
    // Identification texts, picture and access points from the device.
    void LoadElementData();
    // The controls of the shared part laid out in a grid the subclass puts in its layout.
    QGridLayout* SharedLayout() const { return m_sharedLayout; }
    // After the access point changed: whether the device holds elements to place with it, and
    // what else follows.
    virtual bool HoldsElements() const;
    virtual void AccessPointChosen() {}
    // After a web picture was set on the device.
    virtual void WebPictureSet();
    void UpdatePasteButton();
    void ShowDevicePicture();
    void SetPictureBitmap(int bitmap);
    // The element at the position of the device's contained-element list; null outside it.
    LayoutMatrixSpace::CLayoutElement* ContainedElementAt(quintptr position) const;
    // The row's element shown selected in the active layout view.
    void ShowElementInLayoutView(LayoutMatrixSpace::CLayoutElement* element);
    static bool UserCanEdit();

    CMovrekDoc* m_document;
    LayoutMatrixSpace::CLayoutESSElement* m_device;
    IDeviceEditorHost* m_host = nullptr;
    int m_labelDisplayOpt = 0;
    QString m_inputText;
    QString m_outputText;
    QString m_resetText;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
    CustomUICtrls::CMFCButtonEx* m_accessoriesButton;
    QLabel* m_matrixLabel;

private:
    void ReadEdits();

    int m_selectedAccessPointId = -1;
    bool m_placeContained = false;
    QString m_matrixCode;
    QString m_description;
    QString m_location;
    QString m_reference;
    QString m_manufacturer;
    QString m_userCode;
    quint32 m_labelColour = 0;
    int m_pictureBitmap = PictureMissingBitmap;
    CImageList m_accessPointImages;

    QGridLayout* m_sharedLayout;
    CustomUICtrls::CEditClearButton* m_matrixCodeEdit;
    QLineEdit* m_userCodeEdit;
    QPlainTextEdit* m_descriptionEdit;
    QLineEdit* m_manufacturerEdit;
    QLineEdit* m_referenceEdit;
    QPlainTextEdit* m_locationEdit;
    QPushButton* m_labelColourButton;
    CustomUICtrls::CComboBoxImg* m_accessPoints;
    CustomUICtrls::CStaticPicture* m_picture;
    CustomUICtrls::CMFCButtonEx* m_pictureButton;
    CustomUICtrls::CMFCButtonEx* m_pasteButton;
    CustomUICtrls::CMFCButtonEx* m_webSearchButton;
    QLabel* m_userCodeLabel;
    QLabel* m_descriptionLabel;
    QLabel* m_manufacturerLabel;
    QLabel* m_referenceLabel;
    QLabel* m_locationLabel;
    QLabel* m_accessPointLabel;
};

} // namespace LayoutMatrixUI
