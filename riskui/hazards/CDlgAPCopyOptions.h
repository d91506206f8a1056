#pragma once

#include <QDialog>
#include <map>

class CMovrekDoc;
class QComboBox;
class QLabel;
class QPushButton;

namespace CustomUICtrls {
class CListCtrlEx;
class CMFCButtonEx;
} // namespace CustomUICtrls

namespace RiskAssessmentUI {

// Asks, for each graphic safety function of an access point being copied, whether the copy
// shares it with the source (0) or gets a duplicate of its own (1). It only records the choices:
// the document copies.
class CDlgAPCopyOptions : public QDialog
{
    Q_OBJECT

public:
    static constexpr unsigned TemplateId = 442;
    enum Option : int
    {
        Share = 0,
        Duplicate = 1,
    };

    CDlgAPCopyOptions(CMovrekDoc* document, long accessPointId, QWidget* parent);
    ~CDlgAPCopyOptions() override;

    // Without a document it cancels at once.
    int DoModal();
    // Safety-function id to option; what the caller takes after OK.
    const std::map<long, int>& GetOptions() const { return m_options; }

    CustomUICtrls::CListCtrlEx* List() const { return m_list; }
    QPushButton* SetAllButton() const { return m_setAll; }
    QComboBox* OptionEditor() const { return m_editor; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnInitDialog();
    void SetupList();
    void FillList();
    void OnSetAll();

    CMovrekDoc* m_document;
    long m_accessPointId;
    std::map<long, int> m_options;
    QString m_optionTexts[2];
    QString m_otherType;
    bool m_initialised = false;

    QLabel* m_prompt;
    QPushButton* m_setAll;
    CustomUICtrls::CListCtrlEx* m_list;
    QComboBox* m_editor;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
};

} // namespace RiskAssessmentUI
