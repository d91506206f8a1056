#pragma once

#include "plcalc/pages/CPLPageDlg.h"

#include <QImage>
#include <functional>

class CPicture;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace CustomUICtrls {
class CSpellCheckEdit;
class CStaticPicture;
class IPictureSources;
}

namespace PerformanceLevelCalculation {

class BElement;
class PLCommonStringData;

// The description of one PL element: name, technology, documentation, reference and
// manufacturer, and its picture from a file, the clipboard or a web image search. Every
// change goes into the element at once: a caller that wants Cancel to undo hands the page
// a copy.
class CElementDocDlg : public CPLPageDlg
{
    Q_OBJECT
public:
    static constexpr int IDD = 1023;
    static constexpr int IconResId = 1040;
    // (parent, query, chosen image): true when an image was chosen.
    using WebImageSearch = std::function<bool(QWidget*, const QString&, QImage&)>;

    CElementDocDlg(int showOkButton, QWidget* parent, int pictureEditing);
    CElementDocDlg(int showOkButton, BElement* element, QWidget* parent, int pictureEditing);

    // Not owned; set before the page opens.
    void SetElement(BElement* element) { m_element = element; }
    BElement* GetElement() const { return m_element; }
    // The host's web image search; without one the search finds nothing.
    void SetWebImageSearch(WebImageSearch search) { m_searchWeb = std::move(search); }
    // Where picture files and the clipboard's bitmap come from: the program's unless set.
    // Not owned.
    void SetPictureSources(CustomUICtrls::IPictureSources* sources) { m_sources = sources; }

    static int GetResourceIDD() { return IDD; }
    static int GetIconResId() { return IconResId; }

protected:
    void onInitDialog() override;
    void changeEvent(QEvent* event) override;

private:
    void buildControls();
    void translateStaticCtrls();
    void fillData();
    // The picture buttons as the element, the user's rights and the clipboard allow.
    void updatePictureButtons();
    bool userCanEdit() const;
    // Stores an edited text of the element when it differs.
    void storeText(const QString& text, QString (PLCommonStringData::*get)() const,
                   void (PLCommonStringData::*set)(const QString&));
    void onTechnologyChanged();
    void onRemovePicture();
    void onLoadPicture();
    void onPastePicture();
    void onWebSearch();
    // Fits the picture to the largest picture the program keeps and gives it to the element;
    // false when it could not be fitted or stored.
    bool storePicture(std::unique_ptr<CPicture> picture, bool evenUnfitted);
    // Shows the element's picture; the error when it has none to show or when told to.
    void showPicture(bool failed);
    CustomUICtrls::IPictureSources& sources() const;

    BElement* m_element = nullptr;
    int m_pictureEditing = 1;
    WebImageSearch m_searchWeb;
    CustomUICtrls::IPictureSources* m_sources = nullptr;

    QLineEdit* m_name = nullptr;
    QComboBox* m_technology = nullptr;
    CustomUICtrls::CSpellCheckEdit* m_documentation = nullptr;
    QLineEdit* m_reference = nullptr;
    QLineEdit* m_manufacturer = nullptr;
    CustomUICtrls::CStaticPicture* m_picture = nullptr;
    QPushButton* m_load = nullptr;
    QPushButton* m_remove = nullptr;
    QPushButton* m_paste = nullptr;
    QPushButton* m_webSearch = nullptr;
};

} // namespace PerformanceLevelCalculation
