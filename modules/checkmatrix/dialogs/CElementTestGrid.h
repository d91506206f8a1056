#pragma once

#include "controls/grid/CTableCtrl.h"

#include <QStringList>

namespace LayoutMatrixSpace {
class CValidableElement;
class ValidationParam;
} // namespace LayoutMatrixSpace

// The tests of one element as the validation dialogs list them: number, type, description,
// method and a status check box on green for a pass and red for a fail. A click on a status
// stores it in the element's test at once, when the grid may write.
class CElementTestGrid : public CustomUICtrls::CTableCtrl
{
    Q_OBJECT
public:
    enum Column : unsigned
    {
        colTestNum = 0,
        colType,
        colDescription,
        colMethod,
        colStatus,
        colCount
    };
    static const quint32 PassColour;
    static const quint32 FailColour;

    explicit CElementTestGrid(QWidget* parent = nullptr);
    ~CElementTestGrid() override;

    // The header texts by column, the type names by type code and the status names by Passed.
    void SetupColumns(const QStringList& headers, const QStringList& typeNames, const QStringList& statusNames);
    // The element's tests in list order: all of them step by step, else only those of type 0.
    void Fill(LayoutMatrixSpace::CValidableElement* element, int validationMethod);
    // Status clicks change nothing while the grid may not write.
    void SetWritable(bool writable) { m_writable = writable; }
    // Every listed test takes the status its row shows.
    void StoreStatuses() const;
    // Each column grows by an equal share of the width the columns leave free.
    void ExpandColumnsToFit();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void AddTestRow(LayoutMatrixSpace::ValidationParam& test, quint32 position);
    int OnStatusClick(unsigned row, int checkBefore);
    LayoutMatrixSpace::ValidationParam* TestOfRow(unsigned row) const;
    void ShowStatus(unsigned row, int passed);

    LayoutMatrixSpace::CValidableElement* m_element = nullptr;
    QStringList m_typeNames;
    QStringList m_statusNames;
    bool m_writable = false;
};
