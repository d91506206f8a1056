#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;

namespace CustomUICtrls {
class CStaticPicture;
}
namespace RisksAssessmentSpace {
class MCData;
}

// What the risk assessment proposed for the measure: its options, result, additional
// information and pictures, read only.
class CMCProposedTab : public QWidget
{
    Q_OBJECT
public:
    enum : int {
        IDD = 105,
        IDC_LABEL_INFO = 2090,
        IDC_INFO = 2052,
        IDC_LABEL_PICTURES = 2091,
        IDC_PICTURE1 = 2053,
        IDC_PICTURE2 = 2054,
        IDC_PICTURE3 = 2055,
        IDC_LABEL_MEASURE = 2089,
        IDC_MEASURE = 2051,
    };

    explicit CMCProposedTab(QWidget* parent = nullptr);
    ~CMCProposedTab() override;

    // Shows the measure; null empties and disables the page.
    void ShowMeasure(RisksAssessmentSpace::MCData* measure);

    // The options of the measure, one line each, then its result after an empty line.
    static QString MeasureText(const RisksAssessmentSpace::MCData& measure);

private:
    QLabel* m_infoLabel;
    QPlainTextEdit* m_info;
    QLabel* m_picturesLabel;
    CustomUICtrls::CStaticPicture* m_pictures[3];
    QLabel* m_measureLabel;
    QPlainTextEdit* m_measure;
};
