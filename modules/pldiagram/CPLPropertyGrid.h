#pragma once

#include "controls/CMFCPropertyGridCtrl.h"

// The read-only grid of the PL figures of the node selected in the safety-function tree: its
// background is the 3D face colour up to the edges its frame leaves.
class CPLPropertyGrid : public CustomUICtrls::CMFCPropertyGridCtrl
{
    Q_OBJECT
public:
    explicit CPLPropertyGrid(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
