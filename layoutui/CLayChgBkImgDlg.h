#pragma once

#include <QDialog>

class QPushButton;

namespace LayoutMatrixUI {

// Where the layout's background comes from: the access-point drawing's picture or a new
// picture file. Each choice closes the dialog with OK; the caller reads GetBkgSource.
class CLayChgBkImgDlg : public QDialog
{
    Q_OBJECT
public:
    enum ControlId { IDD = 1008, IDC_BTUSEZONEIMG = 1002, IDC_BTLOADIMG = 1003 };
    enum Source { UseZoneImage = 0, LoadImageFile = 1 };

    explicit CLayChgBkImgDlg(QWidget* parent = nullptr);

    int GetBkgSource() const { return m_source; }

private:
    void choose(int source);

    int m_source = UseZoneImage;
};

} // namespace LayoutMatrixUI
