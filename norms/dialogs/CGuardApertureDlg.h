#pragma once

#include "norms/OpeningTable.h"
#include "norms/dialogs/CTableOpDlg.h"
#include "norms/dialogs/GuardDialogParts.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;

namespace CustomUICtrls {
class CNumEditCtrl;
}

namespace NormativeDialogs {

// What the movable-guard calculators share: the stopping time, the type of the aperture the
// opened guard leaves, and a hole of the structure checked beside it against the opening table
// (its type, the body part reaching through, their figures and the hole's line of the result).
class CGuardApertureDlg : public CTableOpDlg
{
    Q_OBJECT

public:
    enum : int { IdStopTime = 1589, IdApertureType = 1087, IdHoleSize = 1054, IdHoleType = 1086, IdMemberPart = 1085,
                 IdRange = 1553, IdPartFigure = 1040, IdImageButton = 1813, IdImageDisplay = 1814 };

    void SetOperation(const QString& operation) override { m_tableName = operation; }
    bool SaveUserInputValues() override;
    bool RestoreUserInputValues() override;

    virtual void UpdateResult() = 0;
    void OnSelChangeHoleType();
    void OnSelChangeMemberPart();
    void OnCheckApertures();
    void UpdateLimits();
    QString GetResultText() const { return m_resultText; }

protected:
    // holesCheckId names the "Structure has apertures" box; clearFigures: a new hole type or
    // body part first takes its former figure out of the record.
    CGuardApertureDlg(int templateId, int holesCheckId, bool clearFigures, QWidget* parent,
                      const RisksAssessmentSpace::collectionOfValueItemForDialog* values);

    // The hole's rows from the grid's row on: the box, size and type, body part, range, image
    // button; returns the next free row.
    int addHoleRows(QGridLayout* grid, int row);
    // Reads the opening table and fills the type and body-part lists; false when it is empty.
    bool readTable();
    // The translated box label, kept for the result's hole block.
    void translateHolesLabel();
    // With the box ticked and a body part chosen, appends the hole's block to the result; false
    // when the hole fits no row.
    bool appendHole();
    // Shows the result; OK is usable exactly when ok.
    void showResult(bool ok);
    // Stores the result and the engineer's picture, then closes as the base does. checkChoice:
    // the hole's type and body part are required even without the box ticked.
    void acceptResult(bool checkChoice);
    // The whole numbers and lists of the derived dialog, saved and restored with the hole's.
    void keepValues(std::vector<CustomUICtrls::CNumEditCtrl*> edits, std::vector<std::pair<int, QComboBox*>> lists);

    QString m_tableName;
    OpeningTable m_table;
    QString m_resultText;
    QString m_holeLine;
    QString m_aperturesLabel;
    CustomUICtrls::CNumEditCtrl* m_editStopTime = nullptr;
    QComboBox* m_comboApertureType = nullptr;
    QCheckBox* m_checkApertures = nullptr;
    CustomUICtrls::CNumEditCtrl* m_editHoleSize = nullptr;
    QComboBox* m_comboHoleType = nullptr;
    QComboBox* m_comboMemberPart = nullptr;
    QLabel* m_rangeLabel = nullptr;
    CustomUICtrls::CStaticPicture* m_holeView = nullptr;
    CustomUICtrls::CStaticPicture* m_partView = nullptr;
    CustomUICtrls::CMenuButtonImage* m_imageButton = nullptr;

private:
    bool holeLine();

    int m_holesCheckId;
    bool m_clearFigures;
    std::vector<CustomUICtrls::CNumEditCtrl*> m_keptEdits;
    std::vector<std::pair<int, QComboBox*>> m_keptLists;
    GuardDialogParts::NormFigure m_holeFigure;
    GuardDialogParts::NormFigure m_partFigure;
};

} // namespace NormativeDialogs
