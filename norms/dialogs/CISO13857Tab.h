#pragma once

#include "norms/OpeningTable.h"
#include "norms/dialogs/CDialogValueControls.h"
#include "norms/dialogs/GuardDialogParts.h"
#include "riskdata/collectionOfValueItemForDialog.h"

#include <QImage>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;

namespace NormativeDialogs {

// A tab of the protective-structure calculator: the openings of the structure and the body part
// that reaches through them, the tab's result text, the figure it hands to the report and its
// own saved values, kept under its template id inside the calculator's. Changed() follows every
// recomputation of the text.
class CISO13857Tab : public QWidget
{
    Q_OBJECT

public:
    enum : int { IdOpeningSize = 1054, IdOpeningType = 1086, IdBodyPart = 1085, IdOpenings = 1547,
                 IdBodyPartFigure = 1040, IdOpeningTypeFigure = 3108, IdFigure = 3107, IdOpeningRange = 1553,
                 IdHoleGroup = 1416, IdPartGroup = 1417, IdSizeLabel = 1418 };

    // The tab's values are the nested collection of its template id in the calculator's values.
    CISO13857Tab(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* parentValues, int templateId,
                 const QString& openingTable);
    ~CISO13857Tab() override;

    // Reads the tables, fills and restores the controls and computes; false, the tab left
    // unfilled, when a table is empty.
    virtual bool OnInitDialog() = 0;
    // Whether the tab's inputs give a result; with messages, says what is missing. A valid tab
    // keeps its inputs in its values.
    virtual bool ValidateTab(bool showMessages) = 0;
    int GetTemplateId() const { return m_templateId; }
    QString GetResultText() const { return m_strResult; }
    const RisksAssessmentSpace::collectionOfValueItemForDialog& GetSavedValues() const { return m_savedValues; }
    // Null while the tab has no figure.
    const QImage& GetComposedFigure() const { return m_imgComposed; }

    void ComputeOpening();
    void OnSelChangeOpeningType();
    void OnSelChangeBodyPart();
    void OnBnClickedOpenings();
    void ShowOpeningRange();

signals:
    void Changed();

protected:
    // The group of the openings, laid out below the tab's own inputs.
    QWidget* MakeOpeningsPart(const QString& openingsCaption);
    // The tab's text from its inputs, then Changed() and the figure.
    virtual void UpdateResult() = 0;
    // The distance of the opening found, with a note when the tab reduces it.
    virtual int OpeningDistance(int type, int part, int distance, QString& note) const;
    // Shows or hides what belongs to the chosen body part and opening type.
    virtual void OnBodyPartChosen() {}
    // Whether the opening inputs take entries.
    virtual bool OpeningsUsable() const { return OpeningsOn(); }
    // With openings ticked, their title and lines below the text.
    void AppendOpenings();
    // The figure of the main input alone, or with the openings the main figure over the body
    // part's and the opening type's, each in a third of twice by six times the sampling size.
    void ComposeFigure(bool withMain);
    bool OpeningsOn() const;
    // A type and a body part chosen and a row of the table for the opening; else the messages,
    // the second one's English given.
    bool OpeningAccepted(bool showMessages, const QString& sizeMessage) const;
    // The opening controls and the ticks into the values, once the tab is filled.
    bool SaveOpeningValues();
    void RestoreOpeningValues();
    bool ReadOpeningLists();
    void EnableOpenings(bool on);
    void ShowFigure(const QString& path);
    static QString Text(const QString& key, const QString& english);

    RisksAssessmentSpace::collectionOfValueItemForDialog m_savedValues;
    CDialogValueControls m_controls;
    QString m_strResult;
    QString m_strOpeningText;
    QString m_strOpeningTitle;
    QString m_strOpeningTable;
    OpeningTable m_openings;
    bool m_bInitDone = false;
    QImage m_imgMain;
    QImage m_imgComposed;
    QCheckBox* m_chkOpenings = nullptr;
    CustomUICtrls::CNumEditCtrl* m_editOpeningSize = nullptr;
    QComboBox* m_cmbOpeningType = nullptr;
    QComboBox* m_cmbBodyPart = nullptr;
    QLabel* m_stcOpeningRange = nullptr;
    QLabel* m_stcSize = nullptr;
    CustomUICtrls::CStaticPicture* m_picMain = nullptr;
    CustomUICtrls::CStaticPicture* m_picOpeningType = nullptr;
    CustomUICtrls::CStaticPicture* m_picBodyPart = nullptr;

private:
    bool loadRowFigure(const QString& table, QComboBox* list, CustomUICtrls::CStaticPicture* view, QImage& image);

    int m_templateId;
    QImage m_imgBodyPart;
    QImage m_imgOpeningType;
};

} // namespace NormativeDialogs
