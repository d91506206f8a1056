#pragma once

#include "controls/CDialogToolTips.h"
#include "platform/CNumericCLocale.h"
#include "serialization/CPicture.h"

#include <QString>

#include <memory>

class CMovrekDoc;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace CustomUICtrls {
class CSpellCheckEdit;
class CStaticPicture;
} // namespace CustomUICtrls
namespace LayoutMatrixSpace {
class CElementImage;
}
namespace PerformanceLevelCalculation {
class PLCommonSubsystemData;
}

// The "Information" page of the subsystem dialog: name, documentation, reference,
// manufacturer, the PL and PFH when given directly, the reasoning, the mission times and the
// subsystem's picture. Every entry goes into the subsystem's common data at once; the picture
// is the page's own copy, which the host stores when it closes. After a change that the
// verification looks at, the host hears the message SubsystemChanged.
class CSBEditDlg : public RiskAssessmentUI::CDialogToolTips
{
    Q_OBJECT
public:
    static constexpr unsigned IDD = 3010;
    // To the host dialog: the subsystem changed (no arguments).
    static constexpr int SubsystemChanged = 1025;
    // The PL combo's items, "a" to "e" then "-".
    static constexpr int PLItemCount = 6;
    static constexpr int NoPLItem = 5;
    // The note under the PL row: why the PL shown is not the band of the PFH.
    static constexpr int PLNoteId = 1146;
    // What the PFH entry shows while no PFH was given.
    static constexpr double NoPFhGiven = 1.0;

    explicit CSBEditDlg(QWidget* parent = nullptr);
    ~CSBEditDlg() override;

    // Set before the page opens; none given leaves the fields empty and changes nothing.
    void SetCommonData(PerformanceLevelCalculation::PLCommonSubsystemData* data) { m_data = data; }
    // The layout element id of the subsystem; below 1 the descriptive and picture entries stay off.
    void SetLayoutId(long id) { m_layoutId = id; }
    // The picture of the subsystem's layout element, or none; not owned.
    void SetLinkedElementImage(const LayoutMatrixSpace::CElementImage* image) { m_linkedImage = image; }
    // The page keeps a copy; null or an empty picture leaves it none.
    void SetPicture(const CPicture* picture);
    // The open project: its rights guard the picture actions and its dialogs open files and
    // search pictures.
    void SetDocument(CMovrekDoc* document) { m_document = document; }

    // The page's picture; null when it has none.
    const CPicture* GetPicture() const;
    // Builds the page as a child of the host and opens it; 1.
    int Create(QWidget* parent);
    // Whether the PFH entry holds a whole number in the C form; shows why not and puts the
    // focus there when it does not. Valid without data or while the entry is off.
    bool CheckPFhEntry();
    // The enabled states of the picture buttons as the picture, the rights and the clipboard allow.
    void UpdateControls();

    // The representative PFH [1/h] of the PL item 0..4 ("a" to "e").
    static double RepresentativePFh(int item);
    // The number a C-form text starts with, as the PFH entry takes it while typed: 1 for an
    // empty text, 0 when it starts with none.
    static double LeadingNumber(const QString& text);
    // The whole text as a finite number in the C form; false for anything else.
    static bool ParseCNumber(const QString& text, double& value);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void translateStaticCtrls();
    void openPage();
    void loadFromData();
    void selectPLItem();
    // Shows the number with all its digits without the entry's change handler taking it as typed.
    void showPFh(double value);
    void showPicture();
    void storeText(const QString& text, QString (PerformanceLevelCalculation::PLCommonSubsystemData::*get)() const,
                   void (PerformanceLevelCalculation::PLCommonSubsystemData::*set)(const QString&));
    void onMissionTimeChanged();
    void onShortestPeriodChanged();
    void onPLChanged();
    void onBoundClicked();
    void onPFhChanged();
    // The PL the entries give: with the PL following the PFH, the PFH's band, never above the
    // letter the user chose; a PFH of a higher band unbinds them and keeps that letter.
    void reconcilePL();
    // Whether a typed PFH may give way to the letter's typical one: asks when one was typed.
    bool mayReplaceTypedPFh(int item) const;
    void showNote(const QString& note);
    void onLoadPicture();
    void onPastePicture();
    void onDeletePicture();
    void onWebSearch();
    // The picture reduced to the program's largest and made the page's; shown, or the error.
    void takePicture(std::unique_ptr<CPicture> picture);
    // The bitmap as a picture taken as above; failureKey names the error when it cannot be made.
    void takeBitmap(const QImage& bitmap, const QString& failureKey);
    // False after saying that the user may not change the project.
    bool mayEditPicture() const;
    bool mayEdit() const;
    bool searchOffered() const;
    void notifyHost();

    // The numbers the C library reads and writes have a decimal point while the page lives.
    CNumericCLocale m_numericLocale;
    PerformanceLevelCalculation::PLCommonSubsystemData* m_data = nullptr;
    long m_layoutId = 0;
    const LayoutMatrixSpace::CElementImage* m_linkedImage = nullptr;
    CMovrekDoc* m_document = nullptr;
    CPicture m_picture;
    double m_pfh = 1.0;
    // The letter the user stands by ('-' for none), and whether the PFH shown was typed rather
    // than taken from a letter.
    char m_chosen = '-';
    bool m_pfhTyped = false;
    bool m_initialised = false;
    bool m_opened = false;
    // While the page writes its controls, their change handlers must not read them back.
    bool m_filling = false;

    QLineEdit* m_name = nullptr;
    CustomUICtrls::CSpellCheckEdit* m_documentation = nullptr;
    QLineEdit* m_reference = nullptr;
    QLineEdit* m_manufacturer = nullptr;
    QComboBox* m_pl = nullptr;
    QCheckBox* m_bound = nullptr;
    QLabel* m_note = nullptr;
    QLineEdit* m_pfhEdit = nullptr;
    CustomUICtrls::CSpellCheckEdit* m_reasoning = nullptr;
    QLineEdit* m_missionTime = nullptr;
    QLineEdit* m_shortestPeriod = nullptr;
    QLineEdit* m_operations = nullptr;
    QWidget* m_operationsLabel = nullptr;
    CustomUICtrls::CStaticPicture* m_pictureCtrl = nullptr;
    QPushButton* m_load = nullptr;
    QPushButton* m_paste = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_search = nullptr;
};
