#pragma once

#include "layoutui/CPaneDialog.h"

#include <functional>

class CMovrekDoc;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
namespace CustomUICtrls {
class CMultiLineCheckListBoxImg;
class CNumEditCtrl;
} // namespace CustomUICtrls

namespace PropertyPanels {

// The "Visualization" page of the element panes: how the layout views of the open project
// draw, and which element types they show. Every change goes straight into the active
// document, which redraws its layout views; the pane keeps nothing but what it shows.
// While the document refuses edits (a read-only user, a certified project) the pane shows the
// project's settings and changes none of them; only the label option, which belongs to the
// program rather than the project, stays open.
class CVisualizationPane : public CPaneDialog
{
    Q_OBJECT
public:
    enum { IDD = 32902 };
    enum ControlId {
        IDC_CHECKLISTLABEL = 1056,
        IDC_ELEMENTLIST = 1055,
        IDC_FONTSIZELABEL = 1026,
        IDC_FONTSIZE = 1308,
        IDC_FONTSPIN = 1025,
        IDC_DEFSIZELABEL = 1027,
        IDC_DEFSIZE = 1028,
        IDC_DRAWZONES = 1022,
        IDC_ZONESGRAY = 1676,
        IDC_DRAWBKIMG = 1057,
        IDC_BKIMGGRAY = 1675,
        IDC_DRAWLINKS = 1058,
        IDC_DRAWALL = 1083,
        IDC_DRAWSELECTED = 1084,
        IDC_LABELDISPLAY = 1156,
        IDC_MATRIXCODE = 1157,
        IDC_USERCODE = 1158,
        IDC_AUTOUPDATEZONES = 1023,
    };
    static constexpr int MinFontSize = 2;
    static constexpr int MaxFontSize = 96;

    using DocumentFinder = std::function<CMovrekDoc*()>;

    explicit CVisualizationPane(QWidget* parent = nullptr);
    ~CVisualizationPane() override;

    bool CanBeClosed() const override { return false; }
    // The main frame's active document unless another finder is set.
    void SetDocumentFinder(DocumentFinder finder) { m_findDocument = std::move(finder); }

    // Shows every setting of the active document; nothing without one.
    void UpdateCheckButtons();

protected:
    bool OnInitDialog() override;

private:
    QCheckBox* addCheck(int id, const QString& key, const QString& templateText);
    QRadioButton* addRadio(QButtonGroup* group, int id, int option, const QString& key, const QString& templateText);
    void translate(QAbstractButton* control, const QString& key, const QString& templateText, bool dropColons = false);
    void fillElementList();
    void enableControls(bool editable);
    // The active document when it may be changed; otherwise null, the controls showing the
    // document's settings again.
    CMovrekDoc* documentToChange();

    void OnDrawZones();
    void OnAutoUpdateZones();
    void OnDrawBackground();
    void OnBackgroundGray();
    void OnZonesGray();
    void OnDrawLinks();
    void OnLinkOption(int option);
    void OnLabelOption(int option);
    void OnFontSizeChanged(const QString& text);
    void OnDefaultSizeChanged();
    void OnVisibilityChanged();

    DocumentFinder m_findDocument;
    bool m_showing = false;

    QLabel* m_checkListLabel = nullptr;
    CustomUICtrls::CMultiLineCheckListBoxImg* m_elementList = nullptr;
    QLabel* m_fontSizeLabel = nullptr;
    QLineEdit* m_fontSize = nullptr;
    QSpinBox* m_fontSpin = nullptr;
    QLabel* m_defSizeLabel = nullptr;
    CustomUICtrls::CNumEditCtrl* m_defSize = nullptr;
    QCheckBox* m_drawZones = nullptr;
    QCheckBox* m_zonesGray = nullptr;
    QCheckBox* m_drawBackground = nullptr;
    QCheckBox* m_backgroundGray = nullptr;
    QCheckBox* m_drawLinks = nullptr;
    QButtonGroup* m_linkOption = nullptr;
    QLabel* m_labelDisplay = nullptr;
    QButtonGroup* m_labelOption = nullptr;
    QCheckBox* m_autoUpdateZones = nullptr;
};

} // namespace PropertyPanels
