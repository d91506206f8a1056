#pragma once

#include "norms/dialogs/CTableOpDlg.h"
#include "norms/dialogs/GuardDialogParts.h"

#include <initializer_list>

class QCheckBox;

namespace CustomUICtrls {
class CMenuButtonImage;
class CNumEditCtrl;
class CStaticPicture;
}

namespace NormativeDialogs {

class CEN13855Dlg;

// What the protective-device distance calculators share: the reaching-over sub-calculation
// behind "Device works as safeguard" with its live result, the start-preventing device's text,
// the approach figure and the engineer's own picture, and the steps of OK that hand them over.
class CSafetyDistanceDlg : public CTableOpDlg
{
    Q_OBJECT

public:
    enum : int { IdT1 = 1092, IdT2 = 1093, IdLabelT1 = 1430, IdLabelT2 = 1431, IdSafeguard = 1587,
                 IdPreventStart = 1831, IdImageButton = 1813, IdImageDisplay = 1814 };
    // The template of the reaching-over sub-calculation, whose values the second collection holds.
    static constexpr int SubCalculationTemplate = 250;

    QString GetResultText() const { return m_strResultText; }
    double GetDistance() const { return m_dDistance; }
    int GetCro() const { return m_nCro; }
    const TableOpResult& GetSubResult() const { return m_subResult; }

    // Ticked: the reaching-over sub-calculation runs over this dialog from its distance; its
    // live results and, on OK, its values are taken; cancelled unticks the box. Then the
    // dialog recalculates.
    void OnBnClickedSafeguard();
    // A result of the open sub-calculation: its text and C_RO, then the dialog recalculates.
    void OnSubCalcResult(int cro, const QString& text);
    virtual void CalculateDistance() = 0;

protected:
    CSafetyDistanceDlg(int templateId, QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* values,
                       const RisksAssessmentSpace::collectionOfValueItemForDialog* values2);

    // ---- Controls, made as children with their ids.
    QCheckBox* MakeSafeguardBox();
    QCheckBox* MakePreventStartBox();
    CustomUICtrls::CStaticPicture* MakeFigureView();
    // The "Add Image" button beside its display, in one row.
    QWidget* MakeUserImage();
    // A whole-number field of 0 to 2^31 that reads a typed fraction by the rounding.
    CustomUICtrls::CNumEditCtrl* MakeNumberField(int id, WholeNumberField::Rounding toWhole = WholeNumberField::Up);

    // The translated texts shared by the family; the image button usable unless read-only.
    // Derived dialogs run it from their OnInitDialog after the base's.
    void InitSharedParts();
    // A read-only calculator shows its inputs without letting them change.
    void LockInputsWhenReadOnly(std::initializer_list<QWidget*> inputs);
    // With values held, the measure's third picture on the image button.
    void RestoreUserImage(bool valuesHeld);
    // The safeguard box from the saved values; ticked, the sub-calculation's text, C_RO and
    // figure are taken again from its own saved values, so a reopened measure shows the
    // distance it was stored with. False when no value was stored for the box.
    bool RestoreSafeguard();

    // The figure of the image folder: shown and made the record's first picture; a figure
    // that does not load clears the frame and the picture. False then.
    bool LoadFigure(const QString& name);
    void ShowResultText(const QString& text);
    void SetOkEnabled(bool enabled);
    bool IsSafeguard() const;
    bool IsPreventStart() const;
    // "Safety distance", the label that opens every result line.
    const QString& DistanceLabel() const { return m_strDistanceLabel; }
    // "<label> S >= <distance> mm", the distance in the whole millimetres shown.
    QString DistanceLine(double distance) const;
    // separator + box caption + "\n" + the sub-calculation's text + "\n" + part; the
    // additional information of field 3105 becomes the record's.
    QString SafeguardBlock(const QString& separator, const QString& part);
    // "<label>, Not required.\n<device caption>\n<line>\n<note>".
    QString StartPreventedText(const QString& line, const QString& note) const;
    // The steps of OK every dialog of the family takes: with the box ticked the
    // sub-calculation's figure into the picture given, else the second values dropped; the
    // engineer's own picture as the third.
    void TakeSharedResults(QString TableOpResult::*subFigureInto);
    // A safety function accepted without a level: the message, and true (the dialog stays).
    bool RefusedWithoutPLr();
    // OK of the dialogs whose result is their text alone: nothing without a text; else the
    // text, the shared results with the sub-calculation's figure as the first picture, the
    // level check and the base's OK.
    void AcceptResultText();
    // With the box ticked, the reaching-over part at walking speed, 1600 T + C_RO, that the
    // beam and fixed-formula dialogs append; empty otherwise.
    QString WalkingSafeguardPart(double stopTime);

    // Read from a field: its whole value, 0 for what is no number in range.
    static int FieldValue(CustomUICtrls::CNumEditCtrl* field);

    QString m_strResultText;
    double m_dDistance = 0.0;
    int m_nCro = 0;
    TableOpResult m_subResult;
    QString m_strNotRequired = QStringLiteral("Not required");
    QCheckBox* m_chkSafeguard = nullptr;
    QCheckBox* m_chkPreventStart = nullptr;
    CustomUICtrls::CStaticPicture* m_figureView = nullptr;
    CustomUICtrls::CMenuButtonImage* m_imageButton = nullptr;
    CustomUICtrls::CStaticPicture* m_imageDisplay = nullptr;

private:
    void prepareSubCalculation(CEN13855Dlg& reachingOver);

    QString m_strDistanceLabel = QStringLiteral("Safety distance");
    GuardDialogParts::NormFigure m_figure;
};

} // namespace NormativeDialogs
