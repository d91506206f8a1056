#include "modules/checkmatrix/dialogs/MeasureStatusList.h"

#include "riskdata/MCValidationData.h"

#include <QComboBox>

void FillMeasureStatusList(QComboBox& list, int kind)
{
    list.clear();
    // The record's own text table decides which statuses exist: they run from 0 without a gap.
    RisksAssessmentSpace::MCValidationData record;
    for (int status = 0;; ++status) {
        record.setStatus(status);
        const QString text = record.getStatusString(kind);
        if (text.isEmpty())
            break;
        list.addItem(text, status);
    }
    list.setCurrentIndex(list.count() > 0 ? 0 : -1);
}

void SelectMeasureStatus(QComboBox& list, int status)
{
    list.setCurrentIndex(list.findData(status));
}
