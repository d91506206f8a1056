#pragma once

#include <QObject>

#include <functional>

class QAbstractButton;
class QDialog;
class QLineEdit;
namespace CustomUICtrls {
class CStaticPicture;
}
namespace LayoutMatrixSpace {
class CLayoutElement;
class CLayoutObject;
} // namespace LayoutMatrixSpace

// The controls of an editor that the element data actions read and fill.
struct ElementDataFields
{
    QLineEdit* manufacturer = nullptr;
    QLineEdit* reference = nullptr;
    QLineEdit* manufacturerDescription = nullptr;
    CustomUICtrls::CStaticPicture* picture = nullptr;
    QAbstractButton* pictureButton = nullptr;
};

// The actions an element editor shares that change the element at once, without waiting for
// its OK: product data, picture, pasted picture, web image search, accessories and the
// validation configuration. Changes stay when the editor is cancelled.
class ElementDataActions : public QObject
{
    Q_OBJECT
public:
    // Whether the element is of the editor's kind for the validation configuration.
    using KindTest = std::function<bool(const LayoutMatrixSpace::CLayoutObject&)>;

    ElementDataActions(QDialog& editor, LayoutMatrixSpace::CLayoutElement* element, const ElementDataFields& fields,
                       KindTest validationKind);
    ~ElementDataActions() override;

    // The frame shows the element's picture, the picture button whether it is the type's own.
    void ShowPicture();
    void ProductData();
    void Picture();
    void PastePicture();
    void WebImageSearch();
    void Accessories();
    void ValidationConfiguration();
    // The idle states of the paste and search buttons.
    bool CanPastePicture() const;
    bool CanSearchWeb() const;

private:
    QDialog& m_editor;
    LayoutMatrixSpace::CLayoutElement* m_element;
    ElementDataFields m_fields;
    KindTest m_validationKind;
};
