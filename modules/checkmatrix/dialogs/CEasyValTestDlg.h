#pragma once

#include <QDialog>
#include <QPoint>
#include <QStringList>

#include <optional>

namespace LayoutMatrixSpace {
class CLayoutElement;
}
namespace CustomUICtrls {
class CTableCtrl;
}

// The comments of one output's steps, one row per test of the input; works on a copy of the
// notes, which the opener takes back however the dialog closes.
class CEasyValTestDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int GridId = 1035;

    explicit CEasyValTestDlg(QWidget* parent = nullptr);
    ~CEasyValTestDlg() override;

    void SetElement(LayoutMatrixSpace::CLayoutElement* input);
    void SetNotes(const QStringList& notes);
    QStringList Notes() const;
    // Where the dialog opens, in screen coordinates.
    void SetPosition(const QPoint& screenPoint);

    CustomUICtrls::CTableCtrl* Grid() const { return m_grid; }

    // Closing in any way keeps the comments as the grid shows them.
    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SetupTestGrid();
    void AddTestRows();
    void ReadNotesFromGrid();

    LayoutMatrixSpace::CLayoutElement* m_input = nullptr;
    QStringList m_notes;
    std::optional<QPoint> m_position;
    CustomUICtrls::CTableCtrl* m_grid = nullptr;
    bool m_initialised = false;
};
