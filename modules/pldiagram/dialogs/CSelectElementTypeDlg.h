#pragma once

#include "platform/CImageList.h"

#include <QDialog>

class CMovrekDoc;
class QComboBox;
class QLabel;
class QRadioButton;
namespace CustomUICtrls {
class CComboBoxImg;
class CMFCButtonEx;
} // namespace CustomUICtrls
namespace LayoutMatrixSpace {
class CLayoutElement;
}

// "Select type of component": before PL data is created for a layout element, what kind of
// component it is, where its data come from, how many signals it has and to which access
// point it belongs. The component type and the source are remembered for the next opening.
class CSelectElementTypeDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int IDD = 3003;
    static constexpr int IDC_ELEMENT = 3067;
    static constexpr int IDC_ELECTRONIC = 3002;
    static constexpr int IDC_ELECTROMECHANIC = 3003;
    static constexpr int IDC_PICTURE_ELECTRONIC = 3004;
    static constexpr int IDC_PICTURE_ELECTROMECHANIC = 3005;
    static constexpr int IDC_LABEL_TYPE = 3006;
    static constexpr int IDC_LABEL_SOURCE = 3007;
    static constexpr int IDC_SOURCE = 3008;
    static constexpr int IDC_LABEL_SIGNALS = 3009;
    static constexpr int IDC_1SIGNAL = 1559;
    static constexpr int IDC_2SIGNALS = 1560;
    static constexpr int IDC_ACCESSPOINT = 1013;
    static constexpr int IDC_LABEL_ACCESSPOINT = 1021;

    enum ComponentType { Electronic = 0, Electromechanic = 1 };
    // Where the element's data come from.
    enum Source {
        NoSource = -1, Manual = 0, Sistema = 1, TemplateFile = 2, VDMASubsystem = 3, VDMAElement = 4,
        UDMSubsystem = 5, UDMElement = 6
    };

    // The choices kept between openings while the module is loaded.
    static int m_nComponentType;
    static int m_nSourceCode;

    explicit CSelectElementTypeDlg(QWidget* parent = nullptr);
    ~CSelectElementTypeDlg() override;

    void SetElement(LayoutMatrixSpace::CLayoutElement* element) { m_element = element; }
    void SetDocument(CMovrekDoc* document) { m_document = document; }
    // 1 or 2 before the dialog opens; any other count starts at one signal.
    void SetSignals(int count) { m_signalsIndex = count - 1; }
    // The access point chosen at an earlier opening for the same element; -1 offers the element's.
    void SetAccessPointId(int id) { m_accessPointId = id; }
    // Which libraries the sources offer; the program's loaded libraries unless set.
    void SetLibrariesLoaded(bool vdma, bool udm);

    // After OK: the signals radio index (0 one, 1 two) and the chosen access point (-1 none).
    int GetSignalsIndex() const { return m_signalsIndex; }
    int GetAccessPointId() const { return m_accessPointId; }

    void accept() override;

private slots:
    // The opening: texts, pictures, the lists and the source rules.
    void OnInitDialog();

private:
    void buildControls();
    void fillSources();
    void fillAccessPoints();
    // Stores the selected source and enables or forces the choices it allows.
    void applySourceRules();
    void onAccessPointChanged();
    int selectedSource() const;

    LayoutMatrixSpace::CLayoutElement* m_element = nullptr;
    CMovrekDoc* m_document = nullptr;
    bool m_vdmaLoaded = false;
    bool m_udmLoaded = false;
    int m_signalsIndex = 0;
    int m_accessPointId = -1;
    CImageList m_accessPointImages;

    QLabel* m_elementText = nullptr;
    QLabel* m_typeLabel = nullptr;
    QRadioButton* m_type[2] = {};
    QComboBox* m_sources = nullptr;
    QRadioButton* m_signals[2] = {};
    CustomUICtrls::CComboBoxImg* m_accessPoints = nullptr;
    CustomUICtrls::CMFCButtonEx* m_ok = nullptr;
};
