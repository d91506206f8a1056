#pragma once

#include <QDialog>
#include <QImage>

class CMovrekDoc;
class QLabel;
class QPushButton;
class QRadioButton;

// The picture of the selected elements taken from the product database, a file or a web image
// search. Choosing a source runs it at once; OK is offered only while there is a picture.
class CProductImagePickerDlg : public QDialog
{
    Q_OBJECT
public:
    enum Source : int { ProductDatabase = 0, PictureFile = 1, WebImageSearch = 2 };
    enum class SourceResult { Loaded, Failed, Cancelled };

    CProductImagePickerDlg(int elementType, QWidget* parent = nullptr);
    ~CProductImagePickerDlg() override;

    // The project whose dialogs the sources run: the layout view's that is the parent, else the
    // main frame's, unless set.
    void SetDocument(CMovrekDoc* document) { m_document = document; }

    // Null until a source delivered a picture.
    const QImage& GetPicture() const { return m_picture; }
    int GetSource() const { return m_source; }

    // The source chosen and run, as clicking its option does.
    SourceResult ChooseSource(int source);
    // Runs the chosen source again, as the Load button does.
    SourceResult OnLoad();
    // Closes with OK only while there is a picture.
    void accept() override;
    // Closes with Cancel, the picture dropped.
    void reject() override;

private:
    void CreateControls();
    void SetTexts();
    SourceResult RunSource();
    SourceResult FromProductDatabase();
    SourceResult FromPictureFile();
    SourceResult FromWebImageSearch();
    // A picture named by an http or https address or by a local path.
    SourceResult LoadPicture(const QString& pathOrAddress);
    SourceResult TakePicture(const QImage& picture);
    void ShowResult(SourceResult result);
    void UpdateControls();

    int m_elementType;
    int m_source = ProductDatabase;
    CMovrekDoc* m_document;
    QImage m_picture;
    QLabel* m_explanation = nullptr;
    QRadioButton* m_options[3] = {};
    QPushButton* m_load = nullptr;
    QLabel* m_preview = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};
