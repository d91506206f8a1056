#include "modules/plcalcmodule/CPSMRSTreeForm.h"

#include "plcalc/FuncData.h"

#include <QTreeWidgetItem>

void CPSMRSTreeForm::RenameSFItem(QTreeWidgetItem* sfItem)
{
    const PLTreeNodeData* record = FindNodeData(sfItem);
    if (!record || record->kind != PLTreeNodeData::NODE_ZONEFUNC)
        return;
    const PLTreeNodeObjects objects = ResolveNode(m_document, *record);
    if (objects.accessPoint && objects.sf)
        sfItem->setText(0, sfItemText(*objects.accessPoint, *objects.sf));
}
