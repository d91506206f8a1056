#pragma once

#include <QDialog>

// A dialog that reopens where the user last left it: its placement is kept per dialog template
// (and per module holding the dialog) across runs of the program.
class CDialogExPos : public QDialog
{
    Q_OBJECT

public:
    static constexpr int PlacementSize = 44;
    enum ShowCommand { SW_SHOWNORMAL = 1, SW_SHOWMINIMIZED = 2, SW_SHOWMAXIMIZED = 3, SW_SHOW = 5 };

    explicit CDialogExPos(unsigned templateId, QWidget* parent = nullptr);
    ~CDialogExPos() override;

    unsigned GetTemplateId() const { return m_templateId; }
    // "DLG_%08d" of the template id: the name the placement is stored under.
    QString GetDlgResourceIdAsString() const;
    // The file name, without folder and extension, of the module that holds the address; the
    // program's own binaries are "Qentar". False when no module holds it.
    static bool GetModuleBaseName(QString& name, const void* addressInModule = nullptr);
    // The settings group of the placements of this dialog's module.
    QString PlacementSection() const;
    // Stands in for the screen's scale factor; 0 takes the screen's.
    void SetScreenScaleFactor(double factor) { m_scaleFactor = factor; }
    // Stands in for the work area of the screen; an invalid rectangle takes the screen's.
    void SetWorkArea(const QRect& area) { m_workArea = area; }

    void setVisible(bool visible) override;
    void done(int result) override;

protected:
    void RestorePlacement();
    void StorePlacement();
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    double scaleFactor() const;
    QRect workArea() const;
    QSize contentSize() const;
    void placeCentred(const QSize& wanted, const QPoint& centre);
    void fitFrameInside();

    unsigned m_templateId;
    // Taken when the dialog opens: a destructor sees only the base class's meta-object.
    QString m_section;
    double m_scaleFactor = 0;
    QRect m_workArea;
    bool m_placed = false;
    // The size the dialog was given when it opened where no placement was kept; empty once
    // it has shown.
    QSize m_defaultSize;
    // From the first show until the window's frame is known and kept inside the work area.
    bool m_frameUnfitted = false;
};
