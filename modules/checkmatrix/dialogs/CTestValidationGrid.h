#pragma once

#include "controls/grid/CTableCtrl.h"

#include <QStringList>

#include <functional>

namespace LayoutMatrixSpace {
class ValidationParam;
class ValidationParamList;
} // namespace LayoutMatrixSpace

// The grid of an element's tests: number, type, description, method and a status check box on
// green for a pass and red for a fail. A click on a status box stores the test's result at once,
// while the grid may write, so the list shown must outlive the rows; Clear or another ShowTests
// before the list goes.
class CTestValidationGrid : public CustomUICtrls::CTableCtrl
{
    Q_OBJECT
public:
    enum Column : unsigned { ColNumber = 0, ColType, ColDescription, ColMethod, ColStatus, ColumnCount };
    static constexpr quint32 PassedColour = 0x00FF00; // RGB(0, 255, 0)
    static constexpr quint32 FailedColour = 0x0000FF; // RGB(255, 0, 0)
    using TestFilter = std::function<bool(const LayoutMatrixSpace::ValidationParam&)>;

    // The header of the description column differs between the dialogs that show tests.
    CTestValidationGrid(const QString& descriptionHeader, QWidget* parent = nullptr);
    ~CTestValidationGrid() override;

    // The type names by type code and the status names by result, as looked up.
    static QStringList TypeNames();
    static QStringList StatusNames();
    // The tests a validation method lists: all of them step by step, else only the abnormal ones.
    static TestFilter MethodFilter(int validationMethod);

    // A row for each test of the list that the filter admits (all without one), in list order;
    // null shows none.
    void ShowTests(LayoutMatrixSpace::ValidationParamList* tests, const TestFilter& admit = {});
    void Clear() { ShowTests(nullptr); }
    // Status clicks change nothing while the grid may not write.
    void SetWritable(bool writable) { m_writable = writable; }
    // The test of a row; null for a header row or a row of no test.
    LayoutMatrixSpace::ValidationParam* TestOfRow(int row) const;
    // The columns widened in proportion to fill the grid's width.
    void FitColumnsToWidth();

signals:
    // A test's result was stored by a click on its status box.
    void statusStored(int testPosition);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void AddTestRow(const LayoutMatrixSpace::ValidationParam& test, int position);
    void ShowStatus(unsigned row, int passed);
    int OnStatusClick(unsigned row, int checkBefore);

    LayoutMatrixSpace::ValidationParamList* m_tests = nullptr;
    QStringList m_typeNames;
    QStringList m_statusNames;
    bool m_writable = true;
};
