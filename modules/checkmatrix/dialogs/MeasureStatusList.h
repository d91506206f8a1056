#pragma once

class QComboBox;

// A drop list of the statuses a measure's implementation or validation record can take, each
// item with its status text and its value as data, the first one selected. The kind is that of
// MCValidationData::getStatusString.
void FillMeasureStatusList(QComboBox& list, int kind);
// Selects the item of the status; none when no item has it.
void SelectMeasureStatus(QComboBox& list, int status);
