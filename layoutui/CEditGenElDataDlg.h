#pragma once

#include "services/IAppInterface.h"
#include "layout/CGenericElementData.h"

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace CustomUICtrls {
class CMFCButtonEx;
}
namespace UniversalDb {
class CProductDataReg;
}

namespace LayoutMatrixUI {

// The generic data of one element type in an element data library: description,
// manufacturer, manufacturer's reference and accessories, typed in or taken from a product.
// It edits its own copy; the caller stores m_data after OK.
class CEditGenElDataDlg : public QDialog
{
    Q_OBJECT
public:
    enum ControlId
    {
        IDD = 402,
        IDC_OK = 1,
        IDC_CANCEL = 2,
        IDC_DESCRIPTION = 1007,
        IDC_REFERENCE = 1009,
        IDC_MANUFACTURER = 1010,
        IDC_PRODUCT = 1016,
        IDC_DESCRIPTION_LABEL = 1018,
        IDC_REFERENCE_LABEL = 1019,
        IDC_MANUFACTURER_LABEL = 1023,
        IDC_ACCESSORIES = 1191,
        IDC_NOTE = 1875
    };
    // The accessories dialog over the parent on a copy of the list for the type; true on OK,
    // the list then edited.
    using AccessoryEditor =
        std::function<bool(QWidget* parent, LayoutMatrixSpace::CAccesoryList& accessories, elementDbTypes type)>;
    // The product browser over the parent for the type; true on OK with the product chosen.
    using ProductChooser =
        std::function<bool(QWidget* parent, elementDbTypes type, UniversalDb::CProductDataReg& product)>;

    explicit CEditGenElDataDlg(QWidget* parent = nullptr);
    ~CEditGenElDataDlg() override;

    // Both before DoModal; the caller reads m_data after OK.
    elementDbTypes m_elementType = -1;
    LayoutMatrixSpace::CGenericElementData m_data;

    // Without them the accessories dialog edits the list and the product browser lists the
    // application's product databases.
    void SetAccessoryEditor(AccessoryEditor editor) { m_editAccessories = std::move(editor); }
    void SetProductChooser(ProductChooser chooser) { m_chooseProduct = std::move(chooser); }

    // MsgBox::IDOK or MsgBox::IDCANCEL.
    int DoModal();
    void OnInitDialog();
    void TranslateStaticCtrls();
    void OnBnClickedAccessories();
    void OnBnClickedSelectProduct();
    // The product's texts replace the typed ones and its accessory list the data's.
    void TakeProduct(const UniversalDb::CProductDataReg& product);
    void OnBnClickedOk();

    QPlainTextEdit* DescriptionEdit() const { return m_descriptionEdit; }
    QLineEdit* ManufacturerEdit() const { return m_manufacturerEdit; }
    QLineEdit* ReferenceEdit() const { return m_referenceEdit; }
    CustomUICtrls::CMFCButtonEx* AccessoriesButton() const { return m_accessoriesButton; }

private:
    void UpdateAccessoriesCaption();
    void ShowTexts(const QString& description, const QString& manufacturer, const QString& reference);

    AccessoryEditor m_editAccessories;
    ProductChooser m_chooseProduct;
    QString m_accessoriesLabel = QStringLiteral("Accessories");
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
    CustomUICtrls::CMFCButtonEx* m_accessoriesButton;
    CustomUICtrls::CMFCButtonEx* m_productButton;
    QPlainTextEdit* m_descriptionEdit;
    QLineEdit* m_manufacturerEdit;
    QLineEdit* m_referenceEdit;
    QLabel* m_descriptionLabel;
    QLabel* m_referenceLabel;
    QLabel* m_manufacturerLabel;
    QLabel* m_note;
};

} // namespace LayoutMatrixUI
