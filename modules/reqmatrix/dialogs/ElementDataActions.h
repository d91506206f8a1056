#pragma once

#include <QObject>

#include <functional>

class CImageList;
class CMovrekDoc;
class QAbstractButton;
class QDialog;
class QLineEdit;
namespace CustomUICtrls {
class CComboBoxImg;
class CStaticPicture;
} // namespace CustomUICtrls
namespace LayoutMatrixSpace {
class CElementImage;
class CLayoutElement;
class CLayoutObject;
} // namespace LayoutMatrixSpace
namespace LayoutMatrixUI {
class CLayoutViewBasic;
}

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
// validation configuration. Changes stay when the editor is cancelled. Every action needs the
// project to be the user's to change; a refusal is told with the no-rights warning.
class ElementDataActions : public QObject
{
    Q_OBJECT
public:
    // Whether the element is of the editor's kind for the validation configuration.
    using KindTest = std::function<bool(const LayoutMatrixSpace::CLayoutObject&)>;

    ElementDataActions(QDialog& editor, LayoutMatrixSpace::CLayoutElement* element, const ElementDataFields& fields,
                       KindTest validationKind);
    ~ElementDataActions() override;

    // The project the element belongs to; unset, the matrix view's.
    void SetDocument(CMovrekDoc* document) { m_document = document; }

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

    // The web search's query: the manufacturer, then a blank and the reference when there is
    // one (an empty manufacturer leaves the blank in front).
    static QString WebQuery(const QString& manufacturer, const QString& reference);
    // Whether the project may be changed; false after the no-rights warning.
    static bool MayChange(const CMovrekDoc* document);
    // The project's access points in the list with the element's selected; the selected id, -1
    // when the element has none of them.
    static int FillAccessPoints(CMovrekDoc* document, int imageSize, CImageList& images,
                                CustomUICtrls::CComboBoxImg& list, const LayoutMatrixSpace::CLayoutElement* element);
    // The element's links in their editor, which changes them at once.
    static void EditLinks(QWidget* parent, CMovrekDoc* document, LayoutMatrixSpace::CLayoutElement* element);

private:
    CMovrekDoc* document() const;
    LayoutMatrixUI::CLayoutViewBasic* view() const;
    LayoutMatrixSpace::CElementImage* image() const;
    bool mayChange() const { return MayChange(document()); }
    void markModified() const;
    void selectInView() const;

    QDialog& m_editor;
    LayoutMatrixSpace::CLayoutElement* m_element;
    ElementDataFields m_fields;
    KindTest m_validationKind;
    CMovrekDoc* m_document = nullptr;
};
