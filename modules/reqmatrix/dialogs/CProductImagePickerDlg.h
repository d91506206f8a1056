#pragma once

#include <QDialog>
#include <QImage>

// The picture of the selected elements taken from the product database, a file or a web image
// search.
class CProductImagePickerDlg : public QDialog
{
    Q_OBJECT
public:
    CProductImagePickerDlg(int elementType, QWidget* parent = nullptr);
    ~CProductImagePickerDlg() override;

    // Null until a source delivered a picture.
    const QImage& GetPicture() const { return m_picture; }

private:
    int m_elementType;
    QImage m_picture;
};
