#pragma once

#include "platform/CImageList.h"

#include <QDialog>

class CMovrekDoc;
class QLabel;
namespace CustomUICtrls {
class CMFCButtonEx;
class CMultiLineCheckListBoxImg;
} // namespace CustomUICtrls
namespace LayoutMatrixSpace {
class CLayoutElement;
}

// "Select component from element:": which one of the PL subsystems a layout element carries
// is meant. OK needs exactly one ticked subsystem; the choice changes nothing in the model.
class CSelectSubsystemDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int IDD = 3063;
    static constexpr int IDC_PICTURE = 3063;
    static constexpr int IDC_LIST = 3064;
    static constexpr int IDC_HEADING = 3065;

    explicit CSelectSubsystemDlg(QWidget* parent = nullptr);
    ~CSelectSubsystemDlg() override;

    void SetDocument(CMovrekDoc* document) { m_document = document; }
    void SetElement(LayoutMatrixSpace::CLayoutElement* element) { m_element = element; }
    void SetHeading(const QString& heading) { m_heading = heading; }
    void SetSingleChoice(bool single) { m_singleChoice = single; }
    // After OK; 0 before.
    long GetSubsystemId() const { return m_subsystemId; }

    void accept() override;

public slots:
    // A tick changed at the caret's item.
    void OnCheckChange();
    // The caret moved: the subsystem's picture, and its elements selected on the layout.
    void OnSelectionChange();

private slots:
    void OnInitDialog();

private:
    void fillList();

    CMovrekDoc* m_document = nullptr;
    LayoutMatrixSpace::CLayoutElement* m_element = nullptr;
    QString m_heading;
    bool m_singleChoice = true;
    long m_subsystemId = 0;
    CImageList m_images;
    int m_mixedImage = -1;

    QLabel* m_headingText = nullptr;
    QLabel* m_picture = nullptr;
    CustomUICtrls::CMultiLineCheckListBoxImg* m_list = nullptr;
    CustomUICtrls::CMFCButtonEx* m_ok = nullptr;
};
