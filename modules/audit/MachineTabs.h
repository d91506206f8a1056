#pragma once

#include <QWidget>

class CMovrekDoc;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
namespace CustomUICtrls {
class CColorStaticST;
class CMFCButtonEx;
class CMenuButtonImage;
class CStaticPicture;
} // namespace CustomUICtrls

namespace Audit {

class CAuditDoc;
class CAuditMachine;
class CriteriaGrid;

// The page of one audited machine: its name, model, serial number, comment and two
// pictures, its total score in the colour of the priority range the total falls into, and
// the criteria grid in which it is audited. It keeps no data of its own: every change goes
// into the machine at once, and only while the project may be edited.
class MachineTabs : public QWidget
{
    Q_OBJECT
public:
    enum ControlId {
        IDC_GRID = 1017,
        IDC_VIEWSCORE = 1020,
        IDC_SUMMARY = 1021,
        IDC_TOTAL = 1026,
        IDC_UP = 1041,
        IDC_DOWN = 1042,
        IDC_NAME = 1063,
        IDC_NAME_LABEL = 1064,
        IDC_MODEL = 1065,
        IDC_MODEL_LABEL = 1066,
        IDC_SERIAL = 1067,
        IDC_SERIAL_LABEL = 1068,
        IDC_QUESTIONNAIRE = 1069,
        IDC_COMMENT = 1077,
        IDC_COMMENT_LABEL = 1078,
        IDC_PICTURE2_BUTTON = 1007,
        IDC_PICTURE1_BUTTON = 1097,
        IDC_PICTURE1 = 1098,
        IDC_PICTURE2 = 1099,
    };
    static constexpr int MaxNameLength = 32;

    // The audit data and the machine stay the project's; the machine is the one shown.
    MachineTabs(CAuditDoc& audit, CAuditMachine& machine, QWidget* parent);
    ~MachineTabs() override;

    CAuditMachine& Machine() const { return m_machine; }
    CriteriaGrid& Grid() const { return *m_grid; }

    void FillFromMachine();
    // Gives the machine one criterion per question of the template.
    void AddRowsFromTemplate();
    void ReloadTemplateLists();
    void UpdateTotalScore();
    // Enables the row and questionnaire buttons by the gate and the grid's selection.
    void UpdateButtons();

    // The project the machine belongs to; null without one.
    CMovrekDoc* Document() const;
    // Changes are allowed: a project is open, not certified, and the user may edit.
    bool EditAllowed() const;
    void SetModified() const;

    // The handlers of the page's controls.
    void OnNameEdited();
    void OnViewScore();
    void OnQuestionnaire();
    void OnSummary();
    void OnMoveUp();
    void OnMoveDown();

signals:
    // The machine took a new name; the form's machine list shows it.
    void machineRenamed(const QString& name);
    // The machine's total was computed again; its priority may have changed.
    void totalScoreChanged();
    // The score legend is to be shown over the page.
    void scoreLegendRequested();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildLayout();
    void ShowMachine();
    void ApplyGate();
    void ShowPictures();
    int OnPictureCommand(int command, QWidget* button);

    CAuditDoc& m_audit;
    CAuditMachine& m_machine;
    // Until the buttons are first evaluated, a run covers every row.
    bool m_buttonsEvaluated = false;

    CustomUICtrls::CColorStaticST* m_total;
    CustomUICtrls::CMFCButtonEx* m_viewScore;
    CustomUICtrls::CMFCButtonEx* m_questionnaire;
    CustomUICtrls::CMFCButtonEx* m_summary;
    QLabel* m_nameLabel;
    QLineEdit* m_name;
    QLabel* m_modelLabel;
    QLineEdit* m_model;
    QLabel* m_serialLabel;
    QLineEdit* m_serial;
    QLabel* m_commentLabel;
    QPlainTextEdit* m_comment;
    CustomUICtrls::CMFCButtonEx* m_up;
    CustomUICtrls::CMFCButtonEx* m_down;
    CustomUICtrls::CStaticPicture* m_picture1;
    CustomUICtrls::CStaticPicture* m_picture2;
    CustomUICtrls::CMenuButtonImage* m_pictureButton1;
    CustomUICtrls::CMenuButtonImage* m_pictureButton2;
    CriteriaGrid* m_grid;
};

} // namespace Audit
