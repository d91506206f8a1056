#pragma once

#include "norms/dialogs/CTableOpDlg.h"

#include <QStringList>

namespace CustomUICtrls {
class CMenuButtonImage;
class CStaticPicture;
}

namespace NormativeDialogs {

class CEN1037TabCtrl;

// The corrective-measure wizard's choice of measures against unexpected start-up, one page
// per kind of isolation; the ticked measures of all pages form the result, with a picture of
// the measure applied if the engineer adds one.
class CEN1037Dlg : public CTableOpDlg
{
    Q_OBJECT

public:
    enum : int { TemplateId = 194, IdTabs = 1257, IdImageButton = 1110, IdImage = 1109 };
    // The check lists of the four pages, in the order their values are kept.
    static constexpr int ListIds[] = {1261, 1263, 1264, 1262, 1876, 1877, 1265, 1266};

    CEN1037Dlg(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* values);

    void SetOperation(const QString& operation) override { m_strTableName = operation; }
    bool OnInitDialog() override;
    void OnOK() override;
    bool SaveUserInputValues() override;
    bool RestoreUserInputValues() override;

    // A page's text changed: the result is the non-empty page texts in page order.
    void SetPageResult(int page, const QString& text);
    const QString& ResultText() const { return m_strResult; }
    CEN1037TabCtrl* Tabs() const { return m_tabCtrl; }
    CustomUICtrls::CMenuButtonImage* ImageButton() const { return m_btnImage; }

private:
    // Calls fn(page, list id) for each list of the pages, in the kept order.
    template <class Fn>
    void forEachList(Fn fn) const;

    QString m_strResult;
    QStringList m_pageTexts;
    QString m_strTableName;
    CustomUICtrls::CMenuButtonImage* m_btnImage = nullptr;
    CustomUICtrls::CStaticPicture* m_picImage = nullptr;
    CEN1037TabCtrl* m_tabCtrl = nullptr;
};

} // namespace NormativeDialogs
