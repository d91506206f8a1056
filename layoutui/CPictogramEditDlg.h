#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class CMovrekDoc;
class CPicture;
class QComboBox;
class QLabel;

namespace CustomUICtrls {
class CEditClearButton;
class CMFCButtonEx;
class CStaticPicture;
} // namespace CustomUICtrls
namespace LayoutMatrixSpace {
class CLayoutElement;
}

namespace LayoutMatrixUI {

// Edits a pictogram's functional description, location, access point and picture. The
// pictogram is never changed here: after OK the caller takes the texts, the access point and
// the picture loaded, if any.
class CPictogramEditDlg : public QDialog
{
    Q_OBJECT
public:
    enum ControlId {
        IDD = 1094,
        IDC_OK = 1,
        IDC_CANCEL = 2,
        IDC_LOADPICTURE = 1003,
        IDC_DESCRIPTION = 1007,
        IDC_LOCATION = 1011,
        IDC_ACCESSPOINT = 1013,
        IDC_DESCRIPTIONLABEL = 1018,
        IDC_LOCATIONLABEL = 1020,
        IDC_ACCESSPOINTLABEL = 1021,
        IDC_PICTURE = 1094,
    };
    static constexpr int DescriptionLimit = 255;

    explicit CPictogramEditDlg(QWidget* parent = nullptr);
    ~CPictogramEditDlg() override;

    // Both before DoModal: the pictogram, and the document whose access points it may join.
    void SetElement(const LayoutMatrixSpace::CLayoutElement* pictogram) { m_pictogram = pictogram; }
    void SetDocument(const CMovrekDoc* document) { m_document = document; }

    // Fills the dialog; DoModal does it before showing.
    void OnInitDialog();
    // MsgBox::IDOK or MsgBox::IDCANCEL.
    int DoModal();
    // Asks for a picture file and shows it; the pictogram keeps its own picture when none loads.
    void OnLoadPicture();

    // After OK.
    const QString& GetDescription() const { return m_description; }
    const QString& GetLocation() const { return m_location; }
    // -1 for none.
    int GetAccessPointId() const { return m_accessPointId; }
    // The picture loaded, null when none was; it stays the dialog's until taken.
    const CPicture* GetPicture() const { return m_picture.get(); }
    std::unique_ptr<CPicture> TakePicture() { return std::move(m_picture); }

    void accept() override;
    void reject() override;

private:
    void translateTexts();
    void fillAccessPoints();
    void dropLoadedPicture();

    const LayoutMatrixSpace::CLayoutElement* m_pictogram = nullptr;
    const CMovrekDoc* m_document = nullptr;
    QString m_noneText;
    int m_accessPointId = -1;
    QString m_location;
    QString m_description;
    std::unique_ptr<CPicture> m_picture;

    CustomUICtrls::CEditClearButton* m_descriptionEdit;
    CustomUICtrls::CEditClearButton* m_locationEdit;
    QLabel* m_descriptionLabel;
    QLabel* m_locationLabel;
    QLabel* m_accessPointLabel;
    QComboBox* m_accessPoints;
    CustomUICtrls::CStaticPicture* m_pictureFrame;
    CustomUICtrls::CMFCButtonEx* m_loadPicture;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
};

} // namespace LayoutMatrixUI
