#pragma once

#include "modules/pldiagram/layout/WizardStepInputs.h"

#include <QDialog>

class CMovrekDoc;
class CSBEditDlg;
class QPushButton;
class QTabWidget;
class QTreeWidget;
namespace CustomUICtrls {
class CStaticPicture;
}
namespace LayoutMatrixSpace {
class CLayoutElement;
}
namespace PerformanceLevelCalculation {
class Subsistema;
}

// The subsystem step of the element wizard: the information, category and, for a computed
// PL, the MTTFd, DCavg and CCF pages of one working subsystem, with the layout element's
// picture and the log of what the verification finds. The pages edit the subsystem in place.
// Results (result() after the run): 1 OK, 2 Cancel, 10 back to the first step.
class CSBTabDlg : public QDialog, public WizardStepInputs
{
    Q_OBJECT
public:
    static constexpr int IDD = 3011;
    enum Tab { InformationTab = 0, CategoryTab, MTTFdTab, DCAvgTab, CCFTab, TabCount };
    enum Result { ResultOK = 1, ResultCancel = 2, ResultBack = 10 };
    // From the pages: the subsystem changed; the computed-PL pages wanted (1) or not (0).
    static constexpr int SubsystemChanged = 1025;
    static constexpr int ComputedPagesWanted = 1026;

    explicit CSBTabDlg(QWidget* parent = nullptr);
    ~CSBTabDlg() override;

    void SetDirectPL(bool direct) { m_directPL = direct; }
    bool IsDirectPL() const { return m_directPL; }

    // The page of the tab; null when it was not made.
    QWidget* GetPage(Tab tab) const;
    // Whether the tab is made and shown.
    bool IsTabShown(Tab tab) const;

    void reject() override;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void openDialog();
    void showElementPicture();
    void setTexts();
    void setUpLog();
    void preparePages();
    void addPage(Tab tab, QWidget* page, const char* key, const char* caption);
    void showComputedTabs(bool wanted);
    void refreshLog();
    void addLogRow(int type, const QString& message);
    void closeWith(int result);

    bool m_directPL = false;
    bool m_opened = false;
    bool m_initialised = false;
    // What the category page last asked for the computed-PL pages.
    bool m_computedWanted = false;

    CustomUICtrls::CStaticPicture* m_picture = nullptr;
    QTabWidget* m_tabs = nullptr;
    QTreeWidget* m_log = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_back = nullptr;
    CSBEditDlg* m_info = nullptr;
    // By tab; null for a page that was not made.
    QWidget* m_pages[TabCount] = {};
};
