#pragma once

#include "modules/plcalcmodule/CPLTreePage.h"

class QLineEdit;
namespace CustomUICtrls {
class CMFCButtonEx;
class CSpellCheckEdit;
class CStaticPicture;
}
namespace PerformanceLevelCalculation {
class PLCommonStringData;
class Subsistema;
}

// The subsystem's information page: its name, documentation, reference, manufacturer and
// picture, each written into the subsystem selected in the tree as it changes. The name is
// also the text of the subsystem's tree item.
class CSBDocDlg : public CPLTreePage
{
    Q_OBJECT
public:
    static constexpr unsigned TemplateId = 1010;
    enum ControlId {
        IDC_STATICNAME = 1001,
        IDC_STATICDOCUMENTATION = 1002,
        IDC_STATICREF = 1003,
        IDC_STATICFAB = 1004,
        IDC_STATICDOCUMENT = 1005,
        IDC_SBNAME = 1006,
        IDC_SBDOCUMENTATION = 1007,
        IDC_SBREFERENCE = 1008,
        IDC_SBMANUFACTURER = 1009,
        IDC_SBPICTURE = 1117,
        IDC_BTNLOADSFPIC = 1022,
        IDC_BTNREMOVESFPIC = 1023,
    };
    // The module's picture of the load button.
    static constexpr int LoadImage = 224;

    explicit CSBDocDlg(QWidget* parent = nullptr);

    void OnLoadPicture();
    void OnRemovePicture();

    QWidget* Control(int id) const;

private:
    void buildControls();
    void fill();
    // The field's text into the selected subsystem through its setter when it differs.
    void storeText(const QString& text, QString (PerformanceLevelCalculation::PLCommonStringData::*get)() const,
                   void (PerformanceLevelCalculation::PLCommonStringData::*set)(const QString&));
    void onNameChanged(const QString& name);
    // The subsystem's picture in the control.
    void showPicture(const PerformanceLevelCalculation::Subsistema* subsystem);
    // The selected subsystem when the user may change its picture; told otherwise.
    PerformanceLevelCalculation::Subsistema* pictureSubsystem() const;

    QLineEdit* m_name = nullptr;
    CustomUICtrls::CSpellCheckEdit* m_documentation = nullptr;
    QLineEdit* m_reference = nullptr;
    QLineEdit* m_manufacturer = nullptr;
    CustomUICtrls::CStaticPicture* m_picture = nullptr;
    CustomUICtrls::CMFCButtonEx* m_load = nullptr;
    CustomUICtrls::CMFCButtonEx* m_remove = nullptr;
};
